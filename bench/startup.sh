#!/usr/bin/env bash
# Start-up time of the three window programs against a bare Qt Widgets program (one
# QApplication, one QLabel), under Xvfb, measured from outside by bench/x11_probe.cpp:
# the time from starting the program to its first top-level window being mapped, and to
# the last screen change of its first drawing. The programs take turns in every round;
# the table gives the medians and the ratio to the bare program in the same run.
#   bash bench/startup.sh [ROUNDS]      (default 21; BENCH_DISPLAY=:N picks the display)
set -euo pipefail
source "$(dirname "$0")/x11_bench_common.sh"
rounds=${1:-21}

bench_install
bench_build Quilbo_V7L Quilbo7L_sub1 Quilbo7L_sub2
work="$build/bench/work-startup"
bench_xvfb

names=(bare_qt_label Quilbo_V7L Quilbo7L_sub1 Quilbo7L_sub2)
paths=("$build/bench/bare_qt_label" "$build/bin/Quilbo_V7L" "$build/bin/Quilbo7L_sub1" "$build/bin/Quilbo7L_sub2")
results=$(mktemp)
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$results"' EXIT
for ((r = 0; r < rounds; r++)); do
  for i in "${!names[@]}"; do
    bench_workdir "$work"
    read -r pid mapped painted < <("$build/bench/x11_probe" start "$work" "${paths[$i]}")
    kill "$pid" 2> /dev/null || true
    while kill -0 "$pid" 2> /dev/null; do sleep 0.02; done
    echo "${names[$i]} $mapped $painted" >> "$results"
  done
done

bare_map=$(awk '$1 == "bare_qt_label" { print $2 }' "$results" | median)
bare_paint=$(awk '$1 == "bare_qt_label" { print $3 }' "$results" | median)
printf '%-15s %12s %8s %12s %8s\n' program "mapped ms" ratio "drawn ms" ratio
for name in "${names[@]}"; do
  m=$(awk -v n="$name" '$1 == n { print $2 }' "$results" | median)
  p=$(awk -v n="$name" '$1 == n { print $3 }' "$results" | median)
  awk -v n="$name" -v m="$m" -v bm="$bare_map" -v p="$p" -v bp="$bare_paint" \
    'BEGIN { printf "%-15s %12.1f %8.2f %12.1f %8.2f\n", n, m, m / bm, p, p / bp }'
done
echo "($rounds rounds, medians)"
