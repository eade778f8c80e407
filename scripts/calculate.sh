#!/usr/bin/env bash
# The demand-limitation calculation of a project, from its file to the compliance
# verdict and its PDF report, through the main program's own commands without a
# display (app/calcula, CalculaProyecto): the project read, the engine inputs written,
# Zembra on the building, Falmet, Zembra on the reference, the results loaded and
# verified, the verdict and the compliance report. The installation holds the systems
# simulator PIVR2 beside them, as the certification edition needs it.
#
#   scripts/calculate.sh [project.cte] [output folder]
#
# Defaults: the bundled example examples/vivienda/vivienda.cte and a new folder under
# /tmp. The output folder (which must not exist or be empty) receives a scratch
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

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}
proyecto=${1:-$raiz/examples/vivienda/vivienda.cte}
salida=${2:-}
case $proyecto in -*) proyecto=./$proyecto ;; esac
case $salida in -*) salida=./$salida ;; esac

falla() {
  echo "calculate: $1" >&2
  exit "${2:-2}"
}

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

if [ -z "$salida" ]; then
  salida=$(mktemp -d "${TMPDIR:-/tmp}/calculo.XXXXXX") || falla "no se puede crear una carpeta en ${TMPDIR:-/tmp}"
else
  mkdir -p -- "$(dirname -- "$salida")" 2>/dev/null && { mkdir -- "$salida" 2>/dev/null || [ -d "$salida" ]; } ||
    falla "no se puede crear la carpeta de salida $salida"
  [ -z "$(ls -A -- "$salida")" ] || falla "la carpeta de salida $salida no está vacía"
fi
salida=$(cd -- "$salida" && pwd)

# The installation: data/ with the limit tables and the engine's defaults in the library
# folder, the programs beside config.ini (EXE = ""), the demand-limitation edition. Its
# folder is made with a plain mkdir, which only one of two jobs started together into one
# output folder can do: the other stops here and touches nothing.
inst=$salida/instalacion
nombre=$(basename -- "$proyecto")
mkdir -- "$inst" 2>/dev/null || falla "la carpeta de salida $salida no está vacía"
{ mkdir "$salida/proyecto" &&
  cp -R "$raiz/data/." "$inst/" &&
  cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/" &&
  sed -i -e 's/^EXE = .*$/EXE = ""\r/' -e 's/^EDICION = .*$/EDICION = 0\r/' "$inst/config.ini" &&
  cp "${programas[@]}" "$inst/" &&
  cp -- "$proyecto" "$salida/proyecto/$nombre"; } || falla "no se puede preparar la instalación en $salida"

codigo=0
"$inst/CalculaProyecto" "$salida/proyecto/$nombre" --pdf "$salida/${nombre%.*}.pdf" || codigo=$?
echo "Instalación y resultados en $inst" >&2
exit "$codigo"
