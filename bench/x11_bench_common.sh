# Shared by the X11 timing scripts (bench/startup.sh, bench/clicks.sh); sourced, not run.
# Installs the X server and the development files the probe needs, builds the probe, the
# bare Qt program and the programs, prepares a working folder and starts Xvfb.
#   BENCH_DISPLAY   the X display to use (default :99)
#   QUILBO_BUILD_DIR  the build folder (default build/)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUILBO_BUILD_DIR:-$here/build}"
display="${BENCH_DISPLAY:-:99}"

bench_install() {
  local missing=()
  for p in xvfb libx11-dev libxdamage-dev libxtst-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

bench_build() {
  bash "$here/scripts/install-deps.sh"
  cmake -S "$here" -B "$build" -DQUILBO_BUILD_BENCH=ON > /dev/null
  cmake --build "$build" -j"$(nproc)" --target x11_probe bare_qt_label bare_qt_windows "$@"
}

# A working folder as the launcher leaves it: data folders, the user-name file, the marker.
bench_workdir() {
  local work=$1
  rm -rf "$work"
  mkdir -p "$work/ele" "$work/mix" "$work/mu_ele" "$work/mu_mix"
  cp "$here"/data/ele/*.ele "$work/ele/"
  cp "$here"/data/mu_ele/*.mut "$work/mu_ele/"
  printf 'Bench User\r\n' > "$work/ele/User.txt"
  printf 'Start\r\n' > "$work/Start.dat"
}

bench_xvfb() {
  Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  for _ in $(seq 50); do
    "$build/bench/x11_probe" ready 2> /dev/null && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $display" >&2
  exit 1
}

# Median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
