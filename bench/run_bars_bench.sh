#!/bin/sh
# Builds and runs the bars-and-beats benchmarks: the bar:beat:tick of every event of a 1,000,000-event song
# with 1,000 time signatures (budget 100 ms), and one frame of the note editor with grid and bar ruler on a
# track of 200,000 events in such a song at every zoom (budget 16 ms). CPU time is printed beside wall time.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2 --target bench_bars_bench bench_gui_bars_bench
"$build/bin/bench_bars_bench" --benchmark_min_time=0.5 "$@"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} KLANGORA_HOME="$build/bin" \
    "$build/bin/bench_gui_bars_bench" --benchmark_min_time=0.3 "$@"
