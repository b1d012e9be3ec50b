#!/usr/bin/env bash
# The Windows release is reproducible: built again from the same source,
# copied to another folder, under another umask and at another time,
# pintu.exe, the installer and the zip have the same bytes.
#   windows_rebuild.sh SOURCE_DIR BUILD_DIR VERSION
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
source "$(dirname "$0")/../../scripts/scratch.sh"
source "$(dirname "$0")/../support/expect.sh"
scratch
source_dir=$1
built=$2
version=$3
# The source copied to another folder (what git would keep of it, as it
# is now), and built there under another umask.
elsewhere=$work/elsewhere/pintu
mkdir -p "$elsewhere"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$source_dir/$file" ] && printf '%s\0' "$file"; done |
  tar -C "$source_dir" --null -T - -cf - | tar -C "$elsewhere" -xf -
(
  umask 077
  cmake -S "$elsewhere" -B "$work/again" -DCMAKE_TOOLCHAIN_FILE="$elsewhere/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/again" -j2 --target windows_release >/dev/null
)
for file in pintu.exe "pintu-$version-x64.msi" "pintu-$version-windows-x64.zip"; do
  expect "$file built again is the same, byte for byte" cmp "$work/again/$file" "$built/$file"
done
[ "$failures" -eq 0 ]
