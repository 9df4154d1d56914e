#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for the given time each.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
# A target starts from its seed corpus (fuzz/corpus/<target>/) and what
# earlier runs found (build-asan/fuzz-corpus/<target>/, where new finds are
# kept). A crash, hang, leak or sanitizer report fails the run; the input
# that caused it is left in build-asan/fuzz-findings/. The last line counts
# the targets that passed and failed.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build-asan"
seconds="${1:-60}"
shift || true
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [seconds] [target ...]" >&2; exit 2; }

"$top/scripts/sanitize.sh" --build-only
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/fuzz/*_fuzz; do targets+=("$(basename "$bin" _fuzz)"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
findings="$build/fuzz-findings"
mkdir -p "$findings"
passed=0
failed=0
for target in "${targets[@]}"; do
  bin="$build/fuzz/${target}_fuzz"
  seeds="$top/fuzz/corpus/$target"
  work="$build/fuzz-corpus/$target"
  log="$build/fuzz-$target.log"
  [ -x "$bin" ] || { echo "fuzz $target: no such target" >&2; failed=$((failed + 1)); continue; }
  mkdir -p "$work"
  # The data file's real input is the file the build ships.
  [ "$target" = data_file ] && cp "$build/bin/Tsubakiya.dat" "$work/shipped.dat"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$work" "$seeds" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, ${rate:-?} execs/s, corpus $(ls "$work" | wc -l) inputs"
    passed=$((passed + 1))
  else
    echo "fuzz $target: FAILED; the report is in $log:" >&2
    grep -E 'ERROR|SUMMARY|runtime error|fuzz table|Test unit written' "$log" | head -20 >&2 || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
