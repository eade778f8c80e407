#!/usr/bin/env bash
# Every script of scripts/ answers --help with how to call it (a line naming it), exit 0,
# and nothing written or built; calculate.sh refuses an option it does not know.
set -euo pipefail
raiz=$1
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo"
fallos=0
for guion in "$raiz"/scripts/*.sh "$raiz"/scripts/*.py; do
  nombre=$(basename "$guion")
  case $guion in *.py) orden=(python3 "$guion") ;; *) orden=(bash "$guion") ;; esac
  if ! salida=$(BUILD_DIR="$trabajo/sin-compilar" "${orden[@]}" --help 2>&1); then
    echo "FALLO: $nombre --help no termina con 0: $salida" >&2
    fallos=1
  elif ! grep -q "$nombre" <<<"$salida"; then
    echo "FALLO: $nombre --help no dice cómo llamarlo: $salida" >&2
    fallos=1
  fi
  if [ -n "$(ls -A "$trabajo")" ]; then
    echo "FALLO: $nombre --help ha escrito $(ls -A "$trabajo")" >&2
    fallos=1
    rm -rf "${trabajo:?}"/*
  fi
done
codigo=0
salida=$(BUILD_DIR="$trabajo/sin-compilar" bash "$raiz/scripts/calculate.sh" --otra 2>&1) || codigo=$?
if [ "$codigo" -ne 2 ] || ! grep -q "opción desconocida: --otra" <<<"$salida"; then
  echo "FALLO: calculate.sh --otra: $codigo, $salida" >&2
  fallos=1
fi
exit "$fallos"
