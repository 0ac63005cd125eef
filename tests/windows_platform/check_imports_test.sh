#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The import check over import tables written here: one of functions
# Windows 7 exports passes; one whose name merely begins or ends with an
# exported name, or names an exported function in another library, fails.
#   check_imports_test.sh CHECK_IMPORTS.sh
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stand-in for objdump -p: prints the table of the file it is given.
cat >"$work/objdump" <<'SCRIPT'
#!/bin/sh
cat "$2"
SCRIPT
chmod +x "$work/objdump"

table()
{
  printf 'The Import Tables (interpreted .idata section contents)\n'
  printf '\tDLL Name: %s\n\tvma:  Hint/Ord Member-Name Bound-To\n\t71ed8\t   20  %s\n\n' "$@"
}

failed=0
expect()
{
  outcome=$1 name=$2
  shift 2
  table "$@" >"$work/$name.exe"
  if sh "$check" "$work/objdump" "$work/$name.exe" >"$work/out" 2>&1; then got=passes; else got=fails; fi
  if [ "$got" = "$outcome" ]; then
    echo "ok: $name $outcome"
  else
    echo "FAILED: $name $got, expected to be $outcome:"
    cat "$work/out"
    failed=1
  fi
}

expect passes exported_functions KERNEL32.dll CloseHandle USER32.dll GetWindowLongPtrW
expect fails name_longer_than_an_exported_one USER32.dll GetWindowLongPtrWEx
expect fails name_ending_in_an_exported_one USER32.dll XGetWindowLongPtrW
expect fails exported_name_in_another_library KERNEL32.dll GetWindowLongPtrW
exit "$failed"
