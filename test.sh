#!/usr/bin/env bash
# Installs what is missing, builds Klangora and runs every test.
# With CI set, or KLANGORA_SANITIZE=1, the whole suite runs a second time in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (Clang, build dir build-asan).
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup
# German is what the suite checks, also on a machine with an English locale.
export KLANGORA_LANG=de

BUILD=${KLANGORA_BUILD:-build}
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
JOBS=$(nproc)
if [ "$JOBS" -gt 2 ]; then JOBS=2; fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j"$JOBS"

# Reader fuzzing for a bounded time (Clang, ASan, UBSan).
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi

(cd "$BUILD" && ctest --output-on-failure -j1)

if [ -n "${CI:-}" ] || [ "${KLANGORA_SANITIZE:-0}" = 1 ]; then
  ASAN_BUILD=${KLANGORA_ASAN_BUILD:-build-asan}
  if [ ! -f "$ASAN_BUILD/CMakeCache.txt" ]; then
    # -O1 keeps the instrumented build and its run quick enough; no benchmarks.
    CC=clang CXX=clang++ cmake -S . -B "$ASAN_BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=Debug -DKLANGORA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  fi
  cmake --build "$ASAN_BUILD" -j"$JOBS"
  echo "The whole suite again, under AddressSanitizer and UndefinedBehaviorSanitizer:"
  # Qt and FluidSynth keep caches until exit that LeakSanitizer would report: leaks are not checked.
  (cd "$ASAN_BUILD" &&
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --output-on-failure -j1)
fi
