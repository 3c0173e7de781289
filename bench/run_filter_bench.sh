#!/usr/bin/env bash
# The event filter on 200,000 events: building the hit list (with and without every row's texts) and each
# action on 200,000 hits. Usage: bench/run_filter_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_filter_bench
"$BUILD/bin/bench_filter_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_counters_tabular=true
