#!/bin/sh
# Rebuilds the empty project database data/librerias/Modelo.sdb from its schema
# data/librerias/Modelo.sql (run after a table is added or changed there).
#
#   scripts/crea-modelo-sdb.sh
set -e
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"
cd "$(dirname "$0")/../data/librerias"
rm -f Modelo.sdb
python3 -c 'import sqlite3, sys; c = sqlite3.connect("Modelo.sdb"); c.executescript(open("Modelo.sql").read()); c.commit(); c.close()'
