# Sourced by the test scripts:
#   scratch NAME...
# makes a scratch folder in $work and, on exit, stops the processes whose
# pids the variables NAME... hold then (each starts empty) and removes the
# folder.
#
# In a sanitized build ctest names a folder of the test's own in
# PINTU_SANITIZER_LOGS. Every sanitized process the test starts then
# writes its reports there rather than to its output, because the test
# often keeps that output in the scratch folder or never reads it. On exit
# a report fails the test and is shown, even from a process that was only
# ever killed.
scratch() {
  work=$(mktemp -d)
  scratch_pids=("$@")
  local name
  for name in "$@"; do printf -v "$name" '%s' ""; done
  if [ -n "${PINTU_SANITIZER_LOGS:-}" ]; then
    rm -rf "$PINTU_SANITIZER_LOGS"
    mkdir -p "$PINTU_SANITIZER_LOGS"
    # The slow unwinder follows a leak's stack through the system's
    # libraries, which keep no frame pointers, so that a suppression can
    # name the library function that made it.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$PINTU_SANITIZER_LOGS/report:fast_unwind_on_malloc=0"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$PINTU_SANITIZER_LOGS/report"
  fi
  # Each process is waited for, so that none still writes in the folder
  # (or its report) while it goes.
  trap 'status=$?
    for name in "${scratch_pids[@]}"; do
      [ -z "${!name}" ] || { kill "${!name}" 2>/dev/null; wait "${!name}" 2>/dev/null; } || true
    done
    rm -rf "$work"
    scratch_reports || status=1
    exit "$status"' EXIT
}

# Shows the sanitizers' reports, if any, and fails when there are some.
scratch_reports() {
  [ -n "${PINTU_SANITIZER_LOGS:-}" ] || return 0
  local report found=1
  for report in "$PINTU_SANITIZER_LOGS"/report*; do
    [ -f "$report" ] || continue
    echo "FAIL: a sanitizer reported, in $report:"
    cat "$report"
    found=0
  done
  [ "$found" = 1 ]
}
