#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Velirad needs on Debian 12 or 13; with
# --tests, also what its tests, benchmarks, sanitizer, fuzz and Windows
# builds (64-bit and 32-bit, with Wine's 32-bit support), the ARM64 build
# (cross compilers, arm64 Qt, qemu), the WebAssembly build (emscripten,
# node), the screen-reader test (Orca) and the package check need, and the
# Russian locale that the locale tests run under, and npm's cache filled
# with the page's test packages. Further arguments name more packages.
# Does nothing that is done.
set -euo pipefail

# The fonts are the package's: without DejaVu Sans a bare system draws the
# context menu and the message boxes in a monospace font.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libxcb1-dev
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
)
tests=false
if [ "${1:-}" = "--tests" ]; then
  tests=true
  shift
  packages+=(
    libgtest-dev libbenchmark-dev qt6-base-private-dev
    locales libx11-dev xvfb xauth x11-utils x11-xserver-utils xdotool
    clang libclang-rt-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32 fonts-wine
    orca at-spi2-core dbus-daemon matchbox-window-manager
    desktop-file-utils appstream man-db
    dpkg-dev file lintian devscripts nsis
    g++-aarch64-linux-gnu qemu-user
    qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-base-private-dev:arm64 libx11-dev:arm64
    emscripten nodejs chromium
  )
  # The page's tests install puppeteer-core with npm: Debian's, unless the
  # installed node brings its own (NodeSource's nodejs does, and conflicts
  # with Debian's npm).
  command -v npm >/dev/null || packages+=(npm)
fi
packages+=("$@")

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Wine's 32-bit support, for the 32-bit Windows program, is a package of
# the i386 architecture; the ARM64 build's Qt, of arm64 (installed beside
# the amd64 Qt, as Multi-Arch: same packages of one version).
if $tests; then
  for architecture in i386 arm64; do
    if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      echo "Adding the $architecture architecture"
      "${sudo_cmd[@]}" dpkg --add-architecture "$architecture"
    fi
  done
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if $tests && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi

# The page's tests install their packages (tests/web/package-lock.json)
# with npm ci from npm's cache: filled here, while there is a network, so
# that the tests need none. Nothing is fetched when the cache holds them.
lock_folder=$(cd "$(dirname "$0")/.." && pwd)/tests/web
if $tests && [ -f "$lock_folder/package-lock.json" ]; then
  npm_folder=$(mktemp -d)
  cp "$lock_folder/package.json" "$lock_folder/package-lock.json" "$npm_folder"
  npm_ci() { (cd "$npm_folder" && npm ci --ignore-scripts --no-audit --no-fund "$@"); }
  if ! npm_ci --offline >/dev/null 2>&1; then
    echo "Filling npm's cache with the page's test packages"
    npm_ci --prefer-offline || { rm -rf "$npm_folder"; exit 1; }
  fi
  rm -rf "$npm_folder"
fi
