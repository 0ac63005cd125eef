#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under the Orca screen reader, on an X server, a D-Bus
# session and a window manager of its own, and prints what Orca speaks after
# each key the given steps press; a step's expected speech is checked, and
# the tool exits 1 if any step's is not what it should be. Speech goes to
# Orca's debug log only (a speech server that says nothing), so no sound is
# needed. Needs xvfb, dbus-x11, at-spi2-core, orca, xdotool and
# matchbox-window-manager. Refuses to run beside an Orca of the same user,
# which it would otherwise disturb; cleans up whatever way it ends.
#   tools/screen_reader/orca_transcript.sh PROGRAM STEPS
# STEPS is a file of lines "description|xdotool arguments|expected", where
# expected is a list, separated by ";;", of phrases that must be spoken
# ("phrase"), must not be ("!phrase"), or must be exactly N times
# ("=N phrase"); empty: anything.
# VELIRAD_COUNT_CALLS=1 also prints the AT-SPI method calls each step
# brought to the accessibility bus, by interface and member (dbus-monitor,
# from dbus-bin).
set -euo pipefail
program=$1
steps=$2
here=$(cd "$(dirname "$0")" && pwd)
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "an Orca of this user is running: this tool would take over its session's events; not started"
  exit 77
fi
work=$(mktemp -d)
xvfb=
# VELIRAD_ORCA_LOG=FILE keeps Orca's whole debug log there.
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "${VELIRAD_ORCA_LOG:-}" ] && cp "$work/orca.log" "$VELIRAD_ORCA_LOG" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "no X server started"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
status=0
dbus-run-session -- bash -s "$program" "$steps" "$here" "$work" <<'SESSION' || status=$?
set -uo pipefail
program=$1 steps=$2 here=$3 work=$4
children=()
trap 'kill "${children[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
children+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
children+=($!)
sleep 1
PYTHONPATH=$here orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
children+=($!)
for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
: >"$work/monitor.log"
if [ -n "${VELIRAD_COUNT_CALLS:-}" ]; then
  bus=$(dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        | sed -n 's/.*string "\(.*\)"/\1/p')
  dbus-monitor --address "$bus" >"$work/monitor.log" 2>/dev/null &
  children+=($!)
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
pid=$!
children+=($pid)
window=
for _ in $(seq 100); do
  window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "!! the program showed no window"; exit 1; }
sleep 2
failed=0
# xdotool presses and releases a chord's modifiers and its key in the same
# instant, and Orca 48 judges a text change by the modifiers of the last key
# event before it: a modifier's release (Ctrl+Z read as a typed z, and
# Ctrl+Shift+Z as undo). Each chord of a "key" command is pressed as a
# person presses it: the modifiers held a moment before the key and until
# the program has answered it.
held_chords() {
  local words=() word command= key i
  local -a modifiers
  for word in "$@"; do
    case $word in
      key | keydown | keyup | type | sleep | mousemove | click) command=$word; words+=("$word"); continue ;;
    esac
    if [ "$command" = key ] && [[ $word == ?*+?* ]]; then
      IFS=+ read -r -a modifiers <<<"$word"
      key=${modifiers[-1]}
      unset 'modifiers[-1]'
      words+=(keydown "${modifiers[@]}" sleep 0.1 key "$key" sleep 0.3 keyup)
      for ((i = ${#modifiers[@]} - 1; i >= 0; i--)); do words+=("${modifiers[i]}"); done
      words+=(key)
    else
      words+=("$word")
    fi
  done
  # A "key" with no key after it is left out.
  for ((i = 0; i < ${#words[@]}; i++)); do
    if [ "${words[i]}" = key ]; then
      case ${words[i + 1]:-} in '' | key | keydown | keyup | type | sleep | mousemove | click) continue ;; esac
    fi
    printf '%s\n' "${words[i]}"
  done
}
# What Orca spoke since line FROM of its log, an utterance a line.
spoken() {
  tail -n +"$1" "$work/orca.log" | grep -A12 "SPEECH OUTPUT" \
    | sed -n "s/.*SPEECH OUTPUT: '\(.*\)'[ ]*{.*/\1/p; s/.*SPEECH OUTPUT: '\(.*\)'$/\1/p"
}
while IFS='|' read -r name keys expected; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  before=$(($(wc -l < "$work/orca.log") + 1))
  calls_from=$(($(wc -l < "$work/monitor.log") + 1))
  start=$(cut -d' ' -f14,15 /proc/$pid/stat)
  # shellcheck disable=SC2086
  xdotool $(held_chords $keys)
  sleep "${VELIRAD_STEP_SECONDS:-1.5}" # VELIRAD_STEP_SECONDS: how long a step waits for the speech
  said=$(spoken "$before")
  printf '== %s\n%s\n' "$name" "$(printf '%s' "$said" | tr '\n' '|' | sed 's/|/ | /g')"
  if [ -n "${VELIRAD_COUNT_CALLS:-}" ]; then
    calls=$(tail -n +"$calls_from" "$work/monitor.log" | grep '^method call' || true)
    echo "   method calls: $(printf '%s' "$calls" | grep -c .)"
    printf '%s\n' "$calls" | sed -n 's/.*interface=\([^;]*\); member=\(.*\)/\1.\2/p' | sort | uniq -c | sort -rn | head -8
  fi
  end=$(cut -d' ' -f14,15 /proc/$pid/stat 2>/dev/null || echo "$start")
  echo "   program's processor time: $(( ($(echo $end | tr ' ' '+') - ($(echo $start | tr ' ' '+'))) * 1000 / $(getconf CLK_TCK) )) ms"
  IFS=$'\n' read -r -d '' -a checks < <(printf '%s' "$expected" | sed 's/;;/\n/g'; printf '\0') || true
  for check in "${checks[@]}"; do
    [ -z "$check" ] && continue
    if [ "${check:0:1}" = "!" ]; then
      if grep -qF -- "${check:1}" <<<"$said"; then echo "!! spoken, and should not be: ${check:1}"; failed=1; fi
    elif [ "${check:0:1}" = "=" ]; then
      count=${check%% *}; count=${count:1}; phrase=${check#* }
      got=$(grep -oF -- "$phrase" <<<"$said" | wc -l)
      [ "$got" = "$count" ] || { echo "!! «$phrase» spoken $got times, not $count"; failed=1; }
    elif ! grep -qF -- "$check" <<<"$said"; then
      echo "!! not spoken: $check"; failed=1
    fi
  done
  kill -0 "$pid" 2>/dev/null || { echo "!! the program is gone"; failed=1; break; }
done < "$steps"
exit $failed
SESSION
exit $status
