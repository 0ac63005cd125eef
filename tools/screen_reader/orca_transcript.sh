#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under the Orca screen reader on a display of its own and
# prints what Orca speaks after each key the given script presses. Speech
# goes to Orca's debug log only (a speech server that says nothing), so no
# sound is needed. Needs xvfb, dbus-x11, at-spi2-core, orca and xdotool.
#   tools/screen_reader/orca_transcript.sh PROGRAM STEPS
# STEPS is a file of lines "description|xdotool arguments".
set -euo pipefail
program=$1
steps=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
display=:$((RANDOM % 400 + 200))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
exec dbus-run-session -- bash -s "$program" "$steps" "$here" "$work" <<'SESSION'
program=$1 steps=$2 here=$3 work=$4
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
PYTHONPATH=$here orca --replace --debug-file="$work/orca.log" >/dev/null 2>&1 &
orca=$!
sleep 4
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
pid=$!
sleep 3
window=$(xdotool search --pid "$pid" --onlyvisible | head -1)
xdotool windowfocus "$window"
while IFS='|' read -r name keys; do
  [ -z "$name" ] && continue
  before=$(wc -l < "$work/orca.log")
  # shellcheck disable=SC2086
  xdotool $keys
  sleep 1.5
  printf '== %s\n' "$name"
  tail -n +$((before + 1)) "$work/orca.log" | grep -A12 "SPEECH OUTPUT" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)'[ ]*{.*/\1/p; s/.*SPEECH OUTPUT: '\(.*\)$/\1/p" | tr '\n' ' '
  echo
  kill -0 "$pid" 2>/dev/null || { echo "!! the program is gone"; break; }
done < "$steps"
kill "$pid" "$orca" 2>/dev/null || true
SESSION
