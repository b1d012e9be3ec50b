#!/usr/bin/env bash
# The real program in its own Xvfb, driven by real X input events and
# checked by screenshot against the model, pixel for pixel; then once more
# under a real window manager, for the window's outer size. With a SCALE
# of 2 or 3, the game is played on a screen of that many device pixels to a
# logical one (QT_SCALE_FACTOR), and the board is checked in device pixels.
#   end_to_end.sh PINTU MODEL_RENDER [SCALE]
set -euo pipefail
pintu=$(realpath "$1")
model_render=("$(realpath "$2")")
scale=${3:-1}
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch pintu_pid wm_pid xvfb_pid weston_pid

# The developer's desktop stays out: no display, platform or session of
# theirs, and a runtime folder of our own.
unset QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY
export XDG_RUNTIME_DIR=$work
# Failure shots go beside the test's other output, in the build folder.
shots=$PWD/end_to_end-failures
rm -rf "$shots"

if [ "$scale" = 1 ]; then  # what needs no screen, once
# With no display to connect to, one clear line and a non-zero status.
for display in "" ":65000"; do
  for args in "" "-style fusion" "-platform nosuchplatform"; do
    rc=0
    # shellcheck disable=SC2086
    DISPLAY=$display "$pintu" $args >"$work/none.out" 2>&1 || rc=$?
    lines=$(grep -cv '^$' "$work/none.out" || true)
    if [ "$rc" = 1 ] && [ "$lines" = 1 ] && grep -q "cannot open" "$work/none.out"; then
      echo "ok - no display ('$display'), arguments '$args': $(cat "$work/none.out")"
    else
      echo "FAIL: with DISPLAY='$display' 'pintu $args' ended with status $rc and said:"
      cat "$work/none.out"
      exit 1
    fi
  done
done
# A platform that cannot start is named.
DISPLAY=:65000 "$pintu" -platform nosuchplatform >"$work/none.out" 2>&1 || true
grep -q "^pintu: cannot open the display tried (platform 'nosuchplatform');" "$work/none.out" ||
  { echo "FAIL: the platform that could not start is not named:"; cat "$work/none.out"; exit 1; }

# --help and --version need no display, even among Qt's own options; the
# usage names the program as a player calls it.
for args in "--help" "-platform offscreen --version"; do
  rc=0
  # shellcheck disable=SC2086
  "$pintu" $args >"$work/info.out" 2>&1 || rc=$?
  if [ "$rc" = 0 ] && { grep -q "^Usage: pintu \[options\] \[picture\]$" "$work/info.out" ||
    grep -q "^pintu [0-9.]*$" "$work/info.out"; }; then
    echo "ok - 'pintu $args' without a display: $(head -n1 "$work/info.out")"
  else
    echo "FAIL: 'pintu $args' without a display ended with status $rc and said:"
    cat "$work/info.out"
    exit 1
  fi
done
# A mistake on the command line is one with or without a display: the usage
# on standard error, status 2.
for args in "--bogus" "one.png two.png" "-hv" "-platform"; do
  rc=0
  # shellcheck disable=SC2086
  "$pintu" $args >"$work/out" 2>"$work/err" || rc=$?
  if [ "$rc" = 2 ] && [ ! -s "$work/out" ] && grep -q "^Usage: pintu" "$work/err"; then
    echo "ok - 'pintu $args' is refused with the usage: $(head -n1 "$work/err")"
  else
    echo "FAIL: 'pintu $args' ended with status $rc"
    cat "$work/out" "$work/err"
    exit 1
  fi
done

fi

source "$here/../../scripts/xvfb.sh"
source "$here/../support/window.sh"
if [ "$scale" = 1 ]; then
  start_xvfb "$work"
else
  export QT_SCALE_FACTOR=$scale
  start_xvfb "$work" "$((1080 * scale))x$((900 * scale))"  # room for the window where it is placed
  shots=$shots-$scale
  rm -rf "$shots"
fi

source "$here/../support/board_checks.sh"
face_at="600 300"  # the window's face, right of the controls

# Sizes are picked as a player does: the list opened with the mouse, the
# keys to the item, then Return. item is the list's current item.
item=0
pick_size() {  # ITEM
  local keys=() i
  click 100 410
  open_popup || { echo "FAIL: the size list did not open"; exit 1; }
  for ((i = item; i < $1; i++)); do keys+=(Down); done
  for ((i = item; i > $1; i--)); do keys+=(Up); done
  xdotool key "${keys[@]}" Return
  item=$1
  actions+=(size "$1")
}

