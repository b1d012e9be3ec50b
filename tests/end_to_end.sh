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
source "$here/../scripts/scratch.sh"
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

source "$here/../scripts/xvfb.sh"
source "$here/window.sh"
if [ "$scale" = 1 ]; then
  start_xvfb "$work"
else
  export QT_SCALE_FACTOR=$scale
  start_xvfb "$work" "$((1080 * scale))x$((900 * scale))"  # room for the window where it is placed
  shots=$shots-$scale
  rm -rf "$shots"
fi

source "$here/board_checks.sh"

start_pintu "$pintu"
expect "the title is 拼圖" [ "$(window_title "$window")" = "拼圖" ]
expect "the window is 765 x 700 logical pixels with no window manager" \
  [ "$(frame_size "$window")" = "$((765 * scale)) $((700 * scale))" ]
check "start-up"

# Pick "8 x 8": open the list with the mouse, then four entries down and Return.
click 100 410
open_popup || { echo "FAIL: the size list did not open"; exit 1; }
xdotool key Down Down Down Down Return
actions+=(size 4)
check "picking 8 x 8"

# Start, then presses next to the blank and elsewhere, with both buttons.
click 237 412
actions+=(start)
check "Start"
press 300 330          # left of the blank (7, 7): a move
press 300 300          # diagonal to the new blank: refused
press 250 330 3        # right button, next to the blank: a move
press 250 280          # above: a move
press 10 10            # far away: refused
press 250 280          # the blank itself: refused
check "presses"

# The arrow keys, with the keyboard on the board since the last press.
for key in Left Up Up Right Down Down Left; do
  xdotool key "$key"
  actions+=(key "${key:0:1}")
done
check "arrow keys"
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
source "$here/../scripts/weston.sh"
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
