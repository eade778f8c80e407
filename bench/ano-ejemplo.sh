#!/usr/bin/env bash
# Times the engine's year of an example building and of its reference building.
#
#   bench/ano-ejemplo.sh [example folder] [repetitions]
#
# Prepares the installation and the reference building once through
# scripts/run-example.sh, then runs the engine on each building the given number of
# times (default 5) and prints the median wall time of a run and the time per simulated
# zone-hour (zones: the zone records of the run's element table; hours: the year).
# Environment as for scripts/run-example.sh (BUILD_DIR, ZEMBRA, FALMET).
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
ejemplo=${1:-$raiz/examples/vivienda}
veces=${2:-5}
horas=8760
case "$veces" in '' | *[!0-9]* | 0) echo "ano-ejemplo: repeticiones no válidas: $veces" >&2; exit 2 ;; esac

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/ano-ejemplo.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT
"$raiz/scripts/run-example.sh" "$ejemplo" "$trabajo/salida" > "$trabajo/preparacion.log" 2>&1 || {
  cat "$trabajo/preparacion.log" >&2
  exit 1
}
inst=$trabajo/salida/instalacion
argumentos() { echo "$1 $(sed -n 's/.*clima \([^,]*\), zona \(.*\)$/\1 \2/p' "$trabajo/preparacion.log") rr Tablas(Plox).dat"; }

mediana() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for edificio in objeto:newBDL.inp referencia:newBDL.ref; do
  que=${edificio%%:*}
  descripcion=${edificio#*:}
  args=$(argumentos "$descripcion")
  : > "$trabajo/tiempos"
  for ((i = 0; i < veces; i++)); do
    find "$inst/resultados" "$inst/temporal" -mindepth 1 -delete
    inicio=$(date +%s.%N)
    (cd "$inst" && ./Zembra "$args") > /dev/null 2>&1 || { echo "ano-ejemplo: Zembra falló en el edificio $que" >&2; exit 1; }
    fin=$(date +%s.%N)
    awk -v a="$inicio" -v b="$fin" 'BEGIN { printf "%.6f\n", b - a }' >> "$trabajo/tiempos"
  done
  tabla=$(find "$inst/resultados" -maxdepth 1 -iname newBDL.tbl -print -quit)
  zonas=$(tr -d '\r' < "$tabla" | sed -n 3p | awk '{ print $2 }')
  m=$(mediana < "$trabajo/tiempos")
  awk -v q="$que" -v m="$m" -v n="$veces" -v z="$zonas" -v h="$horas" 'BEGIN {
    printf "%s: mediana %.3f s en %d ejecuciones; %d zonas x %d h; %.2f us por zona-hora\n", q, m, n, z, h, m * 1e6 / (z * h) }'
done
