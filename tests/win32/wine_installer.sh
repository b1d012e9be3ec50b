#!/usr/bin/env bash
# The Windows release under Wine, in a fresh prefix of its own:
# - the installer refuses Windows older than 10 version 1607;
# - it installs silently, with its Start menu entry for every account (kept
#   under HKLM) and its entry among the installed apps;
# - the installed program shows the game's window;
# - a newer version replaces an older one, and a rebuilt package of one
#   version replaces the other, keeping one entry;
# - an older version is refused over a newer one;
# - uninstalling leaves nothing of ours (files, Start menu, HKLM, HKCU);
# - the zip holds what it should, and its program starts.
#   wine_installer.sh PINTU.exe PINTU.msi PINTU.zip PACKAGE.sh VERSION
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
pintu=$1
msi=$2
zip=$3
package=$4
version=$5
here=$(dirname "$0")
source "$here/../../scripts/scratch.sh"
scratch xvfb_pid
unset DISPLAY WAYLAND_DISPLAY
source "$here/../../scripts/xvfb.sh"
source "$here/../support/window.sh"
source "$here/wine.sh"
start_xvfb "$work"
make_wine_prefix "$work/wine" 96
drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files/Pintu

source "$here/../support/expect.sh"
source "$here/../support/expected_texts.sh"

msiexec() { wine msiexec "$1" "$(winepath -w "$2")" /qn; }

