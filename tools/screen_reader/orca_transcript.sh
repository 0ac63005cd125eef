#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under the Orca screen reader, on an X server, a D-Bus
# session and a window manager of its own, and prints what Orca speaks after
# each key the given steps press; a step's expected speech is checked, and
# the tool exits 1 if any step's is not what it should be. Speech goes to
# Orca's debug log only (a speech server that says nothing), so no sound is
# needed. Needs xvfb, dbus-x11, at-spi2-core, orca, xdotool,
# x11-xserver-utils and matchbox-window-manager. Orca runs in a process
# namespace of its own (unshare), where it sees no other Orca of the user,
# whose session it neither joins nor disturbs; without one (no unshare) the
# tool refuses to run beside another Orca (exit 77, which the test counts
# as skipped).
# Cleans up whatever way it ends.
#   tools/screen_reader/orca_transcript.sh PROGRAM STEPS
# STEPS is a file of lines "description|xdotool arguments|expected", where
# expected is a list, separated by ";;", of phrases that must be spoken
# ("phrase"), must not be ("!phrase"), or must be exactly N times
# ("=N phrase"); empty: anything. Within a phrase, {words} and
# {context|words} stand for Orca's own words in the language it speaks
# (its message catalogue), so that the steps hold in any locale. An
# utterance of several lines is one line of the transcript.
# VELIRAD_COUNT_CALLS=1 also prints the AT-SPI method calls each step
# brought to the accessibility bus, by interface and member (the 8 most
# frequent; =all: every one), and the events (signals) the program sent
# (dbus-monitor, from dbus-bin). VELIRAD_ORCA_SPEECH_ONLY=1 has Orca log only its speech,
# and so ask the program no more than it asks without a log.
set -euo pipefail
program=$1
steps=$2
here=$(cd "$(dirname "$0")" && pwd)
# How Orca is started: in a process namespace of its own where there is one.
own_namespace=
for attempt in "unshare --pid --fork --mount-proc --kill-child" \
               "unshare --map-root-user --pid --fork --mount-proc --kill-child"; do
  # shellcheck disable=SC2086
  if $attempt true 2>/dev/null; then own_namespace=$attempt; break; fi
done
if [ -z "$own_namespace" ] && pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "an Orca of this user is running, and no process namespace can keep this tool's Orca apart from it; not started"
  exit 77
fi
work=$(mktemp -d)
xvfb=
# VELIRAD_ORCA_LOG=FILE keeps Orca's whole debug log there, VELIRAD_CALLS_LOG=FILE
# the bus monitor's (with VELIRAD_COUNT_CALLS).
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "${VELIRAD_ORCA_LOG:-}" ] && cp "$work/orca.log" "$VELIRAD_ORCA_LOG" 2>/dev/null
  [ -n "${VELIRAD_CALLS_LOG:-}" ] && cp "$work/monitor.log" "$VELIRAD_CALLS_LOG" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "no X server started"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
