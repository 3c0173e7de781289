#!/bin/sh
# Builds and runs the merge benchmarks (a track of 200,000 events) and prints the figures.
# Usage: bench/run_merge_bench.sh [BUILD_DIR]   (default: build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DKLANGORA_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target bench_merge_bench
"$build/bin/bench_merge_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"
