#!/usr/bin/env bash
# Installs what is missing, builds Klangora and starts it, optionally with a file.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup

BUILD=${KLANGORA_BUILD:-build}
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target klangora klangora-cli

ARGS=()
if [ $# -gt 0 ]; then ARGS=("$(realpath -m "$1")"); fi
exec "$BUILD/bin/klangora" "${ARGS[@]}"
