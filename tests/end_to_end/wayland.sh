#!/usr/bin/env bash
# The game natively on Wayland, on a headless weston of its own. The window
# must be 765 x 700, titled 拼圖, with the menu entry's id as its app id,
# and keep running. Then every widget and keyboard test runs on the same
# compositor: Start, presses and arrow keys go in-process, and pixels are
# read from the window's backing store, because weston's headless back end
# takes no injected input.
#   wayland.sh PINTU WIDGET_TESTS
set -euo pipefail
pintu=$1
widget_tests=$2
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch pintu_pid weston_pid
source "$here/../../scripts/weston.sh"
start_weston "$work"
source "$here/../support/expect.sh"
source "$here/../support/expected_texts.sh"
caption=$(expected_text caption)

# The game chooses Wayland itself: no QT_QPA_PLATFORM. The protocol's
# requests go to standard error.
env -u QT_QPA_PLATFORM WAYLAND_DEBUG=1 "$pintu" 2>"$work/protocol.log" &
pintu_pid=$!
for _ in $(seq 100); do grep -q 'set_window_geometry' "$work/protocol.log" && break; sleep 0.1; done
expect "the window's geometry is 765 x 700" grep -q 'set_window_geometry([0-9-]*, [0-9-]*, 765, 700)' "$work/protocol.log"
# libwayland writes objects as xdg_toplevel@14 or, since 1.23, xdg_toplevel#14.
expect "the title is $caption" grep -q "xdg_toplevel[@#][0-9]*\\.set_title(\"$caption\")" "$work/protocol.log"
expect "the app id is the menu entry's id" grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org.pintu.Pintu")' "$work/protocol.log"
# Running means at work: the game answered the compositor's configure and
# put its first frame on the surface, and is still there after it.
for _ in $(seq 100); do grep -q 'wl_surface[@#][0-9]*\.attach(' "$work/protocol.log" && break; sleep 0.1; done
expect "the game draws its first frame" grep -q 'wl_surface[@#][0-9]*\.attach(' "$work/protocol.log"
expect "the game keeps running" kill -0 "$pintu_pid"
kill "$pintu_pid"
wait "$pintu_pid" 2>/dev/null || true
pintu_pid=""

# Opening the size list's popup by a synthetic click needs a seat, which the
# headless back end lacks (Qt 6.4 then crashes): that one test stays on X11.
if QT_QPA_PLATFORM=wayland "$widget_tests" --gtest_filter='-Window.PickingASizeWithTheMouseRedrawsTheBoard' \
  >"$work/widget.log" 2>&1; then
  say_skipped "$work/widget.log"
  echo "ok - the widget and keyboard tests pass on Wayland ($(grep -o 'PASSED.*' "$work/widget.log"))"
else
  grep -E 'Failure|FAILED|Which is|Actual' "$work/widget.log" | head -n 20
  echo "not ok - the widget and keyboard tests on Wayland"
  failures=$((failures + 1))
fi

# An output at scale 2: the window's buffer has twice the pixels, and the
# board must show its own device pixels in it.
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
start_weston "$work" 2
if QT_QPA_PLATFORM=wayland "$widget_tests" --gtest_filter='Scale.*' >"$work/scaled.log" 2>&1 &&
  grep -q '^\[       OK \] Scale.AtAWholeScale' "$work/scaled.log"; then
  say_skipped "$work/scaled.log"
  echo "ok - on an output at scale 2 the board shows its own device pixels"
else
  grep -E 'Failure|FAILED|Which is|Actual|Skipped|scale' "$work/scaled.log" | head -n 20
  echo "not ok - the board on an output at scale 2"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks failed on Wayland"; exit 1; }
echo "PASS: Wayland"
