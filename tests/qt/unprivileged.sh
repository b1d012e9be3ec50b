#!/usr/bin/env bash
# Runs a test program as an unprivileged user, for the checks that root
# passes whatever the program does (a file its owner may not read).
#   unprivileged.sh PROGRAM [ARG...]
# Skipped (status 77) unless run as root, which can change its user.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "skipped: only root can run it as another user"; exit 77; }
# The build may lie where the other user cannot look (under /root): run a
# copy from a folder of its own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1" "$work/"
program="$work/$(basename "$1")"
shift
setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
  env QT_QPA_PLATFORM=offscreen TMPDIR=/tmp "$program" "$@"
