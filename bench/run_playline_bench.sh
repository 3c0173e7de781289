#!/bin/sh
# The note editor's frame time with the moving play line and the player's timing error at a port, while a
# song of 1,000,000 events plays (20 s by default), on a JACK dummy server of its own.
# Usage: bench/run_playline_bench.sh [--seconds=N]   (BUILD_DIR: default build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j2 --target bench_gui_playline_bench
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} KLANGORA_HOME="$build/bin" "$build/bin/bench_gui_playline_bench" "$@"
