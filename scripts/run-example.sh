#!/usr/bin/env bash
# Calculates an example project the way the main program's calculation does: the engine
# on the building, the generator on the building and the engine's element table, the
# engine again on the reference building. Everything runs in a scratch installation
# made from data/; the results of each building are kept in their own folder.
#
#   scripts/run-example.sh [example folder] [output folder]
#
# The example folder holds NewBDL.inp (the engine's input) and NewBDL.inp2 (the
# generator's input); its locality (the "$ LOCALIDAD" line) names the climate file and
# climate zone in data/meteo/Localidades. Defaults: examples/vivienda, a new folder
# under /tmp. The output folder must not exist or be empty.
#
# Environment: BUILD_DIR (default build) holds the built programs, which are built
# there when missing; ZEMBRA and FALMET name other executables; CLIMA and ZONA replace the locality's climate file and zone.
# The exit code is the first failing program's (engine 1-3, generator 1 or 3), 2 for a
# wrong call or an output folder that cannot be written (nothing half-copied is left);
# a signal (TERM, INT, HUP) is passed on to the running program, and the script ends
# with 128 + its number once the program has gone.
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}
zembra=${ZEMBRA:-$build/engine/app/Zembra}
falmet=${FALMET:-$build/refgen/app/Falmet}
ejemplo=${1:-$raiz/examples/vivienda}
salida=${2:-}
# A name starting with "-" is a name, never an option of the commands below.
case $ejemplo in -*) ejemplo=./$ejemplo ;; esac
case $salida in -*) salida=./$salida ;; esac

falla() {
  echo "run-example: $1" >&2
  exit "${2:-2}"
}

# The program running now, in the background so that a signal reaches the script at
# once; the trap hands the signal on and waits for the program to end.
hijo=
senal() {
  trap - "$1"
  if [ -n "$hijo" ]; then
    kill -TERM "$hijo" 2>/dev/null || true
    wait "$hijo" 2>/dev/null || true
  fi
  exit $((128 + $2))
}
trap 'senal TERM 15' TERM
trap 'senal INT 2' INT
trap 'senal HUP 1' HUP

# Runs a program in a folder; its exit code is left in $codigo.
ejecuta() {
  local carpeta=$1
  shift
  codigo=0
  (cd "$carpeta" && exec "$@") &
  hijo=$!
  wait "$hijo" || codigo=$?
  hijo=
}

# The two programs are built first when the build folder lacks them.
if [ -z "${ZEMBRA:-}${FALMET:-}" ] && { [ ! -x "$zembra" ] || [ ! -x "$falmet" ]; }; then
  echo "run-example: compilando Zembra y Falmet en $build" >&2
  # On a fresh machine the build needs the system packages first.
  "$raiz/scripts/install-deps.sh" >&2
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  cmake --build "$build" --target Zembra Falmet >&2
fi
[ -x "$zembra" ] || falla "no se encuentra el motor $zembra"
[ -x "$falmet" ] || falla "no se encuentra el generador $falmet"
for f in NewBDL.inp NewBDL.inp2; do
  [ -f "$ejemplo/$f" ] || falla "el ejemplo $ejemplo no tiene $f"
done
# The locality of the description gives the climate file and the zone, unless given.
# No pipe below stops reading before its writer is done: under pipefail a writer killed
# by SIGPIPE would end the script.
localidad=$(sed -n 's/^\$ *LOCALIDAD *= *"\([^"]*\)".*/\1/p;T;q' "$ejemplo/NewBDL.inp")
clima=${CLIMA:-}
zona=${ZONA:-}
if [ -z "$clima" ] || [ -z "$zona" ]; then
  [ -n "$localidad" ] || falla "la descripción no nombra su localidad (línea \$ LOCALIDAD)"
  fila=$(tr -d '\r' < "$raiz/data/meteo/Localidades" | awk -F, -v l="$localidad" '$1 == l && !n++')
  [ -n "$fila" ] || falla "la localidad $localidad no está en data/meteo/Localidades"
  clima=${clima:-$(echo "$fila" | cut -d, -f2)}
  zona=${zona:-$(echo "$fila" | cut -d, -f12)}
fi
# The engine's command line is one string of blank-separated words: a blank inside a
# name would shift every word after it.
for nombre in "$clima" "$zona"; do
  case $nombre in
    '' | *[[:space:]]*) falla "el nombre \"$nombre\" del clima o de la zona está vacío o tiene blancos" ;;
  esac
