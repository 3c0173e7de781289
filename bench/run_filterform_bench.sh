#!/usr/bin/env bash
# The filter window on a track of 200,000 events: a keystroke with automatic filtering, the whole track listed,
# and "Anwenden", "Löschen" and "Umwandeln" on 180,000 hits as one undo step each.
# Usage: bench/run_filterform_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_gui_filterform_bench >/dev/null
KLANGORA_HOME="$BUILD/bin" QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_gui_filterform_bench" \
  --benchmark_counters_tabular=true "$@"
