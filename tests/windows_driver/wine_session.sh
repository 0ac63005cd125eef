# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: start_wine_session WINE PREFIX starts an X server of its own and
# a Wine prefix of its own (made the first time, below: Wine's fonts copied into it,
# as Wine looks for fonts there only; windows unmanaged, as no window
# manager runs; a Russian locale; no menu builder, which would put the
# prefix's shortcuts into the desktop's menus), and ends both when the shell exits.
# Wine's own messages are off unless VELIRAD_WINEDEBUG names channels
# (+ole,+oleacc, say). end_wine_session ends both before that. in_wine runs
# one Wine command to the end of its session. Wine runs without TMPDIR:
# Wine 10's server aborts (free(): invalid pointer) whenever it is set, and
# Wine keeps its temporary files in the prefix whatever it says.
#
# A prefix is 1.3 GB, nearly all of it Wine's own libraries, which no test
# writes. So a new prefix is copied from a template, made once per folder,
# loader and WINEARCH: the libraries are hard links, everything else (the
# registry, the fonts, the profile folders) is the copy's own.
copy_wine_prefix() {
  local template
  template="$(dirname "$WINEPREFIX")/wineprefix-template-$(basename "$wine")${WINEARCH:+-$WINEARCH}"
  (
    flock 9
    if [ ! -f "$template/system.reg" ]; then
      rm -rf "$template"
      # Wine's own exit status says little (wineboot may end non-zero with
      # the prefix made); what it made is checked, and what it printed is
      # kept to show when it made none.
      WINEPREFIX=$template timeout --kill-after=5 300 env -u TMPDIR "$wine" wineboot -i >"$template.log" 2>&1 || true
      WINEPREFIX=$template timeout --kill-after=5 120 env -u TMPDIR "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$template.log" 2>&1 \
        || echo "Wine did not take the setting for unmanaged windows in $template"
      mkdir -p "$template/drive_c/windows/Fonts"
      cp -n /usr/share/wine/fonts/* "$template/drive_c/windows/Fonts/" 2>/dev/null || true
      WINEPREFIX=$template timeout 120 env -u TMPDIR "$wineserver" -w \
        || WINEPREFIX=$template env -u TMPDIR "$wineserver" -k 2>/dev/null || true
      if [ ! -f "$template/system.reg" ]; then
        echo "Wine made no prefix in $template; it printed:"
        tail -n 20 "$template.log"
        exit 1
      fi
    fi
  ) 9>"$template.lock"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  cp -al "$template/." "$WINEPREFIX/"
  local file
  find "$WINEPREFIX" -type f ! -path '*/windows/system32/*' ! -path '*/windows/syswow64/*' \
    ! -path '*/windows/winsxs/*' -print0 | while IFS= read -r -d '' file; do
    cp -p "$file" "$file.own" && mv -f "$file.own" "$file"
  done
}

start_wine_session() {
  wine=$1
  export WINEPREFIX=$2
  export WINEDEBUG=${VELIRAD_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
  [ -s "$numberfile" ] || { echo "no X server started for the Wine session in 10 s"; exit 1; }
  export DISPLAY=:$(head -n1 "$numberfile")
  rm -f "$numberfile"
  wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
  trap 'env -u TMPDIR "$wineserver" -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
  [ -f "$WINEPREFIX/system.reg" ] || copy_wine_prefix
  session_ends 120 "making the prefix" || exit 1
}

# The processes of this prefix's session, one a line: what a wait waited for.
session_processes() {
  local process
  [ -n "${WINEPREFIX:-}" ] || return 0
  for process in /proc/[0-9]*; do
    if tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "    ${process#/proc/} $(tr '\0' ' ' 2>/dev/null <"$process/cmdline")"
    fi
  done
}

# Waits, up to LIMIT seconds, until the session's last program has ended;
# past it, says what still ran, ends the session and fails.
#   session_ends LIMIT WHAT
session_ends() {
  local status=0
  timeout "$1" env -u TMPDIR "$wineserver" -w || status=$?
  [ "$status" = 124 ] || return 0
  echo "the Wine session did not end within $1 s after $2; still running:"
  session_processes
  env -u TMPDIR "$wineserver" -k 2>/dev/null || true
  return 124
}

# Runs a Wine command and waits until its session has ended. Wine's server
# shuts down as soon as the last program of a session ends, and a command
# started in that moment has now and then failed (an installer ending with
# exit code 1 two seconds in, a registry export that wrote nothing): after
# the wait, the next command starts a session of its own. The wait also
# lets programs the command left running end (an uninstaller returns at once
# and goes on in a copy of itself), and puts the registry on disk. The
# command and the wait each have a time limit (VELIRAD_WINE_LIMIT seconds,
# 120 unless set): past it, what it started is ended and it fails (124),
# saying what it waited for.
#   in_wine COMMAND [ARGUMENTS...]   (its exit status is the command's)
in_wine() {
  local status=0 limit=${VELIRAD_WINE_LIMIT:-120}
  timeout --kill-after=5 "$limit" env -u TMPDIR "$wine" "$@" || status=$?
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "$* did not end within $limit s; the session's processes:"
    session_processes
    env -u TMPDIR "$wineserver" -k 2>/dev/null || true
    return 124
  fi
  session_ends "$limit" "$*" || return 124
  return "$status"
}

# Ends the session that start_wine_session started, before another starts.
end_wine_session() {
  env -u TMPDIR "$wineserver" -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  trap - EXIT
}
