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

# Every test build fails on a warning (the package's build does not).
normal() {
  cmake -S . -B build -DBUILD_TESTING=ON -DPINTU_WARNINGS_AS_ERRORS=ON >/dev/null &&
    cmake --build build -j"$jobs" &&
    ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
}
# The sanitized build optimizes less and keeps line tables only: it builds
# in half the time, and its reports still name the lines. Of the end-to-end
# tests it runs those the build labels sanitized_e2e.
sanitize() {
  cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DPINTU_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DPINTU_WARNINGS_AS_ERRORS=ON >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" -LE '^e2e$'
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

# The build folder whose ctest run a stage leaves its log in.
declare -A tested=([normal]=build [sanitize]=build-sanitize [windows]=build-windows [web]=build-web)

# The GoogleTest cases that skipped inside tests that ran, from ctest's log
# of every test's output, as "TEST: CASE" lines. A test skipped as a whole
# is ctest's "***Skipped" instead.
skipped_cases() {  # LastTest.log
  awk '/^[0-9]+\/[0-9]+ Test: / { test = $3; found = "" }
    /^\[  SKIPPED \] [^0-9][^ ]*/ { sub(/\r$/, ""); found = found test ": " $4 "\n" }
    /^Test Passed\.$/ { printf "%s", found }' "$1" | sort -u
}

summary=()
failed=0
skipped_stages=()
cases=()
log=$(mktemp)
began=$(mktemp)
trap 'rm -f "$log" "$began"' EXIT
for stage in "${stages[@]}"; do
  echo "=== $stage"
  start=$SECONDS
  touch "$began"
  "$stage" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  case $status in
    0) word=passed ;;
    "$skipped") word=skipped skipped_stages+=("$stage") ;;
    *) word=FAILED failed=1 ;;
  esac
  line=$(printf '%-8s %-10s %4d s' "$word" "$stage" $((SECONDS - start)))
  # A test that skipped (ctest's "***Skipped") is named, not counted as
  # passed; so are the cases that skipped inside a test that passed.
  skips=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*$/\1/p' "$log" | sort -u | tr '\n' ' ')
  [ -n "$skips" ] && line+="  (skipped: ${skips% })"
  ctest_log=${tested[$stage]:-none}/Testing/Temporary/LastTest.log
  if [ -f "$ctest_log" ] && [ "$ctest_log" -nt "$began" ]; then
    mapfile -t stage_cases < <(skipped_cases "$ctest_log")
    if [ ${#stage_cases[@]} -gt 0 ]; then
      line+="  (${#stage_cases[@]} cases skipped inside tests that passed)"
      cases+=("${stage_cases[@]/#/$stage }")
    fi
  fi
  summary+=("$line")
done
if [ ${#cases[@]} -gt 0 ]; then
  echo "=== cases skipped inside tests that passed"
  printf '%s\n' "${cases[@]}"
fi
echo "=== summary"
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "some stages failed"
elif [ ${#skipped_stages[@]} -gt 0 ]; then
  echo "all stages that ran passed; skipped: ${skipped_stages[*]}"
elif grep -q '^skipped\|(skipped: \|cases skipped' < <(printf '%s\n' "${summary[@]}"); then
  echo "all stages passed; some tests skipped"
else
  echo "all tests passed"
fi
exit "$failed"
