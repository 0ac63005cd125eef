#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the arm64 cross build and checks what it holds
# and needs and lints it (it cannot be installed here); then the same for the
# release build's, which it installs, and starts the installed program on Xvfb:
# its window must carry the icon and the desktop entry's window class, and
# closing it must end the program with exit code 0; with no display at all it
# must say so and exit with status 1. Then removes the package. Beside all
# that, builds the Windows installer and portable archive and checks them
# under Wine (packaging/windows/check_installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-environment.sh
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# The Windows installer and portable programs, checked under Wine beside
# the Debian packages (they need nothing of each other); what it printed
# follows theirs.
windows_check()
{
  echo "=== the Windows installer and portable program, under Wine"
  # The 32-bit program and Uninstall.exe first: the installer carries them.
  local preset
  for preset in windows-32 windows; do
    [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
  done
  cmake --build build/windows-32 --target Velirad velirad_uninstall_launcher windows_portable velirad_driver
  cmake --build build/windows --target windows_installer windows_portable velirad_driver
  packaging/windows/check_installer.sh build/windows build/windows-32
}
windows_log=build/windows-installer-check.log
windows_check >"$windows_log" 2>&1 &
windows_pid=$!
# Whatever way the Debian packages' part ends, the Windows part's end is
# waited for and its output shown.
windows_status=
windows_part_ends()
{
  [ -z "$windows_status" ] || return 0
  windows_status=0
  wait "$windows_pid" || windows_status=$?
  cat "$windows_log"
}
trap windows_part_ends EXIT

# Builds the package of one build folder and checks it: its architecture,
# what it needs and holds, and lintian's verdict. Sets $package.
#   check_package BUILD-FOLDER DEBIAN-ARCHITECTURE
check_package()
{
  local build=$1 architecture=$2
  (cd "$build" && cpack)
  package=$(ls "$build"/velirad_*_"$architecture".deb)
  echo "=== package $package"
  dpkg-deb -f "$package" Package Version Architecture Depends Recommends Section Installed-Size
  [ "$(dpkg-deb -f "$package" Architecture)" = "$architecture" ] \
    || { echo "the package is not for $architecture"; return 1; }

  local depends library
  depends=$(dpkg-deb -f "$package" Depends)
  for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || { echo "missing dependency on $library"; return 1; }
  done

  local contents app_id file
  contents=$(dpkg-deb -c "$package" | awk '{print $6}')
  app_id=$(sed -n 's/^VELIRAD_APP_ID:STRING=//p' "$build/CMakeCache.txt")
  for file in ./usr/bin/velirad \
              "./usr/share/applications/$app_id.desktop" \
              "./usr/share/metainfo/$app_id.metainfo.xml" \
              "./usr/share/pixmaps/$app_id.xpm" \
              "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
              "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
              "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
              ./usr/share/man/man1/velirad.1.gz \
              ./usr/share/doc/velirad/copyright \
              ./usr/share/doc/velirad/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; return 1; }
    echo "contains $file"
  done

  echo "=== lintian"
  # Errors and warnings fail the check; info tags are shown.
  lintian --fail-on error,warning --display-info "$package"
  echo "lintian: no errors, no warnings"
}

# The arm64 package of the cross build (the test command's arm64 workflow):
# built and checked, not installed, as this machine is not arm64.
if [ -f build/arm64/CMakeCache.txt ]; then
  check_package build/arm64 arm64
  rm -rf "$scratch/arm64-package"
  dpkg-deb -x "$package" "$scratch/arm64-package"
  program_kind=$(file -b "$scratch/arm64-package/usr/bin/velirad")
  echo "its program: $program_kind"
  grep -q 'ARM aarch64' <<<"$program_kind" || { echo "the arm64 package's program is not an ARM64 program"; exit 1; }
  # As for the installed program below; the host's objdump cannot read ARM
  # code, so the stack clash protection shows as unknown.
  hardening-check --nofortify --nocfprotection "$scratch/arm64-package/usr/bin/velirad" 2>/dev/null
else
  echo "=== no arm64 build (build/arm64): run the test command first; the arm64 package is not checked"
  exit 1
fi

build=build/release
check_package "$build" amd64
app_id=$(sed -n 's/^VELIRAD_APP_ID:STRING=//p' "$build/CMakeCache.txt")

# Installed as a user installs it, recommends too; afterwards exactly what
# came with it is purged again, so the machine keeps the packages it had.
installed_packages() { dpkg-query -W -f='${Status} ${Package}\n' | awk '$3 == "installed" { print $4 }' | sort; }
packages_before=$(installed_packages)
restore_machine()
{
  local added
  added=$(comm -13 <(echo "$packages_before") <(installed_packages))
  if [ -n "$added" ]; then
    echo "=== purging what the package brought: $(echo $added)"
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q $added >/dev/null
  fi
  windows_part_ends
  remove_wine_server_folder
}
trap restore_machine EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "./$package"
desktop-file-validate "/usr/share/applications/$app_id.desktop" && echo "installed desktop entry is valid"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
# The fortify check needs a fortifiable call with a known size; the
# program's only candidates are memcpy and memmove on run-time sizes.
# Newer hardening-check (devscripts 2.25) also checks branch protection,
# which, like control-flow protection, the build does not ask for; the older
# knows no such option.
hardening_skips=(--nofortify --nocfprotection)
if hardening-check --help 2>&1 | grep -q -- --nobranchprotection; then hardening_skips+=(--nobranchprotection); fi
hardening-check "${hardening_skips[@]}" /usr/bin/velirad
man -l /usr/share/man/man1/velirad.1.gz | sed -n 1,8p
xvfb-run -a "$build/tools/window_probe/window_probe" check /usr/bin/velirad \
  tests/smoke/window_properties.sh "/usr/share/applications/$app_id.desktop"
echo "=== the installed program showed its window, with its icon and class, and closed with exit code 0"
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/velirad 2>&1)
status=$?
set -e
echo "without a display: \"$message\", exit status $status"
[ "$status" -eq 1 ] && grep -q "no display to show the window on" <<<"$message"


windows_part_ends
if [ "$windows_status" -ne 0 ]; then
  echo "=== the Windows installer's check FAILED"
  exit 1
fi
