#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same tests
# again in the sanitizer build (build-asan/) and a short run of every fuzz
# target. TSUBAKIYA_QUICK_TEST=1 stops after the first test run.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$top/build" && ctest --output-on-failure --no-tests=error -j "$(nproc 2>/dev/null || echo 2)")
[ "${TSUBAKIYA_QUICK_TEST:-0}" = 1 ] && exit 0
"$top/scripts/sanitize.sh"
"$top/scripts/fuzz.sh" 20
