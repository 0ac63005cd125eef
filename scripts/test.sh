#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velirad and runs every test headless: the release build's tests, the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, a
# bounded run of each libFuzzer target, and the calculation core's and the
# window rules' tests built for Windows, and the Windows program driven
# through its window, under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh --tests
# Each workflow configures, builds and tests one preset.
for workflow in release asan fuzz windows-core; do
  echo "=== $workflow"
  cmake --workflow --preset "$workflow"
done
echo "=== the Windows program under Wine, case by case"
grep -E '^(start-up texts|one click|a typed character|a field:|kpp3|the About window|Tab order|chooser:|Return presses|resizing|closing:|random events|every control scaled|  [A-Za-z])' \
  build/windows-core/Testing/Temporary/LastTest.log || true
echo "=== fuzz executions"
grep -h -E '^stat::number_of_executed_units' build/fuzz/Testing/Temporary/LastTest.log || true
