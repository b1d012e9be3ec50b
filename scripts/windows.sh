#!/usr/bin/env bash
# Installs what is missing, then cross-builds the Windows program and its
# tests with mingw-w64 into build-windows/, and makes the release beside
# pintu.exe: pintu-VERSION-x64.msi, the installer, and
# pintu-VERSION-windows-x64.zip:
#   scripts/windows.sh
# then: ctest --test-dir build-windows   (every test, under Wine)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
# A warning fails this build, as it fails every test build.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DPINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-windows -j"$(nproc)"
