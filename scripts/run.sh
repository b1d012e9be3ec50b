#!/usr/bin/env bash
# Installs what building and running the game needs, builds into build/ and
# starts the game. The tests' build shares the folder: each command says
# whether it builds the tests, so either may come first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target pintu  # the game alone, whatever else the folder holds
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start the game on a desktop, or without one: xvfb-run build/pintu"
  exit 1
fi
exec build/pintu "$@"
