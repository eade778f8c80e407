#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the file readers in a separate clang build and runs
# each for a bounded time, seeded from tests/fuzz/corpus and the installation's climate
# files. Any crash, sanitizer report, leak or hang fails the script. The readers' own
# messages are silenced (libFuzzer still prints its reports).
#
#   scripts/fuzz.sh
#   FUZZ_TIME  seconds per harness (60)      FUZZ_JOBS  build jobs (nproc)
#   FUZZ_BUILD_DIR  build folder (build-fuzz) FUZZ_ONLY  harnesses to run (all)
#   FUZZ_SEED  mutation seed (1)              FUZZ_RUNS  executions per harness at most (40000,
#                                             fewer for the slowest readers, below)
#   FUZZ_FORK  worker processes per harness (0: the fuzzer runs in-process)
#   FUZZ_PARALLEL  harnesses run at once (FUZZ_JOBS in-process, 1 in fork mode)
# A fixed seed and run count make a CI run repeat one already made here, however fast the
# machine; set FUZZ_SEED=0 and FUZZ_RUNS=-1 for an open-ended search. The scratch
# installation goes to /dev/shm when it is there (TMPDIR wins), as each run writes files.
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"
cd "$(dirname "$0")/.."
root=$PWD
build=${FUZZ_BUILD_DIR:-build-fuzz}
case $build in /*) ;; *) build="$root/$build" ;; esac
tiempo=${FUZZ_TIME:-60}
semilla=${FUZZ_SEED:-1}
ejecuciones=${FUZZ_RUNS:-}
jobs=${FUZZ_JOBS:-$(nproc)}
trabajadores=${FUZZ_FORK:-0}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSUITE_FUZZ=ON -DSUITE_BUILD_UI=OFF "${@}"
cmake --build "$build" -j "$jobs" --target fuzzers

# Largest input per harness: the packed climate year is 148992 bytes; 2 KB of text holds
# several objects, entries or localities, and every reader cost grows with the text.
declare -A largo=(
  [fuzz_bdl]=2048 [fuzz_motor_bdl]=2048 [fuzz_refgen_bdl]=2048
  [fuzz_clima_bin]=160000 [fuzz_clima_texto]=2048
  [fuzz_libreria]=2048 [fuzz_horarios]=16384 [fuzz_condiciones]=2048
  [fuzz_localidades]=2048 [fuzz_resultados_tarvo]=16384 [fuzz_resultados]=16384 [fuzz_dxf]=2048
  [fuzz_simulador]=8192
)
# Executions per harness when FUZZ_RUNS is not given: the readers that cost most per input
# take fewer, so that each run ends by its count well within FUZZ_TIME on a two-core
# machine (about 30 s there), never by the clock, and repeats wherever it runs.
declare -A corridas=([fuzz_bdl]=12000 [fuzz_motor_bdl]=12000 [fuzz_clima_bin]=20000 [fuzz_libreria]=20000
  [fuzz_dxf]=8000)

harnesses=${FUZZ_ONLY:-"fuzz_bdl fuzz_motor_bdl fuzz_refgen_bdl fuzz_clima_bin fuzz_clima_texto fuzz_libreria fuzz_horarios fuzz_condiciones fuzz_localidades fuzz_resultados_tarvo fuzz_resultados fuzz_dxf fuzz_simulador"}

# One harness: its run, then its outcome into its findings folder ("ok" or "fallo").
ejecuta() {
  local h=$1 exe="$build/tests/fuzz/$1"
  local trabajo="$build/fuzz-corpus/$h" hallazgos="$build/fuzz-findings/$h"
  mkdir -p "$trabajo" "$hallazgos"
  rm -f "$hallazgos/resultado"
  local semillas=("$root/tests/fuzz/corpus/$h")
  [ "$h" = fuzz_clima_bin ] && semillas+=("$root/data/meteo")
  if (cd "$hallazgos" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "$exe" -seed="$semilla" -runs="${ejecuciones:-${corridas[$h]:-40000}}" -max_total_time="$tiempo" -timeout=10 -rss_limit_mb=2048 -max_len="${largo[$h]:-16384}" \
      -artifact_prefix="$hallazgos/" -close_fd_mask=3 -print_final_stats=1 -fork="$trabajadores" \
      "$trabajo" "${semillas[@]}" >"$hallazgos/log" 2>&1); then
    echo ok >"$hallazgos/resultado"
  else
    echo fallo >"$hallazgos/resultado"
  fi
}

# Harnesses run side by side, one per core (FUZZ_PARALLEL; one at a time in fork mode,
# whose workers take the cores): each is a process of its own with its own seed, run
# count, corpus and scratch installation, so a run repeats whatever else runs beside it.
if [ "$trabajadores" -gt 0 ]; then paralelo=${FUZZ_PARALLEL:-1}; else paralelo=${FUZZ_PARALLEL:-$jobs}; fi
[ "$paralelo" -ge 1 ] || paralelo=1
fallos=0
pasados=0
lanzados=()
for h in $harnesses; do
  if [ ! -x "$build/tests/fuzz/$h" ]; then
    echo "fuzz: $h was not built" >&2
    fallos=$((fallos + 1))
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$paralelo" ]; do wait -n || true; done
  echo "fuzz: $h for ${tiempo}s"
  ejecuta "$h" &
  lanzados+=("$h")
done
wait
# Outcomes in the harnesses' order, whatever order they ended in.
for h in "${lanzados[@]}"; do
  hallazgos="$build/fuzz-findings/$h"
  if [ "$(cat "$hallazgos/resultado" 2>/dev/null)" != ok ]; then
    echo "fuzz: $h FAILED; the input is in $hallazgos" >&2
    tail -n 60 "$hallazgos/log" >&2
    fallos=$((fallos + 1))
  else
    # In-process runs end with their statistics, forked ones with the last progress line.
    grep -E '^stat::number_of_executed_units' "$hallazgos/log" | sed "s/^/fuzz: $h /" ||
      grep -E '^#[0-9]+: ' "$hallazgos/log" | tail -n 1 | sed "s/^/fuzz: $h /"
    pasados=$((pasados + 1))
  fi
done
echo "fuzz: $pasados passed, $fallos failed"
[ "$fallos" -eq 0 ]
