#!/usr/bin/env bash
# The beat generator (100,000 and 1,000,000 generated events into a song of 200,000) and the preset
# conversion and reading of a 200,000-event song.
# Usage: bench/run_beats_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_beats_bench
"$BUILD/bin/bench_beats_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
