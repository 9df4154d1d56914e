#!/usr/bin/env bash
# The sanitizer build in build-asan/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the standard library's bounds checks and the
# asserts on, the fuzz targets beside the tests, no benchmarks. Builds, then
# runs every test there; any sanitizer report fails its test.
#   scripts/sanitize.sh [--build-only]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build-asan"
jobs="$(nproc 2>/dev/null || echo 2)"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DTSUBAKIYA_SANITIZE=ON -DTSUBAKIYA_FUZZ=ON -DTSUBAKIYA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
[ "${1:-}" = "--build-only" ] && exit 0

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --no-tests=error -j "$jobs"
