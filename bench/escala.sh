#!/usr/bin/env bash
# How the engine's year scales with the size of the building.
#
#   bench/escala.sh [sizes...]
#
# Each size is a number of conditioned spaces, laid out by bench/edificio-grande.py as
# floors of rooms (10 = 2 x 5, 30 = 3 x 10, 100 = 5 x 20, 300 = 10 x 30, other sizes
# one floor), or "mW" for one space of W walls (m500). Default: 10 30 100 300 m500.
# Each building runs once in a scratch installation made from data/ (as
# scripts/run-example.sh makes it), under /usr/bin/time; the table gives wall time, CPU
# time (user + system), peak resident memory and wall time per space-year. On a loaded
# machine the CPU time is the steadier figure.
#
# Environment: BUILD_DIR (default build) or ZEMBRA name the engine; EJEMPLO the example
# whose rooms are repeated (default examples/vivienda); CLIMA and ZONA as for
# scripts/run-example.sh (default: the example's locality); CONSERVA=1 keeps the scratch
# folder and prints its path.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
zembra=${ZEMBRA:-${BUILD_DIR:-$raiz/build}/engine/app/Zembra}
ejemplo=${EJEMPLO:-$raiz/examples/vivienda}
[ -x "$zembra" ] || { echo "escala: no se encuentra el motor $zembra" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "escala: hace falta /usr/bin/time" >&2; exit 2; }
tamanos=("$@")
[ ${#tamanos[@]} -gt 0 ] || tamanos=(10 30 100 300 m500)

localidad=$(sed -n 's/^\$ *LOCALIDAD *= *"\([^"]*\)".*/\1/p;T;q' "$ejemplo/NewBDL.inp")
clima=${CLIMA:-}
zona=${ZONA:-}
if [ -z "$clima" ] || [ -z "$zona" ]; then
  fila=$(tr -d '\r' < "$raiz/data/meteo/Localidades" | awk -F, -v l="$localidad" '$1 == l && !n++')
  [ -n "$fila" ] || { echo "escala: la localidad '$localidad' no está en data/meteo/Localidades" >&2; exit 2; }
  clima=${clima:-$(echo "$fila" | cut -d, -f2)}
  zona=${zona:-$(echo "$fila" | cut -d, -f12)}
fi

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/escala.XXXXXX")
conserva=${CONSERVA:-0}
trap 'if [ "$conserva" = 1 ]; then echo "escala: carpeta conservada: $trabajo" >&2; else rm -rf "$trabajo"; fi' EXIT
inst=$trabajo/instalacion
mkdir -p "$inst"
cp -R "$raiz/data/." "$inst/"
cp "$raiz/data/Tablas(Plox).dat" "$raiz/data/defectos.inp" "$inst/librerias/"
mkdir -p "$inst/datos" "$inst/resultados" "$inst/temporal"
cp "$zembra" "$inst/Zembra"

printf '%-10s %10s %10s %12s %16s\n' "espacios" "real (s)" "CPU (s)" "memoria MiB" "s/espacio-año"
for t in "${tamanos[@]}"; do
  case "$t" in
    m[0-9]*) args=(--muros "${t#m}"); espacios=1 ;;
    10) args=(--plantas 2 --espacios 5); espacios=10 ;;
    30) args=(--plantas 3 --espacios 10); espacios=30 ;;
    100) args=(--plantas 5 --espacios 20); espacios=100 ;;
    300) args=(--plantas 10 --espacios 30); espacios=300 ;;
    *[!0-9]* | '') echo "escala: tamaño no válido: $t" >&2; exit 2 ;;
    *) args=(--plantas 1 --espacios "$t"); espacios=$t ;;
  esac
  python3 "$raiz/bench/edificio-grande.py" "$trabajo/$t" "${args[@]}" --ejemplo "$ejemplo"
  cp "$trabajo/$t/NewBDL.inp" "$inst/datos/grande$t.inp"
  find "$inst/resultados" "$inst/temporal" -mindepth 1 -delete
  codigo=0
  (cd "$inst" && /usr/bin/time -f '%e %U %S %M' -o "$trabajo/tiempo$t" ./Zembra "grande$t.inp $clima $zona rr Tablas(Plox).dat") \
    > "$trabajo/salida$t.log" 2>&1 || codigo=$?
  if [ "$codigo" -ne 0 ]; then
    echo "escala: Zembra terminó con el código $codigo en el edificio de $t (véase $trabajo/salida$t.log)" >&2
    tail -n 5 "$trabajo/salida$t.log" >&2
    conserva=1
    continue
  fi
  read -r real usuario sistema kib < <(tail -n 1 "$trabajo/tiempo$t")
  awk -v t="$t" -v r="$real" -v u="$usuario" -v s="$sistema" -v m="$kib" -v n="$espacios" 'BEGIN {
    printf "%-10s %10.2f %10.2f %12.1f %16.3f\n", t, r, u + s, m / 1024, r / n }'
done
