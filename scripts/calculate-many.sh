#!/usr/bin/env bash
# Calculates many projects at once: every project (.cte) of the folders given, searched
# through their subfolders, and the project files given, one job per core (GNU parallel),
# each with the suite's headless chain CalculaProyecto, as scripts/calculate.sh does for
# one. Different projects calculate at once on one installation and one HOME: each run's
# files lie in its project's own folders.
#
#   scripts/calculate-many.sh [--certificacion] [--jobs N] [--sshloginfile FILE]
#                             [--programa CalculaProyecto] FOLDER|PROJECT.cte ...
#
# One line per project on standard output, as each ends, in the order given:
#   PROJECT: calculado; calefacción 23.16 y refrigeración 25.64 kWh/m² (referencia 52.91
#   y 29.50); CUMPLE[; letras: demanda B C, emisiones A, energía primaria A]
#   PROJECT: no calculado (código 1): the reason the run gave
# then a closing count. With --certificacion each project is rated with its systems file
# (PROJECT.xml beside it) and its line gives the letters (or why there are none).
#
# --jobs N: N projects at once on each machine (default: one per core).
# --sshloginfile FILE: the same jobs spread over the machines of FILE, in GNU parallel's
#   format (one "[jobs/]user@host" a line, ":" for this machine), each an installation of
#   the suite whose CalculaProyecto is on its PATH (or at --programa there) and whose
#   login shell is bash, reached by ssh without a password; the projects lie at the same
#   path on every machine (a shared folder). Each machine keeps the results in the HOME
#   of that user there; the lines come back here.
# --programa: the CalculaProyecto to run (default: the build tree's, BUILD_DIR/bin, when
#   it is there and no machines are named, else CalculaProyecto on the PATH).
#
# Exit code: 0 when every project calculated (3 of CalculaProyecto, a house without the
# rating scale, counts as calculated, its letters "no disponibles"), 1 when any did not,
# 2 for a wrong call (an option it does not know, a name that is no folder or project, a
# folder without projects, GNU parallel missing). A failed project never stops the others.
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}

falla() {
  echo "calculate-many: $1" >&2
  exit 2
}

certificacion=
trabajos=
maquinas=
programa=
nombres=()
while [ $# -gt 0 ]; do
  case $1 in
  --certificacion) certificacion=1 ;;
  --jobs | -j)
    [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || falla "--jobs pide un número de trabajos (1 o más)"
    trabajos=$2
    shift
    ;;
  --sshloginfile)
    [ $# -ge 2 ] && [ -f "$2" ] || falla "--sshloginfile pide un fichero de máquinas que exista"
    maquinas=$2
    shift
    ;;
  --programa)
    [ $# -ge 2 ] && [ -n "$2" ] || falla "--programa pide el CalculaProyecto que calcula"
    programa=$2
    shift
    ;;
  --)
    shift
    nombres+=("$@")
    break
    ;;
  -*) [ -e "$1" ] || falla "opción desconocida: $1 (scripts/calculate-many.sh --help dice cómo llamarlo)"
    nombres+=("$1") ;;
  *) nombres+=("$1") ;;
  esac
  shift
