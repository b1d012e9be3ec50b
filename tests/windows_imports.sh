#!/usr/bin/env bash
# The Windows program needs nothing but Windows' own DLLs: the C++ runtime
# is linked in.
#   windows_imports.sh PINTU.exe
set -euo pipefail
own="ADVAPI32.dll COMCTL32.dll COMDLG32.dll GDI32.dll KERNEL32.dll msvcrt.dll ole32.dll OLEAUT32.dll SHELL32.dll"
own="$own SHLWAPI.dll USER32.dll UxTheme.dll windowscodecs.dll api-ms-win-crt-*.dll"
imports=$(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }')
status=0
for dll in $imports; do
  known=no
  for pattern in $own; do
    # shellcheck disable=SC2254
    case ${dll,,} in ${pattern,,}) known=yes ;; esac
  done
  if [ $known = yes ]; then echo "ok - $dll is Windows' own"; else echo "not ok - $dll is not Windows' own"; status=1; fi
done
exit $status
