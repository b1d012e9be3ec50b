#!/usr/bin/env bash
# The Windows program under Wine in its own Xvfb, driven by real X input
# and checked by screenshot against the model, pixel for pixel, as on
# Linux; with a DPI of 192, on a screen of twice the pixels.
#   wine_end_to_end.sh PINTU.exe DPI MODEL_RENDER...
# (the model's command: the program, after what runs it).
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
pintu=$1
dpi=$2
shift 2
model_render=("$@")
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch xvfb_pid
unset DISPLAY WAYLAND_DISPLAY
scale=$((dpi / 96))
shots=$PWD/wine_end_to_end-failures-$dpi
rm -rf "$shots"
source "$here/../../scripts/xvfb.sh"
source "$here/../support/window.sh"
start_xvfb "$work" "$((1280 * scale))x$((1024 * scale))"

source "$here/wine.sh"
make_wine_prefix "$work/wine" "$dpi"

source "$here/../support/board_checks.sh"
face_at="600 300"  # the form's face, right of the controls

# Starts the program with ARGS and finds its window. Without a window
# manager, Wine's X window is the client area.
start_wine() {
  wine "$pintu" "$@" >"$work/pintu.log" 2>&1 &
  window=$(wine_window)
  [ -n "$window" ] || { echo "FAIL: no window of pintu.exe"; cat "$work/pintu.log"; stop_wine; exit 1; }
  read -r origin_x origin_y < <(client_origin "$window")
}
# Ends the program and waits until Wine has, so that nothing of it still
# writes in the prefix when the next start, or the scratch folder's
# removal, comes.
stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# The window's icon, as Wine hands it to X: the program's own, at the
# sizes the screen asks for, each pixel as drawn.
icon_as_drawn() {  # side
  local side=$1
  xprop -notype -id "$window" 32c _NET_WM_ICON >"$work/icon.txt"
  convert "$here/../../assets/icons/pintu-$side.png" -depth 8 "rgb:$work/icon.rgb"
  python3 - "$work/icon.txt" "$work/icon.rgb" "$side" <<'PY'
import sys
values = [int(v) for v in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
drawn, side = open(sys.argv[2], "rb").read(), int(sys.argv[3])
at = 0
while at + 2 <= len(values):
    w, h = values[at], values[at + 1]
    pixels = values[at + 2:at + 2 + w * h]
    if (w, h) == (side, side):
        shown = b"".join(bytes([(p >> 16) & 255, (p >> 8) & 255, p & 255]) for p in pixels)
        sys.exit(0 if shown == drawn and all(p >> 24 == 255 for p in pixels) else 1)
    at += 2 + w * h
sys.exit(1)
PY
}

# Picks list entry ITEM as a player does: the list opened with the mouse,
# the entry found from the top with the keyboard, and taken with Return.
pick_size() {  # item
  click 100 410
  local keys=(Home)
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
  actions+=(size "$1")
}


start_wine
caption=$(expected_text caption)
expect "the title is $caption" [ "$(window_title "$window")" = "$caption" ]
icons_as_drawn() { icon_as_drawn $((16 * scale)) && icon_as_drawn $((32 * scale)); }
expect "the icon is the game's, at $((16 * scale)) and $((32 * scale)) pixels" icons_as_drawn
if [ "$dpi" = 96 ]; then
  # 765 x 700 outside at (312, 172). X sees the client area: a frame of 4
  # pixels at the sides and bottom, and the title bar above, whose height
  # is Wine's own (23 pixels with its border in Wine 8, 30 in Wine 10).
  read -r x y width height < <(frame_geometry "$window")
  placed() { [ "$x" = 316 ] && [ "$width" = 757 ] && [ $((y + height)) = 868 ] && [ "$y" -gt 172 ]; }
  expect "the window is 765 x 700 at (312, 172) (X has $width x $height at ($x, $y))" placed
fi
check "start-up"

# Pick "8 x 8": open the list with the mouse, then four entries down and Return.
click 100 410
expect "the list opens" [ -n "$(wine_popup "$window")" ]
xdotool key Down Down Down Down Return
actions+=(size 4)
check "picking 8 x 8"

play_start_presses_and_keys

# A 120 x 120 tile, shown cut to 105, then one of 36 x 36.
pick_size 0
start_game
check "3 x 3 and Start"
pick_size 6
start_game
check "10 x 10 and Start"
stop_wine

# A move before any Start makes a fresh black tile of the control's
# 105 x 105; then tiles of 90, 60 and 45.
actions=()
start_wine
press 180 60
check "a move before any Start"
for item in 1 3 4; do
  pick_size "$item"
  start_game
  check "size entry $item and Start"
done

# Random play with real input: sizes, Starts, presses and arrow keys;
# the seed is printed so that a failure can be replayed. An arrow goes to
# the board only once it has the keyboard again (Start or a press gives
# it), as after a pick the list has it and would take the arrow.
seed=${PINTU_TEST_SEED:-$RANDOM}
echo "# random play, seed $seed (replay with PINTU_TEST_SEED=$seed)"
RANDOM=$seed
arrows=(Left Up Right Down)
board_has_keyboard=1
for turn in $(seq 24); do
  roll=$((RANDOM % 10))
  if [ "$roll" -lt 2 ]; then
    pick_size $((RANDOM % 7))
    board_has_keyboard=0
  elif [ "$roll" -lt 4 ]; then
    start_game
    board_has_keyboard=1
  elif [ "$roll" -lt 6 ] || [ "$board_has_keyboard" = 0 ]; then
    press $((RANDOM % 360)) $((RANDOM % 360)) $((RANDOM % 3 + 1))
    board_has_keyboard=1
  else
    key=${arrows[RANDOM % 4]}
    xdotool key "$key"
    actions+=(key "${key:0:1}")
  fi
  check "random play, turn $turn"
done
stop_wine

# A picture of one's own on the command line, read by the system's
# imaging component: at exactly the board's pixels it is shown as it is.
side=$((360 * scale))
convert -size "${side}x$side" gradient:'#204080-#f0c040' -swirl 200 -type truecolor -depth 8 "$work/own.png"
convert "$work/own.png" -type truecolor "BMP3:$work/own.bmp"
start_wine "$(winepath -w "$work/own.png")"
actions=(picture "$work/own.bmp")
check "starting with a picture of your own"
stop_wine

# In a dark theme the face is the theme's, in the blank-tile control as
# on the form: a tile that shrinks leaves that face, not a light one.
wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /t REG_SZ /d '32 34 37' /f >/dev/null 2>&1
stop_wine
actions=()
start_wine
# The window is mapped before it has painted, and a busy machine may show
# it unpainted (black) for a moment: the face is read until it is the
# theme's, for as long as a board check waits for its pixels.
for _ in $(seq 30); do
  face=$(face_on_screen)
  [ "$face" = "#202225" ] && break
  sleep 0.1
done
expect "the form's face is the dark theme's (the screen shows $face)" [ "$face" = "#202225" ]
check "start-up in a dark theme"
for item in 0 6; do
  pick_size "$item"
  start_game
  check "size entry $item and Start in a dark theme"
done
stop_wine

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures checks failed"
  exit 1
fi
echo "PASS: end-to-end under Wine at $dpi dpi"
