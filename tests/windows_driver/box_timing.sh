#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The gearbox chooser's box holding a text of each length (the driver's
# --box-timing), with the program's processor time while it idles with the
# focus in the box, read from Linux: Wine keeps no processor times of
# another process. Give the program by its absolute path.
#   box_timing.sh WINE PREFIX DRIVER.exe /ABSOLUTE/PROGRAM.exe LENGTH...
set -euo pipefail
here=$(dirname "$0")
wine=$1 prefix=$2 driver=$3 program=$4
shift 4
ticks=$(getconf CLK_TCK)
# The program's process: the one whose first argument is the program (the
# driver's names it later).
program_pid() {
  local pid
  for pid in $(pgrep -f -- "$program" || true); do
    if [ "$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | head -n 1)" = "$program" ]; then
      echo "$pid"
      return
    fi
  done
}
# Its user and system time, in ticks.
program_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
pid=
bash "$here/run_under_wine.sh" "$wine" "$prefix" "$driver" --box-timing "$program" "$@" | while IFS= read -r line; do
  case "$line" in
    "idle from"*)
      pid=${pid:-$(program_pid)}
      from=$(program_ticks "$pid") started=$(date +%s.%N) ;;
    "idle to"*)
      to=$(program_ticks "$pid") ended=$(date +%s.%N)
      awk -v used=$((to - from)) -v hz="$ticks" -v a="$started" -v b="$ended" \
        'BEGIN { printf "%10s idle: %.2f %% of a core\n", "", 100 * used / hz / (b - a) }' ;;
    *) printf '%s\n' "$line" ;;
  esac
done
