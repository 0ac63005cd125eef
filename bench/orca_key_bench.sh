#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a key costs with Orca running: the program's and Orca's processor
# time per key, read from /proc, the AT-SPI calls on the accessibility bus
# per key by interface and member, and the events the program sent per key.
# KEYS keys (20 unless given) are typed into dvig, a digit and a Backspace
# in turns, each of which changes every speed; each is followed by a pause
# of PAUSE seconds (1.5 unless given: Orca has spoken the key and the new
# speeds by then; 0 types them as fast as xdotool does, and the speeds are
# told at most once, after the last key). A key typed before them, unmeasured,
# warms the program and Orca up. Runs the Orca transcript tool, in a session
# of its own, so it needs what that tool needs; it also checks that every
# key's speeds were spoken.
#   bench/orca_key_bench.sh PROGRAM [KEYS] [PAUSE]
# VELIRAD_ORCA_FULL_LOG=1 logs all Orca does (its --debug-file), whose record
# of every object it meets asks the program more; by default Orca logs only
# its speech and asks what it asks a user who runs it without a log.
set -euo pipefail
program=$1
keys=${2:-20}
pause=${3:-1.5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
typed=()
for ((i = 0; i < keys; i++)); do
  if ((i % 2 == 0)); then typed+=(key 5); else typed+=(key BackSpace); fi
  [ "$pause" = 0 ] || typed+=(sleep "$pause")
done
# Each key is told its speeds after its pause; typed without one, the keys
# are told once, after the last, unless they leave every speed as it was
# (an even count: as many Backspaces as digits).
told=$keys
[ "$pause" = 0 ] && told=$((keys % 2))
cat >"$work/keys.steps" <<STEPS
The caret to the end of dvig|key End|
A key to warm up, and back|key 5 sleep 1.5 key BackSpace|Скорость км/ч, R
$keys keys|${typed[*]}|=$told Скорость км/ч, R
STEPS
speech_only=1
[ -n "${VELIRAD_ORCA_FULL_LOG:-}" ] && speech_only=
status=0
VELIRAD_ORCA_SPEECH_ONLY=$speech_only VELIRAD_COUNT_CALLS=all VELIRAD_STEP_SECONDS=2 \
  "$here/../tools/screen_reader/orca_transcript.sh" "$program" "$work/keys.steps" >"$work/transcript" 2>/dev/null \
  || status=$?
if [ "$status" != 0 ]; then
  cat "$work/transcript"
  exit "$status"
fi
# The measured step is the last; its counts are divided by the keys.
awk -v keys="$keys" -v pause="$pause" '
  /^== / { step = $0; next }
  step !~ /^== [0-9]+ keys$/ { next }
  /^   method calls:/ { calls = $3; section = "calls"; next }
  /^   events:/ { events = $2; section = "events"; next }
  /^   program.s processor time:/ {
    program = $4; orca = $7
    printf "%d keys into dvig, %s s after each\n", keys, pause
    printf "program %.1f ms a key, Orca %.1f ms a key\n", program / keys, orca / keys
    printf "AT-SPI calls %.1f a key; events %.2f a key\n", calls / keys, events / keys
    print "calls a key, by member:"; printf "%s", by_calls
    print "events a key:"; printf "%s", by_events
    next
  }
  /^ +[0-9]+ / {
    count = $1; $1 = ""; line = sprintf("%8.2f %s\n", count / keys, substr($0, 2))
    if (section == "calls") by_calls = by_calls line; else by_events = by_events line
  }' "$work/transcript"
