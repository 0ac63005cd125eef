#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program in a Wayland-only session whose compositor socket answers
# but speaks no Wayland: enough for the program to find a compositor there.
# Prints what the program printed, then its exit status.
set -u
runtime=$(mktemp -d)
trap 'kill $listener 2>/dev/null; rm -rf "$runtime"' EXIT
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(8)
time.sleep(60)' "$runtime/wayland-velirad" &
listener=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -S "$runtime/wayland-velirad" ] && break; sleep 0.1; done
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-velirad XDG_SESSION_TYPE=wayland "$1" 2>&1
echo "exit status $?"
