#!/usr/bin/env bash
# Builds the storage loader's fuzz target with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time.
# usage: tools/fuzz-storage.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=${GROCELLA_FUZZ_BUILD:-build-fuzz}
mkdir -p "$out/corpus"
sources=(
  tools/fuzz/storage_fuzz.cpp
  engine/core/Log.cpp
  engine/platform/DataFolder.cpp engine/platform/Files.cpp engine/platform/Numbers.cpp
  engine/platform/storage/*.cpp
  game/core/values/GameTimeSpan.cpp
  game/core/save/SaveJson.cpp game/core/save/*Record.cpp
  game/world/orders/CartEntry.cpp
)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DGLM_FORCE_SILENT_WARNINGS -DGLM_ENABLE_EXPERIMENTAL -DGROCELLA_ASSETS_DIR="\"$PWD/assets\"" \
  -I. -Igame $(pkg-config --cflags imgui) "${sources[@]}" $(pkg-config --libs imgui) -o "$out/storage_fuzz"
# Seeds: the initial save and a small store with every record type.
cp assets/save/Tillbrook_save.json "$out/corpus/initial_save"
cp tools/fuzz/seeds/*.json "$out/corpus/"
"$out/storage_fuzz" "$out/corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1
