# Sourced by the tests under Wine:
#   make_wine_prefix DIR DPI
# makes a Wine prefix of the test's own in DIR, at DPI dots per inch, and
# exports WINEPREFIX for it, with Wine's own logging off. Wine spells file
# names in the locale's characters: a UTF-8 one, so that any name can be
# made, whatever locale the tests were started in.
# Where PINTU_WINE_TEMPLATE names a prefix made before (tests/win32/wine_prefix.sh,
# once a ctest run), DIR is a copy of it: making a prefix takes 12 s,
# copying one 1 s.
make_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  local log=$1.log key
  if [ -n "${PINTU_WINE_TEMPLATE:-}" ]; then
    [ -f "$PINTU_WINE_TEMPLATE/system.reg" ] ||
      { echo "FAIL: no Wine prefix to copy in $PINTU_WINE_TEMPLATE"; return 1; }
    cp -a "$PINTU_WINE_TEMPLATE" "$1"
  else
    # wineboot's status tells of the 32-bit side too, which no test uses:
    # whether the prefix is there says what matters.
    wineboot -i >"$log" 2>&1 || true
    wineserver -w
    [ -f "$1/system.reg" ] || { echo "FAIL: Wine made no prefix in $1: $(head -c 2000 "$log")"; return 1; }
  fi
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$2" /f >>"$log" 2>&1 ||
      { echo "FAIL: Wine could not set the DPI in $1: $(head -c 2000 "$log")"; return 1; }
  done
  # The scale is read as Wine starts. Ended, the server saves the registry
  # at once, where left alone it would linger idle for seconds first.
  wineserver -k 2>/dev/null || true
  wineserver -w
}

#   keep_window_states DIR
# starts tests/win32/wine_window_states.py on $DISPLAY, which tells Wine that a
# window's map or unmap was taken, as a window manager would (Wine waits
# two seconds for that on every window closed), and waits until it
# listens. DIR is scratch space; its pid is left in keeper_pid.
keep_window_states() {
  local fifo=$1/window-states said=""
  mkfifo "$fifo"
  python3 "$(dirname "${BASH_SOURCE[0]}")/wine_window_states.py" >"$fifo" &
  keeper_pid=$!
  read -r -t 10 said <"$fifo" || true
  [ "$said" = ready ] || { echo "FAIL: tests/win32/wine_window_states.py did not start"; return 1; }
}

#   wine_window
# waits up to 20 s for a window of pintu.exe and prints its id, or nothing.
# It is found by the class Wine gives it, the program's name: its title in
# WM_NAME is in the locale's characters, which may have none for it.
wine_window() {
  local window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --class '^pintu\.exe$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

#   wine_popup WINDOW
# waits up to 5 s for another window of pintu.exe than WINDOW to show (an
# open list hangs in one of its own) and prints its id, or nothing.
wine_popup() {
  local popup=""
  for _ in $(seq 50); do
    popup=$(xdotool search --onlyvisible --class '^pintu\.exe$' 2>/dev/null | grep -vx "$1" | head -n1 || true)
    [ -n "$popup" ] && break
    sleep 0.1
  done
  echo "$popup"
}
