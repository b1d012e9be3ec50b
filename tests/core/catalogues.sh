#!/usr/bin/env bash
# The translators' catalogues hold together: each complete, none fuzzy,
# with the placeholders of the English; the template as the sources give
# it today; and the menu entry and the software centre's description carry
# every language.
#   catalogues.sh SOURCE BUILD
set -uo pipefail
source=$1 build=$2
id=org.pintu.Pintu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$source/scripts/catalogues.sh" --pot "$work/pintu.pot" || fail "the template cannot be drawn"
diff -u <(grep -v '^"POT-Creation-Date' "$source/po/pintu.pot") <(grep -v '^"POT-Creation-Date' "$work/pintu.pot") ||
  fail "po/pintu.pot is not as the sources give it: run scripts/catalogues.sh"

for language in $(grep -v '^#' "$source/po/LINGUAS"); do
  # --check holds each translation's placeholders to the English ones.
  statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$source/po/$language.po" 2>&1) ||
    fail "$language: $statistics"
  case $statistics in *fuzzy* | *untranslated*) fail "$language: $statistics" ;; esac
  # Every message of the template is translated there.
  msgcmp "$source/po/$language.po" "$source/po/pintu.pot" || fail "$language: messages missing"
  grep -q "^Name\[$language\]=" "$build/$id.desktop" || fail "$language: not in the menu entry"
  # msgfmt writes the language as a locale's name (zh_TW) or, from gettext
  # 0.22 on, as a language tag, with its script (zh-Hant-TW).
  tag=${language%%_*}
  [ "$tag" = "$language" ] || tag="$tag[-_]([A-Za-z]{4}[-_])?${language#*_}"
  grep -qE "<name xml:lang=\"$tag\">" "$build/$id.metainfo.xml" ||
    fail "$language: not in the software centre's description"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$build/$id.desktop" || fail "the menu entry does not validate"
fi
[ $failed -eq 0 ] && echo "the catalogues hold together"
exit $failed
