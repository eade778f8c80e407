#!/usr/bin/env bash
# The demand-limitation calculation of a project, from its file to the compliance
# verdict and its PDF report, through the main program's own commands without a
# display (app/calcula, CalculaProyecto): the project read, the engine inputs written,
# Zembra on the building, Falmet, Zembra on the reference, the results loaded and
# verified, the verdict and the compliance report. The installation holds the systems
# simulator PIVR2 beside them, as the certification edition needs it.
#
#   scripts/calculate.sh [project.cte] [output folder]
#   scripts/calculate.sh --certificacion [project.cte] [output folder]
#
# With --certificacion the installation is in the certification edition and the
# calculate button runs its whole chain: the project's systems (<project>.xml beside the
# project) onto its spaces and their checks, the engine, the generator and the engine on
# the reference, the automatic (residential) or reference (tertiary) systems, the
# systems simulator PIVR2 on both documents and the rating; below the demands and the
# verdict it prints the rating's letters and values, and writes the certification
# report <project name>BRM.pdf beside the compliance report.
#
# Defaults: the bundled example examples/vivienda/vivienda.cte and a new folder under
# /tmp. Without any argument: the house, then the bundled office
# examples/oficina/oficina.cte with --certificacion, into vivienda/ and oficina/ of a new
# folder under /tmp. The output folder (which must not exist or be empty) receives a scratch
# installation made from data/ in the demand-limitation edition (instalacion/, with the
# results in its resultados/ and temporal/ folders), a copy of the project
# (proyecto/) and the report <project name>.pdf. The demands, the verdict and the
# report's path are printed on standard output, progress on standard error.
#
# Environment: BUILD_DIR (default build) holds the built programs, which are built
# there when missing (the Debian packages are installed first). Exit code: the
# driver's (1 when a step failed, with its message), 2 for a wrong call or an output
# folder that cannot be written.
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}

falla() {
  echo "calculate: $1" >&2
  exit "${2:-2}"
}

# Without arguments: the bundled house to its verdict, then the bundled office rated,
# each into its own folder of one new output folder.
if [ $# -eq 0 ]; then
  todo=$(mktemp -d "${TMPDIR:-/tmp}/calculo.XXXXXX") || falla "no se puede crear una carpeta en ${TMPDIR:-/tmp}"
  "$BASH" "$0" "$raiz/examples/vivienda/vivienda.cte" "$todo/vivienda" || exit
  echo
  exec "$BASH" "$0" --certificacion "$raiz/examples/oficina/oficina.cte" "$todo/oficina"
fi
certificacion=
if [ "${1:-}" = --certificacion ]; then
  certificacion=1
  shift
fi
# An option it does not know is a wrong call, not a project's name (a file of that name
# still is one).
case ${1:-} in --*) [ -f "$1" ] || falla "opción desconocida: $1 (scripts/calculate.sh --help dice cómo llamarlo)" ;; esac
edicion=${certificacion:+4}
edicion=${edicion:-0}
proyecto=${1:-$raiz/examples/vivienda/vivienda.cte}
salida=${2:-}
case $proyecto in -*) proyecto=./$proyecto ;; esac
case $salida in -*) salida=./$salida ;; esac


programas=("$build/app/calcula/CalculaProyecto" "$build/engine/app/Zembra" "$build/refgen/app/Falmet"
           "$build/simulador/app/PIVR2")
falta=
for p in "${programas[@]}"; do [ -x "$p" ] || falta=1; done
if [ -n "$falta" ]; then
  echo "calculate: compilando CalculaProyecto, Zembra, Falmet y PIVR2 en $build" >&2
  "$raiz/scripts/install-deps.sh" >&2
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  cmake --build "$build" --target CalculaProyecto Zembra Falmet PIVR2 >&2
fi
[ -f "$proyecto" ] || falla "no existe el proyecto $proyecto"
sistemas=${proyecto%.*}.xml

if [ -z "$salida" ]; then
  salida=$(mktemp -d "${TMPDIR:-/tmp}/calculo.XXXXXX") || falla "no se puede crear una carpeta en ${TMPDIR:-/tmp}"
else
  mkdir -p -- "$(dirname -- "$salida")" 2>/dev/null && { mkdir -- "$salida" 2>/dev/null || [ -d "$salida" ]; } ||
    falla "no se puede crear la carpeta de salida $salida"
  [ -z "$(ls -A -- "$salida")" ] || falla "la carpeta de salida $salida no está vacía"
fi
salida=$(cd -- "$salida" && pwd)

# The installation: data/ with the limit tables and the engine's defaults in the library
# folder, the programs beside config.ini (EXE = ""), the demand-limitation edition (the
# certification edition with --certificacion, its systems file beside the project). Its
# folder is made with a plain mkdir, which only one of two jobs started together into one
# output folder can do: the other stops here and touches nothing.
inst=$salida/instalacion
nombre=$(basename -- "$proyecto")
mkdir -- "$inst" 2>/dev/null || falla "la carpeta de salida $salida no está vacía"
{ mkdir "$salida/proyecto" &&
  cp -R "$raiz/data/." "$inst/" &&
  cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/" &&
  sed -i -e 's/^EXE = .*$/EXE = ""\r/' -e "s/^EDICION = .*\$/EDICION = $edicion\r/" \
    "$inst/config.ini" &&
  cp "${programas[@]}" "$inst/" &&
  cp -- "$proyecto" "$salida/proyecto/$nombre" &&
  { [ -z "$certificacion" ] || [ ! -f "$sistemas" ] || cp -- "$sistemas" "$salida/proyecto/${nombre%.*}.xml"; }; } ||
  falla "no se puede preparar la instalación en $salida"

codigo=0
if [ -n "$certificacion" ]; then
  "$inst/CalculaProyecto" --certificacion "$salida/proyecto/$nombre" --pdf "$salida/${nombre%.*}.pdf" \
    --pdf-certificacion "$salida/${nombre%.*}BRM.pdf" || codigo=$?
else
  "$inst/CalculaProyecto" "$salida/proyecto/$nombre" --pdf "$salida/${nombre%.*}.pdf" || codigo=$?
fi
echo "Instalación y resultados en $inst" >&2
exit "$codigo"
