# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by check_installer.sh, in its 64-bit session: random sequences of
# installs and uninstalls, each step's result compared with a model of what
# is installed. The model: each kind (user, all) is installed at most once,
# in one folder, with its entry (InstallLocation) and its shortcut; an
# install of a kind into another folder moves it; an uninstall removes its
# own kind only; the folders an install made go when they are empty. A
# running or hung Velirad is closed, or ended after the pages' ten seconds;
# silently, a hung one ends the run with exit code 32 and nothing changed.
# A failing sequence is shortened and printed.
#   install_sequences SEED STEPS

# What a step may choose from. The two kinds' folders are apart, so that no
# install of one kind goes into the other's folder.
sequence_user=$(id -un)
user_default="C:\\users\\$sequence_user\\AppData\\Local\\Programs\\Velirad"
all_default='C:\Program Files\Velirad'
user_folders=("" 'C:\Tools\Velirad for me' 'C:\Apps\Nested\Velirad')
all_folders=("" 'C:\Tools\Velirad for all')
# Where the steps' folders are: what is compared (the rest of the prefix is not).
sequence_roots=('C:\Tools' 'C:\Apps' 'C:\Program Files\Velirad' "C:\\users\\$sequence_user\\AppData\\Local\\Programs")

lower() { tr '[:upper:]' '[:lower:]' <<<"$1"; }
parent() { local path=$1; [[ $path == *\\* ]] && echo "${path%\\*}" || echo ""; }

