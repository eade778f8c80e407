#!/usr/bin/env bash
# The desktop program's windows on generated projects, each step timed.
#
#   bench/ventanas-proyecto.sh [--pasos LISTA] [sizes...]
#
# Each size is a number of spaces (floors of 12 rooms), "FxS" (F floors of a row of S
# rooms) or "FxSxK" (F floors of K such rows), written by bench/edificio-grande.py
# --proyecto; default 25x12 (300 spaces) and 10x100 (1000 spaces). For each project a scratch installation is made from data/ (as
# scripts/calculate.sh makes it) and VentanasProyecto (app/ui/ventanas) runs under xvfb-run:
# it opens the project in the main window and presses, one after another, the 3D view,
# ten small rotations of it, the element tree, the plan editor, "Calcular", "Resultados"
# and "PDF" (--pasos takes a comma list of apertura,3d,giro,arbol,planos,calcular,
# resultados,pdf to run only some; the opening always runs). Each step's CPU time of the
# program and of the programs it ran, its wall time and the program's peak resident
# memory are printed, then the whole run's CPU time and peak memory. On a shared machine
# the CPU time is the steadier figure.
#
# Environment: BUILD_DIR (default build) holds the built programs; CONSERVA=1 keeps the
# scratch folder and prints its path; PERF="perf record -g -o FILE" (or any command
# prefix) runs the program under it.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/tamano-proyecto.sh
. "$raiz/bench/tamano-proyecto.sh"
build=${BUILD_DIR:-$raiz/build}
[ -x /usr/bin/time ] || { echo "ventanas-proyecto: hace falta /usr/bin/time" >&2; exit 2; }
command -v xvfb-run > /dev/null || { echo "ventanas-proyecto: hace falta xvfb-run" >&2; exit 2; }
pasos=
if [ "${1:-}" = --pasos ]; then
  pasos=${2:?ventanas-proyecto: --pasos necesita una lista}
  shift 2
fi
tamanos=("$@")
[ ${#tamanos[@]} -gt 0 ] || tamanos=(25x12 10x100)
programas=("$build/app/ui/ventanas/VentanasProyecto" "$build/engine/app/Zembra" "$build/refgen/app/Falmet")
for p in "${programas[@]}"; do
  [ -x "$p" ] || { echo "ventanas-proyecto: falta $p (cmake --build $build)" >&2; exit 2; }
done

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/ventanas-proyecto.XXXXXX")
conserva=${CONSERVA:-0}
trap 'if [ "$conserva" = 1 ]; then echo "ventanas-proyecto: carpeta conservada: $trabajo" >&2; else rm -rf "$trabajo"; fi' EXIT

for t in "${tamanos[@]}"; do
  tamano_proyecto "$t" || { echo "ventanas-proyecto: tamaño no válido: $t" >&2; exit 2; }
  python3 "$raiz/bench/edificio-grande.py" "$trabajo/p$t" --plantas "$f" --espacios "$s" --filas "$k" --proyecto
  inst=$trabajo/i$t
  mkdir -p "$inst" "$trabajo/o$t"
  cp -R "$raiz/data/." "$inst/"
  cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/"
  sed -i -e 's/^EXE = .*$/EXE = ""\r/' -e 's/^EDICION = .*$/EDICION = 0\r/' "$inst/config.ini"
  cp "${programas[@]}" "$inst/"
  cp "$trabajo/p$t/edificio.cte" "$trabajo/o$t/edificio.cte"
  echo "== $t: $((f * s * k)) espacios"
  # shellcheck disable=SC2086
  HOME=$trabajo/h$t XDG_CONFIG_HOME=$trabajo/h$t/.config /usr/bin/time -f '%U %S %M' -o "$trabajo/$t.time" \
    xvfb-run -a -s "-screen 0 1600x1000x24" ${PERF:-} "$inst/VentanasProyecto" "$trabajo/o$t/edificio.cte" \
    ${pasos:+--pasos "$pasos"} 2> "$trabajo/$t.err" || {
    tail -20 "$trabajo/$t.err" >&2
    echo "ventanas-proyecto: falló la ejecución de $t" >&2
    exit 1
  }
  grep '^VentanasProyecto: ' "$trabajo/$t.err" >&2 || true
  read -r u s_ m < <(tail -1 "$trabajo/$t.time")
  awk -v u="$u" -v s="$s_" -v m="$m" 'BEGIN { printf "total: CPU %.2f s, pico %.0f MiB\n", u + s, m / 1024 }'
done
