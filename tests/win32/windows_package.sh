#!/usr/bin/env bash
# The Windows release as Windows Installer and a player's unzip read it,
# without Wine:
# - the installer's tables, read back with msiinfo, meet the rules that
#   Windows Installer's validation applies;
# - its package code is new whenever any byte of the package is;
# - the zip's file modes are fixed, whatever the builder's umask.
#   windows_package.sh PINTU.exe SOURCE_DIR VERSION
set -Eeuo pipefail
trap 'echo "$0: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR
pintu=$1
source_dir=$2
version=$3
source "$(dirname "$0")/../../scripts/scratch.sh"
scratch
source "$(dirname "$0")/../support/expect.sh"
source "$(dirname "$0")/../support/expected_texts.sh"
export LC_ALL=C.UTF-8

# A copy of what the package is made from, to change a byte of.
tree() {
  local into=$1
  mkdir -p "$into/packaging" "$into/debian" "$into/assets/icons"
  cp -r "$source_dir/packaging/windows" "$into/packaging/"
  cp "$source_dir/LICENSE" "$into/"
  cp "$source_dir/debian/changelog" "$into/debian/"
  cp "$source_dir/assets/icons/pintu.ico" "$into/assets/icons/"
}
# Packages the program from TREE into OUT, under UMASK.
package() {
  local tree=$1 out=$2 mask=$3
  mkdir -p "$out"
  (umask "$mask" && "$tree/packaging/windows/package.sh" "$pintu" "$version" "$out" >/dev/null)
}
tree "$work/tree"
package "$work/tree" "$work/one" 022
msi=$work/one/pintu-$version-x64.msi
zip=$work/one/pintu-$version-windows-x64.zip

# The rows of TABLE, tab-separated, after its three header lines; the
# strings in UTF-8, from the database's code page.
rows() { msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r'; }
# The summary information's properties, one "ID<tab>VALUE" a line, each
# string read in the Traditional Chinese code page.
summary() {
  msiinfo extract "$msi" $'\005SummaryInformation' | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
(offset,) = struct.unpack_from("<I", data, 44)
_, count = struct.unpack_from("<II", data, offset)
for i in range(count):
    pid, at = struct.unpack_from("<II", data, offset + 8 + 8 * i)
    (kind,) = struct.unpack_from("<I", data, offset + at)
    if kind == 2:
        print(pid, struct.unpack_from("<h", data, offset + at + 4)[0], sep="\t")
    elif kind == 30:
        (size,) = struct.unpack_from("<I", data, offset + at + 4)
        text = data[offset + at + 8:offset + at + 8 + size].rstrip(b"\0")
        print(pid, text.decode("cp950", errors="replace"), sep="\t")'
}
property() { summary | awk -F'\t' -v id="$1" '$1 == id { print $2 }'; }

# The summary's strings are read in its own code page, which must be the
# database's; its subject names the product, in the product's language.
database_codepage=$(msiinfo export "$msi" _ForceCodepage | tr -d '\r' | awk -F'\t' 'NR == 3 { print $1 }')
expect "the database's code page is 950" [ "$database_codepage" = 950 ]
expect "the summary's code page is the database's (it is $(property 1))" [ "$(property 1)" = "$database_codepage" ]
expect "the summary's subject is the product's name (it is $(property 3))" [ "$(property 3)" = "$(expected_text product)" ]
product_language=$(rows Property | awk -F'\t' '$1 == "ProductLanguage" { print $2 }')
expect "the product's language is Traditional Chinese, as its names are (it is $product_language)" \
  [ "$product_language" = 1028 ]
expect "the summary's languages are the product's (it says $(property 7))" [ "$(property 7)" = "x64;$product_language" ]

# The validation rules that the tables alone show: ICE03 against the
# _Validation table, key paths, ICE38, ICE43, ICE57, ICE64 and ICE69
# (installer_rules.py says how each is read).
expect "the installer keeps the validation rules its tables show" "$(dirname "$0")/installer_rules.py" "$msi"

# A rebuilt package of this version replaces the one installed, and a
# newer one is never replaced by it: the major upgrade removes every
# version up to this one, included, and refuses a newer one.
upgrade_rows() { rows Upgrade | awk -F'\t' -v OFS='\t' '{ print $2, $3, $5, $7 }' | sort; }
expect "the upgrade removes up to this version included, and detects a newer one" \
  [ "$(upgrade_rows)" = "$(printf '\t%s\t513\tWIX_UPGRADE_DETECTED\n%s\t\t2\tWIX_DOWNGRADE_DETECTED' "$version" "$version")" ]
expect "a newer version installed refuses this one" \
  eval 'rows LaunchCondition | grep -q "^NOT WIX_DOWNGRADE_DETECTED	"'

# Windows before 10 version 1607 lacks what the program needs: the
# installer says so rather than install it.
expect "the installer has a launch condition for Windows 10 version 1607" \
  eval 'rows LaunchCondition | grep -q 14393'

# The package code is new whenever any byte of the package is: Windows
# Installer refuses another package under a code it has seen (1638). So
# is the product code, for the same reason: a package of other bytes under
# the product code installed would be refused rather than replace it.
package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
product_code() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }'; }
first=$(package_code "$msi")
first_product=$(product_code "$msi")
for changed in packaging/windows/pintu.wxs packaging/windows/README.txt LICENSE; do
  rm -rf "$work/other" "$work/two"
  tree "$work/other"
  printf '\n' >>"$work/other/$changed"
  package "$work/other" "$work/two" 022
  expect "a change to $changed gives a new package code" \
    [ "$(package_code "$work/two/pintu-$version-x64.msi")" != "$first" ]
  expect "a change to $changed gives a new product code" \
    [ "$(product_code "$work/two/pintu-$version-x64.msi")" != "$first_product" ]
