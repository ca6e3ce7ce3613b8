#!/usr/bin/env bash
# Set-up, sanitizer build and every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)"
# The ranking server the server tests play against: a server that cannot start fails the run.
scripts/server.sh start >/dev/null
trap 'scripts/server.sh stop' EXIT
ctest --preset dev
# A few seconds of each fuzz target (the long runs are made by hand: scripts/fuzz.sh 600).
scripts/fuzz.sh 5
