#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Readies the Wine prefix that the test programs built for Windows run in
# (WINEPREFIX, from the test preset) before they start side by side: several
# first starts at once in one prefix race to make or update it, and one that
# loses ends at once with nothing said. The prefix's server is kept running
# a while, so that the tests do not start it again each.
#   wine_prefix_ready.sh WINE
set -eu
# Wine 10's server aborts whenever TMPDIR is set (wine_session.sh).
unset TMPDIR
wine=$1
server=$(dirname "$(readlink -f "$wine")")/wineserver
"$server" -p30 2>/dev/null || true # already running is as good
"$wine" wineboot -i >/dev/null 2>&1
echo "Wine prefix ready: $WINEPREFIX"
