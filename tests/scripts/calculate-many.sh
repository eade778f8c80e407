#!/usr/bin/env bash
# scripts/calculate-many.sh with a stand-in for CalculaProyecto (what it was called with,
# and a calculation, a failure or a hang by the project's one word): names are names,
# the certification reaches every job, every project has its line, a hung one is stopped,
# an interruption leaves a true count and nothing in TMPDIR, a login file's bad line and
# too many jobs are refused before anything runs.
set -euo pipefail
raiz=$1
guion=$raiz/scripts/calculate-many.sh
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
fallos=0
falla() {
  echo "FALLO: $1" >&2
  fallos=1
}
espera() { # what, expected, got
  [ "$2" = "$3" ] || falla "$1: se esperaba
$2
y sale
$3"
}

falso=$trabajo/CalculaProyecto
cat >"$falso" <<'FIN'
#!/bin/bash
printf '%s\n' "$*" >>"$REGISTRO"
cert=
for a in "$@"; do [ "$a" != --certificacion ] || cert=1; done
p=${*: -1}
[ "${*: -2:1}" = -- ] || { echo "CalculaProyecto: opción desconocida: $p" >&2; exit 2; }
case $(cat -- "$p") in
cuelga) exec sleep 300 ;;
lento) sleep 1 ;;
falla) echo "CalculaProyecto: $p no es un proyecto: no tiene ningún objeto" >&2; exit 1 ;;
sinescala) sinescala=1 ;;
esac
echo "Edificio objeto: calefacción 10.00 kWh/m², refrigeración 20.00 kWh/m²"
echo "Edificio de referencia: calefacción 30.00 kWh/m², refrigeración 40.00 kWh/m²"
echo "Veredicto: CUMPLE"
if [ -n "$cert" ] && [ -n "${sinescala:-}" ]; then
  echo "Calificación energética: no disponible. La localidad no tiene la escala."
  echo "  Demanda calefacción: - 10.0 kWh/m² | - 30.0 kWh/m²"
  echo "  Demanda refrigeración: - 20.0 kWh/m² | - 40.0 kWh/m²"
  echo "  Emisiones CO2 totales: - 3.0 kgCO2/m² | - 6.0 kgCO2/m²"
  echo "  Consumo energía primaria totales: - 9.0 kWh/m² | - 18.0 kWh/m²"
  exit 3
elif [ -n "$cert" ]; then
  echo "  Demanda calefacción: B 10.0 kWh/m²"
  echo "  Demanda refrigeración: C 20.0 kWh/m²"
  echo "  Emisiones CO2 totales: A 3.0 kgCO2/m²"
  echo "  Consumo energía primaria totales: A 9.0 kWh/m²"
fi
FIN
chmod +x "$falso"
export REGISTRO=$trabajo/registro HOME=$trabajo/casa TMPDIR=$trabajo/tmp
mkdir -p "$HOME" "$TMPDIR"
cifras="calculado; calefacción 10.00 y refrigeración 20.00 kWh/m² (referencia 30.00 y 40.00); CUMPLE"
letras="; letras: demanda B C, emisiones A, energía primaria A"
muchos() { bash "$guion" --programa "$falso" "$@"; }

# A shared folder holding a folder named -delete: every name read as a name, every file
# still there, and with --certificacion each line has its letters.
w=$HOME/compartida
mkdir -p "$w/-delete" "$w/b"
echo bien >"$w/-delete/x.cte"
echo bien >"$w/a.cte"
echo falla >"$w/b/mala.cte"
echo nada >"$w/b/notas.txt"
antes=$(cd "$w" && find . | sort)
codigo=0
salida=$(cd "$w" && muchos --certificacion --jobs 2 * 2>&1) || codigo=$?
espera "-delete y --certificacion" "./-delete/x.cte: $cifras$letras
a.cte: $cifras$letras
b/mala.cte: no calculado (código 1): $w/b/mala.cte no es un proyecto: no tiene ningún objeto
Calculados 2 de 3 proyectos; 1 sin calcular." "$salida"
espera "-delete: código" 1 "$codigo"
espera "-delete: los ficheros" "$antes" "$(cd "$w" && find . | sort)"
espera "-delete: cada trabajo con --certificacion" 3 "$(grep -c '^--certificacion -- /' "$REGISTRO")"
# A building the locality's scale cannot rate: its line says why, not a row of dashes.
mkdir -p "$HOME/sinescala"
echo sinescala >"$HOME/sinescala/casa.cte"
salida=$(cd "$HOME/sinescala" && muchos --certificacion casa.cte 2>&1)
espera "sin escala" "casa.cte: $cifras; letras no disponibles: La localidad no tiene la escala.
Calculados 1 de 1 proyectos; 0 sin calcular." "$salida"
# Without it, no job is given it; after "--", a dash is a name too.
: >"$REGISTRO"
salida=$(cd "$w" && muchos -- -delete 2>&1)
espera "-- -delete" "./-delete/x.cte: $cifras
Calculados 1 de 1 proyectos; 0 sin calcular." "$salida"
espera "demanda" "-- $w/-delete/x.cte" "$(cat "$REGISTRO")"

