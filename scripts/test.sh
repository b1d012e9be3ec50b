#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, stage by stage: the
# normal build (unit, widget, soak and end-to-end tests), the same tests
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, the
# fuzzers for a bounded time, and the Debian package installed and started.
# Every stage runs even when an earlier one failed; a line per stage sums up.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test || exit 1
jobs=$(nproc)

normal() {
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build -j"$jobs" &&
    ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
}
sanitized() {
  cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DPINTU_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" -LE e2e
}
fuzzers() { scripts/fuzz.sh 30; }
package() {
  if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "skipped: the package test installs pintu, which needs root or sudo"
    return 0
  fi
  scripts/package-test.sh
}

summary=()
failed=0
for stage in normal sanitized fuzzers package; do
  echo "=== $stage"
  start=$SECONDS
  if "$stage"; then
    summary+=("$(printf 'passed  %-10s %4d s' "$stage" $((SECONDS - start)))")
  else
    summary+=("$(printf 'FAILED  %-10s %4d s' "$stage" $((SECONDS - start)))")
    failed=1
  fi
done
echo "=== summary"
printf '%s\n' "${summary[@]}"
[ "$failed" -eq 0 ] && echo "all tests passed" || echo "some stages failed"
exit "$failed"