done

# The same inputs under another umask give the same bytes, and the zip's
# files have fixed modes.
rm -rf "$work/two"
package "$work/tree" "$work/two" 077
expect "under another umask the installer is the same" cmp -s "$msi" "$work/two/pintu-$version-x64.msi"
expect "under another umask the zip is the same" cmp -s "$zip" "$work/two/pintu-$version-windows-x64.zip"
modes=$(zipinfo "$work/two/pintu-$version-windows-x64.zip" | awk '/^-/ { print $1, $NF }' | tr '\n' ' ')
expect "the zip's files have fixed modes ($modes)" \
  [ "$modes" = "-rwxr-xr-x pintu.exe -rw-r--r-- LICENSE.txt -rw-r--r-- README.txt -rw-r--r-- README.zh_TW.txt -rw-r--r-- README.zh_CN.txt " ]

# The zip's README in each language: its first line in that language,
# naming the version; UTF-8 that says so with a byte order mark, which
# Notepad before Windows 10 version 1903 needs; Windows' line endings.
mkdir "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
bom=$'\xef\xbb\xbf'
english_title="$(expected_text product) VERSION, a sliding picture puzzle for Windows 10 and 11"
traditional_title=$(expected_text zh_TW.zip_readme_title)
simplified_title=$(expected_text zh_CN.zip_readme_title)
while IFS='|' read -r file title; do
  text=$work/unpacked/$file
  first=$( { head -n1 "$text" 2>/dev/null || true; } | tr -d '\r')
  expect "$file opens with its title, in its language (it says: ${first#"$bom"})" \
    [ "$first" = "$bom${title/VERSION/$version}" ]
  expect "$file ends its lines as Windows does" eval '[ -s "$text" ] && ! grep -qv $'"'"'\r$'"'"' "$text"'
done <<ROWS
README.txt|$english_title
README.zh_TW.txt|$traditional_title
README.zh_CN.txt|$simplified_title
ROWS

[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks failed"; exit 1; }
echo "PASS: the Windows package as Windows Installer reads it"
