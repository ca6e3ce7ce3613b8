#!/usr/bin/env bash
# Set-up, release build, and the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
# The game alone (with the content it generates), not the tests and benchmarks.
cmake --build --preset release -j"$(nproc)" --target skybat
# The program itself reads $SKYBAT_DATA.
exec build/release/skybat "$@"
