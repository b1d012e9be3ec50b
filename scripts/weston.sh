# Sourced by the scripts that need a Wayland compositor of their own:
#   start_weston WORK_DIR [SCALE]
# starts weston's headless back end on a socket of its own, in a fresh
# runtime folder (0700) under WORK_DIR, exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY (and unsets DISPLAY), and leaves its pid in weston_pid.
# Its output has SCALE device pixels to a logical one (1 unless given).
start_weston() {
  local work=$1 scale=${2:-1}
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=pintu-test
  unset DISPLAY
  # Weston 10 (Debian 12) names its back end by file and renders with
  # --use-pixman; later ones say --backend=headless and --renderer=pixman.
  local backend=(--backend=headless-backend.so --use-pixman) help
  help=$(weston --help 2>&1 || true)
  [[ $help == *--renderer=* ]] && backend=(--backend=headless --renderer=pixman)
  weston "${backend[@]}" --scale="$scale" --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start: $(tail -n 5 "$work/weston.log")" >&2; return 1; }
}
