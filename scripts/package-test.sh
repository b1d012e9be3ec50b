#!/usr/bin/env bash
# Builds the Debian package as Debian does, from a copy of the tree under
# build/package, so nothing is written beside the clone. Then it:
# - checks the package with this release's lintian;
# - runs its autopkgtest tests on this machine, which install it and check
#   its version, manual page, menu entry and metadata, its first screen in
#   Xvfb, and a picture of one's own;
# - purges it and checks that nothing of it is left.
# Needs root or sudo.
#   scripts/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
fail() { echo "FAIL: $*"; exit 1; }

# A test that was killed (a CI time-out) never ran its clean-up: what its
# marker says it installed goes first. Any other pintu installed is the
# user's: this test would replace it, then purge it.
marker=/var/tmp/pintu-package-test.installed
installed_version() { dpkg-query -W -f='${Status} ${Version}' pintu 2>/dev/null | sed -n 's/.* ok installed //p'; }
if [ -f "$marker" ] && [ -n "$(installed_version)" ] && [ "$(installed_version)" = "$(cat "$marker")" ]; then
  echo "purging pintu $(cat "$marker"), which an interrupted run of this test installed"
  # A run killed while it installed left dpkg half way: finish that first.
  log=$(mktemp)
  $sudo env DEBIAN_FRONTEND=noninteractive dpkg --configure -a >"$log" 2>&1 &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q pintu >>"$log" 2>&1 ||
    { tail -n 5 "$log"; rm -f "$log"; fail "could not purge the pintu an interrupted run installed"; }
  rm -f "$log"
fi
[ -z "$(installed_version)" ] && $sudo rm -f "$marker"
if [ -n "$(installed_version)" ]; then
  fail "pintu $(installed_version) is installed already; this test installs its own and" \
    "purges it afterwards. Remove yours first (apt-get purge pintu), or run the test on another machine."
fi
installed=false
purge() {
  if $installed; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q pintu >"$work/purge.log" 2>&1 || return 1
    installed=false
    $sudo rm -f "$marker"
  fi
}
# Whatever happens below, what this test installed goes again.
trap 'purge || echo "could not purge pintu: see $work/purge.log"' EXIT

version=$(sed -n 's/^project(pintu VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ "$(dpkg-parsechangelog -S Version)" = "$version" ] ||
  fail "debian/changelog is at $(dpkg-parsechangelog -S Version), the project at $version"

work=build/package
rm -rf "$work"
mkdir -p "$work/pintu-$version"
# The files the package is built from: those the clone tracks and still
# has, or, outside a clone, the tree without builds and leftovers.
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | xargs -0 cp --parents -t "$work/pintu-$version"
else
  tar -c --exclude='./.git' --exclude='./build*' --exclude='./obj-*' --exclude='./fuzz-findings' \
    --exclude='./debian/.debhelper' --exclude='./debian/pintu' --exclude='./debian/tmp' . |
    tar -x -C "$work/pintu-$version"
fi
(cd "$work/pintu-$version" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >../build.log 2>&1) ||
  { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage failed; its log is $work/build.log"; }
arch=$(dpkg --print-architecture)
deb=$work/pintu_${version}_${arch}.deb
changes=$work/pintu_${version}_${arch}.changes
echo "package: $deb ($(du -h "$deb" | cut -f1)); debug symbols: $(ls "$work"/pintu-dbgsym_* 2>/dev/null || echo none)"

# This release's lintian, warnings included; every override says why.
lintian --fail-on error,warning --display-info "$deb" "$changes" || fail "lintian has something to say"
echo "ok - lintian $(lintian --version | awk '{ print $NF }')"

# The installed package, tested as Debian tests it (debian/tests/control):
# autopkgtest installs it and what each test needs, here, and runs them.
echo "$version" | $sudo tee "$marker" >/dev/null
installed=true
$sudo autopkgtest --no-built-binaries "$deb" "$work/pintu-$version/" -- null >"$work/autopkgtest.log" 2>&1 ||
  { tail -n 40 "$work/autopkgtest.log"; fail "autopkgtest failed; its log is $work/autopkgtest.log"; }
awk '/@@@ summary/ { on = 1; next } /^autopkgtest \[/ { on = 0 } on { print "  " $0 }' "$work/autopkgtest.log"
echo "ok - autopkgtest"

dpkg -L pintu >"$work/files"
purge || fail "apt-get purge; its log is $work/purge.log"
left=()
while read -r f; do
  [ -f "$f" ] || [ -L "$f" ] && left+=("$f")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "purging left ${left[*]}"
echo "ok - apt-get purge leaves none of its files"
echo "PASS: the Debian package"
