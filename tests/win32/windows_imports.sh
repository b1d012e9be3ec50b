#!/usr/bin/env bash
# The Windows program needs nothing but Windows' own DLLs: the C++ runtime
# is linked in. Nor does it import what Windows 10 version 1607 brought for
# screens of different scales: an older Windows would refuse to start it
# with the loader's words, not ours.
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
newer="AdjustWindowRectExForDpi GetDpiForSystem GetDpiForWindow GetSystemMetricsForDpi SystemParametersInfoForDpi"
newer="$newer SetProcessDpiAwarenessContext SetThreadDpiAwarenessContext EnableNonClientDpiScaling"
functions=$(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { dll = 1 } dll && NF == 3 && $2 ~ /^[0-9]+$/ { print $3 }')
for name in $newer; do
  if grep -qx "$name" <<<"$functions"; then
    echo "not ok - $name is imported, which Windows before 10 version 1607 lacks"
    status=1
  else
    echo "ok - $name is not imported"
  fi
done
exit $status
