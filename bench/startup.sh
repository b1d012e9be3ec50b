#!/usr/bin/env bash
# Start-up time (process start until the window is mapped) and peak resident
# memory of the real program, against a bare Qt window of the same size
# with an image, a combo box and a button. Each runs in its own Xvfb, and
# the figures are medians of RUNS runs each, taken in turn:
#   bench/startup.sh [BUILD_DIR] [RUNS]
# It then measures, in order:
# - the peak memory of the program started with a 4000 x 3000 JPEG, against
#   started with none;
# - start-up and memory again, natively on Wayland (a headless weston),
#   against the same bare window there;
# - the same on X11 at QT_SCALE_FACTOR=2, where the board and the bare
#   window's image hold twice the pixels.
# Targets: start-up and memory at most 1.05 of the bare window's, on X11,
# on Wayland and at 2 x alike; memory with the photo at most 1.1 of
# without.
set -euo pipefail
build=${1:-build}
runs=${2:-9}
source "$(dirname "$0")/../scripts/scratch.sh"
scratch xvfb_pid weston_pid
source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb "$work"

"$build/bench/open_picture" --write "$work/photo.jpg"
for i in $(seq "$runs"); do
  "$build/bench/time_to_map" "$build/pintu" >>"$work/pintu"
  "$build/bench/time_to_map" "$build/bench/bare_window" >>"$work/bare"
  "$build/bench/time_to_map" "$build/pintu" "$work/photo.jpg" >>"$work/photo"
  QT_SCALE_FACTOR=2 "$build/bench/time_to_map" "$build/pintu" >>"$work/pintu-2x"
  QT_SCALE_FACTOR=2 "$build/bench/time_to_map" "$build/bench/bare_window" >>"$work/bare-2x"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Medians of start-up and peak memory of the runs in PINTU and BARE, and
# their ratios; leaves pintu's median memory in p_kb.
report() {  # LABEL PINTU BARE
  local p_ms b_ms b_kb
  p_ms=$(cut -d' ' -f1 "$2" | median); b_ms=$(cut -d' ' -f1 "$3" | median)
  p_kb=$(cut -d' ' -f2 "$2" | median); b_kb=$(cut -d' ' -f2 "$3" | median)
  printf '%sstart-up   pintu %8.1f ms   bare %8.1f ms   ratio %.3f\n' "$1" "$p_ms" "$b_ms" "$(echo "$p_ms / $b_ms" | bc -l)"
  printf '%speak RSS   pintu %8d kB   bare %8d kB   ratio %.3f\n' "$1" "$p_kb" "$b_kb" "$(echo "$p_kb / $b_kb" | bc -l)"
}
report "" "$work/pintu" "$work/bare"
f_kb=$(cut -d' ' -f2 "$work/photo" | median)
printf 'peak RSS   pintu with a 4000 x 3000 JPEG %8d kB   without %8d kB   ratio %.3f\n' "$f_kb" "$p_kb" \
  "$(echo "$f_kb / $p_kb" | bc -l)"
report "2 x " "$work/pintu-2x" "$work/bare-2x"

# On Wayland: the window shows when its first buffer is committed.
source "$(dirname "$0")/../scripts/weston.sh"
start_weston "$work"
for i in $(seq "$runs"); do
  "$(dirname "$0")/wayland_time_to_map.py" "$build/pintu" >>"$work/wl-pintu"
  "$(dirname "$0")/wayland_time_to_map.py" "$build/bench/bare_window" >>"$work/wl-bare"
done
report "Wayland " "$work/wl-pintu" "$work/wl-bare"
