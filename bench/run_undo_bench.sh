#!/usr/bin/env bash
# The undo history on the 1,000,000-event song of bigsmf.py: 1,000 single-note edits (time, memory, undo,
# redo) and one step that changes or deletes 200,000 events.
# Usage: bench/run_undo_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_gui_undo_bench >/dev/null
export KLANGORA_BENCH_DIR=${KLANGORA_BENCH_DIR:-/tmp}
f="$KLANGORA_BENCH_DIR/big_1000000.mid"
[ -f "$f" ] || /usr/bin/python3 bench/bigsmf.py 1000000 "$f"
QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_gui_undo_bench"
