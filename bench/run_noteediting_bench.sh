#!/bin/sh
# Builds and runs the note editing benchmark: the velocity lane under 200,000 notes, transposing 200,000
# marked notes with undo, and the other tracks of a 1,000,000-event song behind the shown track.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-noteeditor}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j2 --target bench_gui_noteediting_bench
song="$build/bench-1m-events.mid"
[ -f "$song" ] || /usr/bin/python3 "$root/bench/bigsmf.py" 1000000 "$song" 16
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} KLANGORA_HOME="$build/bin" \
    "$build/bin/bench_gui_noteediting_bench" --song="$song" --benchmark_min_time=0.5 "$@"
