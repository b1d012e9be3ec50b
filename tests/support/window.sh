# Sourced by the scripts that drive the real program: finding its window by
# its process (the title's encoding depends on the locale), and reading the
# window's place, size and title.

# Starts PINTU [ARGS...] and waits for its window: sets pintu_pid, window,
# origin_x and origin_y (the client area's top-left corner on the screen).
start_pintu() {
  "$@" >"$work/pintu.log" 2>&1 &
  pintu_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pintu_pid" --class pintu 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pintu_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "FAIL: no window of $1 (process $pintu_pid) appeared within 20 s; it said: $(head -c 500 "$work/pintu.log")"
    exit 1
  fi
  read -r origin_x origin_y < <(client_origin "$window")
}

# Stops the program. In a sanitized build it is asked to quit, by Ctrl+Q in
# its window, so that LeakSanitizer looks for leaks as it exits: a program
# that is killed reports none. One that does not quit fails the test.
stop_pintu() {
  if [ -n "${PINTU_SANITIZER_LOGS:-}" ] && [ -n "${window:-}" ] && kill -0 "$pintu_pid" 2>/dev/null; then
    xdotool windowfocus --sync "$window" key ctrl+q 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$pintu_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pintu_pid" 2>/dev/null; then
      echo "FAIL: pintu (process $pintu_pid) did not quit on Ctrl+Q within 10 s"
      kill "$pintu_pid" 2>/dev/null || true
      wait "$pintu_pid" 2>/dev/null || true
      pintu_pid=""
      return 1
    fi
  fi
  kill "$pintu_pid" 2>/dev/null || true
  wait "$pintu_pid" 2>/dev/null || true
  pintu_pid=""
}

# The client area's top-left corner on the screen.
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# The outer frame: the window manager's frame around the window, or the
# window itself when there is none, as "x y width height".
frame_geometry() {
  local frame=$1 parent
  parent=$(xwininfo -children -id "$1" | awk '/Parent window id/ { print $4 }')
  local root
  root=$(xwininfo -root | awk '/Window id/ { print $4 }')
  [ -n "$parent" ] && [ "$parent" != "$root" ] && frame=$parent
  xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

frame_size() { frame_geometry "$1" | awk '{ print $3, $4 }'; }

# The title as window managers show it, from _NET_WM_NAME, in UTF-8.
window_title() {
  LC_ALL=C.UTF-8 xprop -notype -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# Waits for another window of the program to appear (the open size list).
open_popup() {
  local popup=""
  for _ in $(seq 30); do
    popup=$(xdotool search --onlyvisible --pid "$pintu_pid" 2>/dev/null | grep -v "^$window$" | tail -n1 || true)
    [ -n "$popup" ] && return 0
    sleep 0.1
  done
  return 1
}

# How many pixels of two pictures differ. ImageMagick 6 prints the count
# alone, 7 adds the share in brackets. When the pictures cannot be
# compared (a size differs, a file is missing) it prints what compare
# said, which is no count, and fails.
pixels_differing() {
  local said count
  said=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  count=$(grep -Eo '^[0-9][0-9.e+]*' <<<"$said" | head -n1 || true)
  if [ -z "$count" ]; then
    echo "(not compared: $said)"
    return 1
  fi
  echo "$count"
}
