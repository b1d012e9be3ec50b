#!/usr/bin/env bash
# Makes the picture fuzzer's seeds, small files of each kind a player may
# hand over, with ImageMagick: fuzz/make_picture_seeds.sh [FOLDER]
set -euo pipefail
out=${1:-$(dirname "$0")/corpus/picture}
mkdir -p "$out"
convert -size 12x8 gradient:'#c04020-#2040c0' -strip "$out/landscape.png"
convert -size 6x10 xc:none -fill '#3080ff' -draw 'rectangle 0,0 2,9' -strip "$out/transparent.png"
convert -size 16x16 gradient:'#ffe000-#008040' -depth 16 -strip "$out/deep.png"
convert -size 16x8 gradient:'#ff0000-#0000ff' -quality 80 -orient RightTop "$out/turned.jpg"
convert -size 8x8 gradient:'#00ff00-#ff00ff' -quality 50 -interlace JPEG -strip "$out/progressive.jpg"
convert -size 8x6 pattern:checkerboard -colors 4 "$out/palette.gif"
convert -size 5x3 gradient:'#101010-#f0f0f0' -type truecolor "BMP3:$out/small.bmp"