# xdotool types a character the keyboard map lacks on a spare key it binds
# for that keystroke and unbinds at once; a program that reads the new map
# only after the unbinding (a busy one) gets no character. Each character
# beyond ASCII that the steps type is bound for the whole run instead,
# before the program starts, and xdotool finds it in the map. (The
# server keeps the map as its clients come and go: -noreset.)
spare_keys=($(xmodmap -pke | awk 'NF == 3 { print $2 }'))
typed=$(cut -d'|' -f2 "$steps" | grep -v '^#' | /usr/bin/python3 -c '
import sys
print(" ".join(sorted({"U%04X" % ord(c) for c in sys.stdin.read() if ord(c) > 127})))')
index=0
for keysym in $typed; do
  [ "$index" -lt "${#spare_keys[@]}" ] || { echo "no spare key left for $keysym"; exit 1; }
  xmodmap -e "keycode ${spare_keys[index]} = $keysym"
  index=$((index + 1))
done
status=0
dbus-run-session -- bash -s "$program" "$steps" "$here" "$work" "$own_namespace" <<'SESSION' || status=$?
set -uo pipefail
program=$1 steps=$2 here=$3 work=$4 own_namespace=$5
children=()
# Orca may take its time over a TERM, or not end on one: it is killed if
# it has not ended after a few seconds.
stop_children() {
  kill "${children[@]}" 2>/dev/null
  for _ in $(seq 50); do kill -0 "${children[@]}" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "${children[@]}" 2>/dev/null
  wait 2>/dev/null
}
trap stop_children EXIT
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
children+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
children+=($!)
sleep 1
# shellcheck disable=SC2086
PYTHONPATH=$here $own_namespace orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
children+=($!)
# Orca's process, inside the namespace if it has one (its first child there).
orca_pid=
for _ in $(seq 50); do
  if [ -n "$own_namespace" ]; then orca_pid=$(pgrep -P "${children[-1]}" | head -1)
  else orca_pid=${children[-1]}; fi
  [ -n "$orca_pid" ] && break
  sleep 0.1
done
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
      words+=(keydown "${modifiers[@]}" sleep 0.1 key "$key" sleep 0.6 keyup)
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
# A process's processor time so far, in microseconds: its threads' run
# times in nanoseconds (schedstat), or its utime and stime in clock ticks
# where the kernel keeps no schedstat. Empty once the process has gone.
processor_time() {
  local task run rest sum=0
  local -a fields
  if [ -r "/proc/$1/schedstat" ]; then
    for task in /proc/"$1"/task/*/schedstat; do
      read -r run rest 2>/dev/null <"$task" && sum=$((sum + run))
    done
    [ -d "/proc/$1" ] && echo $((sum / 1000))
  else
    # The fields are counted from the end of the command, which may hold spaces.
    read -r -a fields < <(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null)
    [ "${#fields[@]}" -gt 12 ] && echo $(((fields[11] + fields[12]) * 1000000 / $(getconf CLK_TCK)))
  fi
}
# Milliseconds between two readings of processor_time.
milliseconds() {
  local spent=$(($2 - $1))
  printf '%d.%d' $((spent / 1000)) $((spent % 1000 / 100))
}
# What Orca spoke since line FROM of its log, an utterance a line: an
# utterance runs from "SPEECH OUTPUT: '" to the quote that ends its line or
# is followed by Orca's voice settings, over as many lines as it has.
spoken() {
  tail -n +"$1" "$work/orca.log" | awk '
    function finish() { gsub(/[ \t]+/, " ", said); print said; open = 0 }
    {
      if (open && $0 ~ /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]/) finish()
      at = index($0, "SPEECH OUTPUT: \047")
      if (!open && at) { said = substr($0, at + 16); open = 1 }
      else if (open) said = said " " $0
      if (open && match(said, /\047[ ]*\[?(\{.*\})?\]?[ ]*$/)) { said = substr(said, 1, RSTART - 1); finish() }
    }
    END { if (open) finish() }'
}
# A step's phrase with Orca's own words put in the language it speaks.
orca_words() {
  /usr/bin/python3 - "$1" <<'WORDS'
import gettext, re, sys
try:
    catalogue = gettext.translation("orca", localedir="/usr/share/locale")
except OSError:
    catalogue = gettext.NullTranslations()
def words(match):
    context, _, text = match.group(1).rpartition("|")
    return catalogue.pgettext(context, text) if context else catalogue.gettext(text)
print(re.sub(r"\{([^{}]*)\}", words, sys.argv[1]))
WORDS
}
# Whether what was spoken (SAID) passes the step's checks (the array
# checks, in Orca's words); prints each that fails.
judge() {
  local check count phrase got status=0
  for check in "${checks[@]}"; do
    [ -z "$check" ] && continue
    if [ "${check:0:1}" = "!" ]; then
      if grep -qF -- "${check:1}" <<<"$1"; then echo "!! spoken, and should not be: ${check:1}"; status=1; fi
    elif [ "${check:0:1}" = "=" ]; then
      count=${check%% *}; count=${count:1}; phrase=${check#* }
      got=$(grep -oF -- "$phrase" <<<"$1" | wc -l)
      [ "$got" = "$count" ] || { echo "!! «$phrase» spoken $got times, not $count"; status=1; }
    elif ! grep -qF -- "$check" <<<"$1"; then
      echo "!! not spoken: $check"; status=1
    fi
  done
  return $status
}
while IFS='|' read -r name keys expected; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  before=$(($(wc -l < "$work/orca.log") + 1))
  calls_from=$(($(wc -l < "$work/monitor.log") + 1))
  start=$(processor_time "$pid")
  orca_start=$(processor_time "$orca_pid")
  orca_start=${orca_start:-0}
  IFS=$'\n' read -r -d '' -a checks < <(printf '%s' "$expected" | sed 's/;;/\n/g'; printf '\0') || true
  for i in "${!checks[@]}"; do checks[i]=$(orca_words "${checks[i]}"); done
  # shellcheck disable=SC2086
  xdotool $(held_chords $keys)
  # A step waits VELIRAD_STEP_SECONDS for the speech, and on a busy
  # machine up to three times as long again for speech its checks miss.
  step_seconds=${VELIRAD_STEP_SECONDS:-1.5}
  sleep "$step_seconds"
  waits=$(awk -v s="$step_seconds" 'BEGIN { print int(s * 3 / 0.25) }')
  said=$(spoken "$before")
  while [ "$waits" -gt 0 ] && ! judge "$said" >/dev/null; do
    sleep 0.25
    waits=$((waits - 1))
    said=$(spoken "$before")
  done
  printf '== %s\n%s\n' "$name" "$(printf '%s' "$said" | tr '\n' '|' | sed 's/|/ | /g')"
  if [ -n "${VELIRAD_COUNT_CALLS:-}" ]; then
    # A call a line, "interface.member" (a property's get with the
    # property's name), and an event a line, "event member kind".
    traffic=$(tail -n +"$calls_from" "$work/monitor.log" | awk '
      function flush() { if (name != "") print name; name = ""; want = 0 }
      /^method call/ {
        flush(); match($0, /interface=[^;]*/); interface = substr($0, RSTART + 10, RLENGTH - 10)
        match($0, /member=.*/); name = interface "." substr($0, RSTART + 7); want = name ~ /Properties\.Get$/ ? 2 : 0
        next
      }
      /^signal .*interface=org\.a11y\.atspi\.Event\./ { flush(); match($0, /member=.*/); name = "event " substr($0, RSTART + 7); want = 1; next }
      /^[a-z]/ { flush(); next }
      want > 0 && /^ *string "/ { value = $0; sub(/^ *string "/, "", value); sub(/"$/, "", value); if (--want == 0) name = name " " value }
      END { flush() }')
    echo "   method calls: $(grep -vc '^event ' <<<"$traffic" || true)"
    grep -v '^event ' <<<"$traffic" | sort | uniq -c | sort -rn | if [ "$VELIRAD_COUNT_CALLS" = all ]; then cat; else head -8; fi
    echo "   events: $(grep -c '^event ' <<<"$traffic" || true)"
    grep '^event ' <<<"$traffic" | sed 's/^event //' | sort | uniq -c | sort -rn
  fi
  end=$(processor_time "$pid")
  end=${end:-$start}
  orca_end=$(processor_time "$orca_pid")
  orca_end=${orca_end:-$orca_start}
  echo "   program's processor time: $(milliseconds "$start" "$end") ms, Orca's: $(milliseconds "$orca_start" "$orca_end") ms"
  judge "$said" || failed=1
  kill -0 "$pid" 2>/dev/null || { echo "!! the program is gone"; failed=1; break; }
done < "$steps"
exit $failed
SESSION
exit $status
