#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a Windows program imports by name only what Windows 7 SP1's
# system libraries export (windows7_imports.txt), so that the loader of
# Windows 7, 8 and 8.1 starts it, and only from libraries the loader never
# looks for in the program's own folder (windows7_known_libraries.txt);
# prints the import table's libraries.
#   check_imports.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
program=$2
allowed=$(dirname "$0")/windows7_imports.txt
# "library function" for each import, the library's name in lower case.
# A row is the address, then the hint in decimal (binutils up to 2.40) or
# the ordinal, "<none>" for an import by name, and the hint in hex (2.44).
imports=$("$objdump" -p "$program" | awk '
  /DLL Name:/ { library = tolower($3) }
  /^[[:space:]]+[0-9a-f]+[[:space:]]+([0-9]+|<none>[[:space:]]+[0-9a-f]+)[[:space:]]+[A-Za-z_?@]/ && library != "" { print library, $NF }' | sort -u)
if [ -z "$imports" ]; then
  echo "no imports read from $program"
  exit 1
fi
known=$(dirname "$0")/windows7_known_libraries.txt
libraries=$(printf '%s\n' "$imports" | cut -d' ' -f1 | sort -u)
# shellcheck disable=SC2046 # one -e for each known library's name
searched=$(printf '%s\n' "$libraries" | grep -v -x -F -e comctl32.dll $(grep -v '^#' "$known" | sed 's/^/-e /') || true)
if [ -n "$searched" ]; then
  echo "$program imports libraries that Windows may take from the program's folder (not known libraries):"
  printf '%s\n' "$searched"
  exit 1
fi
missing=$(printf '%s\n' "$imports" | grep -v -x -F -f "$allowed" || true)
if [ -n "$missing" ]; then
  echo "$program imports what windows7_imports.txt does not list as exported by Windows 7 SP1:"
  printf '%s\n' "$missing"
  exit 1
fi
printf '%s imports %d functions, all exported by Windows 7 SP1: %s\n' "$program" "$(printf '%s\n' "$imports" | wc -l)" \
  "$(printf '%s\n' "$imports" | cut -d' ' -f1 | uniq | tr '\n' ' ')"
