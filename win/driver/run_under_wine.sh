#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program's driver under Wine, on an X server and in a Wine
# prefix of its own (wine_session.sh).
#   run_under_wine.sh WINE PREFIX DRIVER.exe PROGRAM.exe
#   run_under_wine.sh WINE PREFIX DRIVER.exe --bench PROGRAM.exe MINIMAL.exe [RUNS]
#   run_under_wine.sh WINE PREFIX DRIVER.exe --start-only PROGRAM.exe
#   run_under_wine.sh WINE PREFIX DRIVER.exe --dpi DPI PROGRAM.exe  (the prefix set to DPI)
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
start_wine_session "$1" "$2"
driver=$3
shift 3
if [ "${1:-}" = --dpi ]; then
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
  "$wineserver" -w
fi
"$wine" "$driver" "$@"
