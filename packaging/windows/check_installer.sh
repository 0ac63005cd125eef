#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer and the portable archives under Wine, as
# users meet them. In a fresh 64-bit prefix: silent installs for the current
# user and for all users, in the default folder and with /D=, each with its
# shortcut and its entry in the list of programs, the 64-bit program
# installed and started through the driver, an upgrade over itself into the
# same folder, and an uninstall, by Uninstall.exe /S alone and by the
# registered QuietUninstallString. In a second: an upgrade over a running
# program, silent and through the pages; the pages in English and in
# Russian; /AllUsers from an account that is not an administrator; the
# portable program. In a fresh 32-bit prefix: the same for the current
# user, with the 32-bit program. Each in 64-bit prefixes of its own, random
# sequences of installs against a model of what is installed
# (install_sequences.sh). These parts run side by side.
# Each path lists the prefix's files and registry keys before and after:
# they must be the same.
#   packaging/windows/check_installer.sh BUILD_DIR BUILD_32_DIR (the windows and windows-32 builds)
set -euo pipefail
build=$(realpath "$1")
build32=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# The package's version is the project's.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
setup=$build/win/Velirad-$version-setup.exe
source "$here/../../tests/windows_driver/wine_session.sh"
source "$here/install_sequences.sh"

size() { stat -c %s "$1"; }
echo "programs: 64-bit $(size "$build/win/Velirad.exe") bytes, 32-bit $(size "$build32/win/Velirad.exe") bytes;" \
  "installer with both $(size "$setup") bytes; portable archives $(size "$build/win/Velirad-$version-portable-64-bit.zip")" \
  "and $(size "$build32/win/Velirad-$version-portable-32-bit.zip") bytes"
for program in "$build/win/Velirad.exe" "$build32/win/Velirad.exe"; do
  [ "$(size "$program")" -le 1048576 ] || { echo "$program is over 1 MB"; exit 1; }
done
[ "$(size "$setup")" -le 1572864 ] || { echo "the installer is over 1.5 MB"; exit 1; }