done

creada=
if [ -z "$salida" ]; then
  salida=$(mktemp -d "${TMPDIR:-/tmp}/ejemplo.XXXXXX") || falla "no se puede crear una carpeta de salida en ${TMPDIR:-/tmp}"
  creada=1
elif [ -e "$salida" ] && [ -n "$(ls -A -- "$salida")" ]; then
  falla "la carpeta de salida $salida no está vacía"
elif [ ! -e "$salida" ]; then
  mkdir -p -- "$salida" 2>/dev/null || falla "no se puede crear la carpeta de salida $salida"
  creada=1
fi
salida=$(cd -- "$salida" && pwd)

# An output that cannot be written (read-only or full file system) ends the script with
# code 2 and takes away what it had copied: the folder when the script made it, else
# its contents.
sinEspacio() {
  if [ -n "$creada" ]; then
    rm -rf -- "$salida"
  else
    find "$salida" -mindepth 1 -delete 2>/dev/null || true
  fi
  falla "no se puede escribir en la carpeta de salida $salida: $1" 2
}

# The installation: data/ with the limit tables and the engine's defaults in the
# library folder, where config.ini makes both programs look for them. The engine takes
# its folders from beside its executable, so it is copied in.
inst=$salida/instalacion
{ mkdir -p "$inst" &&
  cp -R "$raiz/data/." "$inst/" &&
  cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/" &&
  mkdir -p "$inst/datos" "$inst/resultados" "$inst/temporal" &&
  cp "$zembra" "$inst/Zembra" &&
  cp "$ejemplo/NewBDL.inp" "$ejemplo/NewBDL.inp2" "$inst/datos/"; } ||
  sinEspacio "la instalación no se ha podido copiar"
tablas="Tablas(Plox).dat"

# Clears what a run leaves, as the main program does before each calculation.
limpia() {
  find "$inst/resultados" "$inst/temporal" -mindepth 1 -delete
}

# Keeps what the run wrote: the results folder and the temporary folder.
guarda() {
  { mkdir -p "$salida/$1" && cp -R "$inst/resultados/." "$inst/temporal/." "$salida/$1/"; } ||
    sinEspacio "no se han podido guardar los resultados del edificio $1"
}

motor() {
  local que=$1 descripcion=$2
  limpia
  ejecuta "$inst" ./Zembra "$descripcion $clima $zona rr $tablas"
  guarda "$que"
  [ "$codigo" -eq 0 ] || falla "Zembra terminó con el código $codigo en el edificio $que (véase $salida/$que)" "$codigo"
}

# The file of that name in a folder, letter case aside (the engine names its outputs
# after the description word).
busca() {
  find "$1" -maxdepth 1 -type f -iname "$2" -print -quit
}

echo "run-example: $ejemplo, $localidad, clima $clima, zona $zona" >&2
motor objeto newBDL.inp
tabla=$(busca "$inst/resultados" NewBDL.tbl)
[ -n "$tabla" ] || falla "el motor no escribió la tabla de elementos NewBDL.tbl" 3
cp "$tabla" "$inst/resultados/NewBDLO.tbl" || sinEspacio "no se ha podido copiar la tabla de elementos"

ejecuta "$inst" "$falmet" "newBDL.inp2 NewBDLO.tbl newBDL.REF $zona $tablas"
mkdir -p "$salida/referencia" || sinEspacio "no se ha podido crear $salida/referencia"
for f in "$inst/datos/newBDL.REF" "$inst/resultados/newBDL.pro" "$inst/Error.log"; do
  if [ -f "$f" ]; then cp "$f" "$salida/referencia/" || sinEspacio "no se ha podido copiar $f"; fi
done
[ "$codigo" -eq 0 ] || falla "Falmet terminó con el código $codigo (véase $salida/referencia)" "$codigo"
[ -f "$inst/datos/newBDL.REF" ] || falla "Falmet no escribió el edificio de referencia newBDL.REF" 3

motor referencia newBDL.ref

for que in objeto referencia; do
  informe=$(busca "$salida/$que" newBDL.res)
  demanda=$(tr -d '\r' < "$informe" | awk '/^RESULTADOS A NIVEL EDIFICIO/ && !n++ { getline; getline; print }')
  echo "Edificio $que: $informe"
  echo "  calefacción, refrigeración anual (kWh/m2): ${demanda:-no está en el informe}"
done
echo "Resultados en $salida (objeto/, referencia/; instalación en instalacion/)"
