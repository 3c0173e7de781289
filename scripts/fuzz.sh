#!/usr/bin/env bash
# Fuzzes the MIDI file reader and writer for a bounded time with libFuzzer, ASan and UBSan.
# Seeds: tests/fixtures (the conformance files and the model fixtures). Exits non-zero when a crash is found.
# The test run walks one fixed sequence of inputs, so that what passes on one machine passes on every other;
# KLANGORA_FUZZ_SEED=0 and a larger KLANGORA_FUZZ_RUNS explore anew (a find goes into the tests).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${KLANGORA_FUZZ_BUILD:-build-fuzz}
RUNTIME=${KLANGORA_FUZZ_SECONDS:-150}
RUNS=${KLANGORA_FUZZ_RUNS:-8000}
SEED=${KLANGORA_FUZZ_SEED:-20261214}
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ fehlt, Fuzzing übersprungen" >&2
  exit 0
fi
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKLANGORA_FUZZ=ON -DKLANGORA_GUI=OFF -DKLANGORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target fuzz_reader

CORPUS="$BUILD/fuzz-corpus"
ARTIFACTS="$BUILD/fuzz-artifacts"
# The fixed sequence starts from the seeds alone; a free run grows the corpus of earlier ones.
if [ "$SEED" != 0 ]; then rm -rf "$CORPUS"; fi
mkdir -p "$CORPUS" "$ARTIFACTS"
SEEDS=()
for d in tests/fixtures/smf-conformance tests/fixtures/model; do
  [ -d "$d" ] && SEEDS+=("$d")
done
echo "Fuzzing the reader: $RUNS inputs from seed $SEED, at most ${RUNTIME} s ..."
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
"$BUILD/bin/fuzz_reader" -seed="$SEED" -runs="$RUNS" -max_total_time="$RUNTIME" -max_len=32768 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$ARTIFACTS/" "$CORPUS" "${SEEDS[@]}" 2>"$BUILD/fuzz.log" || {
  tail -50 "$BUILD/fuzz.log" >&2
  echo "fuzz.sh: der Fuzzer hat einen Fehler gefunden (siehe $ARTIFACTS)" >&2
  exit 1
}
grep -E "stat::number_of_executed_units|Done" "$BUILD/fuzz.log" || true
