#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, installs it on this machine and
# checks the first screen of the installed program in Xvfb.
#   scripts/package-test.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/pintu_*.deb | head -n1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --reinstall "./$deb" >/dev/null
for f in /usr/bin/pintu /usr/share/applications/pintu.desktop /usr/share/icons/hicolor/48x48/apps/pintu.png; do
  [ -e "$f" ] || { echo "FAIL: the package did not install $f"; exit 1; }
done
tests/end_to_end.sh --first-screen /usr/bin/pintu "$build/tests/model_render"
