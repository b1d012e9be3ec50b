#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in the build's own prefix
# (made on first use): how the cross-built tests are run.
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${PINTU_WINEPREFIX:-${WINEPREFIX:-$HOME/.wine}}
exec wine "$@"
