#!/usr/bin/env bash
# Installs what is missing, builds Klangora and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup

BUILD=${KLANGORA_BUILD:-build}
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)"

# Reader fuzzing for a bounded time (Clang, ASan, UBSan).
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi

cd "$BUILD"
ctest --output-on-failure -j1
