#!/usr/bin/env bash
# The Windows release is reproducible: built again from the same source,
# in another folder at another time, pintu.exe, the installer and the zip
# have the same bytes.
#   windows_rebuild.sh SOURCE_DIR BUILD_DIR VERSION
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
source_dir=$1
built=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source_dir" -B "$work/again" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/again" -j"$(nproc)" --target windows_release >/dev/null
failures=0
for file in pintu.exe "pintu-$version-x64.msi" "pintu-$version-windows-x64.zip"; do
  if cmp "$work/again/$file" "$built/$file"; then
    echo "ok - $file built again is the same, byte for byte"
  else
    echo "not ok - $file built again differs"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
