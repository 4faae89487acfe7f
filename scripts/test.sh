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
# Once more in a locale whose decimal point is a comma, as a German user runs the
# programs. The build generated it into $build/locale (tests/CMakeLists.txt); LOCPATH
# finds it there, so nothing system-wide changes. Every test program stops at once if
# its process did not take a comma as the decimal point (QUILBO_TEST_DECIMAL_POINT).
comma_locale=de_DE.UTF-8
if [ ! -f "$build/locale/$comma_locale/LC_NUMERIC" ]; then
  echo "The locale $comma_locale is missing from $build/locale: is Debian's locales package installed?" >&2
  exit 1
fi
echo "The tests once more with LC_ALL=$comma_locale:"
LOCPATH="$build/locale" LC_ALL="$comma_locale" QUILBO_TEST_DECIMAL_POINT="," QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -j"$(nproc)"
