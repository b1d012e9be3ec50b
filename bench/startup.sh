#!/usr/bin/env bash
# Start-up time (process start until the window is mapped) and peak resident
# memory of the real program against a bare Qt window of the same size with
# an image, a combo box and a button, in its own Xvfb, as medians of RUNS
# runs each, taken in turn:
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Targets: both ratios at most 1.15.
set -euo pipefail
build=${1:-build}
runs=${2:-9}
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb "$work"

for i in $(seq "$runs"); do
  "$build/bench/time_to_map" "$build/pintu" >>"$work/pintu"
  "$build/bench/time_to_map" "$build/bench/bare_window" >>"$work/bare"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p_ms=$(cut -d' ' -f1 "$work/pintu" | median); b_ms=$(cut -d' ' -f1 "$work/bare" | median)
p_kb=$(cut -d' ' -f2 "$work/pintu" | median); b_kb=$(cut -d' ' -f2 "$work/bare" | median)
printf 'start-up   pintu %8.1f ms   bare %8.1f ms   ratio %.3f\n' "$p_ms" "$b_ms" "$(echo "$p_ms / $b_ms" | bc -l)"
printf 'peak RSS   pintu %8d kB   bare %8d kB   ratio %.3f\n' "$p_kb" "$b_kb" "$(echo "$p_kb / $b_kb" | bc -l)"