# The versions of the entries named ours among the installed apps, one a
# line.
our_entries() {
  local export=$work/uninstall.reg
  rm -f "$export"
  wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$(winepath -w "$export")" /y \
    >/dev/null 2>&1 || true
  [ -f "$export" ] || return 0
  iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r' | awk -F'"' -v product="$(expected_text product)" '
    /^\[/ { if (ours) print version; ours = 0; version = "" }
    $2 == "DisplayName" && $4 == product { ours = 1 }
    $2 == "DisplayVersion" { version = $4 }
    $2 == "Publisher" && $4 != "The Pintu developers" { ours = 0 }
    END { if (ours) print version }'
}

shortcuts() { find "$drive" -name "$(expected_text caption).lnk"; }

# Whether ROOT (HKLM or HKCU) has our key, Software\Pintu.
our_key() { wine reg query "$1\\Software\\Pintu" >/dev/null 2>&1; }

# Starts PROGRAM (a Windows path) and says whether it shows the game's
# window, titled with its caption; then stops it.
shows_the_game() {
  wine "$1" >"$work/program.log" 2>&1 &
  local program=$! window title=""
  window=$(wine_window)
  [ -z "$window" ] || title=$(window_title "$window")
  wineserver -k 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  [ "$title" = "$(expected_text caption)" ]
}

# An older version: the same program with a byte after its end, which
# Windows ignores, so that which one is installed shows.
mkdir "$work/old"
cp "$pintu" "$work/old/pintu.exe"
printf 'x' >>"$work/old/pintu.exe"
"$package" "$work/old/pintu.exe" 1.0.0 "$work/old" >/dev/null
# This version rebuilt: the program with another byte after its end.
mkdir "$work/rebuilt"
cp "$pintu" "$work/rebuilt/pintu.exe"
printf 'y' >>"$work/rebuilt/pintu.exe"
"$package" "$work/rebuilt/pintu.exe" "$version" "$work/rebuilt" >/dev/null

# Windows before 10 version 1607 lacks what the program needs: there the
# installer refuses, and installs nothing. Wine 8 says it is Windows 7
# unless told otherwise.
windows_build() {
  wine reg query 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' /v CurrentBuildNumber | tr -d '\r' |
    awk '$1 == "CurrentBuildNumber" { print $3 }'
}
wine winecfg -v win7 >/dev/null 2>&1
expect "Wine says it is Windows 7 (build $(windows_build))" [ "$(windows_build)" -lt 14393 ]
refused=0
msiexec /i "$msi" || refused=$?
expect "on Windows 7 the installer refuses" [ "$refused" != 0 ]
expect "on Windows 7 nothing is installed" [ -z "$(our_entries)" ]
wine winecfg -v win10 >/dev/null 2>&1
expect "Wine says it is Windows 10 from 1607 on (build $(windows_build))" [ "$(windows_build)" -ge 14393 ]

msiexec /i "$work/old/pintu-1.0.0-x64.msi"
expect "the older version installs" [ "$(our_entries)" = "1.0.0" ]

msiexec /i "$msi"
expect "installing the newer version leaves one entry, the newer" [ "$(our_entries)" = "$version" ]
expect "the program installed is the newer one" cmp -s "$installed/pintu.exe" "$pintu"
expect "the licence is installed beside it" [ -f "$installed/LICENSE.txt" ]
expect "one Start menu entry named $(expected_text caption)" [ "$(shortcuts | wc -l)" = 1 ]
# Wine puts the entry in the user's own Start menu, even for every account,
# so where it goes is not checked here; what keeps it is.
expect "the Start menu entry is kept by a value of the machine's, under HKLM" our_key HKLM
expect "and by none of the installing user's, under HKCU" eval '! our_key HKCU'
expect "the installed program shows the game's window" shows_the_game 'C:\Program Files\Pintu\pintu.exe'

# A package of this version rebuilt with other bytes replaces the one
# installed, as a newer version would.
msiexec /i "$work/rebuilt/pintu-$version-x64.msi"
expect "a rebuilt package of this version installs over it, one entry kept" [ "$(our_entries)" = "$version" ]
expect "the program installed is the rebuilt one" cmp -s "$installed/pintu.exe" "$work/rebuilt/pintu.exe"

# An older version never replaces a newer one: the installer refuses, and
# what is installed stays.
downgrade=0
msiexec /i "$work/old/pintu-1.0.0-x64.msi" || downgrade=$?
expect "installing an older version over a newer one is refused" [ "$downgrade" != 0 ]
expect "after the refusal the newer version stays, one entry" [ "$(our_entries)" = "$version" ]
expect "after the refusal the newer program stays" cmp -s "$installed/pintu.exe" "$work/rebuilt/pintu.exe"
expect "after the refusal one Start menu entry remains" [ "$(shortcuts | wc -l)" = 1 ]

msiexec /x "$work/rebuilt/pintu-$version-x64.msi"
expect "uninstalling removes the entry" [ -z "$(our_entries)" ]
expect "uninstalling removes the shortcut" [ -z "$(shortcuts)" ]
expect "uninstalling leaves no folder or file of ours" [ -z "$(find "$drive" -iname '*pintu*' -print -quit)" ]
expect "uninstalling leaves no key of ours under HKLM" eval '! our_key HKLM'
expect "uninstalling leaves no key of ours under HKCU" eval '! our_key HKCU'

# The zip: the program, its licence and its README in each language
# (windows_package.sh reads them), the texts in Windows line endings, a
# program that starts from wherever it is unpacked.
expect "the zip holds pintu.exe, LICENSE.txt and the READMEs" \
  [ "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "pintu.exe LICENSE.txt README.txt README.zh_TW.txt README.zh_CN.txt " ]
mkdir "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
crlf() { ! grep -qv $'\r$' "$1"; }
expect "README.txt and LICENSE.txt end their lines as Windows does" \
  eval 'crlf "$work/unpacked/README.txt" && crlf "$work/unpacked/LICENSE.txt"'
expect "README.txt names the version" grep -q "$version" "$work/unpacked/README.txt"
expect "the zip's program is the one built" cmp -s "$work/unpacked/pintu.exe" "$pintu"
expect "the unpacked program shows the game's window" shows_the_game "$(winepath -w "$work/unpacked/pintu.exe")"

[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks failed"; exit 1; }
echo "PASS: the installer and the zip under Wine"
