#!/usr/bin/env bash
# Installs what is missing, saying what while apt works:
#   scripts/deps.sh build   what building and running the game needs: debian/control's
#                           Build-Depends without the tests' and the packaging's
#   scripts/deps.sh test    what every stage of scripts/test.sh needs
#   scripts/deps.sh STAGE   what that stage alone needs: normal, sanitize, fuzz,
#                           package, windows (cross-building the Windows program
#                           and running its tests under Wine) or web (building the
#                           web page with emscripten and testing it in Chromium,
#                           WebKit and Firefox, with the npm packages the
#                           Firefox tests pin in tests/web/engines)
#   scripts/deps.sh --list WHAT   says what WHAT needs, installing nothing
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "scripts/deps.sh: $*" >&2; exit 1; }

# What only our scripts use, listed here alone, a list a use; debian/control
# lists what building the package and its quick tests need.
# The Windows program: cross-built with mingw-w64, GoogleTest built from
# its source, the tests run under Wine.
windows_tools=(
  cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools googletest wine wine64
  wixl msitools faketime zip unzip  # the installer and the zip, and reading them back
  gettext                           # the catalogues, compiled and built in
  python3                           # the installer's tables checked against the validation rules
  fonts-wqy-microhei                # a face with Chinese, which Wine gives the message font in a Chinese locale
)
# The web page. It is built with emscripten, which runs on node, and with
# GoogleTest built from its source. The page is tested in three browsers:
# - headless Chromium, through WebDriver;
# - WebKit's MiniBrowser, through WebDriver, on a screen of its own whose
#   mouse is the X server's, moved by xdotool;
# - Firefox, through puppeteer from npm, pinned by a lock file.
web_tools=(
  cmake make emscripten nodejs googletest gettext
  webp python3                      # the puzzle's pictures compressed for the page
  chromium chromium-driver python3-selenium python3-numpy python3-pil
  webkit2gtk-driver xvfb xdotool firefox-esr  # on Debian 13 the first brings webkitgtk-webdriver
)
# Debian's node comes without npm, which is a package of its own; a node
# of another vendor's may bring its own npm and refuse Debian's.
command -v npm >/dev/null 2>&1 || web_tools+=(npm)
# The Windows and Linux end-to-end tests alike look at a real X screen.
x_tools=(xvfb xauth xdotool x11-utils imagemagick)
house_tools=(python3)                                  # the checks of how the sources are laid out
widget_tools=(qt6-base-private-dev)                    # the widget tests' stand-in for a desktop's open dialog
benchmark_tools=(libbenchmark-dev libx11-dev bc libjpeg-turbo-progs)
fuzz_tools=(clang libclang-rt-dev)                     # libFuzzer and the sanitizers' runtime
window_tools=(
  "${x_tools[@]}" openbox                              # the end-to-end tests in a real X window
  weston qt6-wayland                                   # the Wayland stage
  dbus at-spi2-core python3-pyatspi                    # what a screen reader hears
  locales                                              # the command line in locales of Big5 and GBK
)
package_tools=(
  git lintian autopkgtest                              # the package test
  desktop-file-utils appstream man-db                  # which autopkgtest would install anyway
)

# What building the game with cmake and running it needs: debian/control's
# Build-Depends but for the packaging's helper (debhelper) and what only
# the tests need (<!nocheck>), and the compiler and make, which a package's
# build takes for granted.
build_tools() {
  sed -n '/^Build-Depends:/,/^[^ ]/p' debian/control | sed '1d;$d' | grep -v '<!nocheck>' |
    sed 's/^ *\([^ ,(]*\).*/\1/' | grep -v '^debhelper' || true
  echo g++ make
}

# Each use: whether it needs debian/control's Build-Depends (with the
# tests', or none), and the tools above it needs.
builddeps=full
case "${1:-}" in
  --list) listing=yes; shift ;;
  *) listing=no ;;
esac
node_tests=no  # whether the web tests' npm packages are wanted too
case "${1:-}" in
  build) builddeps=none; mapfile -t extra < <(build_tools | tr ' ' '\n'); what="building and running the game" ;;
  normal) extra=("${house_tools[@]}" "${widget_tools[@]}" "${benchmark_tools[@]}" "${window_tools[@]}"); what="the normal stage" ;;
  # The sanitized end-to-end tests play the real program on an X screen,
  # and on a Wayland one for the choice of display.
  sanitize) extra=("${house_tools[@]}" "${widget_tools[@]}" "${x_tools[@]}" openbox weston qt6-wayland); what="the sanitizers' stage" ;;
  fuzz) extra=("${fuzz_tools[@]}"); what="the fuzzers" ;;
  package) extra=("${package_tools[@]}"); what="the package's stage" ;;
  windows) builddeps=none; extra=("${windows_tools[@]}" "${x_tools[@]}"); what="the Windows program" ;;
  web) builddeps=none; extra=("${web_tools[@]}"); node_tests=yes; what="the web page" ;;
  test)
    extra=("${house_tools[@]}" "${widget_tools[@]}" "${benchmark_tools[@]}" "${fuzz_tools[@]}" "${window_tools[@]}" "${package_tools[@]}"
      "${windows_tools[@]}" "${web_tools[@]}")
    node_tests=yes
    what="building and testing everything"
    ;;
  *) echo "usage: scripts/deps.sh [--list] build|test|normal|sanitize|fuzz|package|windows|web" >&2; exit 2 ;;
esac
if [ "$listing" = yes ]; then
  echo "Build-Depends: $builddeps"
  printf '%s\n' "${extra[@]}"
  exit 0
fi
# The web tests' npm packages, at the versions the committed lock file
# pins, from the npm registry (no browser of their own: Debian's is
# driven). A copy of the lock file beside them says which are there.
node_packages() {
  [ "$node_tests" = yes ] || return 0
  local folder=tests/web/engines
  cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json" 2>/dev/null && return 0
  echo "installing the web tests' npm packages in $folder"
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$folder" --no-audit --no-fund --loglevel=error ||
    fail "npm ci failed in $folder"
  cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
}
missing=()
for p in "${extra[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ] && { [ "$builddeps" = none ] ||
  { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }; }; then
  node_packages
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
if [ "$builddeps" != none ]; then
  echo "installing what debian/control says $what needs"
  # Under pipefail a failing apt fails the pipeline, and the message says so.
  $sudo apt-get build-dep -y -q --no-install-recommends ./ | show ||
    fail "apt-get build-dep failed"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing the developers' tools: ${missing[*]}"
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" | show || fail "apt-get install failed"
fi
node_packages
