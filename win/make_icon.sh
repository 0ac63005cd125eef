#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes win/velirad.ico, which is kept in the tree: the 32 x 32, 16-colour
# window icon as it is, and 16, 48 and 256 pixels rendered from the scalable
# icon by a Linux build (its desktop/icons). Needs ImageMagick.
#   win/make_icon.sh build/release
set -euo pipefail
cd "$(dirname "$0")/.."
icons=${1:-build/release}/desktop/icons
convert "$icons/16.png" ui/velirad.xpm "$icons/48.png" "$icons/256.png" win/velirad.ico
