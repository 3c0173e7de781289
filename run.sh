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
# The build copies the shipped data beside the program; keep the user's own settings across it.
SETTINGS=(user.ini hotkeys.ini lastOpenedFiles.ini)
KEEP=$(mktemp -d)
trap 'rm -rf "$KEEP"' EXIT
for f in "${SETTINGS[@]}"; do
  if [ -f "$BUILD/bin/$f" ]; then cp -p "$BUILD/bin/$f" "$KEEP/"; fi
done
cmake --build "$BUILD" -j"$(nproc)" --target klangora klangora-cli
for f in "${SETTINGS[@]}"; do
  if [ -f "$KEEP/$f" ]; then cp -p "$KEEP/$f" "$BUILD/bin/$f"; fi
done
rm -rf "$KEEP"
trap - EXIT

# A file name is made absolute (the program may change its directory); options pass as they are.
ARGS=()
for a in "$@"; do
  case "$a" in
    --*) ARGS+=("$a") ;;
    *) ARGS+=("$(realpath -m -- "$a")") ;;
  esac
done
exec "$BUILD/bin/klangora" "${ARGS[@]}"
