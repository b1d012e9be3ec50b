#!/usr/bin/env bash
# The game as a web page: installs what building it needs (Debian's
# emscripten among them), builds build-web/, a static folder any web
# server can serve, and then:
#   scripts/web.sh          builds the page
#   scripts/web.sh serve    serves it on http://localhost:8080/ for play
#   scripts/web.sh test     builds the tests too and runs them: the core's
#                           under node, the page in headless Chromium,
#                           in WebKit and in Firefox
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | serve | test) ;;
  *) echo "usage: scripts/web.sh [serve|test]" >&2; exit 2 ;;
esac
scripts/deps.sh web
# emscripten's optimizer needs Debian's acorn, which node finds only here.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
# A warning fails this build, as it fails every test build.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DPINTU_WARNINGS_AS_ERRORS=ON >/dev/null
if [ "${1:-}" = test ]; then
  cmake --build build-web -j"$jobs"
  exec ctest --test-dir build-web --output-on-failure --no-tests=error -j"$jobs"
fi
cmake --build build-web -j"$jobs" --target pintu pintu_site
if [ "${1:-}" = serve ]; then
  echo "pintu is served on http://localhost:8080/ (Ctrl+C stops it)"
  exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web
fi
echo "built build-web/; scripts/web.sh serve serves it on http://localhost:8080/"
