#!/usr/bin/env bash
# Opening and saving big generated songs: time (Google Benchmark) and peak memory (/usr/bin/time -v).
# Usage: bench/run_model_bench.sh [BUILD_DIR]   (default: build; needs the bench_model_io target)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BIN="$BUILD/bin/bench_model_io"
[ -x "$BIN" ] || cmake --build "$BUILD" -j2 --target bench_model_io
export KLANGORA_BENCH_DIR=${KLANGORA_BENCH_DIR:-/tmp}
for n in 100000 1000000; do
  f="$KLANGORA_BENCH_DIR/big_$n.mid"
  [ -f "$f" ] || /usr/bin/python3 bench/bigsmf.py "$n" "$f"
done

"$BIN" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "Peak memory (one process per case, the song file read from $KLANGORA_BENCH_DIR):"
for what in Open Save; do
  for n in 100000 1000000; do
    kb=$(/usr/bin/time -v "$BIN" --benchmark_filter="BM_$what/$n\$" --benchmark_min_time=0.01 2>&1 >/dev/null |
         awk -F': ' '/Maximum resident set size/ {print $2}')
    printf '  %-5s %8d events: %6.1f MB\n' "$what" "$n" "$(echo "$kb / 1024" | bc -l)"
  done
done
