#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (Xvfb), whose display number the
# server picks itself, so that any number of these run side by side; ends
# the server after the command, and exits with the command's status.
set -u
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$numberfile"' EXIT
for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
if [ ! -s "$numberfile" ]; then
  echo "with_xvfb.sh: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=:$(head -n1 "$numberfile")
export DISPLAY
"$@"
