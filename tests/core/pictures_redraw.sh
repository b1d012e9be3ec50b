#!/usr/bin/env bash
# The built-in pictures and the icons, drawn again by the tool that made
# them, equal the committed files byte for byte.
#   pictures_redraw.sh ASSETS_DIR MAKE_PICTURES...
# (the tool's command: the program, after what runs it, such as Wine).
set -euo pipefail
assets=$1
shift
make_pictures=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/icons"
"${make_pictures[@]}" "$work" >/dev/null
failures=0
while read -r f; do
  if cmp -s "$work/$f" "$assets/$f"; then
    echo "ok - $f drawn again is the same"
  else
    echo "not ok - $f drawn again differs from the committed file (or is not drawn)"
    failures=$((failures + 1))
  fi
done < <(cd "$assets" && ls ./*.bmp icons/*.png icons/*.ico; cd "$work" && ls ./*.bmp icons/*.png icons/*.ico)
[ "$failures" -eq 0 ]
