#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in the build's own prefix
# (made on first use): how the cross-built tests are run.
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${PINTU_WINEPREFIX:-${WINEPREFIX:-$HOME/.wine}}
# The first run makes the prefix. Tests that start together would each
# make it at once, and one may then find the server's folder gone (Debian
# 13's Wine), so the first run is alone; the lock is not handed to Wine's
# server, which outlives the run.
made=$WINEPREFIX/.made-by-wine-run
if [ ! -e "$made" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>>"$WINEPREFIX.lock"
  flock 9
  if [ ! -e "$made" ]; then
    status=0
    wine "$@" 9>&- || status=$?
    [ ! -d "$WINEPREFIX" ] || touch "$made"
    exit "$status"
  fi
  exec 9>&-
fi
exec wine "$@"
