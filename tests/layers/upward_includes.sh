#!/usr/bin/env bash
# Each layer compiles with the include folders the build gives it: its own
# and those of every library it links. The table below says what each layer
# is meant to see; each probe is compiled with the build's real folders.
# A header of its own, or of a layer it is meant to link, is found. A header
# of a layer above it, or beside it, is not found, so such an include fails
# to build; a link the build gains that the table does not allow shows as a
# header found. The front end is a layer too: it sees the services and all
# below them, and no header of the game. A library the build writes
# include folders for, with no row in the table, fails the check.
#   upward_includes.sh CXX INCLUDES_FOLDER
# INCLUDES_FOLDER holds a file per layer library, named after it, with that
# library's include folders one a line, as the build writes them.
set -euo pipefail
cxx=$1
includes=$(realpath "$2")
# Away from the sources, where a quoted include would find them anyway.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# Each layer: its library, one of its headers, and the libraries it is meant
# to see (itself and those it links).
layers=(
  "pintu_raster gui/raster/Bitmap.h pintu_raster"
  "pintu_rules board/Rules.h pintu_rules pintu_raster"
  "pintu_form gui/form/Form.h pintu_form pintu_raster"
  "pintu_texts gui/texts/CompiledCatalogue.h pintu_texts pintu_form pintu_raster"
  "pintu_pictures gui/pictures/PictureSquare.h pintu_pictures pintu_form pintu_raster"
  "pintu_services gui/services/PictureFiles.h pintu_services pintu_pictures pintu_texts pintu_form pintu_raster"
  "pintu_game window/Source.h pintu_game pintu_rules pintu_services pintu_pictures pintu_texts pintu_form pintu_raster"
  "pintu_qt gui/qt/FrameFit.h pintu_qt pintu_services pintu_pictures pintu_texts pintu_form pintu_raster"
)
# A build without a front end (no Qt found, or the Qt program turned off)
# has no row for it to check.
front_ends=(pintu_qt)
failed=0
total=0
# A library the build lists but the table does not would go unchecked.
for file in "$includes"/*; do
  [ -f "$file" ] || continue
  library=$(basename "$file")
  total=$((total + 1))
  if ! printf '%s\n' "${layers[@]}" | grep -q "^$library "; then
    echo "FAILED: the build lists $library, which has no row in the table"
    failed=$((failed + 1))
  fi
done
for layer in "${layers[@]}"; do
  read -r -a row <<<"$layer"
  if [ ! -f "$includes/${row[0]}" ]; then
    if [[ " ${front_ends[*]} " == *" ${row[0]} "* ]]; then
      echo "${row[0]} is not in this build: its row is not checked"
      continue
    fi
    echo "FAILED: the build wrote no include folders for ${row[0]}"
    failed=$((failed + 1))
    continue
  fi
  seen=()
  while IFS= read -r include; do
    [ -z "$include" ] || seen+=(-I "$include")
  done <"$includes/${row[0]}"
  for other in "${layers[@]}"; do
    read -r -a target <<<"$other"
    header=${target[1]}
    found=no
    echo "#include \"$header\"" | "$cxx" -std=c++20 -fsyntax-only "${seen[@]}" -x c++ - 2>/dev/null && found=yes
    expected=no
    [[ " ${row[*]:2} " == *" ${target[0]} "* ]] && expected=yes
    total=$((total + 1))
    if [ "$found" != "$expected" ]; then
      echo "FAILED: ${row[0]} including $header: built $found, expected $expected"
      failed=$((failed + 1))
    fi
  done
done
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
