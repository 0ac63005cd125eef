# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test command and the package check: what the tests write
# goes into the build folder, not into $HOME or the system's temporary
# folder (Qt's runtime folder, fontconfig's cache, the temporary files of
# xvfb-run, lintian and the tests themselves), and Wine's menu builder,
# which would put the installer's shortcuts into the desktop's menus, is off.
scratch="$PWD/build/scratch"
mkdir -p "$scratch"/{runtime,tmp,data,config,cache}
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" XDG_DATA_HOME="$scratch/data" \
       XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
# Wine's server keeps its socket under /tmp whatever TMPDIR says: it goes
# again when the script ends, if it was not there before.
wine_server_folder="/tmp/.wine-$(id -u)"
[ -e "$wine_server_folder" ] && wine_server_folder=
remove_wine_server_folder() { if [ -n "$wine_server_folder" ]; then rm -rf "$wine_server_folder"; fi; }
