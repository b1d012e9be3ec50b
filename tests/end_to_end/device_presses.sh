#!/usr/bin/env bash
# Every device pixel of a cell belongs to that cell, at any scale. The real
# program runs in its own Xvfb, on a screen of RATIO device pixels to a
# logical one (QT_SCALE_FACTOR). It is pressed with real X input:
# - on the first and the last device pixel of every cell of a row and of a
#   column of an 8 x 8 board, whose cells' edges fall inside device pixels
#   at 1.5;
# - on the board's last device row and column.
# After each pass the board is checked against the model, as that screen
# shows it.
#   device_presses.sh PINTU MODEL_RENDER RATIO
set -euo pipefail
pintu=$1
model_render=$2
ratio=$3
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch pintu_pid xvfb_pid
unset QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY
export QT_SCALE_FACTOR=$ratio
source "$here/../../scripts/xvfb.sh"
source "$here/../support/window.sh"
source "$here/../support/expect.sh"
# Device pixels from logical ones, and back: the first device pixel that
# lies wholly in logical pixel L, the last device pixel of logical pixels
# before L, and the logical pixel that holds device pixel D.
first_device() { awk -v l="$1" -v r="$ratio" 'BEGIN { d = l * r; i = int(d); print (i < d ? i + 1 : i) }'; }
last_device() { echo $(($(first_device "$1") - 1)); }
logical() { awk -v d="$1" -v r="$ratio" 'BEGIN { print int(d / r + 1e-9) }'; }
detail=$(awk -v r="$ratio" 'BEGIN { d = int(r); print (d < r - 1e-6 ? d + 1 : d) }')
side=$(awk -v r="$ratio" 'BEGIN { print int(360 * r + 0.999999) }')
start_xvfb "$work" "$(first_device 1080)x$(first_device 900)"
start_pintu "$pintu"

actions=()
# Presses device pixel (dx, dy) of the board, and tells the model the
# logical pixel that holds it.
press_device() {
  xdotool mousemove "$((origin_x + $(first_device 24) + $1))" "$((origin_y + $(first_device 24) + $2))" click 1
  actions+=(press "$(logical "$1")" "$(logical "$2")")
}
check_board() {
  "$model_render" "$work/board.bmp" "$work/tile.bmp" detail "$detail" screen "$ratio" "${actions[@]}"
  local diff=""
  for _ in $(seq 30); do
    import -window root -crop "${side}x$side+$((origin_x + $(first_device 24)))+$((origin_y + $(first_device 24)))" \
      +repage "$work/shot.png"
    diff=$(pixels_differing "$work/board.bmp" "$work/shot.png") || true
    [ "$diff" = 0 ] && break
    sleep 0.1
  done
  expect "the board after $1 at $ratio (${diff:-no} pixels differ)" [ "$diff" = 0 ]
}

# 8 x 8, from the keyboard, then Start: the blank at (7, 7).
xdotool mousemove "$((origin_x + $(first_device 100)))" "$((origin_y + $(first_device 410)))" click 1
open_popup || { echo "FAIL: the size list did not open"; exit 1; }
xdotool key Down Down Down Down Return
actions+=(size 4)
xdotool mousemove "$((origin_x + $(first_device 237)))" "$((origin_y + $(first_device 412)))" click 1
actions+=(start)
check_board "Start"

cell=45
middle=$(($(first_device $((7 * cell + 22)))))
# A press at device place AT along the bottom row (x) or up the right
# column (y), through the middle of its cells.
press_along() {  # x|y at
  if [ "$1" = x ]; then press_device "$2" "$middle"; else press_device "$middle" "$2"; fi
}
# Along the bottom row (x) or up the right column (y): each cell's last
# device pixel draws the blank one cell back, then each cell's first
# device pixel brings it forward again; then the board's last device
# column (or row), half a logical pixel from its edge at 1.5.
walk() {  # x|y line last
  local axis=$1 line=$2 last=$3 i
  for i in 6 5 4 3 2 1 0; do press_along "$axis" "$(last_device $(((i + 1) * cell)))"; done
  check_board "the last device pixel of each cell of the $line"
  for i in 1 2 3 4 5 6 7; do press_along "$axis" "$(first_device $((i * cell)))"; done
  check_board "the first device pixel of each cell of the $line"
  press_along "$axis" "$(last_device $((7 * cell)))"
  press_along "$axis" "$(last_device 360)"
  check_board "the board's last device $last"
}
walk x "bottom row" column
walk y "right column" row
stop_pintu

echo "$((step - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
