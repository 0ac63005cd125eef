#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# in_wine of wine_session.sh over stand-ins for Wine and its server: its
# exit status is the command's, whatever the server's wait returns, and it
# waits for the server after the command, never before; past the time
# limit it ends what it started and fails.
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
export WINEPREFIX=$work/prefix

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

# Past the time limit, a command that does not end, or a session that does
# not end after it, is ended (the server's -k) and in_wine fails with 124,
# saying what it waited for.
printf '#!/bin/sh\necho "wine $*" >>"%s/calls"\nexec sleep "$2"\n' "$work" >"$work/wine"
printf '#!/bin/sh\necho "wineserver $*" >>"%s/calls"\n[ "$1" = -w ] && exec sleep "${SERVER_SLEEP:-0}"\nexit 0\n' "$work" >"$work/wineserver"
for row in "command 5 0" "session 0 5"; do
  read -r what command server <<<"$row"
  rm -f "$work/calls"
  status=0
  said=$(VELIRAD_WINE_LIMIT=1 SERVER_SLEEP=$server in_wine sleep "$command") || status=$?
  calls=$(tr '\n' ';' <"$work/calls")
  if [ "$status" = 124 ] && [[ $calls == *"wineserver -k;" ]] && grep -q "within 1 s" <<<"$said"; then
    echo "ok: a $what that does not end within the limit: in_wine ends 124, ended it, and said: $(head -n1 <<<"$said")"
  else
    echo "FAILED: a $what that does not end within the limit: in_wine ends $status, after $calls, saying $said"
    failed=1
  fi
done
exit "$failed"
