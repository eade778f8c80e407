#!/usr/bin/env bash
# Times the whole demand-limitation calculation of a project through the main
# program's commands (scripts/calculate.sh and its driver CalculaProyecto), step by
# step, from the times at which the driver announces each step.
#
#   bench/calculo-proyecto.sh [project.cte] [repetitions]
#
# Default: the bundled example, 5 runs, each in a fresh installation. Prints the median
# of each step (open, engine and generator inputs, engine on the building, generator,
# engine on the reference, results and verdict, report) and of the whole run, in
# seconds. Environment as for scripts/calculate.sh (BUILD_DIR).
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
proyecto=${1:-$raiz/examples/vivienda/vivienda.cte}
veces=${2:-5}
case "$veces" in '' | *[!0-9]* | 0) echo "calculo-proyecto: repeticiones no válidas: $veces" >&2; exit 2 ;; esac

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/calculo-proyecto.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT

# The steps as the driver announces them, by the start of their line's text.
pasos=("apertura del proyecto" "entradas del motor" "Zembra newBDL.inp" "Falmet " "Zembra newBDL.ref"
       "resultados y cumplimiento" "informe" "terminado")
nombres=("apertura" "entradas" "motor edificio" "generador" "motor referencia" "resultados y veredicto"
         "informe")

for ((i = 1; i <= veces; i++)); do
  "$raiz/scripts/calculate.sh" "$proyecto" "$trabajo/$i" > "$trabajo/$i.out" 2> "$trabajo/$i.err" || {
    cat "$trabajo/$i.err" >&2
    exit 1
  }
  # One line per step: its start time; the first announcement after the previous step.
  awk -v lista="$(IFS='|'; echo "${pasos[*]}")" '
    BEGIN { n = split(lista, p, "|"); k = 1 }
    # A program of the chain may leave its last line open: the step then follows it.
    k <= n && (i = index($0, "CalculaProyecto: [")) > 0 {
      t = substr($0, i + 18); texto = t
      sub(/ s\].*/, "", t); sub(/^ */, "", t)
      sub(/^[^]]*\] /, "", texto)
      if (index(texto, p[k]) == 1) { print t; k++ }
    }
    END { if (k <= n) exit 1 }' "$trabajo/$i.err" > "$trabajo/$i.tiempos" || {
    echo "calculo-proyecto: la ejecución $i no anunció todos sus pasos" >&2
    exit 1
  }
done

mediana() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Mediana de $veces ejecuciones de $(basename -- "$proyecto") (s):"
for ((k = 0; k < ${#nombres[@]}; k++)); do
  m=$(for ((i = 1; i <= veces; i++)); do
        awk -v a=$((k + 1)) -v b=$((k + 2)) 'NR == a { x = $1 } NR == b { printf "%.3f\n", $1 - x }' "$trabajo/$i.tiempos"
      done | mediana)
  printf "  %-24s %8.3f\n" "${nombres[$k]}" "$m"
done
m=$(for ((i = 1; i <= veces; i++)); do
      awk -v b=${#pasos[@]} 'NR == 1 { x = $1 } NR == b { printf "%.3f\n", $1 - x }' "$trabajo/$i.tiempos"
    done | mediana)
printf "  %-24s %8.3f\n" "total" "$m"
