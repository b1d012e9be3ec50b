# Sourced by the test scripts:
#   scratch NAME...
# makes a scratch folder in $work and, on exit, stops the processes whose
# pids the variables NAME... hold then (each starts empty) and removes the
# folder.
scratch() {
  work=$(mktemp -d)
  scratch_pids=("$@")
  local name
  for name in "$@"; do printf -v "$name" '%s' ""; done
  # Each process is waited for, so that none still writes in the folder
  # while it goes.
  trap 'for name in "${scratch_pids[@]}"; do
      [ -z "${!name}" ] || { kill "${!name}" 2>/dev/null; wait "${!name}" 2>/dev/null; } || true
    done
    rm -rf "$work"' EXIT
}
