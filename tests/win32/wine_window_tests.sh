#!/usr/bin/env bash
# The Windows front end's tests under Wine, in an Xvfb of their own, in a
# Wine prefix at DPI dots per inch, which they check they were given.
#   wine_window_tests.sh DPI WIN32_TESTS.exe [ARGUMENTS...]
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
dpi=$1
shift
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch keeper_pid xvfb_pid
unset DISPLAY WAYLAND_DISPLAY
# A screen of as many more pixels, rounded up, and room for the window at
# 192, where the tests move it.
scale=$((((dpi > 192 ? dpi : 192) + 95) / 96))
source "$here/../../scripts/xvfb.sh"
start_xvfb "$work" "$((1280 * scale))x$((1024 * scale))"
source "$here/wine.sh"
keep_window_states "$work"
make_wine_prefix "$work/wine" "$dpi"
status=0
PINTU_EXPECTED_DPI=$dpi wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
