#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, stage by stage:
#   normal    the normal build: unit, widget, soak and end-to-end tests
#   sanitize  the same tests under AddressSanitizer, LeakSanitizer and
#             UndefinedBehaviorSanitizer
#   fuzz      the fuzzers, a fixed number of runs each
#   package   the Debian package built, installed, started and purged
#   windows   the Windows program cross-built with mingw-w64, its tests run
#             under Wine
#   web       the web page built with emscripten: the core's tests under
#             node, the page in headless Chromium, WebKit and Firefox
#             against the model
# With no STAGE, all of them. Every stage runs even when an earlier one
# failed; a line per stage sums up, with its time.
#   scripts/test.sh [STAGE...]
set -uo pipefail
cd "$(dirname "$0")/.."
all=(normal sanitize fuzz package windows web)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || { echo "usage: scripts/test.sh [${all[*]// /|}]..." >&2; exit 2; }
done
# What the stages named need, and no more: "normal" installs no Wine.
if [ $# -eq 0 ]; then
  scripts/deps.sh test || exit 1
else
  for stage in "${stages[@]}"; do scripts/deps.sh "$stage" || exit 1; done
fi
jobs=$(nproc)
skipped=77  # a stage's status when it cannot run here

normal() {
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build -j"$jobs" &&
    ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
}
# The sanitized build optimizes less and keeps line tables only: it builds
# in half the time, and its reports still name the lines.
sanitize() {
  cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DPINTU_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" -LE e2e
}
fuzz() { scripts/fuzz.sh; }
package() {
  if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "skipped: the package test installs pintu, which needs root or sudo"
    return "$skipped"
  fi
  scripts/package-test.sh
}

# The soak plays the same core natively; under Wine it would take long.
windows() {
  scripts/windows.sh && ctest --test-dir build-windows --output-on-failure --no-tests=error -j"$jobs" -LE soak
}

web() { scripts/web.sh test; }

summary=()
failed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for stage in "${stages[@]}"; do
  echo "=== $stage"
  start=$SECONDS
  "$stage" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  case $status in
    0) word=passed ;;
    "$skipped") word=skipped ;;
    *) word=FAILED failed=1 ;;
  esac
  line=$(printf '%-8s %-10s %4d s' "$word" "$stage" $((SECONDS - start)))
  # A test that skipped (ctest's "***Skipped") is named, not counted as
  # passed.
  skips=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*$/\1/p' "$log" | sort -u | tr '\n' ' ')
  [ -n "$skips" ] && line+="  (skipped: ${skips% })"
  summary+=("$line")
done
echo "=== summary"
printf '%s\n' "${summary[@]}"
[ "$failed" -eq 0 ] && echo "all tests passed" || echo "some stages failed"
exit "$failed"
