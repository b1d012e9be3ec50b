#!/usr/bin/env bash
# The translators' catalogues in po/, drawn again from what they translate:
# the texts marked in the sources (_(), N_(), Plural()), the menu entry and
# the software centre's description.
#   scripts/catalogues.sh           rewrites po/pintu.pot and brings every
#                                   catalogue of po/LINGUAS up to it
#   scripts/catalogues.sh --pot F   writes the template to F alone
set -euo pipefail
cd "$(dirname "$0")/.."
pot=po/pintu.pot
merge=yes
if [ "${1:-}" = --pot ]; then
  pot=$2 merge=no
fi
version=$(sed -n 's/^project(pintu VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only our own marks are read (a bare --keyword drops xgettext's defaults,
# gettext() and the like, which the Linux catalogue's own calls are).
# Every source, in a fixed order, so that the template comes out the same;
# each message names the files it is in, not their lines, so that an edit
# elsewhere in a file leaves the catalogues as they were.
find gui window board -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/sources"
xgettext --output="$work/code.pot" --files-from="$work/sources" --language=C++ --from-code=UTF-8 \
  --keyword --keyword=_ --keyword=N_ --keyword=Plural:1,2 --add-comments=TRANSLATORS: --no-wrap --add-location=file \
  --copyright-holder='The Pintu developers' --package-name=pintu --package-version="$version" --msgid-bugs-address=team@pintu-puzzle.org
# The page's own texts, shown before its program (and its catalogues)
# arrive: the build puts their translations in the page.
xgettext --output="$work/page.pot" --language=JavaScript --from-code=UTF-8 --keyword --keyword=N_ --no-wrap \
  --add-location=file gui/web/page/page.js
xgettext --output="$work/data.pot" --from-code=UTF-8 --no-wrap --add-location=file \
  assets/org.pintu.Pintu.desktop.in assets/org.pintu.Pintu.metainfo.xml.in
msgcat --use-first --no-wrap --add-location=file --output-file="$pot" "$work/code.pot" "$work/page.pot" "$work/data.pot"

[ "$merge" = yes ] || exit 0
# What the sources no longer say goes, rather than lingering as obsolete.
for language in $(grep -v '^#' po/LINGUAS); do
  msgmerge --quiet --update --backup=none --no-wrap --add-location=file "po/$language.po" "$pot"
  msgattrib --no-obsolete --no-wrap --add-location=file --output-file="po/$language.po" "po/$language.po"
done
