#!/usr/bin/env bash
# Makes the Wine prefix that the tests under Wine copy theirs from (ctest's
# fixture wine_prefix), at 96 dpi, in an Xvfb of its own as they run; or
# removes it when they are done.
#   wine_prefix.sh DIR
#   wine_prefix.sh --remove DIR
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
if [ "$1" = --remove ]; then
  rm -rf "$2"
  exit 0
fi
prefix=$1
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch xvfb_pid
unset DISPLAY WAYLAND_DISPLAY PINTU_WINE_TEMPLATE
source "$here/../../scripts/xvfb.sh"
start_xvfb "$work"
source "$here/wine.sh"
make_wine_prefix "$work/wine" 96
# Debian's Wine names its server's folder in /tmp in the prefix: without
# the name, each copy makes a folder of its own, as a new prefix does.
rm -f "$work/wine/wineserver"
# Made aside and moved in once whole: a run stopped half-way leaves no
# half-made prefix to copy.
rm -rf "$prefix"
mv "$work/wine" "$prefix"
echo "PASS: a Wine prefix to copy in $prefix"
