#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the release build, checks what it holds and
# needs and lints it, installs it, and starts the installed program on Xvfb:
# its window must carry the icon and the desktop entry's window class, and
# closing it must end the program with exit code 0; with no display at all it
# must say so and exit with status 1. Then removes the package. Last, builds
# the Windows installer and portable archive and checks them under Wine
# (packaging/windows/check_installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-environment.sh
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

build=build/release
(cd "$build" && cpack)
package=$(ls "$build"/velirad_*_amd64.deb)
echo "=== package $package"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 fonts-dejavu-core; do
  grep -q "$library" <<<"$depends" || { echo "missing dependency on $library"; exit 1; }
done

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
  grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
  echo "contains $file"
done

echo "=== lintian"
# Errors and warnings fail the check; info tags are shown.
lintian --fail-on error,warning --display-info "$package"
echo "lintian: no errors, no warnings"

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

echo "=== the Windows installer and portable program, under Wine"
# The 32-bit program and Uninstall.exe first: the installer carries them.
for preset in windows-core-32 windows-core; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
done
cmake --build build/windows-core-32 --target Velirad velirad_uninstall_launcher windows_portable velirad_driver
cmake --build build/windows-core --target windows_installer windows_portable velirad_driver
packaging/windows/check_installer.sh build/windows-core build/windows-core-32
