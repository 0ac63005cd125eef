#!/usr/bin/env bash
# Builds Velirad and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release --target velirad
exec build/release/ui/velirad
