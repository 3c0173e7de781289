#!/usr/bin/env bash
# Builds and runs the fade benchmark on a generated track of 200,000 events.
# Usage: bench/run_fade_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -G Ninja -DKLANGORA_GUI=OFF >/dev/null
cmake --build "$BUILD" -j2 --target bench_fade_bench
"$BUILD/bin/bench_fade_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