# The same installer, but taking its user for one who is not an
# administrator, which Wine has none of.
user_setup=$build/win/Velirad-$version-setup-as-user.exe
makensis -V2 -DVERSION="$version" -DPROGRAM64="$build/win/Velirad.exe" -DPROGRAM32="$build32/win/Velirad.exe" \
  -DUNINSTALL64="$build/win/uninstaller/Uninstall.exe" -DUNINSTALL32="$build32/win/uninstaller/Uninstall.exe" \
  -DLICENSE="$here/../../LICENSE" -DICON="$here/../../win/velirad.ico" -DOUTFILE="$user_setup" \
  -DSIMULATED_ACCOUNT_TYPE=User "$here/velirad.nsi"

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Velirad'
scratch() { echo "$WINEPREFIX.check"; }
# What the prefix holds: its files, and its registry keys (the names only).
# Left out: the temporary folder, where the uninstaller's copy of itself
# waits for the next restart to be deleted, as on Windows, and Wine's own
# record of the network cards, which it writes as it pleases.
snapshot() {
  mkdir -p "$(scratch)"
  (cd "$WINEPREFIX" && find drive_c -path drive_c/windows -prune -o -path 'drive_c/users/*/Temp' -prune -o -print | sort) \
    > "$(scratch)/$1.files"
  cat "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | sed -n 's/^\[\(.*\)\] [0-9]*$/\1/p' \
    | grep -v -F 'Windows NT\\CurrentVersion\\NetworkCards' | sort > "$(scratch)/$1.keys"
}
# The lists after against those before: nothing may differ.
same_as_before() {
  snapshot after
  local kind differences=""
  for kind in files keys; do
    differences+=$({ diff "$(scratch)/before.$kind" "$(scratch)/after.$kind" || true; } | sed -n "s/^< /  $kind - /p; s/^> /  $kind + /p")
  done
  if [ -n "$differences" ]; then
    echo "the prefix differs from before $1:"
    echo "$differences"
    exit 1
  fi
  echo "  files and registry keys after $1: the same as before"
}
# The app-list entry under HKCU or HKLM, exported (the console would not
# show its Cyrillic): read_entry ROOT, then value NAME for each of its
# values. An entry that cannot be read ends the check.
read_entry() {
  local file said
  file=$(scratch)/entry.reg
  rm -f "$file"
  said=$(in_wine reg export "$1\\$key" "$(windows_path "$file")" /y 2>&1) \
    || { echo "no app-list entry under $1 to read: $said"; exit 1; }
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' > "$(scratch)/entry"
}
value() {
  sed -n "s/^\"$1\"=//p" "$(scratch)/entry" | sed 's/^"\(.*\)"$/\1/; s/\\"/"/g; s/\\\\/\\/g'
}
# Paths between Windows and the prefix, as the prefix's drives map them
# (C: its drive_c, Z: the root), without a Wine command for each.
unix_path() {
  local path=${1//\\//}
  case ${path:0:2} in
    [Cc]:) echo "$WINEPREFIX/drive_c${path:2}" ;;
    [Zz]:) echo "${path:2}" ;;
    *) echo "no Unix path for $1" >&2; return 1 ;;
  esac
}
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
# Runs a command under Wine and says how long it took, to the end of its
# session (an uninstaller returns at once and goes on in a copy of itself);
# a command that fails ends the check.
#   timed WHAT ARGUMENTS-TO-WINE...
timed() {
  local what=$1 start status=0
  shift
  start=$(date +%s%N)
  in_wine "$@" || status=$?
  echo "  $what: $((($(date +%s%N) - start) / 1000000)) ms, exit code $status"
  [ "$status" = 0 ] || exit 1
}
# The shortcut, the entry and its values, the program in its folder; with
# FOLDER "", in the folder the entry names.
#   check_installed ROOT FOLDER
check_installed() {
  local root=$1 folder=$2
  read_entry "$root"
  [ -n "$folder" ] || folder=$(value InstallLocation)
  [ "$(value InstallLocation)" = "$folder" ] || { echo "InstallLocation is «$(value InstallLocation)», not $folder"; exit 1; }
  [ "$(value DisplayName)" = "Велирад" ] || { echo "no app-list entry named Велирад"; exit 1; }
  [ "$(value DisplayVersion)" = "$version" ] || { echo "the entry's version is not $version"; exit 1; }
  local name
  for name in Publisher DisplayIcon UninstallString QuietUninstallString EstimatedSize; do
    [ -n "$(value $name)" ] || { echo "the entry has no $name"; exit 1; }
  done
  [ "$(value QuietUninstallString)" = "\"$folder\\Uninstall.exe\" /S" ] \
    || { echo "the QuietUninstallString is «$(value QuietUninstallString)»"; exit 1; }
  local program
  program="$(unix_path "$folder")/Velirad.exe"
  [ -f "$program" ] || { echo "no Velirad.exe in $folder"; exit 1; }
  file -b "$program" | grep -q "^$kind " || { echo "the installed program is not $kind: $(file -b "$program")"; exit 1; }
  cmp -s "$program" "$native_program" || { echo "the installed program is not the one built"; exit 1; }
  (cd "$WINEPREFIX" && find drive_c -name 'Велирад.lnk' | grep -q .) || { echo "no Start-menu shortcut «Велирад»"; exit 1; }
  echo "  installed in $folder ($kind), with its shortcut and entry; UninstallString $(value UninstallString)"
}
# The QuietUninstallString last read, run as the system runs it: its
# command line as it is, through the driver, which gives its exit code.
registered_uninstall() {
  local command
  command=$(value QuietUninstallString)
  eval "set -- $command"
  timed "uninstall by $command" "$driver" --pages "$@"
}

# The driver starts a program, waits for its window and closes it; a program
# that shows none or ends with another exit code ends the check.
#   started_and_closed WINDOWS-PATH WHAT
started_and_closed() {
  local said status=0
  said=$(in_wine "$driver" --start-only "$1") || status=$?
  echo "  $2: $said"
  [ "$status" = 0 ] || exit 1
}

# install_and_remove MODE-SWITCH ROOT FOLDER-OR-"" HOW-TO-UNINSTALL(plain|registered)
install_and_remove() {
  local switch=$1 root=$2 folder=$3 how=$4
  echo "=== install ${switch#/}${folder:+ into $folder}, removed by ${how/plain/Uninstall.exe \/S alone}"
  # A folder chosen with /D= goes into one the user has: the uninstaller
  # removes only the program's own.
  [ -z "$folder" ] || mkdir -p "$(dirname "$(unix_path "$folder")")"
  snapshot before
  if [ -z "$folder" ]; then
    timed install "$setup" /S "$switch"
  else
    # /D= takes the rest of the command line, spaces and all, unquoted as
    # a user types it: the driver starts the installer with the line as is.
    timed install "$driver" --pages "$(windows_path "$setup")" /S "$switch" "/D=$folder"
  fi
  check_installed "$root" "$folder"
  [ -n "$folder" ] || folder=$(value InstallLocation)
  started_and_closed "$folder\\Velirad.exe" "the installed program"
  timed "upgrade over itself, no folder given" "$setup" /S "$switch"
  check_installed "$root" "$folder"
  [ "$(in_wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" 2>/dev/null | grep -c 'Uninstall\\Velirad')" = 1 ] \
    || { echo "not one app-list entry after the upgrade"; exit 1; }
  if [ "$how" = plain ]; then
    timed "uninstall by Uninstall.exe /S" "$folder\\Uninstall.exe" /S
  else
    registered_uninstall
  fi
  same_as_before "the uninstall"
}

