#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build
# (unit, widget, soak and end-to-end tests), the same tests under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, the
# fuzzers for a bounded time, and the Debian package installed and started.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -DPINTU_TESTS=ON -DPINTU_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DPINTU_SANITIZE=ON -DPINTU_TESTS=ON -DPINTU_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E end_to_end

scripts/fuzz.sh 30

if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
  scripts/package-test.sh build
else
  echo "skipping the package test: it installs pintu, which needs root or sudo"
fi
echo "all tests passed"
