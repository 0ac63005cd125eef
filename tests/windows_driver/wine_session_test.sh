#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# in_wine of wine_session.sh over stand-ins for Wine and its server: its
# exit status is the command's, whatever the server's wait returns, and it
# waits for the server after the command, never before.
#   wine_session_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in for Wine runs "exit N" for its arguments "exit N"; the one
# for the server exits with $SERVER_STATUS. Both note their calls in order.
printf '#!/bin/sh\necho "wine $*" >>"%s/calls"\nexit "$2"\n' "$work" >"$work/wine"
printf '#!/bin/sh\necho "wineserver $*" >>"%s/calls"\nexit "${SERVER_STATUS:-0}"\n' "$work" >"$work/wineserver"
chmod +x "$work/wine" "$work/wineserver"
wine=$work/wine
wineserver=$work/wineserver

failed=0
for row in "0 0" "3 0" "42 0" "0 1" "3 1"; do
  read -r command server <<<"$row"
  rm -f "$work/calls"
  status=0
  SERVER_STATUS=$server in_wine exit "$command" || status=$?
  calls=$(tr '\n' ';' <"$work/calls")
  if [ "$status" = "$command" ] && [ "$calls" = "wine exit $command;wineserver -w;" ]; then
    echo "ok: a command ending $command, the server's wait $server: in_wine ends $status"
  else
    echo "FAILED: a command ending $command, the server's wait $server: in_wine ends $status, after $calls"
    failed=1
  fi
done
exit "$failed"
