#!/usr/bin/env bash
# Takes the README's screenshot: the real program in its own Xvfb, a 4 x 4
# game started and played a few moves with real X input.
#   scripts/screenshot.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
build=${1:-build}
out=${2:-docs/screenshot.png}
work=$(mktemp -d)
trap 'kill $pintu_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"
"$build/pintu" &
pintu_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^拼圖$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.2; }
at 100 410                        # open the size list
xdotool key Down Return; sleep 0.3  # "4 x 4"
at 237 412                        # Start
for cell in "2 3" "2 2" "1 2" "1 3" "0 3" "0 2" "1 2" "2 2" "2 1" "3 1"; do
  set -- $cell
  at $((24 + $1 * 90 + 45)) $((24 + $2 * 90 + 45))
done
sleep 0.3
import -window root -crop 540x460+"$X"+"$Y" +repage "$out"
echo "wrote $out"
