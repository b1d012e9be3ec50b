#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each from its committed seed corpus.
# The picture files' seeds are small PNG, JPEG, GIF and BMP files that
# fuzz/make_picture_seeds.sh made. Each target runs a fixed number of
# times, so every machine fuzzes as far, or for SECONDS seconds if given.
# It fails on any finding, and says how far each target went: its runs, and
# the code edges covered.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
# Runs per target: about 15 s each on a 2-core machine under the
# sanitizers, past where the covered edges stop growing.
declare -A runs=([bmp]=600000 [description]=200000 [canvas]=150000 [orientation]=1000000 [colour_profile]=500000
  [picture]=8000 [picture_end]=5000000)
# Targets that start from another's seeds: whether a file reaches its end
# starts from the picture files.
declare -A seeds=([picture_end]=picture)
# A build folder made with another compiler cannot switch to clang in place.
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' build-fuzz/CMakeCache.txt; then
  rm -rf build-fuzz
fi
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPINTU_FUZZ=ON -DPINTU_SANITIZE=ON \
  -DPINTU_GUI=ON -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DPINTU_WARNINGS_AS_ERRORS=ON >/dev/null
targets=(bmp description canvas orientation colour_profile picture picture_end)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzz}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  # New inputs go to the scratch folder; the committed corpus is only read.
  how=(-runs="${runs[$target]}")
  [ -z "${1:-}" ] || how=(-max_total_time="$1")
  if ! "build-fuzz/fuzz/${target}_fuzz" "${how[@]}" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/" \
      "$work/$target" "fuzz/corpus/${seeds[$target]:-$target}" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    mkdir -p fuzz-findings && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* fuzz-findings/ 2>/dev/null || true
    echo "FAIL: ${target}_fuzz found a problem; the input is in fuzz-findings/"
    exit 1
  fi
  done_runs=$(grep -o 'number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
  rate=$(grep -o 'average_exec_per_sec: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
  edges=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -n1 | grep -o '[0-9]*$')
  echo "${target}_fuzz: $done_runs runs, $rate per second, $edges edges covered, no findings"
done
