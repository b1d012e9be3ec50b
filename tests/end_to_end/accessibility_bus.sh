#!/usr/bin/env bash
# Runs COMMAND [ARG...] where assistive technology can follow it: a D-Bus
# session of its own with the accessibility bus, and a display of its own,
# with Qt's accessibility on as when a screen reader listens.
#   accessibility_bus.sh [--wayland] COMMAND [ARG...]
# The display is an Xvfb, or with --wayland a headless weston.
set -euo pipefail
if [ -z "${PINTU_ACCESSIBILITY_BUS:-}" ]; then
  exec env PINTU_ACCESSIBILITY_BUS=1 dbus-run-session -- "$0" "$@"
fi
wayland=false
if [ "${1:-}" = --wayland ]; then
  wayland=true
  shift
fi
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch bus_pid weston_pid xvfb_pid
if $wayland; then
  source "$here/../../scripts/weston.sh"
  start_weston "$work"
  export QT_QPA_PLATFORM=wayland
else
  source "$here/../../scripts/xvfb.sh"
  start_xvfb "$work"
  export QT_QPA_PLATFORM=xcb
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
# The bus answers once the launcher has taken its name; a program started
# before then would miss it.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
