#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to the game (for example --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGROCELLA_TESTS=OFF -DGROCELLA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target grocella
exec ./build/grocella "$@"
