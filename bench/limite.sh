#!/usr/bin/env bash
# The main job's whole chain as a multiple of the speed limit of its two engine runs.
#
#   bench/limite.sh [size] [rounds]
#
# The limit is what the one-zone 5R1C balance (rc5.cpp, built here with g++ -O2) costs per
# zone-hour, times the zone-hours of the two engine runs (the building and its reference:
# 2 x spaces x 8760); the target for 1000 spaces is a chain within 10 times it. Each round runs rc5 on the climate year of
# tests/validation, the chain on a generated project through bench/escala-proyecto.sh
# (size as it takes it; default 10x100, 1000 spaces) and rc5 again; the chain's CPU time
# is set against the mean of the two rc5 figures around it. Prints each round and the
# medians (default 3 rounds): chain CPU s, rc5 ns per zone-hour, limit s and the chain as
# a multiple of the limit.
#
# Environment: RC5 names rc5.cpp (default ../shared/bench/rc5.cpp beside the repository);
# BUILD_DIR as for escala-proyecto.sh.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
tamano=${1:-10x100}
rondas=${2:-3}
fuente=${RC5:-$raiz/../shared/bench/rc5.cpp}
clima=$raiz/tests/validation/DRYCOLDTMY.epw
[ -f "$fuente" ] || { echo "limite: no se encuentra rc5.cpp en $fuente (RC5=...)" >&2; exit 2; }
case $rondas in *[!0-9]* | '' | 0) echo "limite: número de rondas no válido: $rondas" >&2; exit 2 ;; esac

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/limite.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT
g++ -O2 -o "$trabajo/rc5" "$fuente"
rc5() { "$trabajo/rc5" "$clima" | awk '{ for (i = 1; i < NF; i++) if ($(i + 1) == "ns") print $i }'; }

printf '%-6s %10s %8s %10s %8s\n' ronda "cadena s" "rc5 ns" "límite s" veces
for r in $(seq "$rondas"); do
  antes=$(rc5)
  linea=$("$raiz/bench/escala-proyecto.sh" "$tamano" | awk '$1 ~ /^[0-9]+$/ { print $1, $2 }')
  despues=$(rc5)
  read -r espacios cadena <<< "$linea"
  awk -v r="$r" -v n="$espacios" -v c="$cadena" -v a="$antes" -v d="$despues" 'BEGIN {
    ns = (a + d) / 2; limite = ns * 1e-9 * 2 * n * 8760
    printf "%-6s %10.2f %8.1f %10.2f %8.2f\n", r, c, ns, limite, c / limite }'
done | tee "$trabajo/rondas"
awk 'function mediana(v, n,   i, j, t) {
       for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
       return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
     { n++; c[n] = $2; ns[n] = $3; l[n] = $4; x[n] = $5 }
     END { printf "%-6s %10.2f %8.1f %10.2f %8.2f\n", "mediana", mediana(c, n), mediana(ns, n), mediana(l, n), mediana(x, n) }' \
  "$trabajo/rondas"
