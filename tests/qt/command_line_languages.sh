#!/usr/bin/env bash
# The program's answers on the command line in the language the
# environment asks for, as gettext reads it: LANGUAGE's list (not in the C
# locale), else LC_ALL, LC_MESSAGES, LANG; Hong Kong reads Taiwan's
# catalogue, Singapore the mainland's, a language of no catalogue English.
#   command_line_languages.sh PINTU
set -uo pipefail
pintu=$1
failed=0
source "$(dirname "$0")/../support/expected_texts.sh"
# This test carries on past a failed check, to report them all; a missing
# expected text, though, stops it where it is looked up.
traditional=$(expected_text zh_TW.usage) || exit 1
simplified=$(expected_text zh_CN.usage) || exit 1
two_pictures=$(expected_text zh_TW.two_pictures) || exit 1
english='Usage: pintu [options] [picture]'
check() {  # ENVIRONMENT... -- EXPECTED: the help's first line
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  local expected=$2 got
  got=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${environment[@]}" "$pintu" --help | head -n 1)
  if [ "$got" != "$expected" ]; then
    echo "FAIL: ${environment[*]}: '$got', not '$expected'"
    failed=1
  fi
}
check LANG=zh_TW.UTF-8 -- "$traditional"
check LANG=zh_CN.UTF-8 -- "$simplified"
check LANG=en_US.UTF-8 -- "$english"
check LANG=zh_HK.UTF-8 -- "$traditional"
check LANG=zh_MO.UTF-8 -- "$traditional"
check LANG=zh_SG.UTF-8 -- "$simplified"
check LANG=fr_FR.UTF-8 -- "$english"
# Taiwan's other languages read the Traditional catalogue, Mandarin named
# as such reads Chinese.
check LANG=nan_TW.UTF-8 -- "$traditional"
check LANG=C.UTF-8 LANGUAGE=zh-cmn-Hans-CN -- "$simplified"
check LANG=zh_TW.UTF-8 LC_MESSAGES=zh_CN.UTF-8 -- "$simplified"
check LANG=zh_TW.UTF-8 LC_ALL=en_GB.UTF-8 -- "$english"
check LANG=C.UTF-8 LANGUAGE=fr:zh_HK -- "$traditional"
check LANG=en_US.UTF-8 LANGUAGE=en:zh_TW -- "$english"
# In the C locale gettext reads no LANGUAGE, and neither do we.
check LANG=C LANGUAGE=zh_TW -- "$english"
check -- "$english"

# A mistake, its number in the sentence, on standard error.
mistake=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_TW.UTF-8 "$pintu" a.png b.png 2>&1 >/dev/null | head -n 1)
[ "$mistake" = "$two_pictures" ] || { echo "FAIL: the mistake: '$mistake'"; failed=1; }
# The rest of the help lines up its columns, wide characters counted twice.
picture_row=$(expected_text zh_TW.picture_row) || exit 1
row=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_TW.UTF-8 "$pintu" --help | grep -F "${picture_row%%]*}] ")
[ "$row" = "$picture_row" ] || { echo "FAIL: the argument's row: '$row'"; failed=1; }
# Under a locale of another character set than UTF-8 (Debian's zh_TW is
# Big5's, zh_CN.GBK GBK's) the answers are written in that set, and so is
# the message that no display opens, which comes by another path than the
# command line's. The locales are made for the test, where the system has
# their sources; where it has not, that part is skipped, and says so.
locales=$(mktemp -d)
no_runtime=$(mktemp -d)  # no default Wayland socket in it
trap 'rm -rf "$locales" "$no_runtime"' EXIT
skipped=0
without_display() {  # ENVIRONMENT...: the first line the program writes with no display to open
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
    -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$no_runtime" "$@" "$pintu" 2>&1 >/dev/null | head -n 1
}
in_charset() {  # LOCALE SOURCE CHARSET EXPECTED: the help's first line, a mistake, and no display
  local name=$1 source=$2 charset=$3 expected=$4 mistake=$5 none=$6 got
  if ! localedef -i "$source" -f "$charset" "$locales/$name" >/dev/null 2>&1; then
    echo "skipped: no locale $source in $charset can be made here"
    skipped=1
    return
  fi
  got=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG="$name" "$pintu" --help | head -n 1 |
    iconv -f "$charset" -t UTF-8 2>&1)
  [ "$got" = "$expected" ] || { echo "FAIL: LANG=$name ($charset): '$got', not '$expected'"; failed=1; }
  got=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG="$name" "$pintu" a.png b.png 2>&1 >/dev/null |
    head -n 1 | iconv -f "$charset" -t UTF-8 2>&1)
  [ "$got" = "$mistake" ] || { echo "FAIL: LANG=$name ($charset), the mistake: '$got'"; failed=1; }
  got=$(without_display LOCPATH="$locales" LANG="$name" | iconv -f "$charset" -t UTF-8 2>&1)
  [ "$got" = "$none" ] || { echo "FAIL: LANG=$name ($charset), no display: '$got', not '$none'"; failed=1; }
}
# What no display says in each language, as UTF-8 writes it; it must be
# there, and not in English, for the comparison to mean anything.
none_traditional=$(without_display LANG=zh_TW.UTF-8)
none_simplified=$(without_display LANG=zh_CN.UTF-8)
none_english=$(without_display LANG=en_US.UTF-8)
for none in "$none_traditional" "$none_simplified"; do
  if [ -z "$none" ] || [ "$none" = "$none_english" ]; then
    echo "FAIL: no display: '$none' is no message in Chinese"
    failed=1
  fi
done
in_charset zh_TW zh_TW BIG5 "$traditional" "$two_pictures" "$none_traditional"
in_charset zh_CN.GBK zh_CN GBK "$simplified" \
  "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 "$pintu" a.png b.png 2>&1 >/dev/null | head -n 1)" \
  "$none_simplified"

[ $failed -eq 0 ] || exit 1
if [ $skipped -ne 0 ]; then
  echo "the command line speaks each language asked for, but not every character set was checked"
  exit 77
fi
echo "the command line speaks each language asked for"
