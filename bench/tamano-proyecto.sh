# Sourced by the scripts that time generated projects: tamano_proyecto TAMAÑO sets f, s
# and k (floors, rooms per row, rows per floor) from a number of spaces (floors of 12
# rooms when it is a multiple of 12, else one floor), "FxS" or "FxSxK"; 1 when it is no
# such size.
tamano_proyecto() {
  local t=$1 v
  k=1
  case $t in
    *x*x*) f=${t%%x*}; s=${t#*x}; k=${s#*x}; s=${s%x*} ;;
    *x*) f=${t%x*}; s=${t#*x} ;;
    *[!0-9]* | '' | 0) return 1 ;;
    *) if [ $((t % 12)) = 0 ]; then f=$((t / 12)); s=12; else f=1; s=$t; fi ;;
  esac
  for v in "$f" "$s" "$k"; do
    case $v in *[!0-9]* | '' | 0) return 1 ;; esac
  done
}
