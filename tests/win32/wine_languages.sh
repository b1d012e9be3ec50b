#!/usr/bin/env bash
# The Windows program in each language, and in the languages that read
# another's catalogue (Hong Kong Traditional, Singapore Simplified), under
# Wine, in an Xvfb of its own: --help and /? into a file, then the error
# box and the open dialog (WIN32_LANGUAGE_TESTS.exe). Wine takes the
# user's preferred UI language from the LC_ALL a program starts with
# (the locale need not exist on this system), so each row starts the
# programs with its own.
#   wine_languages.sh PINTU.exe WIN32_LANGUAGE_TESTS.exe
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
pintu=$1
language_tests=$2
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch keeper_pid xvfb_pid
unset DISPLAY WAYLAND_DISPLAY
source "$here/../../scripts/xvfb.sh"
start_xvfb "$work"
source "$here/wine.sh"
source "$here/../support/expect.sh"
source "$here/../support/expected_texts.sh"
keep_window_states "$work"
make_wine_prefix "$work/wine" 96
program=$(wine winepath -w "$pintu" 2>/dev/null | tr -d '\r')

# The locale Wine starts in, the catalogue it should choose, and what
# --help then says first and where its options begin, as a reader expects
# them. Each text is looked up alone, so that a missing one stops the test
# (an assignment fails only as its last command substitution does).
traditional_usage=$(expected_text zh_TW.usage)
traditional_options=$(expected_text zh_TW.options)
simplified_usage=$(expected_text zh_CN.usage)
simplified_options=$(expected_text zh_CN.options)
traditional="$traditional_usage|$traditional_options"
simplified="$simplified_usage|$simplified_options"
rows=(
  "en_US.UTF-8||Usage: pintu [options] [picture]|Options:"
  "zh_TW.UTF-8|zh_TW|$traditional"
  "zh_CN.UTF-8|zh_CN|$simplified"
  "zh_HK.UTF-8|zh_TW|$traditional"
  "zh_SG.UTF-8|zh_CN|$simplified"
  "de_DE.UTF-8||Usage: pintu [options] [picture]|Options:"  # no catalogue of ours: English
)
# Whether the help in FILE (UTF-8, as written to a file) starts with
# USAGE and has the line OPTIONS.
helps_in() { [ "$(head -n1 "$1" | tr -d '\r')" = "$2" ] && tr -d '\r' <"$1" | grep -qxF "$3"; }
for row in "${rows[@]}"; do
  IFS='|' read -r locale language usage options <<<"$row"
  for asked in --help '/?'; do
    status=0
    LC_ALL=$locale wine "$pintu" "$asked" >"$work/help" 2>"$work/err" || status=$?
    expect "$locale: $asked says the usage in its language (said: $(head -n1 "$work/help"))" \
      helps_in "$work/help" "$usage" "$options"
    expect "$locale: $asked exits 0 (it exited $status)" [ "$status" = 0 ]
  done
  status=0
  LC_ALL=$locale PINTU_PROGRAM=$program PINTU_LANGUAGE=$language wine "$language_tests" >"$work/tests" 2>&1 ||
    status=$?
  expect "$locale: the box and the open dialog speak ${language:-English}" [ "$status" = 0 ]
  if [ "$status" = 0 ]; then say_skipped "$work/tests"; else cat "$work/tests"; fi
done
wineserver -k 2>/dev/null || true
[ "$failures" -eq 0 ]
