#!/usr/bin/env bash
# Configures, builds with every core and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE gui3d
if ctest --test-dir "$build" -N -L gui3d | grep -q 'Total Tests: [1-9]'; then
  xvfb-run -a ctest --test-dir "$build" --output-on-failure -L gui3d
fi
