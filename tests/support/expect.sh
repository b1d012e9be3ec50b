# Sourced by the shell tests:
#   expect DESCRIPTION COMMAND...
# runs COMMAND and says "ok N - DESCRIPTION", or "not ok N - ..." and
# counts it in failures; step numbers the checks.
failures=0
step=0
expect() {
  local what=$1
  shift
  step=$((step + 1))
  if "$@"; then
    echo "ok $step - $what"
  else
    echo "not ok $step - $what"
    failures=$((failures + 1))
  fi
}

# Repeats the GoogleTest cases that skipped in a log the test keeps to
# itself, so that the skips reach the test's own output, where
# scripts/test.sh names them.
#   say_skipped LOG
say_skipped() {
  grep -E '^\[  SKIPPED \] [^0-9 ][^ ]*\r?$' "$1" || true
}
