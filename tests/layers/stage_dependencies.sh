#!/usr/bin/env bash
# Each stage of scripts/test.sh installs what it needs and no more: the
# normal stage no Wine, mingw-w64, emscripten or clang; the Windows and web
# stages not the game's own Build-Depends.
#   stage_dependencies.sh SOURCE_DIR
set -euo pipefail
deps=$1/scripts/deps.sh
failures=0
check() {  # what, then the packages it must not need
  local what=$1 needs
  shift
  needs=" $("$deps" --list "$what" | tr '\n' ' ') "
  for package in "$@"; do
    if [[ $needs == *" $package "* ]]; then
      echo "FAILED: '$what' installs $package"
      failures=$((failures + 1))
    fi
  done
}
check normal wine g++-mingw-w64-x86-64-posix emscripten chromium clang lintian
check sanitize wine g++-mingw-w64-x86-64-posix emscripten chromium clang lintian
check fuzz wine emscripten chromium xvfb lintian
check package wine emscripten chromium clang
check windows emscripten chromium clang openbox "Build-Depends: full"
check web wine g++-mingw-w64-x86-64-posix clang "Build-Depends: full"
# And every stage together needs what each needs.
all=" $("$deps" --list test | tr '\n' ' ') "
for stage in normal sanitize fuzz package windows web; do
  for package in $("$deps" --list "$stage" | tail -n +2); do
    [[ $all == *" $package "* ]] || { echo "FAILED: 'test' lacks $package, which $stage needs"; failures=$((failures + 1)); }
  done
done
echo "$((failures == 0 ? 1 : 0)) passed, $((failures > 0 ? 1 : 0)) failed"
[ "$failures" -eq 0 ]
