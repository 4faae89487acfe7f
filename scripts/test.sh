#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILBO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
# The core and the console worker build without Qt: proof that the core stays Qt-free.
# Warnings are errors here, so that the tree stays at zero warnings.
cmake -S "$here" -B "$build/no-qt" -DQUILBO_WITH_QT=OFF -DQUILBO_BUILD_TESTS=OFF -DQUILBO_WERROR=ON > /dev/null
cmake --build "$build/no-qt" -j"$(nproc)"
# The benchmarks are built too (not run), so they keep compiling.
bash "$here/scripts/build.sh" -DQUILBO_BUILD_TESTS=ON -DQUILBO_BUILD_BENCH=ON -DQUILBO_WERROR=ON
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
