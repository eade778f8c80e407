#!/usr/bin/env bash
# Configures, builds and runs the whole test suite. The widget tests run
# offscreen with the rest and again under a real X server (xvfb-run), as users have
# displays; the VTK tests (gui3d) run under the X server only. JOBS (every core by default)
# bounds the build's and the tests' parallel jobs on a shared machine; the widget and VTK
# tests are shared out to one X server more than that, as they often wait on their server
# or a timer (on two cores three servers keep both busy); BUILD_DIR (build) is the build
# folder, and the arguments go to CMake's configuration.
#
#   scripts/test.sh [cmake options]
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
build=$(cd "$(dirname "$build")" && pwd)/$(basename "$build")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
jobs=${JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE gui3d
hay() { ctest --test-dir "$build" -N -L "$1" | grep -q 'Total Tests: [1-9]'; }
# The tests of a label under X servers, one more than the jobs, each server running every
# n-th test: two tests never share a screen or the keyboard focus.
bajo_x() {
  local etiqueta=$1 n=$((jobs + 1)) i fallos=0
  local pids=() registros=()
  [ "$n" -ge 1 ] || n=1
  for ((i = 1; i <= n; i++)); do
    registros+=("$(mktemp)")
    env -u QT_QPA_PLATFORM xvfb-run -a -n $((90 + 10 * i)) \
      ctest --test-dir "$build" --output-on-failure -L "$etiqueta" -I "$i,,$n" >"${registros[-1]}" 2>&1 &
    pids+=($!)
  done
  for ((i = 0; i < n; i++)); do
    wait "${pids[$i]}" || fallos=1
    cat "${registros[$i]}"
    rm -f "${registros[$i]}"
  done
  return $fallos
}
if hay widgets; then bajo_x widgets; fi
if hay gui3d; then bajo_x gui3d; fi
