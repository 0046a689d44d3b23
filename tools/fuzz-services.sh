#!/usr/bin/env bash
# Builds the services library's two fuzz targets (the remote configuration reader and parser, the content
# cache reader) with clang's libFuzzer (plus AddressSanitizer and UndefinedBehaviorSanitizer) and runs each
# for a bounded time.
# usage: tools/fuzz-services.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=${GROCELLA_FUZZ_BUILD:-build-fuzz}
mkdir -p "$out/config-corpus" "$out/cache-corpus"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
clang++ "${flags[@]}" tools/fuzz/config_fuzz.cpp engine/core/Log.cpp engine/platform/Numbers.cpp \
  services/Logger.cpp services/utils/NumberText.cpp services/config/ConfigurationJson.cpp \
  services/config/ConfigurationParser.cpp services/config/ContentType.cpp -o "$out/config_fuzz"
clang++ "${flags[@]}" tools/fuzz/cache_fuzz.cpp services/content/ContentCacheFile.cpp -o "$out/cache_fuzz"
cp tools/fuzz/seeds/config/* "$out/config-corpus/"
cp tools/fuzz/seeds/cache/* "$out/cache-corpus/"
common=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
"$out/config_fuzz" "$out/config-corpus" -max_len=16384 -dict=tools/fuzz/config.dict "${common[@]}"
"$out/cache_fuzz" "$out/cache-corpus" -max_len=4096 "${common[@]}"