done
[ ${#nombres[@]} -gt 0 ] || falla "ningún proyecto ni carpeta (scripts/calculate-many.sh --help dice cómo llamarlo)"
command -v parallel >/dev/null || falla "falta GNU parallel (el paquete parallel de Debian; scripts/install-deps.sh lo instala)"

if [ -z "$programa" ]; then
  if [ -z "$maquinas" ] && [ -x "$build/bin/CalculaProyecto" ]; then
    programa=$build/bin/CalculaProyecto
  else
    programa=CalculaProyecto
  fi
fi
[ -n "$maquinas" ] || command -v "$programa" >/dev/null ||
  falla "no se encuentra el programa $programa (compile con cmake --build build --target programas, o dé --programa)"

# The projects, each once (by its full path), in the order given; a folder's sorted.
declare -A visto=()
proyectos=()
anade() {
  local ruta
  ruta=$(realpath -- "$1")
  [ -z "${visto[$ruta]:-}" ] || return 0
  visto[$ruta]=1
  proyectos+=("$ruta")
}
for n in "${nombres[@]}"; do
  if [ -d "$n" ]; then
    hallados=0
    while IFS= read -r -d '' f; do
      anade "$f"
      hallados=$((hallados + 1))
    done < <(find "$n" -type f -iname '*.cte' -print0 | sort -z)
    [ "$hallados" -gt 0 ] || falla "la carpeta $n no tiene ningún proyecto (.cte)"
  elif [ -f "$n" ]; then
    anade "$n"
  else
    falla "no existe el proyecto o la carpeta $n"
  fi
done

# One project's run and its line. Run by GNU parallel, here or on another machine: it
# uses nothing but its arguments.
calcula_uno() {
  local programa=$1 modo=$2 proyecto=$3 errores salida codigo=0 opcion=()
  [ "$modo" != certificacion ] || opcion=(--certificacion)
  errores=$(mktemp)
  salida=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" "${opcion[@]}" "$proyecto" \
    2>"$errores" </dev/null) || codigo=$?
  if [ "$codigo" -ne 0 ] && [ "$codigo" -ne 3 ]; then
    # The program's own last word, with the messages it showed before it.
    local motivo dicho
    motivo=$(grep '^CalculaProyecto: ' "$errores" | grep -v '^CalculaProyecto: \[\|^CalculaProyecto: uso: ' |
      tail -n 1 | sed 's/^CalculaProyecto: //')
    dicho=$(grep '^\[[^]]*\] ' "$errores" | tr '\n' ' ' | sed 's/ *$//')
    if [ -z "$motivo" ]; then
      motivo=$dicho
    elif [ -n "$dicho" ]; then
      motivo="$motivo ($dicho)"
    fi
    [ -n "$motivo" ] || motivo=$(grep -v '^QStandardPaths' "$errores" | grep . | tail -n 1)
    [ -n "$motivo" ] || motivo="el programa $programa no ha podido calcularlo"
    rm -f "$errores"
    echo "$proyecto: no calculado (código $codigo): $motivo"
    return 1
  fi
  rm -f "$errores"
  local linea
  linea=$(awk -v proyecto="$proyecto" '
    function cifras(s, n, p) {
      n = split(s, p, /calefacción | kWh\/m², refrigeración | kWh\/m²/)
      return p[2] " " p[3]
    }
    /^Edificio objeto: / { split(cifras($0), o, " ") }
    /^Edificio de referencia: / { split(cifras($0), r, " ") }
    /^Veredicto: / { veredicto = substr($0, 12) }
    /^  Demanda calefacción: / { dc = $3 }
    /^  Demanda refrigeración: / { dr = $3 }
    /^  Emisiones CO2 totales: / { co2 = $4 }
    /^  Consumo energía primaria totales: / { ep = $5 }
    /^Calificación energética: no disponible/ { falta = substr($0, index($0, "disponible") + 10); sub(/^[. ]+/, "", falta) }
    END {
      printf "%s: calculado; calefacción %s y refrigeración %s kWh/m² (referencia %s y %s); %s",
        proyecto, o[1], o[2], r[1], r[2], veredicto
      if (dc != "") printf "; letras: demanda %s %s, emisiones %s, energía primaria %s", dc, dr, co2, ep
      else if (falta != "") printf "; letras no disponibles: %s", falta
      printf "\n"
    }' <<<"$salida")
  echo "$linea"
}
export -f calcula_uno

opciones=(--will-cite --keep-order --jobs "${trabajos:-100%}")
if [ -n "$maquinas" ]; then
  opciones+=(--sshloginfile "$maquinas" --env calcula_uno)
fi
lineas=$(mktemp)
trap 'rm -f "$lineas"' EXIT
fallidos=0
parallel "${opciones[@]}" -q calcula_uno "$programa" "${certificacion:+certificacion}${certificacion:-demanda}" '{}' \
  ::: "${proyectos[@]}" | tee "$lineas" ||
  fallidos=$?
calculados=$(grep -c ': calculado; ' "$lineas" || true)
total=${#proyectos[@]}
echo "Calculados $calculados de $total proyectos; $((total - calculados)) sin calcular."
[ "$calculados" -eq "$total" ] && [ "$fallidos" -eq 0 ]
