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
work=$(mktemp -d)
pintu_pid=""
xvfb_pid=""
trap 'kill ${pintu_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$here/xvfb.sh"
source "$here/../tests/window.sh"
start_xvfb "$work" "$((1280 * scale))x$((1024 * scale))"
QT_SCALE_FACTOR=$scale start_pintu "$build/pintu"
at() { xdotool mousemove "$((origin_x + $1 * scale))" "$((origin_y + $2 * scale))" click 1; sleep 0.2; }
at 100 410                          # open the size list
open_popup
xdotool key Down Return; sleep 0.3  # "4 x 4"
at 237 412                          # Start
for cell in "2 3" "2 2" "1 2" "1 3" "0 3" "0 2" "1 2" "2 2" "2 1" "3 1"; do
  set -- $cell
  at $((24 + $1 * 90 + 45)) $((24 + $2 * 90 + 45))
done
xdotool mousemove 0 0  # the pointer out of the picture
sleep 0.3
import -window root -crop "$((540 * scale))x$((460 * scale))+$origin_x+$origin_y" +repage "$out"
echo "wrote $out"
