#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program's driver under Wine, on an X server and in a Wine
# prefix of its own (wine_session.sh).
#   run_under_wine.sh WINE PREFIX DRIVER.exe PROGRAM.exe
#   run_under_wine.sh WINE PREFIX DRIVER.exe --bench PROGRAM.exe MINIMAL.exe [RUNS]
#   run_under_wine.sh WINE PREFIX DRIVER.exe --start-only PROGRAM.exe
#   run_under_wine.sh WINE PREFIX DRIVER.exe --dpi DPI PROGRAM.exe  (the prefix set to DPI)
#   run_under_wine.sh WINE PREFIX DRIVER.exe --windows win7 ARGUMENTS...  (Wine reporting that version)
#   run_under_wine.sh WINE PREFIX --without-display PROGRAM.exe  (no X server: prints its status)
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
start_wine_session "$1" "$2"
if [ "$3" = --without-display ]; then
  # The session's server has ended: the program starts one of its own, with no display.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u TMPDIR timeout 60 "$wine" "$4" || status=$?
  echo "exit status $status"
  exit 0
fi
driver=$3
shift 3
if [ "${1:-}" = --dpi ]; then
  in_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
fi
if [ "${1:-}" = --windows ]; then
  in_wine winecfg -v "$2" >/dev/null 2>&1
  reported=$(in_wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v CurrentVersion 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $NF }')
  echo "Wine reports Windows $reported ($2)"
  case "$2:$reported" in
    win7:6.1 | win8:6.2 | win81:6.3 | win10:10.0) ;;
    *) echo "Wine was not set to $2"; exit 1 ;;
  esac
  shift 2
fi
# The driver's own limit, under the test's: past it, its session is ended
# and what ran is said.
export VELIRAD_WINE_LIMIT=${VELIRAD_WINE_LIMIT:-280}
in_wine "$driver" "$@"
