#!/usr/bin/env bash
# Installs what is missing, saying what while apt works:
#   scripts/deps.sh build   what building and running the game needs: debian/control's
#                           Build-Depends without the tests (the nocheck profile)
#   scripts/deps.sh test    all the Build-Depends, and the developers' tools below
#   scripts/deps.sh windows what cross-building the Windows program and running
#                           its tests under Wine needs
#   scripts/deps.sh web     what building the web page with emscripten and testing
#                           it in headless Chromium needs
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "scripts/deps.sh: $*" >&2; exit 1; }

# The Windows program: cross-built with mingw-w64, GoogleTest built from
# its source, the tests run under Wine.
windows_tools=(
  cmake g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools googletest wine wine64
  wixl msitools faketime zip  # the installer and the zip
)
# The web page: built with emscripten (which runs on node), GoogleTest
# built from its source, the page tested in headless Chromium through
# WebDriver.
web_tools=(
  cmake make emscripten nodejs googletest
  chromium chromium-driver python3-selenium python3-numpy python3-pil
)
# The developers' tools: what only our scripts use, listed here alone.
# debian/control lists what building the package and its quick tests need.
developer_tools=(
  libbenchmark-dev libx11-dev bc libjpeg-turbo-progs  # the benchmarks
  clang libclang-rt-dev                               # the fuzzers: libFuzzer and the sanitizers' runtime
  xvfb xauth xdotool x11-utils openbox imagemagick    # the end-to-end tests in a real X window
  weston qt6-wayland                                  # the Wayland stage
  dbus at-spi2-core python3-pyatspi                   # what a screen reader hears
  git lintian autopkgtest                             # the package test
  desktop-file-utils appstream man-db                 # which autopkgtest would install anyway
  "${windows_tools[@]}"
  "${web_tools[@]}"
)
case "${1:-}" in
  build) profile=(-P nocheck); extra=(); what="building and running the game" ;;
  test) profile=(); extra=("${developer_tools[@]}"); what="building and testing everything" ;;
  windows) profile=(); extra=("${windows_tools[@]}"); what="the Windows program" ;;
  web) profile=(); extra=("${web_tools[@]}"); what="the web page" ;;
  *) echo "usage: scripts/deps.sh build|test|windows|web" >&2; exit 2 ;;
esac
missing=()
for p in "${extra[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The Windows program and the web page need none of debian/control's
# Build-Depends.
builddeps=yes
[ "$1" = windows ] || [ "$1" = web ] && builddeps=no
if [ ${#missing[@]} -eq 0 ] && { [ $builddeps = no ] ||
  { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profile[@]}" 2>/dev/null; }; }; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null ||
    fail "packages are missing for $what, and installing them needs root: run this as root, or install sudo"
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# Package lists older than a day, or none at all, are fetched anew; a list
# that cannot be fetched stops here, with apt's reason.
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n1)" ]; then
  echo "fetching the package lists"
  log=$(mktemp)
  if ! $sudo apt-get update -q --error-on=any >"$log" 2>&1; then
    grep -v '^\(Hit\|Get\|Ign\)' "$log" >&2 || true
    rm -f "$log"
    fail "apt-get update failed; the package lists above could not be fetched"
  fi
  rm -f "$log"
fi
# apt's progress, a line a package, indented; never fails for want of lines.
show() { sed -u -n 's/^\(Unpacking\|Setting up\) /  &/p'; }
if [ $builddeps = yes ]; then
  echo "installing what debian/control says $what needs"
  # Under pipefail a failing apt fails the pipeline, and the message says so.
  $sudo apt-get build-dep -y -q --no-install-recommends "${profile[@]}" ./ | show ||
    fail "apt-get build-dep failed"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing the developers' tools: ${missing[*]}"
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" | show || fail "apt-get install failed"
fi
