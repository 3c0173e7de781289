#!/usr/bin/env bash
# The echo, lead-in and effects windows on a track of 200,000 events, each run as one undo step with the song's
# window following.
# Usage: bench/run_generatorforms_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_gui_generatorforms_bench >/dev/null
KLANGORA_HOME="$BUILD/bin" QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_gui_generatorforms_bench" \
  --benchmark_counters_tabular=true "$@"
