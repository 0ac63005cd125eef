#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer and the portable archives under Wine. In a
# fresh 64-bit prefix: a silent install for the current user and one for
# all users, each with its shortcut and its entry in the list of programs,
# the 64-bit program installed and started through the driver, an upgrade
# over itself, a silent uninstall, and the prefix's files and registry keys
# listed before and after; then the portable program unpacked and started.
# In a fresh 32-bit prefix: the same for the current user, with the 32-bit
# program installed, and the 32-bit portable program.
#   packaging/windows/check_installer.sh BUILD_DIR BUILD_32_DIR (the windows-core and windows-core-32 builds)
set -euo pipefail
build=$(realpath "$1")
build32=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# The package's version is the project's.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
setup=$build/win/Velirad-$version-setup.exe
source "$here/../../win/driver/wine_session.sh"

size() { stat -c %s "$1"; }
echo "programs: 64-bit $(size "$build/win/Velirad.exe") bytes, 32-bit $(size "$build32/win/Velirad.exe") bytes;" \
  "installer with both $(size "$setup") bytes; portable archives $(size "$build/win/Velirad-$version-portable-64-bit.zip")" \
  "and $(size "$build32/win/Velirad-$version-portable-32-bit.zip") bytes"
for program in "$build/win/Velirad.exe" "$build32/win/Velirad.exe"; do
  [ "$(size "$program")" -le 1048576 ] || { echo "$program is over 1 MB"; exit 1; }
done
[ "$(size "$setup")" -le 1572864 ] || { echo "the installer is over 1.5 MB"; exit 1; }

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Velirad'
# What the prefix holds: its files, and its registry keys (the names only).
snapshot() {
  (cd "$WINEPREFIX" && find drive_c -path drive_c/windows -prune -o -print | sort) > "$1.files"
  cat "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | sed -n 's/^\[\(.*\)\] [0-9]*$/\1/p' | sort > "$1.keys"
}
# What changed: lines only in before or after, marked - and +.
changes() {
  for kind in files keys; do
    { diff "$1.$kind" "$2.$kind" || true; } | sed -n 's/^< /- /p; s/^> /+ /p' | sed "s/^/  $kind /"
  done
}
# A value of the app-list entry under HKCU or HKLM, read from an export of
# the key (the console would not show its Cyrillic).
value() {
  local file=$WINEPREFIX/../entry.reg
  rm -f "$file"
  "$wine" reg export "$1\\$key" 'Z:'"$(echo "$file" | tr / '\\')" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$2\"=//p" | sed 's/^"\(.*\)"$/\1/; s/\\"/"/g; s/\\\\/\\/g'
}
# Milliseconds a command takes under Wine, until the prefix's Wine is idle
# (an uninstaller returns at once and deletes in the background).
timed() { local start; start=$(date +%s%N); "$@"; "$wineserver" -w; echo $((($(date +%s%N) - start) / 1000000)); }

check_mode() {
  local mode=$1 root=$2 switch=$3
  echo "=== install for $mode ($switch)"
  snapshot "$WINEPREFIX/../before"
  echo "install: $(timed "$wine" "$setup" /S "$switch") ms"
  local location
  location=$(value "$root" InstallLocation)
  echo "InstallLocation: $location"
  [ "$(value "$root" DisplayName)" = "Велирад" ] || { echo "no app-list entry named Велирад"; exit 1; }
  [ "$(value "$root" DisplayVersion)" = "$version" ] || { echo "the entry's version is not $version"; exit 1; }
  for name in Publisher DisplayIcon UninstallString QuietUninstallString EstimatedSize; do
    [ -n "$(value "$root" $name)" ] || { echo "the entry has no $name"; exit 1; }
    echo "  $name: $(value "$root" $name)"
  done
  local unixdir shortcut
  unixdir=$("$wine" winepath -u "$location" 2>/dev/null | tr -d '\r')
  [ -f "$unixdir/Velirad.exe" ] || { echo "no Velirad.exe in $unixdir"; exit 1; }
  echo "installed: $(file -b "$unixdir/Velirad.exe")"
  file -b "$unixdir/Velirad.exe" | grep -q "^$kind " || { echo "the installed program is not $kind"; exit 1; }
  shortcut=$(cd "$WINEPREFIX" && find drive_c -name 'Велирад.lnk' | head -1)
  [ -n "$shortcut" ] || { echo "no Start-menu shortcut «Велирад»"; exit 1; }
  echo "shortcut: $shortcut"
  echo "the installed program: $("$wine" "$driver" --start-only "$location\\Velirad.exe")"
  echo "upgrade over itself: $(timed "$wine" "$setup" /S "$switch") ms"
  [ "$("$wine" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" 2>/dev/null | grep -c 'Uninstall\\Velirad')" = 1 ] \
    || { echo "not one app-list entry after the upgrade"; exit 1; }
  echo "uninstall: $(timed "$wine" "$location\\Uninstall.exe" /S "$switch") ms"
  snapshot "$WINEPREFIX/../after"
  echo "what changed from before the install to after the uninstall:"
  changes "$WINEPREFIX/../before" "$WINEPREFIX/../after" | tee "$WINEPREFIX/../changes"
  if grep -i -E 'velirad|велирад' "$WINEPREFIX/../changes"; then echo "the uninstall left these"; exit 1; fi
}

check_portable() {
  local archive=$1
  echo "=== the portable program ($(basename "$archive"))"
  local unpacked=$WINEPREFIX/drive_c/portable
  mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$archive")
  ls "$unpacked"
  snapshot "$WINEPREFIX/../before"
  echo "the portable program: $("$wine" "$driver" --start-only 'C:\portable\Velirad.exe')"
  snapshot "$WINEPREFIX/../after"
  echo "what it wrote:"
  changes "$WINEPREFIX/../before" "$WINEPREFIX/../after"
}

echo "=== 64-bit Windows"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
driver=$build/win/driver/velirad_driver.exe
kind=PE32+
rm -rf "$build/win/installer-check-prefix"
start_wine_session "$wine" "$build/win/installer-check-prefix"
check_mode "the current user" HKCU /CurrentUser
check_mode "all users" HKLM /AllUsers
check_portable "$build/win/Velirad-$version-portable-64-bit.zip"
end_wine_session

echo "=== 32-bit Windows"
wine=/usr/lib/wine/wine
driver=$build32/win/driver/velirad_driver.exe
kind=PE32
export WINEARCH=win32
rm -rf "$build32/win/installer-check-prefix"
start_wine_session "$wine" "$build32/win/installer-check-prefix"
check_mode "the current user" HKCU /CurrentUser
check_portable "$build32/win/Velirad-$version-portable-32-bit.zip"
echo "=== the installer and the portable programs: ok"
