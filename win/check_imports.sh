#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a Windows program imports nothing by name that Windows 7 lacks,
# so that the loader of Windows 7, 8 and 8.1 starts it: no import from
# shcore.dll (Windows 8.1) or the api-ms-win-* sets, and none of the
# functions below, which Microsoft's documentation gives as Windows 8.1 or
# Windows 10 (1607 and later). The program looks these up at run time.
#   check_imports.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
program=$2
imports=$("$objdump" -p "$program")
found=$(printf '%s\n' "$imports" | grep -i -E \
  'DLL Name: (shcore|api-ms-win-)|[[:space:]](GetDpiForMonitor|GetDpiForWindow|GetDpiForSystem|GetSystemMetricsForDpi|AdjustWindowRectExForDpi|SystemParametersInfoForDpi|SetThreadDpiAwarenessContext|GetThreadDpiAwarenessContext|SetProcessDpiAwarenessContext|SetProcessDpiAwareness|EnableNonClientDpiScaling|GetAwarenessFromDpiAwarenessContext|AreDpiAwarenessContextsEqual)$' || true)
if [ -n "$found" ]; then
  echo "$program imports what Windows 7 does not have:"
  printf '%s\n' "$found"
  exit 1
fi
printf '%s imports only what Windows 7 has: %s\n' "$program" \
  "$(printf '%s\n' "$imports" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '\n' ' ')"
