#!/usr/bin/env bash
# What CI costs on a two-core machine: a clean clone of a revision, restricted to two
# cores (taskset), without ccache, timed with /usr/bin/time (wall, user and system CPU).
#   bench/ci-dos-nucleos.sh [ci|build|incremental] [revision]
#     ci           the whole .ci/run (default)
#     build        configure and a clean build at -j2, as scripts/test.sh makes it
#     incremental  a clean build, then the rebuild after touching one source of model/
# CORES (0,1) the cores; WORK (a temporary folder) where the clone goes; it is kept.
# The load average before and after goes into the summary: other work on the machine
# inflates the wall time, hardly the CPU time.
set -euo pipefail
modo=${1:-ci}
rev=${2:-HEAD}
repo=$(cd "$(dirname "$0")/.." && pwd)
cores=${CORES:-0,1}
work=${WORK:-$(mktemp -d /tmp/ci-dos-nucleos.XXXXXX)}
git clone -q --no-hardlinks "$repo" "$work/src"
git -C "$work/src" checkout -q "$(git -C "$repo" rev-parse "$rev")"
cd "$work/src"
export CCACHE_DISABLE=1 JOBS=2 FUZZ_JOBS=2
resumen="$work/resumen.txt"
mide() {  # mide <label> <command...>
  local etiqueta=$1; shift
  local carga; carga=$(cut -d' ' -f1-3 /proc/loadavg)
  local rc=0
  /usr/bin/time -v -o "$work/time-$etiqueta.txt" taskset -c "$cores" "$@" >"$work/log-$etiqueta.txt" 2>&1 || rc=$?
  awk -v e="$etiqueta" -v c="$carga" -v f="$(cut -d' ' -f1-3 /proc/loadavg)" -v rc="$rc" '
    /User time/ {u=$NF} /System time/ {s=$NF}
    /Elapsed \(wall clock\)/ {n=split($NF,p,":"); w=(n==3)?p[1]*3600+p[2]*60+p[3]:p[1]*60+p[2]}
    END {printf "%-12s exit %d  wall %6.1f min  cpu %6.1f min (user %.1f + sys %.1f)  load %s -> %s\n",
         e, rc, w/60, (u+s)/60, u/60, s/60, c, f}' "$work/time-$etiqueta.txt" | tee -a "$resumen"
  return $rc
}
echo "revision $(git rev-parse --short HEAD), cores $cores, $(nproc --all) on the machine, in $work" | tee "$resumen"
case $modo in
  ci) mide ci env CI=true bash .ci/run ;;
  build|incremental)
    mide build bash -c 'cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j2'
    if [ "$modo" = incremental ]; then
      fuente=$(ls model/*.cpp | head -n 1)
      touch "$fuente"
      mide "incremental" cmake --build build -j2
      echo "  (touched $fuente)" | tee -a "$resumen"
    fi ;;
  *) echo "usage: $0 [ci|build|incremental] [revision]" >&2; exit 2 ;;
esac
