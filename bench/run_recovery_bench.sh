#!/usr/bin/env bash
# Recovery copies of the 1,000,000-event song of bigsmf.py: the time to write a copy and the longest pause of
# the user interface while it is written (delay of a 5 ms timer on the user-interface thread), beside the
# same pause with nothing written, the snapshot taken on the user-interface thread, and the writing alone.
# Usage: bench/run_recovery_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target bench_gui_recovery_bench >/dev/null
export KLANGORA_BENCH_DIR=${KLANGORA_BENCH_DIR:-/tmp}
f="$KLANGORA_BENCH_DIR/big_1000000.mid"
[ -f "$f" ] || /usr/bin/python3 bench/bigsmf.py 1000000 "$f"
QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_gui_recovery_bench"
