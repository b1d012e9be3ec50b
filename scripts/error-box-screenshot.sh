#!/usr/bin/env bash
# Takes the README's picture of an error box in a player's language: the
# real program in its own Xvfb, started in LANGUAGE with an empty file
# named as its picture. Needs a font with the language's characters (for
# Chinese, Debian's fonts-wqy-microhei).
#   scripts/error-box-screenshot.sh [BUILD_DIR] [OUT.png] [LANGUAGE]
set -euo pipefail
build=${1:-build}
out=${2:-docs/error-box-zh_TW.png}
language=${3:-zh_TW}
here=$(dirname "$0")
source "$here/scratch.sh"
scratch pintu_pid wm_pid xvfb_pid
source "$here/xvfb.sh"
source "$here/../tests/support/window.sh"
start_xvfb "$work" 1280x1024
# A window manager, for the box's title bar.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
: >"$work/holiday.jpg"
# Started from its folder, so that the box names the file as a player would.
(cd "$work" && exec env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" "$OLDPWD/$build/pintu" holiday.jpg) \
  >"$work/pintu.log" 2>&1 &
pintu_pid=$!
# The box is the program's window that is not the game's (which is
# 765 x 700); once it is mapped and has held still.
box=""
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --pid "$pintu_pid" 2>/dev/null || true); do
    [ "$(xwininfo -id "$id" | awk '/Width:/ { print $NF }')" != 765 ] && box=$id
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || { echo "scripts/error-box-screenshot.sh: no error box; the program said: $(cat "$work/pintu.log")" >&2; exit 1; }
# With its frame, which the window manager adds around it.
read -r x y width height < <(frame_geometry "$box")
shot() { import -window root -crop "${width}x${height}+$x+$y" +repage "$@"; }
previous=""
for _ in $(seq 50); do
  now=$(shot rgb:- | md5sum)
  [ "$now" = "$previous" ] && break
  previous=$now
  sleep 0.1
done
shot "$out"
echo "wrote $out"
