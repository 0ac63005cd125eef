#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every #include "..." of the tree's C++ files against the layers of
# docs/architecture.md: a file may include the headers of its own folder and
# of the folders its folder's row names (`calc/*` is calc/ and every folder
# under it), nothing else. An upward include (the core including a program),
# a sideways one (the Qt program including the Windows one) or a folder that
# has no row fails, with the file and line.
#   scripts/check-layers.sh [LAYERS-PAGE [FILE...]]
set -euo pipefail
# The rows' `calc/*` are patterns of this script, not of the shell.
set -f
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
page=${1:-docs/architecture.md}
shift || true
if [ $# -gt 0 ]; then
  sources=("$@")
else
  mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||')
fi

# The rows of the page's "Layers" table: | `folder/` | `allowed/` `other/*` |
declare -A allowed
folders=()
while IFS= read -r row; do
  mapfile -t names < <(grep -o '`[^`]*`' <<<"$row" | tr -d '`')
  [ ${#names[@]} -gt 0 ] || continue
  folder=${names[0]%/}
  folders+=("$folder")
  allowed[$folder]="${names[*]:1}"
done < <(sed -n '/^## Layers/,/^## /p' "$page" | grep '^| `')
if [ ${#folders[@]} -eq 0 ]; then
  echo "$page: no Layers table found"
  exit 1
fi

# The folder of the graph a path is in: the longest row that holds it.
folder_of()
{
  local path=$1 best= folder
  for folder in "${folders[@]}"; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  printf '%s' "$best"
}

# Whether a file of folder FROM may include a header of folder TO.
may_include()
{
  local from=$1 to=$2 entry entries
  [ "$from" = "$to" ] && return 0
  read -r -a entries <<<"${allowed[$from]}"
  for entry in "${entries[@]}"; do
    entry=${entry%/}
    case $entry in
      *'/*') [[ $to == "${entry%/\*}" || $to == "${entry%/\*}"/* ]] && return 0 ;;
      *) [ "$to" = "$entry" ] && return 0 ;;
    esac
  done
  return 1
}

failed=0
checked=0
for file in "${sources[@]}"; do
  from=$(folder_of "$file")
  if [ -z "$from" ]; then
    echo "$file: its folder has no row in the layers of $page"
    failed=1
    continue
  fi
  while IFS=: read -r line header; do
    header=${header#*\"}
    header=${header%\"*}
    # A header named without a folder is its own folder's; one that is not
    # in the tree is generated (ui_Unit1.h) or a system one.
    if [[ $header != */* ]]; then
      continue
    fi
    [ -e "$header" ] || continue
    to=$(folder_of "$header")
    checked=$((checked + 1))
    if [ -z "$to" ]; then
      echo "$file:$line: includes $header, whose folder has no row in the layers of $page"
      failed=1
    elif ! may_include "$from" "$to"; then
      echo "$file:$line: $from/ includes $header, of $to/, which its row in $page does not name"
      failed=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done
[ "$failed" = 0 ] && echo "layers: $checked includes of ${#sources[@]} files keep the layers of $page"
exit "$failed"