start_pintu "$pintu"
caption=$(expected_text caption)
expect "the title is $caption" [ "$(window_title "$window")" = "$caption" ]
expect "the window is 765 x 700 logical pixels with no window manager" \
  [ "$(frame_size "$window")" = "$((765 * scale)) $((700 * scale))" ]
check "start-up"

# Pick "8 x 8".
pick_size 4
check "picking 8 x 8"

play_start_presses_and_keys
stop_pintu

# The blank tile's control shows the tile cut to its size, and the face
# where the tile does not reach: after a tile cut to 105 comes a 36 x 36
# one.
start_pintu "$pintu"
actions=()
item=0
start_game
check "Start at 3 x 3, a tile larger than its control"
pick_size 6
check "picking 10 x 10 after Start"
start_game
check "Start at 10 x 10 after a larger tile"
stop_pintu

# A press before any Start makes a fresh tile of the control's size; Start
# then makes it smaller, and smaller again.
start_pintu "$pintu"
actions=()
item=0
press 130 50           # right of the blank (0, 0): a move with a fresh tile
check "a press before any Start"
pick_size 1
start_game
check "Start at 4 x 4 after a fresh tile"
pick_size 4
start_game
check "Start at 8 x 8 after a larger tile"

# Random play: sizes, Starts and presses, each checked, from a seed printed
# to play the same again.
seed=${PINTU_TEST_SEED:-$RANDOM}
echo "# random play with PINTU_TEST_SEED=$seed"
RANDOM=$seed
for turn in $(seq 16); do
  case $((RANDOM % 4)) in
    0)
      next=$((RANDOM % 6))
      [ "$next" -ge "$item" ] && next=$((next + 1))  # always another item than the current one
      pick_size "$next"
      ;;
    1) start_game ;;
    *) press $((RANDOM % 360)) $((RANDOM % 360)) ;;
  esac
  check "random play, turn $turn"
done
stop_pintu

# In a dark desktop theme the face is the theme's, around the tile too: a
# KDE session's colours, which Qt reads from kdeglobals, ours alone.
mkdir -p "$work/dark"
printf '%s\n' "[Colors:Window]" "BackgroundNormal=32,34,37" "ForegroundNormal=238,238,236" \
  "[Colors:Button]" "BackgroundNormal=49,54,59" "ForegroundNormal=238,238,236" \
  "[Colors:View]" "BackgroundNormal=27,30,32" "ForegroundNormal=238,238,236" >"$work/dark/kdeglobals"
XDG_CONFIG_HOME=$work/dark XDG_CONFIG_DIRS=$work/dark KDEHOME=$work/dark XDG_CURRENT_DESKTOP=KDE \
  KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true start_pintu "$pintu"
actions=()
item=0
check "start-up in a dark theme"
face=$(face_on_screen)
expect "in a dark theme the window's face is the theme's (the screen shows $face)" [ "$face" = "#202225" ]
start_game
pick_size 6
start_game
check "Start at 10 x 10 after a larger tile, in a dark theme"
stop_pintu

# After "--" every argument is a picture's name, for Qt too: a picture
# named -reverse is the puzzle, and Qt lays nothing out right to left (the
# list's arrow stays on its right).
if [ "$scale" = 1 ]; then
  start_pintu "$pintu"
  actions=()
  check "start-up before the list's usual look is shot"
  import -window root -crop "145x21+$((origin_x + 32))+$((origin_y + 400))" +repage "$work/list-default.png"
  stop_pintu
  side=360
  convert -size "${side}x$side" gradient:'#204080-#f0c040' -swirl 200 -type truecolor "$work/-reverse.png"
  mv "$work/-reverse.png" "$work/-reverse"
  convert "$work/-reverse" -type truecolor "BMP3:$work/reverse.bmp"
  (cd "$work" && exec "$pintu" -- -reverse) >"$work/pintu.log" 2>&1 &
  pintu_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pintu_pid" --class pintu 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no window for 'pintu -- -reverse': $(cat "$work/pintu.log")"; exit 1; }
  read -r origin_x origin_y < <(client_origin "$window")
  actions=(picture "$work/reverse.bmp")
  check "'pintu -- -reverse', a picture named -reverse"
  list_same=""
  for _ in $(seq 30); do
    import -window root -crop "145x21+$((origin_x + 32))+$((origin_y + 400))" +repage "$work/list-reverse.png"
    list_same=$(pixels_differing "$work/list-default.png" "$work/list-reverse.png") || true
    [ "$list_same" = 0 ] && break
    sleep 0.1
  done
  expect "after '--' Qt lays nothing out right to left (${list_same:-no} pixels of the list differ)" [ "$list_same" = 0 ]
  stop_pintu
