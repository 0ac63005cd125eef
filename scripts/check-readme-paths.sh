#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every path of the tree the README names exists: each quoted
# name with a folder in it (`win/Unit1.cpp`, `tests/support/`), each bare
# file name (`number_writer.cpp`, somewhere in the tree), each picture it
# shows, and each top-level folder has a row in its map. Build outputs
# (build/...) and system paths are not the tree's and are left alone.
#   scripts/check-readme-paths.sh [README]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
readme=${1:-$root/README.md}
cd "$root"
files=$(git ls-files 2>/dev/null || find . -type f -not -path './build/*' -not -path './.git/*' | sed 's|^\./||')
missing=0
say() { echo "README: $*"; missing=1; }

# Quoted names, then the targets of pictures and links.
names=$( { grep -o '`[^`]*`' "$readme" | tr -d '`'; grep -o '](\([^)]*\))' "$readme" | sed 's/^](\(.*\))$/\1/'; } | sort -u)
while IFS= read -r name; do
  [ -z "$name" ] && continue
  case $name in
    *' '*|*'*'*|*'$'*|*'<'*|*'='*|http*|build/*|/*|~*|-*|.*/*.*/*|*::*) continue ;;
  esac
  path=${name%/}
  [[ $path =~ ^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*$ ]] || continue
  if [[ $path == */* ]]; then
    # A folder or file of the tree, from its top (a name whose first part
    # is no top-level folder, such as a manifest's `true/pm`, is no path).
    [ -e "${path%%/*}" ] || continue
    [ -e "$path" ] || say "names \`$name\`, which is not in the tree"
  elif [[ $name == */ ]]; then
    # A folder named within its row: somewhere in the tree.
    grep -q -e "^$path/" -e "/$path/" <<<"$files" || say "names the folder \`$name\`, which is nowhere in the tree"
  elif [[ $name =~ ^[A-Za-z0-9_-]+\.(cpp|h|sh|ui|cmake|txt|in|nsi|json|png|svg|ico|steps|supp|qrc|xpm)$ ]]; then
    grep -q -e "^$name\$" -e "/$name\$" <<<"$files" || say "names the file \`$name\`, which no folder holds"
  fi
done <<<"$names"

# Every top-level folder of the tree is in the map.
for folder in $(sed -n 's|^\([^/]*\)/.*|\1|p' <<<"$files" | sort -u); do
  grep -q "^| \`$folder/" "$readme" || say "its map has no row for \`$folder/\`"
done
[ "$missing" = 0 ] && echo "README: every path it names is in the tree"
exit "$missing"
