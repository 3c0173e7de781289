#!/usr/bin/env bash
# The track tools' windows on a track of 200,000 events: "Ok" of auto-align, split and merge, a sync bar's
# typed Startzeit, painting 2,000 bars, and "Alle ->" with conversion, each with its undo step.
# Usage: bench/run_tracktoolforms_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_gui_tracktoolforms_bench >/dev/null
KLANGORA_HOME="$BUILD/bin" QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_gui_tracktoolforms_bench" \
  --benchmark_counters_tabular=true "$@"
