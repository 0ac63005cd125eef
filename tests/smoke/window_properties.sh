#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the desktop reads from a mapped window: that it carries an icon,
# and that its window class is the StartupWMClass of the desktop entry, so
# that docks group it under its launcher.
#   window_properties.sh DESKTOP-FILE WINDOW-ID
set -euo pipefail
desktop_file=$1
window=$2

icon=$(xprop -id "$window" -len 16 -f _NET_WM_ICON 32c _NET_WM_ICON)
case "$icon" in
  *"not found"* | *"no such atom"*) echo "the window has no icon: $icon"; exit 1 ;;
esac
# The property starts with the first image's width and height.
echo "icon: $icon"

class=$(xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
echo "window class \"$class\", StartupWMClass \"$startup_class\""
[ -n "$class" ] && [ "$class" = "$startup_class" ]
