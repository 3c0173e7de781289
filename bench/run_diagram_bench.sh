#!/bin/sh
# Builds and runs the diagram benchmarks (a track of 200,000 events).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target bench_gui_diagram_bench
KLANGORA_HOME="$build/bin" "$build/bin/bench_gui_diagram_bench" "$@"
