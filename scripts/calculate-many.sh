#!/usr/bin/env bash
# Calculates many projects at once: every project (.cte) of the folders given, searched
# through their subfolders, and the project files given, one job per core (GNU parallel),
# each with the suite's headless chain CalculaProyecto, as scripts/calculate.sh does for
# one. Different projects calculate at once on one installation and one HOME: each run's
# files lie in its project's own folders.
#
#   scripts/calculate-many.sh [--certificacion] [--jobs N [--forzar]] [--timeout S]
#                             [--sshloginfile FILE] [--programa CalculaProyecto]
#                             [--] FOLDER|PROJECT.cte ...
#
# Every name is a name: one that starts with a dash is read as ./-name, and after "--"
# nothing is an option.
#
# One line per project on standard output, as each ends, in the order given (a newline
# of a name written as \n):
#   PROJECT: calculado; calefacción 23.16 y refrigeración 25.64 kWh/m² (referencia 52.91
#   y 29.50); CUMPLE[; letras: demanda B C, emisiones A, energía primaria A]
#   PROJECT: no calculado (código 1): the reason the run gave
#   PROJECT: sin calcular: más de 600 s
#   PROJECT: sin calcular: interrumpido (after Ctrl-C, for those that had not ended)
# then a closing count. With --certificacion each project is rated with its systems file
# (PROJECT.xml beside it) and its line gives the letters (or why there are none).
# A project reached through a symbolic link is calculated when the link's target lies in
# HOME or in a folder given, and its line says "(enlace a TARGET)"; elsewhere it is not
# followed, and its line says so. A project found twice is calculated once; its other
# line says where.
#
# --jobs N: N projects at once on each machine (default: one per core); more than this
#   machine's cores only with --forzar.
# --timeout S: no project runs for more than S seconds (default 600).
# --sshloginfile FILE: the same jobs spread over the machines of FILE, one
#   "[jobs/]user@host" a line (":" for this machine; empty lines and lines starting with
#   "#" are skipped; any other line is refused before anything runs), each an
#   installation of the suite whose CalculaProyecto is on its PATH (or at --programa
#   there) and whose login shell is bash, reached by ssh without a password; the
#   projects lie at the same path on every machine (a shared folder). Each machine keeps
#   the results in the HOME of that user there; the lines come back here.
# --programa: the CalculaProyecto to run (default: the build tree's, BUILD_DIR/bin, when
#   it is there and no machines are named, else CalculaProyecto on the PATH).
#
# Exit code: 0 when every project calculated (3 of CalculaProyecto, a house without the
# rating scale, counts as calculated, its letters "no disponibles"), 1 when any did not
# (or the run was interrupted), 2 for a wrong call (an option it does not know, a name
# that is no folder or project, a folder without projects, a bad line of the login file,
# GNU parallel missing). A failed project never stops the others. Nothing of the run is
# left in TMPDIR.
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}

falla() {
  echo "calculate-many: $1" >&2
  exit 2
}

# A name as the programs it is handed to must read it: never an option of theirs.
como_nombre() {
  case $1 in
  -*) printf './%s' "$1" ;;
  *) printf '%s' "$1" ;;
  esac
}

# A name as a line shows it: one line, whatever it holds.
visible() {
  local n=${1//$'\n'/\\n}
  printf '%s' "${n//$'\r'/\\r}"
}

certificacion=
trabajos=
forzar=
limite=600
maquinas=
programa=
nombres=()
while [ $# -gt 0 ]; do
  case $1 in
  --certificacion) certificacion=1 ;;
  --jobs | -j)
    [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]{0,5}$ ]] || falla "--jobs pide un número de trabajos (1 o más)"
    trabajos=$2
    shift
    ;;
  --forzar) forzar=1 ;;
  --timeout)
    [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]{0,6}$ ]] || falla "--timeout pide los segundos que puede durar cada proyecto (1 o más)"
    limite=$2
    shift
    ;;
  --sshloginfile)
    [ $# -ge 2 ] && [ -f "$2" ] && [ -r "$2" ] || falla "--sshloginfile pide un fichero de máquinas que exista y se pueda leer"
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
    for n in "$@"; do nombres+=("$(como_nombre "$n")"); done
    break
    ;;
  -*)
    [ -e "$1" ] || falla "opción desconocida: $1 (scripts/calculate-many.sh --help dice cómo llamarlo)"
    nombres+=("./$1")
    ;;
  *) nombres+=("$1") ;;
  esac
  shift
