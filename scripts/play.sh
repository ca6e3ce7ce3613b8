#!/usr/bin/env bash
# Set-up, release build, and the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/skybat --data-dir "${SKYBAT_DATA:-$HOME/.local/share/skybat}" "$@"
