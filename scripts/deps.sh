#!/usr/bin/env bash
# Installs what is missing of the Debian packages that debian/control's
# Build-Depends lists, saying what while apt works:
#   scripts/deps.sh build   what building and running the game needs (the nocheck profile)
#   scripts/deps.sh test    everything, the tests, fuzzers and package checks included
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "scripts/deps.sh: $*" >&2; exit 1; }
case "${1:-}" in
  build) profile=(-P nocheck); run=(qt6-qpa-plugins); what="building and running the game" ;;  # the game also needs Qt's window-system plugins to run
  test) profile=(); run=(); what="building and testing everything" ;;
  *) echo "usage: scripts/deps.sh build|test" >&2; exit 2 ;;
esac
missing_run=()
for p in "${run[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing_run+=("$p")
done
if command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profile[@]}" 2>/dev/null &&
  [ ${#missing_run[@]} -eq 0 ]; then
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
echo "installing what debian/control says $what needs"
$sudo apt-get build-dep -y -q --no-install-recommends "${profile[@]}" ./ | show
test "${PIPESTATUS[0]}" -eq 0 || fail "apt-get build-dep failed"
if [ ${#missing_run[@]} -gt 0 ]; then
  echo "installing what running the game needs: ${missing_run[*]}"
  $sudo apt-get install -y -q --no-install-recommends "${missing_run[@]}" | show
  test "${PIPESTATUS[0]}" -eq 0 || fail "apt-get install failed"
fi
