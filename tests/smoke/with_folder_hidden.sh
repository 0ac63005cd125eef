#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a folder hidden behind an empty one, in a mount
# namespace of its own inside a user namespace, so that no root is needed.
# Where no user namespace can be made (a container or chroot that refuses
# them), says so and exits 77, which the test counts as skipped.
#   with_folder_hidden.sh FOLDER COMMAND [ARGUMENT]
if ! unshare --map-root-user true 2>/dev/null; then
  echo "skipped: no user namespace can be made here ($(unshare --map-root-user true 2>&1 | head -n1))"
  exit 77
fi
exec unshare --map-root-user --mount sh -c 'mount -t tmpfs tmpfs "$0" && exec "$1" "$2"' "$@"