fi

# A picture of your own on the command line is the puzzle from the start.
# At a larger scale, a picture of as many more pixels shows them all.
side=$((360 * scale))
convert -size "${side}x$side" gradient:'#204080-#f0c040' -swirl 200 -type truecolor "$work/own.png"
convert "$work/own.png" -type truecolor "BMP3:$work/own.bmp"
start_pintu "$pintu" "$work/own.png"
actions=(picture "$work/own.bmp")
check "starting with a picture of your own"
stop_pintu

if [ "$scale" = 1 ]; then  # the rest is not about the board's pixels
# Qt's own options pass through to Qt: the Windows style draws Start
# otherwise than the default.
# Each shot once the window has painted its first screen.
start_pintu "$pintu"
actions=()
check "start-up before the default look is shot"
import -window root -crop "75x25+$((origin_x + 200))+$((origin_y + 400))" +repage "$work/start-default.png"
stop_pintu
start_pintu "$pintu" -style windows
check "start-up with -style windows"
import -window root -crop "75x25+$((origin_x + 200))+$((origin_y + 400))" +repage "$work/start-styled.png"
styled=$(pixels_differing "$work/start-default.png" "$work/start-styled.png") || true
expect "'pintu -style windows' draws Start in that style ($styled pixels differ)" [ "${styled:-0}" -gt 0 ] 2>/dev/null
stop_pintu

# A Wayland socket that nobody answers (a compositor that crashed left it),
# with X beside it: the game starts on X, saying nothing of it.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/wayland-0"
XDG_SESSION_TYPE=wayland start_pintu "$pintu"
actions=()
check "start-up beside a Wayland socket nobody answers"
expect "nothing is said of the Wayland socket" [ ! -s "$work/pintu.log" ]
stop_pintu
rm -f "$work/wayland-0"

# -display names the X display, with DISPLAY unset (for the game alone:
# the checks need it).
start_pintu env -u DISPLAY "$pintu" -display "$DISPLAY"
actions=()
check "start-up with -display and no DISPLAY"
stop_pintu

# An X11 session with a compositor nested in it, listening on the default
# Wayland socket, which nothing names: the game opens on X11, not inside
# the compositor.
x11_display=$DISPLAY
source "$here/../../scripts/weston.sh"
start_weston "$work"
ln -s "$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/wayland-0"
unset WAYLAND_DISPLAY
export DISPLAY=$x11_display XDG_SESSION_TYPE=x11
start_pintu "$pintu"
check "start-up in an X11 session with a nested compositor"
stop_pintu
kill "$weston_pid" 2>/dev/null || true
wait "$weston_pid" 2>/dev/null || true
weston_pid=""
unset XDG_SESSION_TYPE
export XDG_RUNTIME_DIR=$work

# A file that cannot be used: an error box names it and why, then the game
# opens with the built-in picture. A named pipe is refused at once; reading
# one would wait for a writer for ever.
echo "not a picture" >"$work/notes.txt"
mkfifo "$work/pipe.png"
for bad in "notes.txt:not a picture" "pipe.png:named pipe"; do
  name=${bad%%:*}
  reason=${bad#*:}
  "$pintu" "$work/$name" >"$work/pintu.log" 2>&1 &
  pintu_pid=$!
  box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --pid "$pintu_pid" 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { echo "FAIL: no error box for $name"; exit 1; }
  expect "$name brings an error box titled pintu" [ "$(window_title "$box")" = "pintu" ]
  expect "the error names $name and says why" grep -q "$name.*$reason" "$work/pintu.log"
  read -r box_x box_y < <(client_origin "$box")
  xdotool mousemove "$((box_x + 20))" "$((box_y + 20))" key Return
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pintu_pid" --class pintu 2>/dev/null | grep -v "^$box$" | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no game window after the error box for $name"; exit 1; }
  read -r origin_x origin_y < <(client_origin "$window")
  actions=()
  check "the error box for $name, with the built-in picture"
  stop_pintu
done

# Under a real window manager the frame comes on top of the client area; the
# outside must still be the described 765 x 700 at (312, 172).
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
start_pintu "$pintu"
fitted=""
for _ in $(seq 50); do
  fitted=$(frame_geometry "$window")
  [ "$fitted" = "312 172 765 700" ] && break
  sleep 0.1
done
expect "under a window manager the outside is 765 x 700 at (312, 172) (got $fitted)" [ "$fitted" = "312 172 765 700" ]
actions=()
check "start-up under a window manager"
stop_pintu

fi

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures checks failed"
  exit 1
fi
echo "PASS: end-to-end"
