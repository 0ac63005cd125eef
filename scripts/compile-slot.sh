#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's compiler and linker launcher (CMake's): runs the
# compile or link it is given once one of the slots of the pool that
# VELIRAD_COMPILE_SLOTS names is free, holding it until it ends, so that
# builds side by side, each with a ninja of its own, never run more
# compiles at once than the pool has slots. Without a pool, it runs the
# command at once.
#   scripts/compile-slot.sh COMMAND [ARG...]     (as CMake launches it)
#   scripts/compile-slot.sh --make FOLDER COUNT   (a pool of COUNT slots)
set -uo pipefail
if [ "${1:-}" = --make ]; then
  folder=$2 count=$3
  mkdir -p "$folder"
  rm -f "$folder"/slot-*
  for ((i = 0; i < count; i++)); do : >"$folder/slot-$i"; done
  exit 0
fi
pool=${VELIRAD_COMPILE_SLOTS:-}
[ -n "$pool" ] && [ -d "$pool" ] || exec "$@"
slots=("$pool"/slot-*)
[ -e "${slots[0]}" ] || exec "$@"
# A free slot, tried from a place of its own; when none is, a wait on one.
first=$((RANDOM % ${#slots[@]}))
for ((i = 0; i < ${#slots[@]}; i++)); do
  exec 9>>"${slots[(first + i) % ${#slots[@]}]}"
  # The command keeps the slot's lock open, and it is freed as it ends.
  if flock -n 9; then exec "$@"; fi
  exec 9>&-
done
exec 9>>"${slots[first]}"
flock 9
exec "$@"
