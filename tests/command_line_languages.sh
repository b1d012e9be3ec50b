#!/usr/bin/env bash
# The program's answers on the command line in the language the
# environment asks for, as gettext reads it: LANGUAGE's list (not in the C
# locale), else LC_ALL, LC_MESSAGES, LANG; Hong Kong reads Taiwan's
# catalogue, Singapore the mainland's, a language of no catalogue English.
#   command_line_languages.sh PINTU
set -uo pipefail
pintu=$1
failed=0
traditional='用法：pintu [選項] [圖片]'
simplified='用法：pintu [选项] [图片]'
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
[ "$mistake" = 'pintu: 最多只能指定一張圖片，卻指定了 2 張' ] || { echo "FAIL: the mistake: '$mistake'"; failed=1; }
# The rest of the help lines up its columns, wide characters counted twice.
row=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_TW.UTF-8 "$pintu" --help | grep -F '[圖片] ')
[ "$row" = '  [圖片]         用這張圖片來玩，而不用內建的圖片。' ] || { echo "FAIL: the argument's row: '$row'"; failed=1; }
# Under a locale of another character set than UTF-8 (Debian's zh_TW is
# Big5's, zh_CN.GBK GBK's) the answers are written in that set. The
# locales are made for the test, where the system has their sources.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
in_charset() {  # LOCALE SOURCE CHARSET EXPECTED: the help's first line, and a mistake
  local name=$1 source=$2 charset=$3 expected=$4 mistake=$5 got
  if ! localedef -i "$source" -f "$charset" "$locales/$name" >/dev/null 2>&1; then
    echo "not checked: no locale $source in $charset can be made here"
    return
  fi
  got=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG="$name" "$pintu" --help | head -n 1 |
    iconv -f "$charset" -t UTF-8 2>&1)
  [ "$got" = "$expected" ] || { echo "FAIL: LANG=$name ($charset): '$got', not '$expected'"; failed=1; }
  got=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG="$name" "$pintu" a.png b.png 2>&1 >/dev/null |
    head -n 1 | iconv -f "$charset" -t UTF-8 2>&1)
  [ "$got" = "$mistake" ] || { echo "FAIL: LANG=$name ($charset), the mistake: '$got'"; failed=1; }
}
in_charset zh_TW zh_TW BIG5 "$traditional" 'pintu: 最多只能指定一張圖片，卻指定了 2 張'
in_charset zh_CN.GBK zh_CN GBK "$simplified" "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 "$pintu" a.png b.png 2>&1 >/dev/null | head -n 1)"

[ $failed -eq 0 ] && echo "the command line speaks each language asked for"
exit $failed
