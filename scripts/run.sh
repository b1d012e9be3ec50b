#!/usr/bin/env bash
# Installs what building and running the game needs, builds into build/ and
# starts the game. The tests' build shares the folder: each command says
# whether it builds the tests, so either may come first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target pintu  # the game alone, whatever else the folder holds
# The game itself chooses its display, or needs none (--help, -platform
# offscreen), and says which it tried when none opens.
exec build/pintu "$@"