done
[ ${#nombres[@]} -gt 0 ] || falla "ningún proyecto ni carpeta (scripts/calculate-many.sh --help dice cómo llamarlo)"
command -v parallel >/dev/null || falla "falta GNU parallel (el paquete parallel de Debian; scripts/install-deps.sh lo instala)"
if [ -n "$trabajos" ] && [ -z "$forzar" ]; then
  nucleos=$(nproc)
  [ "$trabajos" -le "$nucleos" ] ||
    falla "--jobs $trabajos: esta máquina tiene $nucleos núcleos; más trabajos a la vez que núcleos solo alargan cada uno (--forzar si los quiere)"
fi

# The login file holds machines and nothing else: GNU parallel would run any other line
# as a command here.
if [ -n "$maquinas" ]; then
  linea=0
  hay=
  while IFS= read -r l || [ -n "$l" ]; do
    linea=$((linea + 1))
    [[ $l =~ ^[[:space:]]*$ || $l =~ ^# ]] && continue
    [[ $l =~ ^([1-9][0-9]{0,5}/)?(:|[A-Za-z_][A-Za-z0-9._-]*@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?)$ ]] ||
      falla "$maquinas, línea $linea: «$(visible "$l")» no es una máquina: cada línea es [trabajos/]usuario@máquina, o : para esta"
    hay=1
  done <"$maquinas"
  [ -n "$hay" ] || falla "$maquinas no nombra ninguna máquina"
fi

if [ -z "$programa" ]; then
  if [ -z "$maquinas" ] && [ -x "$build/bin/CalculaProyecto" ]; then
    programa=$build/bin/CalculaProyecto
  else
    programa=CalculaProyecto
  fi
fi
programa=$(como_nombre "$programa")
[ -n "$maquinas" ] || command -v -- "$programa" >/dev/null ||
  falla "no se encuentra el programa $programa (compile con cmake --build build --target programas, o dé --programa)"

# A link is followed into the user's own folders only: HOME and the folders given.
suyas=()
if [ -n "${HOME:-}" ] && [ -d "$HOME" ]; then suyas+=("$(realpath -- "$HOME")"); fi
for n in "${nombres[@]}"; do
  if [ -d "$n" ]; then suyas+=("$(realpath -- "$n")"); fi
done
dentro() {
  local c
  for c in "${suyas[@]}"; do
    [ "$c" != / ] || return 0
    case $1 in "$c" | "$c"/*) return 0 ;; esac
  done
  return 1
}

# Each line of the output, in the order given: the name shown, the project's full path
# when it is calculated (each once), or the line already decided.
mostrados=()
rutas=()
decididas=()
declare -A visto=()
anade() {
  local nombre=$1 ruta enlace=
  if [ -L "$nombre" ]; then
    if ! ruta=$(realpath -e -- "$nombre" 2>/dev/null); then
      mostrados+=("$(visible "$nombre")") rutas+=("") decididas+=("no calculado: enlace a $(visible "$(readlink -- "$nombre")"), que no existe")
      return
    fi
    enlace=" (enlace a $(visible "$ruta"))"
    if ! dentro "$ruta"; then
      mostrados+=("$(visible "$nombre")") rutas+=("")
      decididas+=("no calculado: enlace a $(visible "$ruta"), fuera de sus carpetas (HOME y las carpetas dadas); no se sigue")
      return
    fi
    if [ ! -f "$ruta" ]; then
      mostrados+=("$(visible "$nombre")") rutas+=("") decididas+=("no calculado: enlace a $(visible "$ruta"), que no es un fichero")
      return
    fi
  else
    ruta=$(realpath -- "$nombre")
  fi
  mostrados+=("$(visible "$nombre")$enlace")
  if [ -n "${visto[$ruta]:-}" ]; then
    rutas+=("") decididas+=("el mismo proyecto que ${visto[$ruta]}, calculado en su línea")
    return
  fi
  visto[$ruta]=$(visible "$nombre")
  rutas+=("$ruta") decididas+=("")
}
for n in "${nombres[@]}"; do
  if [ -d "$n" ]; then
    hallados=0
    while IFS= read -r -d '' f; do
      anade "$f"
      hallados=$((hallados + 1))
    done < <(find -H "$n" \( -type f -o -type l \) -iname '*.cte' -print0 | sort -z)
    [ "$hallados" -gt 0 ] || falla "la carpeta $(visible "$n") no tiene ningún proyecto (.cte)"
  elif [ -f "$n" ] || [ -L "$n" ]; then
    anade "$n"
  else
    falla "no existe el proyecto o la carpeta $(visible "$n")"
  fi
done

# One project's run and its line ("NUMBER<tab>calculado|no<tab>what it says"). Run by GNU
# parallel, here or on another machine: it uses nothing but its arguments, and leaves
# nothing in TMPDIR however it ends.
calcula_uno() {
  local programa=$1 modo=$2 limite=$3 numero=$4 proyecto=$5 errores salida codigo=0 opcion=() inicio
  [ "$modo" != certificacion ] || opcion=(--certificacion)
  errores=$(mktemp) || {
    printf '%s\tno\tno calculado: no se puede crear un fichero temporal en %s\n' "$numero" "${TMPDIR:-/tmp}"
    return 1
  }
  trap 'rm -f "$errores"' EXIT
  trap 'rm -f "$errores"; exit 130' INT TERM HUP
  inicio=$SECONDS
  # --foreground: the program stays in the job's process group, so that an interruption
  # reaches it; it stops its own programs when it is told to end.
  salida=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -- timeout --foreground -k 10 -- "$limite" \
    "$programa" "${opcion[@]}" -- "$proyecto" 2>"$errores" </dev/null) || codigo=$?
  if [ "$codigo" -eq 124 ] || { [ "$codigo" -eq 137 ] && [ $((SECONDS - inicio)) -ge "$limite" ]; }; then
    printf '%s\tno\tsin calcular: más de %s s\n' "$numero" "$limite"
    return 1
  fi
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
    printf '%s\tno\tno calculado (código %s): %s\n' "$numero" "$codigo" "$(printf '%s' "$motivo" | tr '\n\t' '  ')"
    return 1
  fi
  awk -v numero="$numero" '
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
      printf "%s\tcalculado\tcalculado; calefacción %s y refrigeración %s kWh/m² (referencia %s y %s); %s",
        numero, o[1], o[2], r[1], r[2], veredicto
      # An unrated building still prints its rows, each letter "-".
      if (falta != "") printf "; letras no disponibles: %s", falta
      else if (dc != "") printf "; letras: demanda %s %s, emisiones %s, energía primaria %s", dc, dr, co2, ep
      printf "\n"
    }' <<<"$salida"
}
export -f calcula_uno

# Everything of the run here (GNU parallel's buffers, the jobs' files, the list of
# projects) lies in one folder of its own, removed however the run ends.
privado=$(mktemp -d "${TMPDIR:-/tmp}/calculate-many.XXXXXX") || falla "no se puede crear una carpeta en ${TMPDIR:-/tmp}"
trap 'rm -rf -- "$privado"' EXIT
interrumpido=
trap 'interrumpido=1' INT TERM HUP
lista=$privado/proyectos
: >"$lista"
trabajo=()
for i in "${!rutas[@]}"; do
  [ -n "${rutas[$i]}" ] || continue
  printf '%s\0%s\0' "$i" "${rutas[$i]}" >>"$lista"
done
modo=demanda
[ -z "$certificacion" ] || modo=certificacion

opciones=(--will-cite --tmpdir "$privado" -0 -N 2 --jobs "${trabajos:-100%}")
if [ -n "$maquinas" ]; then
  opciones+=(--sshloginfile "$maquinas" --env calcula_uno)
fi

# The lines in the order given, each as soon as those before it are out; at the end the
# count of what was calculated. Interruptions are the jobs' to heed: what they said is
# said whole.
escribe() {
  trap '' INT TERM HUP
  local siguiente=0 total=${#mostrados[@]} calculados=0 sin=0 numero estado texto i
  declare -A estados=() textos=()
  saca() {
    while [ "$siguiente" -lt "$total" ]; do
      i=$siguiente
      if [ -n "${decididas[$i]}" ]; then
        printf '%s: %s\n' "${mostrados[$i]}" "${decididas[$i]}"
        case ${decididas[$i]} in "el mismo proyecto que "*) ;; *) sin=$((sin + 1)) ;; esac
      elif [ -n "${estados[$i]:-}" ]; then
        printf '%s: %s\n' "${mostrados[$i]}" "${textos[$i]}"
        if [ "${estados[$i]}" = calculado ]; then calculados=$((calculados + 1)); else sin=$((sin + 1)); fi
      elif [ "${1:-}" = fin ]; then
        printf '%s: %s\n' "${mostrados[$i]}" "sin calcular: interrumpido"
        sin=$((sin + 1))
      else
        return 0
      fi
      siguiente=$((siguiente + 1))
    done
  }
  while IFS=$'\t' read -r numero estado texto; do
    [[ $numero =~ ^[0-9]+$ ]] || continue
    estados[$numero]=$estado
    textos[$numero]=$texto
    saca
  done
  saca fin
  echo "Calculados $calculados de $((calculados + sin)) proyectos; $sin sin calcular."
  [ "$sin" -eq 0 ]
}

fallo=0
if [ -s "$lista" ]; then
  TMPDIR=$privado parallel "${opciones[@]}" -a "$lista" -q calcula_uno "$programa" "$modo" "$limite" '{1}' '{2}' |
    escribe || fallo=1
else
  escribe </dev/null || fallo=1
fi
[ -z "$interrumpido" ] || fallo=1
exit "$fallo"
