#!/usr/bin/env bash
# Configures, builds and runs the whole test suite. The widget tests run
# offscreen with the rest and again under a real X server (xvfb-run), as users have
# displays; the VTK tests (gui3d) run under the X server only. JOBS (every core by default)
# bounds the build's and the tests' parallel jobs on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
build=$(cd "$(dirname "$build")" && pwd)/$(basename "$build")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
jobs=${JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE gui3d
hay() { ctest --test-dir "$build" -N -L "$1" | grep -q 'Total Tests: [1-9]'; }
if hay widgets; then
  env -u QT_QPA_PLATFORM xvfb-run -a ctest --test-dir "$build" --output-on-failure -L widgets
fi
if hay gui3d; then
  xvfb-run -a ctest --test-dir "$build" --output-on-failure -L gui3d
fi
