#!/usr/bin/env bash
# What CI runs: the include rules between folders; every test in the sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and in the Release build, both with warnings as errors; the storage fuzz target
# for a few seconds. GROCELLA_TEST_BUILD names the sanitizer build folder, GROCELLA_RELEASE_BUILD the Release one,
# GROCELLA_FUZZ_SECONDS the fuzz run (0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== include rules"
python3 tools/check-includes.py

run_build() {
  local dir=$1
  shift
  echo "== $dir"
  cmake -S . -B "$dir" -DGROCELLA_WERROR=ON -DGROCELLA_BENCH=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}
run_build "${GROCELLA_TEST_BUILD:-build-asan}" -DCMAKE_BUILD_TYPE=Debug -DGROCELLA_SANITIZE=ON
# Release reuses freed addresses at once, so a test that compares a pointer after its object is gone shows here.
run_build "${GROCELLA_RELEASE_BUILD:-build-rel}" -DCMAKE_BUILD_TYPE=Release

seconds=${GROCELLA_FUZZ_SECONDS:-5}
if [ "$seconds" -gt 0 ]; then
  echo "== storage fuzz target, $seconds s"
  tools/fuzz-storage.sh "$seconds"
  echo "== services fuzz targets, $seconds s each"
  tools/fuzz-services.sh "$seconds"
fi
