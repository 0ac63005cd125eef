#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cold start of velirad to its first shown window, against the minimal Qt
# program, on a private Xvfb display. Prints the medians of N runs of each.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-30}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for program in "$build/bench/minimal_window" "$build/ui/velirad"; do
  DISPLAY=$display "$build/tools/window_probe/window_probe" time 3 "$program" >/dev/null # warm the file cache
  results=$(DISPLAY=$display "$build/tools/window_probe/window_probe" time "$runs" "$program")
  seconds=$(cut -d' ' -f1 <<<"$results" | median)
  kib=$(cut -d' ' -f2 <<<"$results" | median)
  printf '%-40s start-up %s s   peak memory %s KiB\n' "$(basename "$program")" "$seconds" "$kib"
done
