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

# A file name is made absolute (the program may change its directory); options pass as they are.
ARGS=()
for a in "$@"; do
  case "$a" in
    --*) ARGS+=("$a") ;;
    *) ARGS+=("$(realpath -m -- "$a")") ;;
  esac
done
exec "$BUILD/bin/klangora" "${ARGS[@]}"
