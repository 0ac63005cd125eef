#!/usr/bin/env bash
# Builds Velirad and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release
ctest --preset release
