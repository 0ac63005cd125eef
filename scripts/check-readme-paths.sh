#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every path of the tree the README and its topic pages
# (docs/*.md) name exists: each quoted name with a folder in it
# (`win/Unit1.cpp`, `tests/support/`, from the top of the tree), each bare
# file name (`number_writer.cpp`, somewhere in the tree), each picture or
# page they link (from the linking page's folder); that the README links
# every topic page; and that each top-level folder has a row in the
# README's map. Build outputs (build/...) and system paths are not the
# tree's and are left alone.
#   scripts/check-readme-paths.sh [README [PAGE...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ $# -gt 0 ]; then
  readme=$1
  shift
  pages=("$@")
else
  readme=README.md
  pages=(docs/*.md)
fi
files=$(git ls-files 2>/dev/null || find . -type f -not -path './build/*' -not -path './.git/*' | sed 's|^\./||')
missing=0
say() { echo "$*"; missing=1; }

# One page: its quoted names, then the targets of its pictures and links.
check_page()
{
  local page=$1 folder name path target
  folder=$(dirname "$page")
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
      [ -e "$path" ] || say "$page: names \`$name\`, which is not in the tree"
    elif [[ $name == */ ]]; then
      # A folder named within its row: somewhere in the tree.
      grep -q -e "^$path/" -e "/$path/" <<<"$files" || say "$page: names the folder \`$name\`, which is nowhere in the tree"
    elif [[ $name =~ ^[A-Za-z0-9_-]+\.(cpp|h|sh|ui|cmake|txt|in|nsi|json|png|svg|ico|steps|supp|qrc|xpm|md)$ ]]; then
      grep -q -e "^$name\$" -e "/$name\$" <<<"$files" || say "$page: names the file \`$name\`, which no folder holds"
    fi
  done < <(grep -o '`[^`]*`' "$page" | tr -d '`' | sort -u)
  while IFS= read -r target; do
    target=${target%%#*}
    case $target in ''|http*|mailto:*) continue ;; esac
    [ -e "$folder/$target" ] || say "$page: links \`$target\`, which is not in the tree"
  done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/' | sort -u)
}

for page in "$readme" "${pages[@]}"; do
  [ -f "$page" ] || { say "$page: no such page"; continue; }
  check_page "$page"
done

# The README leads to every topic page.
for page in "${pages[@]}"; do
  grep -q "]($page)" "$readme" || say "$readme: links no \`$page\`"
done

# Every top-level folder of the tree is in the map.
for folder in $(sed -n 's|^\([^/]*\)/.*|\1|p' <<<"$files" | sort -u); do
  grep -q "^| \`$folder/" "$readme" || say "$readme: its map has no row for \`$folder/\`"
done
[ "$missing" = 0 ] && echo "README and ${#pages[@]} topic pages: every path they name is in the tree"
exit "$missing"
