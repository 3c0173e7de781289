#!/bin/sh
# Builds and runs the file window benchmarks, with a generated 1,000,000-event song.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-filewindow}
song=${KLANGORA_BIG_SONG:-/tmp/klangora-big-1m.mid}
[ -f "$song" ] || /usr/bin/python3 "$root/bench/bigsmf.py" 1000000 "$song"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target bench_gui_filewindow_bench
KLANGORA_HOME="$build/bin" KLANGORA_BIG_SONG="$song" "$build/bin/bench_gui_filewindow_bench" "$@"
