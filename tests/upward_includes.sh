#!/usr/bin/env bash
# Each layer compiles with its own include folder and those of the layers
# it links: a header of its own layer or one below is found, a header of a
# layer above it is not, and such an include fails to build.
#   upward_includes.sh CXX LAYERS_FOLDER
set -euo pipefail
cxx=$1
folder=$(realpath "$2")
# Away from the sources, where a quoted include would find them anyway.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# From the bottom up: each layer's library and one of its headers.
layers=(pintu_raster:gui/raster/Bitmap.h pintu_form:gui/form/Form.h pintu_services:gui/services/PictureFiles.h
        pintu_game:window/Source.h)
failed=0
for ((i = 0; i < ${#layers[@]}; ++i)); do
  seen=()
  for ((k = 0; k <= i; ++k)); do seen+=(-I "$folder/${layers[k]%%:*}"); done
  for ((j = 0; j < ${#layers[@]}; ++j)); do
    header=${layers[j]#*:}
    if echo "#include \"$header\"" | "$cxx" -std=c++20 -fsyntax-only "${seen[@]}" -x c++ - 2>/dev/null; then
      found=yes
    else
      found=no
    fi
    expected=$([ "$j" -le "$i" ] && echo yes || echo no)
    if [ "$found" != "$expected" ]; then
      echo "FAILED: ${layers[i]%%:*} including $header: built $found, expected $expected"
      failed=$((failed + 1))
    fi
  done
done
total=$((${#layers[@]} * ${#layers[@]}))
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