# One random step, as fields joined by "|": install|KIND|FOLDER|HOW|PROGRAM
# or uninstall|KIND|HOW|PROGRAM; PROGRAM is none, running or hung.
random_step() {
  local kind program folder
  kind=$([ $((RANDOM % 2)) = 0 ] && echo user || echo all)
  case $((RANDOM % 10)) in
    0) program=hung ;;
    1 | 2) program=running ;;
    *) program=none ;;
  esac
  if [ $((RANDOM % 3)) != 0 ]; then
    if [ "$kind" = user ]; then folder=${user_folders[RANDOM % ${#user_folders[@]}]}; else folder=${all_folders[RANDOM % ${#all_folders[@]}]}; fi
    echo "install|$kind|$folder|$([ $((RANDOM % 4)) = 0 ] && echo pages || echo silent)|$program"
  else
    echo "uninstall|$kind|$([ $((RANDOM % 3)) = 0 ] && echo pages || echo quiet)|$program"
  fi
}

# The model's state: the kinds' folders and the outermost folder each
# install made; the folders that exist under the roots.
declare -A model_folder model_made model_dirs
model_reset() {
  model_folder=([user]="" [all]="")
  model_made=([user]="" [all]="")
  model_dirs=()
  local root
  for root in "${sequence_roots[@]}"; do
    local unix
    unix=$(unix_path "$root")
    [ -d "$unix" ] || continue
    while IFS= read -r -d '' directory; do
      model_dirs[$(lower "$(windows_of "$directory")")]=1
    done < <(find "$unix" -type d -print0)
  done
}
windows_of() { local path=${1#"$WINEPREFIX/drive_c"}; path=${path//\//\\}; echo "C:$path"; }
under_roots() {
  local root
  for root in "${sequence_roots[@]}"; do
    case "$(lower "$1")" in "$(lower "$root")" | "$(lower "$root")"\\*) return 0 ;; esac
  done
  return 1
}
model_exists() { ! under_roots "$1" || [ -n "${model_dirs[$(lower "$1")]:-}" ]; }
# Whether a folder holds nothing in the model: no folder below it, and not
# an installed kind's folder.
model_empty() {
  local key folder
  key=$(lower "$1")
  for folder in "${!model_dirs[@]}"; do [[ $folder == "$key"\\* ]] && return 1; done
  for folder in "${model_folder[@]}"; do [ "$(lower "$folder")" = "$key" ] && return 1; done
  return 0
}
# A folder gone from the model if it holds nothing (the subscript quoted
# for unset to expand once: the paths hold backslashes).
model_remove_if_empty() {
  local key
  key=$(lower "$1")
  if model_empty "$1"; then unset 'model_dirs[$key]'; fi
}
# A kind's folder removed, with the folders up to MADE that are then empty.
model_remove_folder() {
  local folder=$1 made=$2
  model_remove_if_empty "$folder"
  [ -n "$made" ] || return 0
  while [ "$(lower "$folder")" != "$(lower "$made")" ]; do
    folder=$(parent "$folder")
    [ -n "$folder" ] || return 0
    model_remove_if_empty "$folder"
  done
}
# What a step must do to the model, and the exit code it must end with.
model_step() {
  local action kind
  IFS='|' read -r action kind _ <<<"$1"
  if [ "$action" = install ]; then
    local folder how program
    IFS='|' read -r _ _ folder how program <<<"$1"
    if [ "$how" = silent ] && [ "$program" = hung ]; then expected_code=32; return; fi
    expected_code=0
    if [ -z "$folder" ]; then
      folder=${model_folder[$kind]}
      [ -n "$folder" ] || { [ "$kind" = user ] && folder=$user_default || folder=$all_default; }
    fi
    local old=${model_folder[$kind]} old_made=${model_made[$kind]} made="" up=$folder
    if [ "$(lower "$old")" = "$(lower "$folder")" ]; then
      made=$old_made
    else
      while ! model_exists "$up"; do
        made=$up
        model_dirs[$(lower "$up")]=1
        up=$(parent "$up")
      done
    fi
    model_folder[$kind]=$folder
    model_made[$kind]=$made
    if [ -n "$old" ] && [ "$(lower "$old")" != "$(lower "$folder")" ]; then model_remove_folder "$old" "$old_made"; fi
  else
    local how program
    IFS='|' read -r _ _ how program <<<"$1"
    if [ "$how" = quiet ] && [ "$program" = hung ]; then expected_code=32; return; fi
    expected_code=0
    local folder=${model_folder[$kind]}
    model_folder[$kind]=""
    model_remove_folder "$folder" "${model_made[$kind]}"
    model_made[$kind]=""
  fi
}

# A kind's entry's InstallLocation as the prefix's registry file holds it
# (after the session, Wine has written it), or "".
entry_folder() {
  local file
  [ "$1" = user ] && file=$WINEPREFIX/user.reg || file=$WINEPREFIX/system.reg
  awk -v key='[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Velirad]' '
    index($0, key) == 1 { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && /^"InstallLocation"="/ { sub(/^"InstallLocation"="/, ""); sub(/"$/, ""); gsub(/\\\\/, "\\"); print }' "$file"
}

# The prefix against the model; the first difference, or nothing.
model_difference() {
  local kind entry shortcut
  for kind in user all; do
    entry=$(entry_folder "$kind")
    [ "$(lower "$entry")" = "$(lower "${model_folder[$kind]}")" ] \
      || { echo "the $kind entry names «$entry», the model «${model_folder[$kind]}»"; return; }
    if [ "$kind" = user ]; then shortcut="$WINEPREFIX/drive_c/users/$sequence_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Велирад.lnk"
    else shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Велирад.lnk"; fi
    if [ -n "${model_folder[$kind]}" ] && [ ! -f "$shortcut" ]; then echo "no $kind shortcut"; return; fi
    if [ -z "${model_folder[$kind]}" ] && [ -f "$shortcut" ]; then echo "a $kind shortcut, with nothing installed"; return; fi
  done
  local wanted="" shown="" root unix folder
  for folder in "${model_folder[@]}"; do
    [ -n "$folder" ] && wanted+="$(lower "$folder\\Uninstall.exe")"$'\n'"$(lower "$folder\\Uninstall-Velirad.dat")"$'\n'"$(lower "$folder\\Velirad.exe")"$'\n'
  done
  for folder in "${!model_dirs[@]}"; do wanted+="$folder\\"$'\n'; done
  for root in "${sequence_roots[@]}"; do
    unix=$(unix_path "$root")
    [ -d "$unix" ] || continue
    while IFS= read -r -d '' path; do
      if [ -d "$path" ]; then shown+="$(lower "$(windows_of "$path")")\\"$'\n'; else shown+="$(lower "$(windows_of "$path")")"$'\n'; fi
    done < <(find "$unix" -print0)
  done
  local differences
  differences=$(diff <(sort <<<"$wanted" | sed '/^$/d') <(sort <<<"$shown" | sed '/^$/d') | sed -n 's/^< /    missing: /p; s/^> /    not in the model: /p')
  [ -z "$differences" ] || printf 'the files and folders differ from the model:\n%s\n' "$differences"
}

# The Unix processes of the session running the built Velirad.exe.
velirad_processes() {
  local process
  for process in /proc/[0-9]*; do
    tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    tr '\0' ' ' 2>/dev/null <"$process/cmdline" | grep -q '\\win\\Velirad\.exe\|/win/Velirad\.exe' && echo "${process#/proc/}"
  done
}

# Runs one step; sets step_code to its exit code.
run_step() {
  local action kind program command=() how folder
  IFS='|' read -r action kind _ <<<"$1"
  if [ "$action" = install ]; then
    IFS='|' read -r _ _ folder how program <<<"$1"
    local switch=/CurrentUser
    [ "$kind" = all ] && switch=/AllUsers
    if [ "$how" = pages ]; then command=("$driver" --pages "$(windows_path "$setup")" "$switch")
    else command=("$driver" --pages "$(windows_path "$setup")" /S "$switch"); fi
    [ -z "$folder" ] || command+=("/D=$folder")
  else
    IFS='|' read -r _ _ how program <<<"$1"
    folder=$(entry_folder "$kind")
    # The entry's QuietUninstallString, or its UninstallString through the pages.
    command=("$driver" --pages "$folder\\Uninstall.exe")
    [ "$how" = pages ] || command+=(/S)
  fi
  case $program in
    running)
      env -u TMPDIR "$wine" "$(windows_path "$native_program")" >/dev/null 2>&1 &
      for _ in $(seq 600); do xdotool search --name "^Велирад $version\$" >/dev/null 2>&1 && break; sleep 0.1; done ;;
    hung) timeout --kill-after=5 90 env -u TMPDIR "$wine" "$driver" --hang "$(windows_path "$native_program")" >/dev/null 2>&1 || true ;;
  esac
  # Into a file, not a pipe: a program of the session (Wine's server, a
  # hung Velirad) may hold a pipe open long after the step.
  local said
  timeout --kill-after=5 150 env -u TMPDIR "$wine" "${command[@]}" >"$sequence_prefix.step" 2>/dev/null || true
  said=$(tr -d '\r' <"$sequence_prefix.step")
  step_code=$(sed -n 's/^exit code \(-\?[0-9]*\)$/\1/p' <<<"$said" | tail -n1)
  [ -n "$step_code" ] || step_code="none ($(tail -n1 <<<"$said"))"
  # A hung program the step did not end is ended now; then the session ends.
  local pid
  if [ "$program" = hung ]; then
    for pid in $(velirad_processes); do kill -9 "$pid" 2>/dev/null || true; done
  fi
  session_ends 60 "the step" >/dev/null || true
}

describe_step() {
  local action kind a b c
  IFS='|' read -r action kind a b c <<<"$1"
  if [ "$action" = install ]; then echo "install for $kind${a:+ into $a}, $b, Velirad $c"
  elif [ "$a" = pages ]; then echo "uninstall for $kind by UninstallString, through the pages, Velirad $b"
  else echo "uninstall for $kind by QuietUninstallString, Velirad $b"; fi
}

# Replays steps in a fresh prefix; sets failed_at (0 if none) and failure.
replay() {
  local steps=("$@") index=0
  failed_at=0 failure=""
  end_wine_session
  rm -rf "$sequence_prefix"
  start_wine_session "$wine" "$sequence_prefix"
  model_reset
  for step in "${steps[@]}"; do
    index=$((index + 1))
    # An uninstall of a kind not installed is skipped, as the sequence
    # generated it before knowing.
    if [[ $step == uninstall\|* ]]; then
      local kind
      IFS='|' read -r _ kind _ <<<"$step"
      [ -n "${model_folder[$kind]}" ] || continue
    fi
    model_step "$step"
    run_step "$step"
    [ "${VELIRAD_SEQUENCE_QUIET:-}" ] || echo "  $index. $(describe_step "$step"): exit code $step_code"
    if [ "$step_code" != "$expected_code" ]; then
      failed_at=$index failure="exit code $step_code, the model $expected_code"
      return
    fi
    failure=$(model_difference)
    if [ -n "$failure" ]; then failed_at=$index; return; fi
  done
}

install_sequences() {
  local seed=$1 count=$2 steps=() i
  RANDOM=$seed
  for ((i = 0; i < count; i++)); do steps+=("$(random_step)"); done
  sequence_prefix=$WINEPREFIX-sequence
  echo "=== a random sequence of installs, seed $seed, $count steps"
  local started
  started=$(date +%s)
  replay "${steps[@]}"
  echo "  $count steps in $(($(date +%s) - started)) s"
  if [ "$failed_at" = 0 ]; then
    end_wine_session
    rm -rf "$sequence_prefix" "$sequence_prefix.step"
    return 0
  fi
  echo "FAILED at step $failed_at: $failure"
  # Shortened: each step left out in turn, kept out while the sequence
  # still fails, within a few replays.
  local failing=("${steps[@]:0:failed_at}") tries=0 at=0
  while [ "$at" -lt "${#failing[@]}" ] && [ "$tries" -lt 8 ]; do
    local shorter=("${failing[@]:0:at}" "${failing[@]:at+1}")
    tries=$((tries + 1))
    VELIRAD_SEQUENCE_QUIET=1 replay "${shorter[@]}"
    if [ "$failed_at" != 0 ]; then failing=("${shorter[@]:0:failed_at}"); else at=$((at + 1)); fi
  done
  echo "the shortest failing sequence found (seed $seed, $tries replays):"
  for step in "${failing[@]}"; do echo "  $(describe_step "$step")"; done
  VELIRAD_SEQUENCE_QUIET=1 replay "${failing[@]}"
  echo "  fails with: $failure"
  exit 1
}
