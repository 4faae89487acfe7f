#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working folder build/work with the
# programs and the data folders (through `cmake --install`, which never replaces a file
# the user has there), and starts the launcher there.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILBO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" -DQUILBO_BUILD_TESTS=OFF
work="$build/work"
cmake --install "$build" --prefix "$work"
cd "$work"
exec ./Quilbo_V7L
