#!/bin/sh
# Timing of events sent to a port on a JACK dummy server over a 60 s song, and of recorded events.
# Starts and stops its own JACK server. Usage: bench/run_midiports_bench.sh [BUILD_DIR]   (default: build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DKLANGORA_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target bench_midiports_bench
"$build/bin/bench_midiports_bench"