# Starts the installed program and waits for its window, up to 60 s, as
# the program driver does (once in CI, 30 s after an install was not
# enough, with nothing printed). If none shows, says whether the program
# is still running and what Wine printed.
start_program() {
  env -u TMPDIR "$wine" "$1\\Velirad.exe" >"$(scratch)/program.log" 2>&1 &
  running=$!
  for _ in $(seq 600); do
    xdotool search --name "^Велирад $version\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  if kill -0 "$running" 2>/dev/null; then
    echo "the installed program showed no window in 60 s and still runs; the windows shown:"
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/    /'
  else
    wait "$running"
    echo "the installed program showed no window and ended with exit code $?"
  fi
  tail -n 20 "$(scratch)/program.log" | sed 's/^/  wine: /'
  exit 1
}
program_ended() {
  for _ in $(seq 100); do
    kill -0 "$running" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "the running program was not closed"
  exit 1
}

over_a_running_program() {
  echo "=== an upgrade over a running Velirad"
  snapshot before
  timed install "$setup" /S /CurrentUser
  local folder
  check_installed HKCU ""
  folder=$(value InstallLocation)
  start_program "$folder"
  timed "silent upgrade while it runs" "$setup" /S /CurrentUser
  program_ended
  check_installed HKCU "$folder"
  start_program "$folder"
  echo "  upgrade through the pages while it runs:"
  in_wine "$driver" --pages "$(windows_path "$setup")" | tr -d '\r' | tee "$(scratch)/pages"
  grep -q "Velirad is running. Close it and go on?\|Велирад запущен. Закрыть его и продолжить?" "$(scratch)/pages" \
    || { echo "the pages did not offer to close the running program"; exit 1; }
  program_ended
  check_installed HKCU "$folder"
  timed "uninstall by Uninstall.exe /S" "$folder\\Uninstall.exe" /S
  same_as_before "the uninstall"
}

# The pages in a language: install and uninstall as a user taking the
# defaults, each window's title and heading checked. Wine takes the
# language from LANG: C.UTF-8 is English, in UTF-8, which a Debian system
# always has.
through_the_pages() {
  local language=$1 setup_title=$2 uninstall_title=$3 heading=$4
  echo "=== the pages, $language"
  snapshot before
  LANG=$language LC_ALL=$language in_wine "$driver" --pages "$(windows_path "$setup")" | tr -d '\r' | tee "$(scratch)/pages"
  grep -q "^  $setup_title  | " "$(scratch)/pages" || { echo "the pages' title is not «$setup_title»"; exit 1; }
  grep -q " | $heading\( | .*\)\?$" "$(scratch)/pages" || { echo "no page headed «$heading»"; exit 1; }
  grep -q "the last page started Velirad" "$(scratch)/pages" || { echo "the last page did not start Velirad"; exit 1; }
  # The folder page counts the program of this processor alone.
  local required
  required=$(sed -n 's/.*| [^|]*: \([0-9][0-9.]*\)[^0-9|]*$/\1/p' "$(scratch)/pages" | head -n1)
  required=${required%.*}
  [ -n "$required" ] && [ "$required" -ge "$(($(size "$native_program") / 1024))" ] \
    && [ "$required" -lt "$((($(size "$build/win/Velirad.exe") + $(size "$build32/win/Velirad.exe")) / 1024))" ] \
    || { echo "the folder page says ${required:-nothing} KB are needed: not what this processor's program takes"; exit 1; }
  echo "  the folder page: $required KB needed, for a program of $(($(size "$native_program") / 1024)) KB"
  if [ "$language" = C.UTF-8 ] && grep -q '[А-Яа-я]' <(grep -v "started Velirad" "$(scratch)/pages"); then
    echo "the English pages carry Cyrillic"
    exit 1
  fi
  check_installed HKCU ""
  local folder
  folder=$(value InstallLocation)
  LANG=$language LC_ALL=$language in_wine "$driver" --pages "$folder\\Uninstall.exe" | tr -d '\r' | tee "$(scratch)/pages"
  grep -q "^  $uninstall_title  | " "$(scratch)/pages" || { echo "the uninstaller's title is not «$uninstall_title»"; exit 1; }
  same_as_before "the uninstall"
}

