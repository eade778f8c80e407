#!/usr/bin/env bash
# Digests of what the calculation writes, to show that a change which only makes the
# programs faster leaves every result byte as it was.
#
#   bench/huellas.sh [--comprueba FICHERO] [casos...]
#
# Cases: "ejemplo" (examples/vivienda/vivienda.cte through scripts/calculate.sh),
# "ashrae" (the engine on tests/validation/case600 and case900, under the default and
# the surface-balance methods, as tests/validation runs them) and "gFxS" (a project of
# F floors of S spaces written by bench/edificio-grande.py --proyecto, through
# scripts/calculate.sh). Default: ejemplo ashrae g1x12.
#
# Prints one line per file: case, file, SHA-256 (the engine and generator inputs, the
# result files, the summaries and the driver's printed demands and verdict). With
# --comprueba, compares them with the lines of FICHERO for the same cases and exits 1
# naming every file that differs. bench/huellas.txt holds the digests of the code as it
# was before the scaling work; a change that mends a result fault recomputes the lines
# it changes and says why in its commit.
#
# Environment: BUILD_DIR (default build) holds the built programs.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}
referencia=
if [ "${1:-}" = --comprueba ]; then
  referencia=${2:?falta el fichero de huellas}
  shift 2
fi
casos=("$@")
[ ${#casos[@]} -gt 0 ] || casos=(ejemplo ashrae g1x12)

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/huellas.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT

# The files of a calculated installation that carry results, in a fixed order. A
# project's own files (in its folder "<name>-<16 hex digits>/" of the results and
# temporary folders) are named without that folder, which depends on where it lies, and
# sorted among the others as the folder's own files.
huellas_instalacion() {
  local caso=$1 inst=$2 patron f
  (cd "$inst" && for patron in datos/NewBDL.inp datos/NewBDL.inp2 datos/newBDL.REF 'resultados/*.res' 'resultados/*.tbl' \
                               'resultados/*.pro' 'resultados/*.cl' 'temporal/*.bin' temporal/puentes.dat; do
     for f in $patron ${patron%/*}/*-????????????????/${patron##*/}; do
       if [ -f "$f" ]; then printf '%s\t%s\n' "$(sed -E 's#/[^/]+-[0-9A-F]{16}/#/#' <<< "$f")" "$f"; fi
     done | sort -t $'\t' -k1,1 | while IFS=$'\t' read -r nombre f; do
       printf '%s %s %s\n' "$caso" "$nombre" "$(sha256sum < "$f" | cut -d' ' -f1)"
     done
   done)
}

calcula() {
  local caso=$1 proyecto=$2
  BUILD_DIR=$build "$raiz/scripts/calculate.sh" "$proyecto" "$trabajo/$caso" > "$trabajo/$caso.out" \
    2> "$trabajo/$caso.err" || { cat "$trabajo/$caso.err" >&2; echo "huellas: falló el cálculo de $caso" >&2; exit 1; }
  huellas_instalacion "$caso" "$trabajo/$caso/instalacion"
  # The printed demands and verdict, without the folders of this run.
  printf '%s salida %s\n' "$caso" "$(grep -v '^Proyecto: \|^Informe: ' "$trabajo/$caso.out" | sha256sum | cut -d' ' -f1)"
}

ashrae() {
  local datos=$raiz/tests/validation prog caso metodo inp
  for caso in case600 case900; do
    for metodo in INDIRECTO MATRICIAL; do
      prog=$trabajo/ashrae-$caso-$metodo
      mkdir -p "$prog"/{datos,libreria,resultados,meteo,temporal}
      printf '$ carpetas de la instalacion de prueba\r\nDAT = "datos/"\r\nLIB = "libreria/"\r\nRES = "resultados/"\r\nMET = "meteo/"\r\nTMP = "temporal/"\r\n' > "$prog/config.ini"
      cp "$build/engine/app/Zembra" "$prog/"
      printf '$ Catalogo vacio para los casos ASHRAE 140\r\n' > "$prog/libreria/BDCatalogo.bdc"
      cp "$datos/ashrae140-defectos.inp" "$datos/ashrae140-tablas.dat" "$prog/libreria/"
      "$build/engine/tools/EpwAClima" "$datos/DRYCOLDTMY.epw" "$prog/meteo/DRYCOLDTMY.bin" > /dev/null
      inp=$(cat "$datos/$caso.inp"; echo x)
      if [ $metodo = INDIRECTO ]; then
        inp=${inp/$'CALCULATION-METHOD = MATRICIAL\r\n'/}
      fi
      printf '%s' "${inp%x}" > "$prog/datos/$caso.inp"
      (cd "$prog" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./Zembra "$caso.inp" DRYCOLDTMY.bin D3 \
         "${caso}_resultados.txt" ashrae140-tablas.dat ashrae140-defectos.inp > salida.txt 2>&1) ||
        { cat "$prog/salida.txt" >&2; echo "huellas: falló el motor en $caso $metodo" >&2; exit 1; }
      (cd "$prog" && for f in resultados/*; do
         printf 'ashrae-%s-%s %s %s\n' "$caso" "$metodo" "$f" "$(sha256sum < "$f" | cut -d' ' -f1)"
       done)
    done
  done
}

salida=$trabajo/huellas
: > "$salida"
for caso in "${casos[@]}"; do
  case $caso in
    ejemplo) calcula ejemplo "$raiz/examples/vivienda/vivienda.cte" >> "$salida" ;;
    ashrae) ashrae >> "$salida" ;;
    g[0-9]*x[0-9]*)
      f=${caso#g}; f=${f%x*}; s=${caso#*x}
      python3 "$raiz/bench/edificio-grande.py" "$trabajo/proyecto-$caso" --plantas "$f" --espacios "$s" --proyecto
      calcula "$caso" "$trabajo/proyecto-$caso/edificio.cte" >> "$salida" ;;
    *) echo "huellas: caso desconocido: $caso" >&2; exit 2 ;;
  esac
done

if [ -z "$referencia" ]; then
  cat "$salida"
  exit 0
fi
distintos=0
for caso in "${casos[@]}"; do
  # ashrae lines are named per case and method
  patron="^$caso "
  [ "$caso" = ashrae ] && patron='^ashrae-'
  if ! diff <(grep -- "$patron" "$referencia") <(grep -- "$patron" "$salida") > "$trabajo/diff"; then
    echo "huellas: $caso no coincide con $referencia:" >&2
    cat "$trabajo/diff" >&2
    distintos=1
  fi
  grep -q -- "$patron" "$referencia" || { echo "huellas: $referencia no tiene huellas de $caso" >&2; distintos=1; }
done
[ $distintos = 0 ] && echo "huellas: ${casos[*]}: idénticos a $referencia"
exit $distintos
