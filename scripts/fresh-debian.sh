#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command, or another command of the tree, in a fresh minimal
# Debian (debootstrap --variant=minbase) that holds a clone of this
# repository's last commit, in mount, PID, IPC and UTS namespaces of its own
# entered with pivot_root (a chroot would refuse the user namespaces that
# some tests make). Needs root, debootstrap, git and util-linux.
#   scripts/fresh-debian.sh RELEASE                   # the test command
#   scripts/fresh-debian.sh RELEASE COMMAND [ARG...]  # e.g. scripts/start.sh
#   scripts/fresh-debian.sh RELEASE --ready COMMAND [ARG...]
#                         # COMMAND where the test command runs, e.g. one test
# RELEASE is a Debian release debootstrap knows: bookworm (12), trixie (13).
#
# The test command (and a command after --ready) gets a root made ready by
# `scripts/setup-debian.sh --tests`, with the network, and then runs with a
# loopback network of its own, so that its X displays, D-Bus buses and
# ports cannot meet those of a run beside it. Any other command gets the
# bare root and the host's network, as a newcomer's machine has it.
#
# VELIRAD_ROOT_CACHE (default /var/cache/velirad) keeps, between runs, the
# packages debootstrap and apt downloaded and each ready root, under a key
# of the release, what of this script makes it, the set-up script, the
# page's npm lock file and the machine's own certificate authorities,
# renewed after a week;
# every run works on an overlay of its own above it, thrown away at the
# end. VELIRAD_ROOT_CACHE= (empty) keeps nothing and downloads all.
# VELIRAD_KEEP_ROOT=1 keeps the run's root in build/fresh-RELEASE.*/.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
release=${1:?"usage: $0 RELEASE [[--ready] COMMAND [ARG...]]"}
shift
ready=false
if [ "${1:-}" = --ready ]; then ready=true; shift; fi
command=("$@")
if [ ${#command[@]} -eq 0 ]; then
  command=(scripts/test.sh)
  ready=true
fi
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, mounts, namespaces)"; exit 1; }
for tool in debootstrap git unshare; do
  command -v "$tool" >/dev/null || { echo "$0: needs $tool"; exit 1; }
done
mirror=${VELIRAD_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${VELIRAD_ROOT_CACHE-/var/cache/velirad}

# Runs ARGS in ROOT, in namespaces of its own; with NETWORK=own, with only
# a loopback network. The namespace's first process is bash, which reaps
# whatever the command leaves behind; when it ends, every process of the
# namespace ends with it.
in_root() {
  local root=$1 network=$2
  shift 2
  local namespaces=(--mount --pid --ipc --uts --fork)
  [ "$network" = own ] && namespaces+=(--net)
  local environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
                     TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive)
  local name
  for name in LANG CI CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL DISPLAY; do
    [ -n "${!name:-}" ] && environment+=("$name=${!name}")
  done
  # A pool of compile slots shared with a run beside (scripts/compile-slot.sh).
  local slots=
  if [ -n "${VELIRAD_COMPILE_SLOTS:-}" ] && [ -d "$VELIRAD_COMPILE_SLOTS" ]; then
    slots=$VELIRAD_COMPILE_SLOTS
    environment+=(VELIRAD_COMPILE_SLOTS=/compile-slots)
  fi
  unshare "${namespaces[@]}" bash -euo pipefail -c '
    root=$1 network=$2 directory=$3 archives=$4 slots=$5
    shift 5
    mount --make-rprivate /
    mount --rbind "$root" "$root"
    if [ -n "$archives" ]; then mount --bind "$archives" "$root/var/cache/apt/archives"; fi
    if [ -n "$slots" ]; then mkdir -p "$root/compile-slots"; mount --bind "$slots" "$root/compile-slots"; fi
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    if [ "$network" = own ]; then ip link set lo up; else cp -L /etc/resolv.conf "$root/etc/resolv.conf"; fi
    hostname velirad-fresh-debian
    cd "$root"
    mkdir -p .host
    pivot_root . .host
    umount -l /.host
    rmdir /.host
    cd "$directory"
    status=0
    env -i "$@" || status=$?
    exit $status
  ' in_root "$root" "$network" "${IN_ROOT_DIRECTORY:-/}" "${IN_ROOT_ARCHIVES:-}" "$slots" "${environment[@]}" "$@"
}

# Makes a minimal RELEASE in FOLDER, with apt's downloads kept in the cache
# and no service started by a package's installation.
make_root() {
  local folder=$1
  local options=(--variant=minbase)
  if [ -n "$cache" ]; then
    mkdir -p "$cache/debootstrap/$release"
    options+=(--cache-dir="$cache/debootstrap/$release")
  fi
  echo "=== debootstrap $release"
  debootstrap "${options[@]}" "$release" "$folder" "$mirror" >"$folder.debootstrap.log" 2>&1 \
    || { tail -20 "$folder.debootstrap.log"; return 1; }
  printf '#!/bin/sh\nexit 101\n' >"$folder/usr/sbin/policy-rc.d"
  chmod 755 "$folder/usr/sbin/policy-rc.d"
}

# Installs what the test command needs into ROOT, apt's downloads going to
# the cache when there is one.
prepare_root() {
  local root=$1
  # The set-up script with the page's npm lock file beside it, where it
  # looks for it: npm's cache in the root is filled from it.
  local setup=$root/root/velirad-setup
  mkdir -p "$setup/scripts" "$setup/tests/web"
  cp "$repo/scripts/setup-debian.sh" "$setup/scripts/"
  cp "$repo/tests/web/package.json" "$repo/tests/web/package-lock.json" "$setup/tests/web/"
  # The certificate authorities this machine adds to Debian's trusts the
  # root's too (a network's proxy, say, that npm's registry is reached
  # through): the set-up's ca-certificates takes them in.
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
  local archives=
  if [ -n "$cache" ]; then
    archives=$cache/apt/$release
    mkdir -p "$archives/partial"
  fi
  local status=0
  echo "=== scripts/setup-debian.sh --tests in $release"
  IN_ROOT_ARCHIVES=$archives in_root "$root" host /root/velirad-setup/scripts/setup-debian.sh --tests || status=$?
  rm -rf "$setup"
  return $status
}

# The ready root for the test command, from the cache or made now; prints
# its folder.
ready_root() {
  local key folder
  key=$({ declare -f make_root prepare_root; cat "$repo/scripts/setup-debian.sh" "$repo/tests/web/package-lock.json"
          find /usr/local/share/ca-certificates -type f -exec cat {} + 2>/dev/null; } | sha256sum | cut -c1-16)
  folder=$cache/roots/$release-$key
  exec 9>"$cache/roots/$release.lock"
  flock 9
  if [ -d "$folder" ] && [ -z "$(find "$folder/.ready" -mtime +7 2>/dev/null)" ] && [ -e "$folder/.ready" ]; then
    echo "=== the ready $release root of $(date -r "$folder/.ready" '+%F %R') (cache $folder)" >&2
  else
    # The release's other roots go, but not one a run beside this one is
    # working on (the lower folder of an overlay mounted now).
    local other
    for other in "$cache/roots/$release-"*; do
      [ -e "$other" ] || continue
      grep -qF "lowerdir=${other%.debootstrap.log}," /proc/mounts || rm -rf "$other"
    done
    make_root "$folder" >&2
    prepare_root "$folder" >&2
    touch "$folder/.ready"
  fi
  flock -u 9
  echo "$folder"
}

umask 022
# A folder of this run's own: runs of one release may go side by side.
mkdir -p "$repo/build"
run=$(mktemp -d "$repo/build/fresh-$release.XXXXXX")
chmod 755 "$run"
cleanup() {
  mountpoint -q "$run/root" && umount -l "$run/root"
  if [ -z "${VELIRAD_KEEP_ROOT:-}" ]; then rm -rf "$run"; fi
}
trap cleanup EXIT

if [ -n "$cache" ] && $ready; then
  mkdir -p "$cache/roots"
  lower=$(ready_root)
  mkdir -p "$run/upper" "$run/work" "$run/root"
  mount -t overlay overlay -o "lowerdir=$lower,upperdir=$run/upper,workdir=$run/work" "$run/root"
else
  make_root "$run/root"
  if $ready; then prepare_root "$run/root"; fi
fi

git clone -q "$repo" "$run/root/src/velirad"
echo "=== ${command[*]} in a fresh $release ($(. "$run/root/etc/os-release" && echo "$PRETTY_NAME"))"
network=host
if $ready; then network=own; fi
IN_ROOT_DIRECTORY=/src/velirad in_root "$run/root" "$network" "${command[@]}"
