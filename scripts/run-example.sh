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
# wrong call.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}
zembra=${ZEMBRA:-$build/engine/app/Zembra}
falmet=${FALMET:-$build/refgen/app/Falmet}
ejemplo=${1:-$raiz/examples/vivienda}
salida=${2:-}

falla() {
  echo "run-example: $1" >&2
  exit "${2:-2}"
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
if [ -z "$salida" ]; then
  salida=$(mktemp -d "${TMPDIR:-/tmp}/ejemplo.XXXXXX")
elif [ -e "$salida" ] && [ -n "$(ls -A "$salida")" ]; then
  falla "la carpeta de salida $salida no está vacía"
fi
mkdir -p "$salida"
salida=$(cd "$salida" && pwd)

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

# The installation: data/ with the limit tables and the engine's defaults in the
# library folder, where config.ini makes both programs look for them. The engine takes
# its folders from beside its executable, so it is copied in.
inst=$salida/instalacion
mkdir -p "$inst"
cp -R "$raiz/data/." "$inst/"
cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/"
mkdir -p "$inst/datos" "$inst/resultados" "$inst/temporal"
cp "$zembra" "$inst/Zembra"
cp "$ejemplo/NewBDL.inp" "$ejemplo/NewBDL.inp2" "$inst/datos/"
tablas="Tablas(Plox).dat"

# Clears what a run leaves, as the main program does before each calculation.
limpia() {
  find "$inst/resultados" "$inst/temporal" -mindepth 1 -delete
}

# Keeps what the run wrote: the results folder and the temporary folder.
guarda() {
  mkdir -p "$salida/$1"
  cp -R "$inst/resultados/." "$inst/temporal/." "$salida/$1/"
}

motor() {
  local que=$1 descripcion=$2 codigo=0
  limpia
  (cd "$inst" && ./Zembra "$descripcion $clima $zona rr $tablas") || codigo=$?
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
cp "$tabla" "$inst/resultados/NewBDLO.tbl"

codigo=0
(cd "$inst" && "$falmet" "newBDL.inp2 NewBDLO.tbl newBDL.REF $zona $tablas") || codigo=$?
mkdir -p "$salida/referencia"
for f in "$inst/datos/newBDL.REF" "$inst/resultados/newBDL.pro" "$inst/Error.log"; do
  [ -f "$f" ] && cp "$f" "$salida/referencia/"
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
