#!/usr/bin/env bash
# Makes the Windows release from a built pintu.exe: the installer
# pintu-VERSION-x64.msi (made with wixl) and the portable
# pintu-VERSION-windows-x64.zip (pintu.exe, LICENSE.txt, and README.txt
# with its Traditional and Simplified Chinese translations), in OUT_DIR. The same inputs give the same bytes: every date in them is
# SOURCE_DATE_EPOCH, else the date of this release in debian/changelog,
# and the installer's codes come from the version and the program's bytes.
#   package.sh PINTU.exe VERSION OUT_DIR
set -euo pipefail
exe=$1
version=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
for tool in wixl msibuild msiinfo faketime zip; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (scripts/deps.sh windows installs it)" >&2; exit 1; }
done
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  released=$(sed -n 's/^ -- .*>  //p' "$source_dir/debian/changelog" | head -n1)
  SOURCE_DATE_EPOCH=$(date -u -d "$released" +%s) || { echo "package.sh: no release date in debian/changelog" >&2; exit 1; }
fi
export TZ=UTC LC_ALL=C.UTF-8
stamp=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')

# A name-based UUID (version 5 layout) of the text given.
uuid_of() {
  local h
  h=$(printf '%s' "$1" | sha256sum)
  printf '%s-%s-5%s-%x%s-%s' "${h:0:8}" "${h:8:4}" "${h:13:3}" $((8 | (0x${h:16:1} & 3))) "${h:17:3}" "${h:20:12}" |
    tr a-f A-F
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/pintu.exe"
cp "$source_dir/assets/icons/pintu.ico" "$stage/pintu.ico"
cp "$here/pintu.wxs" "$stage/pintu.wxs"
sed 's/$/\r/' "$source_dir/LICENSE" >"$stage/LICENSE.txt"
# The READMEs marked as UTF-8, which Notepad before Windows 10 version
# 1903 needs to read them.
readmes=(README.txt README.zh_TW.txt README.zh_CN.txt)
for readme in "${readmes[@]}"; do
  { printf '\xef\xbb\xbf' && sed "s/VERSION/$version/; s/\$/\r/" "$here/$readme"; } >"$stage/$readme"
done
# The same modes, whatever the builder's umask: the zip records them.
chmod 0644 "$stage"/*
chmod 0755 "$stage/pintu.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*

# The installer. wixl reads the clock for the package's dates, so it runs
# at the source's date. Windows Installer reads no UTF-8, so the names in
# Chinese go in afterwards, with the database in the Traditional Chinese
# code page (950); the summary, whose subject is the product's name, is in
# the same code page, its strings written in it.
# The package code is new whenever any byte of the package may be: it
# comes from everything staged, the date, and this script. The product
# code comes from the same, so that a package rebuilt with other bytes
# is another product, which replaces the one installed (Windows Installer
# refuses a second package under one product code).
inputs="$version $stamp $(cd "$stage" && sha256sum -- * | sha256sum) $(sha256sum <"$0")"
package_code=$(uuid_of "pintu package $inputs")
product_code=$(uuid_of "pintu product $inputs")
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$stage/pintu.wxs")
msi=pintu-$version-x64.msi
(
  cd "$stage"
  faketime -f "$stamp" wixl -a x64 -o "$msi" -D Version="$version" -D ProductCode="$product_code" \
    -D PackageCode="$package_code" -D Icon=pintu.ico -D Program=pintu.exe -D License=LICENSE.txt pintu.wxs \
    2> >(grep -v 'unimplemented' >&2)
  printf '\r\n\r\n950\t_ForceCodepage\r\n' >_ForceCodepage.idt
  # wixl writes HKMU as a root Windows Installer does not know (4): the
  # Start menu entry's value goes back as -1, which follows ALLUSERS.
  msiinfo export "$msi" Registry | awk -F'\t' -v OFS='\t' 'NR > 3 && $2 == 4 { $2 = -1 } { print }' >Registry.idt
  # The upgrade removes the same version too, so that a rebuilt package
  # replaces the one installed; its row's attributes are part of its key,
  # so it is written again (512 + 1: the maximum included, the features
  # carried over).
  faketime -f "$stamp" msibuild "$msi" -i _ForceCodepage.idt -i Registry.idt \
    -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'" \
    -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty) VALUES ('{$upgrade_code}', '$version', 513, 'WIX_UPGRADE_DETECTED')" \
    -q "UPDATE Property SET Value = '拼圖 (Pintu)' WHERE Property = 'ProductName'" \
    -q "UPDATE Shortcut SET Name = '拼圖' WHERE Shortcut = 'StartMenu'" \
    -s "$(printf '拼圖 (Pintu)' | iconv -f UTF-8 -t CP950)" "The Pintu developers" "x64;1028" "{$package_code}"
  # Windows Installer's validation checks every column against the
  # _Validation table, which wixl does not write: validation.idt describes
  # the tables kept, and the empty tables wixl writes go, which would need
  # describing for nothing.
  empty=()
  for table in $(msiinfo tables "$msi"); do
    case $table in _*) continue ;; esac
    [ "$(msiinfo export "$msi" "$table" | wc -l)" -gt 3 ] || empty+=(-q "DROP TABLE $table")
  done
  sed 's/$/\r/' "$here/validation.idt" >_Validation.idt
  faketime -f "$stamp" msibuild "$msi" "${empty[@]}" -i _Validation.idt
)
cp "$stage/$msi" "$out/$msi"

# The zip: its files in a fixed order, dated alike, with no owners or
# access times.
zip=pintu-$version-windows-x64.zip
rm -f "$out/$zip"
(cd "$stage" && zip -q -X -9 "$out/$zip" pintu.exe LICENSE.txt "${readmes[@]}")
echo "made $out/$msi and $out/$zip"
