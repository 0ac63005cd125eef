#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velirad and runs every test headless: the release build's tests, the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, a
# bounded run of each libFuzzer target, and the calculation core's and the
# window rules' tests built for Windows, and the Windows program driven
# through its window, under Wine. Tests run side by side, one per core.
# Whatever fails, the summaries and the time of each phase are printed, and
# the command exits non-zero.
set -uo pipefail
cd "$(dirname "$0")/.."

phases=()
failed=()
# Notes how a phase went: record NAME START-SECONDS STATUS [REMARK].
record()
{
  local name=$1 start=$2 status=$3 remark=${4:-}
  local line
  line=$(printf '%-22s %4d s' "$name" $((SECONDS - start)))
  [ "$status" -eq 0 ] || { line+="  FAILED"; failed+=("$name"); }
  phases+=("$line${remark:+  $remark}")
}
# Runs one phase, timing it; a failure is noted and the next phase runs.
phase()
{
  local name=$1 start=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" || status=$?
  record "$name" "$start" "$status"
}

phase "set-up (apt)" scripts/setup-debian.sh --tests
if [ ${#failed[@]} -gt 0 ]; then
  echo "the set-up failed: nothing is built"
  exit 1
fi

source scripts/test-environment.sh
trap remove_wine_server_folder EXIT
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# Each workflow configures, builds and tests one preset. The Windows one,
# whose tests mostly wait on Wine, runs beside the others; its output
# follows theirs.
mkdir -p build
windows_log=build/windows-core-workflow.log
windows_start=$SECONDS
cmake --workflow --preset windows-core >"$windows_log" 2>&1 &
windows_pid=$!
for workflow in release asan fuzz; do
  phase "$workflow" cmake --workflow --preset "$workflow"
done
echo "=== windows-core"
windows_status=0
wait "$windows_pid" || windows_status=$?
cat "$windows_log"
record windows-core "$windows_start" "$windows_status" "(beside the others)"

echo "=== the Windows program under Wine, case by case"
grep -E '^(start-up texts|one click|a typed character|a field:|kpp3|the About window|Tab order|chooser:|Return presses|resizing|closing:|random events|every control scaled|the program|  [A-Za-z])' \
  build/windows-core/Testing/Temporary/LastTest.log || true
echo "=== fuzz executions"
grep -h -E '^stat::number_of_executed_units' build/fuzz/Testing/Temporary/LastTest.log || true
echo "=== the slowest tests"
for preset in release asan; do
  log=build/$preset/Testing/Temporary/LastTest.log
  [ -f "$log" ] || continue
  echo "$preset:"
  awk '/^[0-9]+\/[0-9]+ Testing: /{sub(/^[0-9]+\/[0-9]+ Testing: /, ""); name=$0}
       /^Test time = /{printf "  %8.2f s  %s\n", $4, name}' "$log" | sort -rn | head -10
done
echo "=== phases"
printf '%s\n' "${phases[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
