#!/usr/bin/env bash
# Click-to-screen times of both viewers under Xvfb, measured from outside by
# bench/x11_probe.cpp: an XTEST click or pointer move, then the DAMAGE extension's
# reports until the screen stays quiet; the time is from the click to the last change.
# Each round starts the viewer afresh, waits until its first window is drawn and quiet,
# clicks the first element of the element list, then measures
#   first OK   "OK" for the first time after the start
#   later OK   "OK" again on the same material
#   read-out   the pointer moved within the cross-section or coefficient chart
# and the table gives the medians over the rounds, beside a bare Qt program that shows two
# new windows of the same sizes on its first click (the least a first "OK" can cost).
#   bash bench/clicks.sh [ROUNDS]      (default 9; BENCH_DISPLAY=:N picks the display)
set -euo pipefail
source "$(dirname "$0")/x11_bench_common.sh"
rounds=${1:-9}

bench_install
bench_build Quilbo7L_sub1 Quilbo7L_sub2
work="$build/bench/work-clicks"
bench_xvfb
probe="$build/bench/x11_probe"

# Screen points (no window manager: every window stands where the program puts it).
# name | element list row | "OK" | chart point (Picture1 of the graph window)
# The bare Qt program (bench/bare_qt_windows.cpp) is the yardstick for the first "OK":
# two new windows of the same sizes shown by one click; it has no list and no chart.
viewers=(
  "bare_qt_windows - 184,868 -"
  "Quilbo7L_sub1 60,92 184,868 1276,342"
  "Quilbo7L_sub2 63,118 199,858 1226,366"
)
results=$(mktemp)
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$results"' EXIT
for ((r = 0; r < rounds; r++)); do
  for v in "${viewers[@]}"; do
    read -r name row ok chart <<< "$v"
    bench_workdir "$work"
    program="$build/bin/$name"
    [ -x "$program" ] || program="$build/bench/$name"
    read -r pid _ _ < <("$probe" start "$work" "$program")
    [ "$row" = - ] || "$probe" click ${row/,/ } > /dev/null
    echo "$name first_ok $("$probe" click ${ok/,/ })" >> "$results"
    echo "$name later_ok $("$probe" click ${ok/,/ })" >> "$results"
    [ "$chart" = - ] || echo "$name read_out $("$probe" move ${chart/,/ })" >> "$results"
    kill "$pid" 2> /dev/null || true
    while kill -0 "$pid" 2> /dev/null; do sleep 0.02; done
  done
done

printf '%-15s %12s %12s %12s\n' program "first OK ms" "later OK ms" "read-out ms"
for v in "${viewers[@]}"; do
  name=${v%% *}
  row=$name
  for what in first_ok later_ok read_out; do
    m=$(awk -v n="$name" -v w="$what" '$1 == n && $2 == w { print $3 }' "$results" | median)
    row+=" ${m:--}"
  done
  printf '%-15s %12s %12s %12s\n' $row
done
echo "($rounds rounds, medians)"
