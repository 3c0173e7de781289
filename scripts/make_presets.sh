#!/usr/bin/env bash
# Rebuilds the presets shipped in data/Presets: the drum pattern songs of tests/support/presetpatterns.h,
# each turned into a preset by klangora-cli preset, as "Preset erstellen" does.
# Usage: scripts/make_presets.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" -j2 --target make_preset_songs klangora-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
"$BUILD/bin/make_preset_songs" "$work/songs"
for song in "$work/songs"/*.mid; do
  KLANGORA_HOME="$work/home" XDG_DATA_HOME="$work/data" \
    "$BUILD/bin/klangora-cli" preset "$song" "$(basename "$song" .mid)"
done
cp "$work/home/Presets/"* data/Presets/
ls -l data/Presets
