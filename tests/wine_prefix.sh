# Sourced by the tests under Wine:
#   make_wine_prefix DIR DPI
# makes a Wine prefix of the test's own in DIR, at DPI dots per inch, and
# exports WINEPREFIX for it, with Wine's own logging off. Wine spells file
# names in the locale's characters: a UTF-8 one, so that any name can be
# made, whatever locale the tests were started in.
make_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  wineboot -i >/dev/null 2>&1
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
  done
  wineserver -w
}
