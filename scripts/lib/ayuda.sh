# Sourced by the scripts of this folder: `--help` (or `-h`) as the first argument prints
# the script's opening comment, which says how to call it, and ends it with 0.
ayuda_si_la_piden() {
  local guion=$1
  shift
  case ${1:-} in
  --help | -h)
    sed -n '2,/^[^#]/{/^#/!q;s/^# \{0,1\}//;p}' "$guion"
    exit 0
    ;;
  esac
}
