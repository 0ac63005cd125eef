#!/usr/bin/env bash
# Builds the Debian package from the release build, checks what it holds and
# needs, installs it, and starts the installed program on Xvfb: it must show
# its window and end with exit code 0 when that window is closed. Then removes it.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

build=build/release
(cd "$build" && cpack)
package=$(ls "$build"/velirad_*_amd64.deb)
echo "=== package $package"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -q "$library" <<<"$depends" || { echo "missing dependency on $library"; exit 1; }
done

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
app_id=$(sed -n 's/^VELIRAD_APP_ID:STRING=//p' "$build/CMakeCache.txt")
for file in ./usr/bin/velirad \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/pixmaps/$app_id.xpm" \
            "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
            "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
  grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
  echo "contains $file"
done

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "./$package"
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -q velirad >/dev/null' EXIT
desktop-file-validate "/usr/share/applications/$app_id.desktop" && echo "installed desktop entry is valid"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
xvfb-run -a "$build/tests/smoke/window_probe" close /usr/bin/velirad
echo "=== the installed program showed its window and closed with exit code 0"
