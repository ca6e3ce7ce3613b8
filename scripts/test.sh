#!/usr/bin/env bash
# Set-up, sanitizer build and every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev
# A few seconds of each fuzz target (the long runs are made by hand: scripts/fuzz.sh 600).
scripts/fuzz.sh 5
