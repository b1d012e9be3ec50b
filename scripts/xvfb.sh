# Sourced by the scripts that need a screen of their own:
#   start_xvfb WORK_DIR [SIZE]
# starts Xvfb on a free display (it writes the number to fd 3), exports
# DISPLAY and XDG_RUNTIME_DIR, and leaves the server's pid in xvfb_pid.
start_xvfb() {
  local work=$1 size=${2:-1280x1024}
  exec 3<> "$work/displayfd"
  # -noreset: a server that resets when its last client leaves refuses the
  # next one for a moment.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  [ -s "$work/displayfd" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; return 1; }
  exec 3>&-  # the server has written; no child of ours needs the descriptor
  export DISPLAY=":$(head -n1 "$work/displayfd")"
  export XDG_RUNTIME_DIR="$work"
}