not_an_administrator() {
  echo "=== /AllUsers from an account that is not an administrator"
  snapshot before
  # The driver reads the whole exit code; a Unix exit status keeps 8 bits.
  local said
  said=$(in_wine "$driver" --pages "$(windows_path "$user_setup")" /S /AllUsers | tr -d '\r' || true)
  echo "  $said"
  [ "$said" = "exit code 740" ] || { echo "not the exit code that says elevation is needed (740)"; exit 1; }
  same_as_before "the refused install"
}

check_portable() {
  local archive=$1
  echo "=== the portable program ($(basename "$archive"))"
  local unpacked=$WINEPREFIX/drive_c/portable
  mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$archive")
  ls "$unpacked"
  local text
  for text in README.txt LICENSE.txt; do
    file -b "$unpacked/$text" | grep -q "CRLF line terminators" || { echo "$text has no CR LF line ends"; exit 1; }
  done
  snapshot before
  started_and_closed 'C:\portable\Velirad.exe' "the portable program"
  same_as_before "the portable program ran"
  rm -rf "$unpacked"
}

# The fixed 64-bit paths, in two fresh 64-bit prefixes: the silent
# installs in one, the rest in the other.
windows_64_bit_installs() {
  echo "=== 64-bit Windows: silent installs"
  use_64_bit
  rm -rf "$build/win/installer-check-prefix"
  start_wine_session "$wine" "$build/win/installer-check-prefix"
  install_and_remove /CurrentUser HKCU "" registered
  install_and_remove /AllUsers HKLM "" plain
  install_and_remove /CurrentUser HKCU 'C:\Tools\Velirad for me' plain
  install_and_remove /AllUsers HKLM 'C:\Tools\Velirad for all' registered
  end_wine_session
}
windows_64_bit_pages() {
  echo "=== 64-bit Windows: a running program, the pages, a standard user, the portable program"
  use_64_bit
  rm -rf "$build/win/installer-check-prefix-pages"
  start_wine_session "$wine" "$build/win/installer-check-prefix-pages"
  over_a_running_program
  through_the_pages C.UTF-8 "Velirad $version Setup" "Velirad $version Uninstall" "Choose Install Location"
  through_the_pages ru_RU.UTF-8 "Установка Велирад $version" "Удаление Велирад $version" "Выбор папки установки"
  not_an_administrator
  check_portable "$build/win/Velirad-$version-portable-64-bit.zip"
  end_wine_session
}
use_64_bit() {
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  driver=$build/tests/windows_driver/velirad_driver.exe
  native_program=$build/win/Velirad.exe
  kind=PE32+
}
# One random sequence, in 64-bit prefixes of its own.
windows_sequence() {
  use_64_bit
  # Nothing of this prefix runs yet: what ends a session before each
  # replay has nothing to end.
  export WINEPREFIX=$build/win/installer-check-seed-$1
  wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
  xvfb=
  install_sequences "$1" "${VELIRAD_INSTALL_STEPS:-12}"
}
# The fixed paths for the user, in a fresh 32-bit prefix.
windows_32_bit() {
  echo "=== 32-bit Windows"
  wine=/usr/lib/wine/wine
  driver=$build32/tests/windows_driver/velirad_driver.exe
  native_program=$build32/win/Velirad.exe
  kind=PE32
  export WINEARCH=win32
  rm -rf "$build32/win/installer-check-prefix"
  start_wine_session "$wine" "$build32/win/installer-check-prefix"
  install_and_remove /CurrentUser HKCU "" plain
  check_portable "$build32/win/Velirad-$version-portable-32-bit.zip"
  end_wine_session
}

# The parts run side by side, each with its Wine prefixes, Wine servers and
# X servers of its own; their output follows in this order. Random
# sequences: as many seeds and steps as the package check's time allows.
parts=(windows_64_bit_installs windows_64_bit_pages)
for seed in ${VELIRAD_INSTALL_SEEDS:-1 2}; do parts+=("windows_sequence $seed"); done
parts+=(windows_32_bit)
declare -A part_pid part_log
for part in "${parts[@]}"; do
  part_log[$part]=$build/win/installer-check-${part// /-}.log
  # shellcheck disable=SC2086
  ( $part ) >"${part_log[$part]}" 2>&1 &
  part_pid[$part]=$!
done
failed_parts=()
for part in "${parts[@]}"; do
  status=0
  wait "${part_pid[$part]}" || status=$?
  cat "${part_log[$part]}"
  [ "$status" = 0 ] || failed_parts+=("$part")
done
if [ ${#failed_parts[@]} -gt 0 ]; then
  echo "=== FAILED: ${failed_parts[*]}"
  exit 1
fi
echo "=== the installer and the portable programs: ok"
