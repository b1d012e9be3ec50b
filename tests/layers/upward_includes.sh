#!/usr/bin/env bash
# Each layer compiles with its own include folder and those of the layers
# it links. A header of its own, or of a layer it links, is found. A header
# of a layer above it, or beside it, is not found, so such an include fails
# to build.
#   upward_includes.sh CXX LAYERS_FOLDER
set -euo pipefail
cxx=$1
folder=$(realpath "$2")
# Away from the sources, where a quoted include would find them anyway.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# Each layer: its library, one of its headers, and the libraries it sees
# (itself and those it links).
layers=(
  "pintu_raster gui/raster/Bitmap.h pintu_raster"
  "pintu_rules board/Rules.h pintu_rules pintu_raster"
  "pintu_form gui/form/Form.h pintu_form pintu_raster"
  "pintu_texts gui/texts/CompiledCatalogue.h pintu_texts pintu_form pintu_raster"
  "pintu_pictures gui/pictures/PictureSquare.h pintu_pictures pintu_form pintu_raster"
  "pintu_services gui/services/PictureFiles.h pintu_services pintu_pictures pintu_texts pintu_form pintu_raster"
  "pintu_game window/Source.h pintu_game pintu_rules pintu_services pintu_pictures pintu_texts pintu_form pintu_raster"
)
failed=0
total=0
for layer in "${layers[@]}"; do
  read -r -a row <<<"$layer"
  seen=()
  for library in "${row[@]:2}"; do seen+=(-I "$folder/$library"); done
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
