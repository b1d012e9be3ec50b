#!/usr/bin/env bash
# Takes the README's screenshot: the real program in its own Xvfb, a 4 x 4
# game started and played a few moves with real X input. At a SCALE of 2,
# on a screen of twice the pixels (docs/screenshot-2x.png).
#   scripts/screenshot.sh [BUILD_DIR] [OUT.png] [SCALE]
set -euo pipefail
build=${1:-build}
out=${2:-docs/screenshot.png}
scale=${3:-1}
here=$(dirname "$0")
# The game and Xvfb are stopped and waited for before their folder goes.
source "$here/scratch.sh"
scratch pintu_pid xvfb_pid
source "$here/xvfb.sh"
source "$here/../tests/support/window.sh"
start_xvfb "$work" "$((1280 * scale))x$((1024 * scale))"
QT_SCALE_FACTOR=$scale start_pintu "$build/pintu"
# The board as it is on the screen, in short.
board() { import -window root -crop "$((360 * scale))x$((360 * scale))+$((origin_x + 24 * scale))+$((origin_y + 24 * scale))" +repage rgb:- | md5sum; }
# Runs an action that changes the board, and waits until the screen shows
# the change.
changing() {
  local before
  before=$(board)
  "$@"
  for _ in $(seq 50); do [ "$(board)" != "$before" ] && return 0; sleep 0.05; done
  echo "scripts/screenshot.sh: the board did not change after: $*" >&2
  return 1
}
at() { xdotool mousemove "$((origin_x + $1 * scale))" "$((origin_y + $2 * scale))" click 1; }
at 100 410  # open the size list
open_popup
changing xdotool key Down Return  # "4 x 4"
changing at 237 412               # Start
for cell in "2 3" "2 2" "1 2" "1 3" "0 3" "0 2" "1 2" "2 2" "2 1" "3 1"; do
  set -- $cell
  changing at $((24 + $1 * 90 + 45)) $((24 + $2 * 90 + 45))
done
xdotool mousemove 0 0  # the pointer out of the picture
# Once the board holds still between two looks.
previous=""
for _ in $(seq 50); do
  now=$(board)
  [ "$now" = "$previous" ] && break
  previous=$now
  sleep 0.05
done
import -window root -crop "$((540 * scale))x$((460 * scale))+$origin_x+$origin_y" +repage "$out"
echo "wrote $out"