# A newline in a name is one project; links followed inside HOME and said, not outside;
# a folder given through a link; a project found twice calculated once.
v=$HOME/varios
mkdir -p "$v" "$trabajo/fuera"
echo bien >"$v/b
c.cte"
echo bien >"$trabajo/fuera/ajeno.cte"
echo bien >"$HOME/propio.cte"
ln -s "$trabajo/fuera/ajeno.cte" "$v/ajeno.cte"
ln -s "$HOME/propio.cte" "$v/propio.cte"
ln -s "$v" "$trabajo/enlace"
: >"$REGISTRO"
codigo=0
salida=$(muchos "$trabajo/enlace" "$HOME/propio.cte" 2>&1) || codigo=$?
espera "nombres y enlaces" "$trabajo/enlace/ajeno.cte: no calculado: enlace a $trabajo/fuera/ajeno.cte, fuera de sus carpetas (HOME y las carpetas dadas); no se sigue
$trabajo/enlace/b\\nc.cte: $cifras
$trabajo/enlace/propio.cte (enlace a $HOME/propio.cte): $cifras
$HOME/propio.cte: el mismo proyecto que $trabajo/enlace/propio.cte, calculado en su línea
Calculados 2 de 3 proyectos; 1 sin calcular." "$salida"
espera "nombres y enlaces: código" 1 "$codigo"
espera "nombres y enlaces: trabajos" 2 "$(grep -c '^-- ' "$REGISTRO")"

# A hung project stopped by --timeout; the lines after it are not held.
h=$HOME/colgado
mkdir -p "$h"
echo cuelga >"$h/a.cte"
echo bien >"$h/b.cte"
inicio=$SECONDS
codigo=0
salida=$(muchos --timeout 1 --jobs 2 "$h" 2>&1) || codigo=$?
espera "--timeout" "$h/a.cte: sin calcular: más de 1 s
$h/b.cte: $cifras
Calculados 1 de 2 proyectos; 1 sin calcular." "$salida"
espera "--timeout: código" 1 "$codigo"
[ $((SECONDS - inicio)) -le 15 ] || falla "--timeout 1: $((SECONDS - inicio)) s"
pgrep -f "sleep 300" >/dev/null && falla "--timeout: el proyecto colgado sigue en marcha"

# Ctrl-C in the middle (the terminal's signal to the whole group): every project has its
# line, the count is what was calculated, nothing is left in TMPDIR.
c=$HOME/interrumpido
mkdir -p "$c"
for i in 1 2 3 4 5 6; do echo lento >"$c/p$i.cte"; done
: >"$REGISTRO"
setsid bash "$guion" --programa "$falso" --jobs 2 "$c" >"$trabajo/c.out" 2>"$trabajo/c.err" &
lider=$!
# Once the third has started, one has ended; the last has not begun.
for ((i = 0; i < 300; i++)); do
  [ "$(wc -l <"$REGISTRO")" -lt 3 ] || break
  sleep 0.1
done
kill -INT -- -"$lider"
codigo=0
wait "$lider" || codigo=$?
calculados=$(grep -c ": $cifras\$" "$trabajo/c.out" || true)
interrumpidos=$(grep -c ': sin calcular: interrumpido$' "$trabajo/c.out" || true)
espera "Ctrl-C: líneas" 7 "$(wc -l <"$trabajo/c.out")"
espera "Ctrl-C: cada proyecto" 6 "$((calculados + interrumpidos))"
[ "$calculados" -ge 1 ] && [ "$interrumpidos" -ge 1 ] || falla "Ctrl-C: $calculados calculados: $(cat "$trabajo/c.out")"
espera "Ctrl-C: la cuenta" "Calculados $calculados de 6 proyectos; $((6 - calculados)) sin calcular." "$(tail -n 1 "$trabajo/c.out")"
espera "Ctrl-C: código" 1 "$codigo"
espera "Ctrl-C: TMPDIR" "" "$(ls -A "$TMPDIR")"

# Refused before anything runs: a login file's line that is no machine, a line of
# options for ssh, more jobs than cores.
: >"$REGISTRO"
printf '%s\n' ':' '2/ana@calculo-1.local' 'sh -c "touch '"$trabajo"'/tocado" ; x@127.0.0.1' >"$trabajo/maquinas"
printf '%s\n' '# las de la oficina' '' '-oProxyCommand=touch@x' >"$trabajo/opciones"
for caso in "maquinas:3:sh -c \"touch $trabajo/tocado\" ; x@127.0.0.1" "opciones:3:-oProxyCommand=touch@x"; do
  fichero=$trabajo/${caso%%:*}
  resto=${caso#*:}
  codigo=0
  salida=$(muchos --sshloginfile "$fichero" "$w/a.cte" 2>&1) || codigo=$?
  espera "$fichero: código" 2 "$codigo"
  espera "$fichero" "calculate-many: $fichero, línea ${resto%%:*}: «${resto#*:}» no es una máquina: cada línea es [trabajos/]usuario@máquina, o : para esta" "$salida"
done
[ ! -e "$trabajo/tocado" ] || falla "una línea del fichero de máquinas se ha ejecutado"
codigo=0
salida=$(muchos --jobs 10000 "$w/a.cte" 2>&1) || codigo=$?
espera "--jobs 10000: código" 2 "$codigo"
grep -q "^calculate-many: --jobs 10000: esta máquina tiene $(nproc) núcleos" <<<"$salida" || falla "--jobs 10000: $salida"
espera "nada calculado" "" "$(cat "$REGISTRO")"
exit "$fallos"
