#!/usr/bin/env bash
# Installs the Debian packages that are missing, saying what while apt works.
#   scripts/deps.sh build   what building and running the game needs
#   scripts/deps.sh test    that, and what the tests, fuzzers and benchmarks need
set -euo pipefail
build=(
  g++ cmake make
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
)
test=(
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox imagemagick libx11-dev bc libjpeg-turbo-progs
  dpkg-dev file
  clang libclang-rt-14-dev
)
case "${1:-}" in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  *) echo "usage: scripts/deps.sh build|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "installing ${#missing[@]} Debian packages for the $1 (with what they need): ${missing[*]}"
# Package lists older than a day, or none at all, are fetched anew.
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n1)" ]; then
  echo "fetching the package lists"
  $sudo apt-get update -q | grep -v '^\(Hit\|Get\|Ign\)' || true
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" |
  grep --line-buffered -E '^(Unpacking|Setting up) ' | sed -u 's/^/  /'
test "${PIPESTATUS[0]}" -eq 0
