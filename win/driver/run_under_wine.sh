#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program's driver under Wine, on an X server of its own,
# in a Wine prefix of its own that it makes the first time: Wine's fonts
# copied into it (Wine looks for fonts there only), windows unmanaged (no
# window manager runs), a Russian locale. Ends the prefix's Wine and the X
# server when done.
#   run_under_wine.sh WINE PREFIX DRIVER.exe PROGRAM.exe
#   run_under_wine.sh WINE PREFIX DRIVER.exe --bench PROGRAM.exe MINIMAL.exe [RUNS]
set -euo pipefail
wine=$1
export WINEPREFIX=$2
driver=$3
shift 3
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" &
xvfb=$!
for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$numberfile")
rm -f "$numberfile"
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot -i >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp -n /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true
"$wine" "$driver" "$@"
