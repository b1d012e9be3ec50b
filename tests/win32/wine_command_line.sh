#!/usr/bin/env bash
# The Windows program's answers to --help (and /?), --version and a mistake go to
# the output it was given, as on Linux, with the same exit statuses; no
# window or box is needed for them.
#   wine_command_line.sh PINTU.exe EMULATOR...
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
pintu=$1
shift
emulator=("$@")
unset DISPLAY WAYLAND_DISPLAY  # a box would have nowhere to show
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"
answer() {
  status=0
  "${emulator[@]}" "$pintu" "$@" >"$work/out" 2>"$work/err" || status=$?
}
helped() { [ "$status" = 0 ] && grep -q '^Usage: pintu \[options\] \[picture\]' "$work/out"; }
versioned() { [ "$status" = 0 ] && grep -qx 'pintu [0-9.]*' "$work/out"; }
refused() { [ "$status" = 2 ] && grep -q "^pintu: unknown option '--bogus'" "$work/err" && [ ! -s "$work/out" ]; }
answer --help
expect "--help prints the usage and exits 0" helped
answer '/?'
expect "/? prints the usage and exits 0, as Windows programs do" helped
answer --version
expect "--version prints the version and exits 0" versioned
answer --bogus
expect "a mistake is said on standard error and exits 2" refused
[ "$failures" -eq 0 ]
