#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velirad and runs every test headless: the release build's tests, the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, a
# bounded run of each libFuzzer target, the calculation core's and the
# window rules' tests built for 64-bit and 32-bit Windows, and the Windows
# programs driven through their windows, under Wine; the program and its
# tests built for ARM64 Linux, under qemu-aarch64; the core's, the window
# rules' and the text rules' tests built for WebAssembly, under node; the
# page in headless Chromium; and checks that every path the README and its
# docs/ pages name is in the tree, and that no include breaks the layers of
# docs/architecture.md. Tests run side by side, one per core. Whatever
# fails, the summaries and the time of each phase are printed, and the
# command exits non-zero.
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

phase "README paths" scripts/check-readme-paths.sh
phase "include layers" scripts/check-layers.sh

source scripts/test-environment.sh
trap remove_wine_server_folder EXIT
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# Compile jobs: two per core, as many of them wait on Wine, qemu or the
# disk, but no more than the memory holds (a compile of the tests takes up
# to about 0.7 GB; six builds of 17 jobs each filled 24 GB, and the machine
# evicted its programs' pages for half an hour), shared by the builds that
# run side by side. CMAKE_BUILD_PARALLEL_LEVEL, when set, is the whole.
# They are slots of a pool (scripts/compile-slot.sh, the builds' compiler
# and linker launcher): each build's ninja starts its jobs, and each
# compile or link waits for a free slot, whichever build it is of, so that
# no build's share stands idle while another's is short. A pool that
# VELIRAD_COMPILE_SLOTS names (.ci/run's, shared with a run beside this
# one) is used as it is.
memory_jobs=$(awk '/^MemAvailable:/ {print int($2 / 1024 / 700)}' /proc/meminfo)
all_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(( 2 * $(nproc) + 2 ))}
[ "$memory_jobs" -lt "$all_jobs" ] && all_jobs=$memory_jobs
[ "$all_jobs" -ge 2 ] || all_jobs=2
if [ -z "${VELIRAD_COMPILE_SLOTS:-}" ]; then
  export VELIRAD_COMPILE_SLOTS=$PWD/build/compile-slots
  scripts/compile-slot.sh --make "$VELIRAD_COMPILE_SLOTS" "$all_jobs"
fi
export CMAKE_C_COMPILER_LAUNCHER=$PWD/scripts/compile-slot.sh CMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/compile-slot.sh \
       CMAKE_C_LINKER_LAUNCHER=$PWD/scripts/compile-slot.sh CMAKE_CXX_LINKER_LAUNCHER=$PWD/scripts/compile-slot.sh

# Each workflow configures, builds and tests one preset. The cross-built
# ones run beside the others: the Windows ones, 64-bit and 32-bit, whose
# tests mostly wait on Wine, the ARM64 and WebAssembly ones, under qemu and
# node, and the page's, whose tests mostly wait on Chromium; their output
# follows theirs.
mkdir -p build
windows_presets=(windows windows-32)
beside_presets=("${windows_presets[@]}" arm64 wasm web)
declare -A beside_pid
beside_start=$SECONDS
# Release, asan and fuzz, one at a time, may start as many jobs as the
# pool has slots, each build beside them half as many.
in_turn_jobs=$all_jobs
beside_jobs=$(( (all_jobs + 1) / 2 ))
echo "compile jobs: $(ls "$VELIRAD_COMPILE_SLOTS" | wc -l) slots ($VELIRAD_COMPILE_SLOTS), shared by every build;" \
     "$in_turn_jobs started at most by the builds in turn, $beside_jobs by each of the ${#beside_presets[@]} beside them"
for preset in "${beside_presets[@]}"; do
  CMAKE_BUILD_PARALLEL_LEVEL=$beside_jobs cmake --workflow --preset "$preset" >"build/$preset-workflow.log" 2>&1 &
  beside_pid[$preset]=$!
done
for workflow in release asan fuzz; do
  phase "$workflow" env CMAKE_BUILD_PARALLEL_LEVEL="$in_turn_jobs" cmake --workflow --preset "$workflow"
done
for preset in "${beside_presets[@]}"; do
  echo "=== $preset"
  status=0
  wait "${beside_pid[$preset]}" || status=$?
  cat "build/$preset-workflow.log"
  record "$preset" "$beside_start" "$status" "(beside the others)"
done

for preset in "${windows_presets[@]}"; do
  echo "=== the Windows program under Wine, case by case ($preset)"
  grep -E '^(start-up texts|one click|a typed character|a field:|kpp3|the About window|Tab order|chooser:|Return presses|resizing|the manifest|dots per inch|closing:|random events|every control scaled|the program|Wine reports|  [A-Za-z])' \
    "build/$preset/Testing/Temporary/LastTest.log" || true
done
echo "=== the page's test groups in Chromium (web)"
awk '/^[0-9]+\/[0-9]+ Testing: web_/{sub(/^[0-9]+\/[0-9]+ Testing: /, ""); name=$0}
     /^ℹ (tests|pass|fail) /{counts = counts " " $2 " " $3}
     /^Test time = /{if (name != "" && counts != "") printf "  %-18s%s\n", name, counts; name=""; counts=""}' \
  build/web/Testing/Temporary/LastTest.log 2>/dev/null || true
echo "=== fuzz executions"
grep -h -E '^stat::number_of_executed_units' build/fuzz/Testing/Temporary/LastTest.log || true
echo "=== the slowest tests"
for preset in release asan arm64 wasm; do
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
