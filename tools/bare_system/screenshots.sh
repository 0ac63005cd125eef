#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a Velirad package into a minimal Debian 12 (debootstrap, the
# package's dependencies only) and takes screenshots of the main window's
# context menu and of a fault message box there, to see the fonts a bare
# system gives them. Runs as root; needs debootstrap, Xvfb, xdotool and
# ImageMagick on the host. The program runs in the chroot and draws on an
# X server of the host's, whose socket the chroot shares.
#
#   tools/bare_system/screenshots.sh build/release/velirad_1.1_amd64.deb OUTPUT_DIR [CHROOT_DIR]
set -euo pipefail

package=$(realpath "$1")
output=$(realpath -m "$2")
root=${3:-/var/tmp/velirad-bare}
display=:57
mkdir -p "$output"

if [ ! -x "$root/bin/bash" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mounts=(proc dev sys tmp/.X11-unix)
cleanup() {
  pkill -f "^/usr/bin/velirad$" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  for m in "${mounts[@]}"; do umount "$root/$m" 2>/dev/null || true; done
}
trap cleanup EXIT
mkdir -p "$root/tmp/.X11-unix"
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done

cp "$package" "$root/tmp/velirad.deb"
chroot "$root" /bin/bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends /tmp/velirad.deb"
echo "the chroot's sans-serif: $(chroot "$root" fc-match sans-serif 2>/dev/null || echo '(no fc-match)')"

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
sleep 1
export DISPLAY=$display
chroot "$root" /usr/bin/env -i DISPLAY="$display" LANG=C.UTF-8 HOME=/root /usr/bin/velirad &
window=
for _ in $(seq 50); do
  window=$(xdotool search --name "Велирад" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the program showed no window"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window"

# The context menu of the engine speed field.
xdotool mousemove $((X + 66)) $((Y + 77)) click 3
sleep 1
import -window root -crop 380x370+$((X - 2))+$((Y - 5)) +repage "$output/context-menu.png"
xdotool key Escape
sleep 0.5
# A zero tooth count divides by zero: the fault box.
xdotool mousemove $((X + 101)) $((Y + 325)) click 1
sleep 0.3
xdotool key ctrl+a
xdotool type 0
sleep 1
import -window root -crop 380x370+$((X - 2))+$((Y - 5)) +repage "$output/fault-box.png"
xdotool key Return
echo "wrote $output/context-menu.png and $output/fault-box.png"
