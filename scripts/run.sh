#!/usr/bin/env bash
# Installs what is missing, builds, prepares the working folder build/work with the
# programs and the data folders, and starts the launcher there.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILBO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" -DQUILBO_BUILD_TESTS=OFF
work="$build/work"
mkdir -p "$work/ele" "$work/mix" "$work/mu_ele" "$work/mu_mix"
for prog in Quilbo_V7L Quilbo7L_sub1 Quilbo7L_sub2 Quilbo6_sub3; do
  [ -x "$build/bin/$prog" ] && cp -f "$build/bin/$prog" "$work/"
done
# The element files are supplied data: copied in, never over a user's own files.
[ -d "$here/data/ele" ] && cp -n "$here"/data/ele/*.ele "$work/ele/" 2>/dev/null || true
[ -d "$here/data/mu_ele" ] && cp -n "$here"/data/mu_ele/*.mut "$work/mu_ele/" 2>/dev/null || true
cd "$work"
exec ./Quilbo_V7L
