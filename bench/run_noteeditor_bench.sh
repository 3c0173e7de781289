#!/bin/sh
# Builds and runs the note editor benchmark (100,000 notes at zoom 50 and 500; a paste of 40,000 notes).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-noteeditor}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j2 --target bench_gui_noteeditor_bench
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} KLANGORA_HOME="$build/bin" \
    "$build/bin/bench_gui_noteeditor_bench" --benchmark_min_time=0.5 "$@"
