#!/bin/sh
# Builds and runs the transposition benchmark: 200,000 marked notes with the undo step, and the undo.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-noteeditor}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j2 --target bench_transpose_bench
"$build/bin/bench_transpose_bench" --benchmark_min_time=0.5 "$@"
