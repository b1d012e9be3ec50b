#!/usr/bin/env bash
# Runs COMMAND [ARG...] where assistive technology can follow it: a D-Bus
# session of its own with the accessibility bus, and an Xvfb of its own, with
# Qt's accessibility on as when a screen reader listens.
set -euo pipefail
if [ -z "${PINTU_ACCESSIBILITY_BUS:-}" ]; then
  exec env PINTU_ACCESSIBILITY_BUS=1 dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
work=$(mktemp -d)
xvfb_pid=""
bus_pid=""
cleanup() {
  for pid in $bus_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/../scripts/xvfb.sh"
start_xvfb "$work"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PINTU_ACCESSIBILITY_BUS=1
"$@"
