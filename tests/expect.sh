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
