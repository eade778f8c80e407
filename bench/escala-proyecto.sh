#!/usr/bin/env bash
# How the main job's whole chain scales with the size of the project.
#
#   bench/escala-proyecto.sh [sizes...]
#
# Each size is a number of spaces, written by bench/edificio-grande.py --proyecto as
# floors of 12 rooms (12 = 1 x 12, 48 = 4 x 12, 120 = 10 x 12, 300 = 25 x 12; a size
# that is no multiple of 12 is one floor), "FxS" for F floors of a row of S rooms, or
# "FxSxK" for F floors of K such rows (square floors when S is twice K: 10x10x5 is 500
# spaces on floors of 40 x 40 m). Default: 12 48 120 300. Each project goes once
# through scripts/calculate.sh under /usr/bin/time; the table gives the whole chain's
# CPU time (user + system, the driver and the programs it runs), its CPU time per space,
# peak resident memory (of the largest process) and, for each step the driver announces
# (open, engine and generator inputs, engine on the building, generator, engine on the
# reference, results and verdict, report), its CPU time and the peak resident memory of
# the driver and of the largest program it ran in that step. On a shared machine the CPU
# time is the steadier figure.
#
# Environment: BUILD_DIR (default build) holds the built programs; CONSERVA=1 keeps the
# scratch folder and prints its path.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/tamano-proyecto.sh
. "$raiz/bench/tamano-proyecto.sh"
[ -x /usr/bin/time ] || { echo "escala-proyecto: hace falta /usr/bin/time" >&2; exit 2; }
tamanos=("$@")
[ ${#tamanos[@]} -gt 0 ] || tamanos=(12 48 120 300)

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/escala-proyecto.XXXXXX")
conserva=${CONSERVA:-0}
trap 'if [ "$conserva" = 1 ]; then echo "escala-proyecto: carpeta conservada: $trabajo" >&2; else rm -rf "$trabajo"; fi' EXIT

pasos=("apertura del proyecto" "entradas del motor" "Zembra newBDL.inp" "Falmet " "Zembra newBDL.ref"
       "resultados y cumplimiento" "informe" "terminado")

printf '%-8s %8s %10s %8s | %s\n' espacios "CPU s" "CPU ms/esp" "pico MiB" \
  "por paso: CPU (s) y pico (MiB) del programa/del mayor de sus hijos"
for t in "${tamanos[@]}"; do
  tamano_proyecto "$t" || { echo "escala-proyecto: tamaño no válido: $t" >&2; exit 2; }
  n=$((f * s * k))
  python3 "$raiz/bench/edificio-grande.py" "$trabajo/p$t" --plantas "$f" --espacios "$s" --filas "$k" --proyecto
  /usr/bin/time -f '%U %S %M' -o "$trabajo/$t.time" "$raiz/scripts/calculate.sh" "$trabajo/p$t/edificio.cte" \
    "$trabajo/c$t" > "$trabajo/$t.out" 2> "$trabajo/$t.err" || {
    tail -20 "$trabajo/$t.err" >&2
    echo "escala-proyecto: falló el cálculo de $t espacios" >&2
    exit 1
  }
  read -r u s_ m < <(tail -1 "$trabajo/$t.time")
  # Each step's CPU time (the driver's own and its programs') and peak resident memory
  # (the driver's and the largest program's), as the driver prints them when the step
  # ends; the steps between two named ones count with the first.
  awk -v n=$n -v u="$u" -v s="$s_" -v m="$m" -v lista="$(IFS='|'; echo "${pasos[*]}")" '
    BEGIN { np = split(lista, p, "|"); k = 0
            split("apertura|entradas|motor|generador|referencia|resultados|informe", nombre, "|") }
    (i = index($0, "CalculaProyecto: [")) > 0 {
      texto = substr($0, i + 18); sub(/^[^]]*\] /, "", texto)
      if (k < np && index(texto, p[k + 1]) == 1) k++
      next
    }
    (i = index($0, "CalculaProyecto: uso: CPU ")) > 0 && k > 0 && k < np {
      split(substr($0, i + 26), c, " ")
      cpu[k] += c[1] + c[4]
      if (c[8] > pp[k]) pp[k] = c[8]
      if (c[11] > ph[k]) ph[k] = c[11]
    }
    END {
      t = u + s
      printf "%-8d %8.2f %10.1f %8.0f |", n, t, 1000 * t / n, m / 1024
      for (j = 1; j < np; j++) printf " %s %.2f s %d/%d MiB;", nombre[j], cpu[j], pp[j], ph[j]
      printf "\n"
    }' "$trabajo/$t.err"
done
