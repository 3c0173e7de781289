#!/bin/sh
# Renders a real 3-minute song (made by bench/songs/make_render_song.cpp) to a WAV file with
# klangora-cli render and, in the same run, with the fluidsynth command line on the same file and the
# same SoundFont; prints the wall-clock times (best and median of 3) and the speed against real time,
# then the time of `render --normalize` and the loudest sample with and without it.
# Usage: bench/run_render_bench.sh [BUILD_DIR] [SOUNDFONT]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sf=${2:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2 --target klangora-cli make_render_song >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/make_render_song" "$work/song.mid"

# Wall-clock seconds of one run of the command.
seconds() {
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk "BEGIN { print $end - $start }"
}
stats() {  # best and median of the three numbers on stdin
  sort -n | awk '{ v[NR] = $1 } END { printf "best %.2f s, median %.2f s", v[1], v[2] }'
}

k=""; f=""
for i in 1 2 3; do  # alternated, so both see the same machine load
  k="$k $(seconds "$build/bin/klangora-cli" render "$work/song.mid" "$work/klangora.wav" --soundfont "$sf")"
  f="$f $(seconds fluidsynth -ni -F "$work/fluidsynth.wav" -r 44100 "$sf" "$work/song.mid")"
done
length=$("$build/bin/klangora-cli" render "$work/song.mid" "$work/klangora.wav" --soundfont "$sf" | sed 's/.*: \([0-9.]*\) s .*/\1/')
kbest=$(echo $k | tr ' ' '\n' | sort -n | head -1)
fbest=$(echo $f | tr ' ' '\n' | sort -n | head -1)
echo "Song: $(basename "$sf"), ${length} s of audio (6 tracks, 90 bars at 120 per minute, with the release)"
echo "klangora-cli render:  $(echo $k | tr ' ' '\n' | stats)  ($(awk "BEGIN { printf \"%d\", $length / $kbest }") x real time)"
echo "fluidsynth -ni -F:    $(echo $f | tr ' ' '\n' | stats)  ($(awk "BEGIN { printf \"%d\", $length / $fbest }") x real time)"
echo "klangora / fluidsynth (best): $(awk "BEGIN { printf \"%.2f\", $kbest / $fbest }")"

# Normalising to -1 dBFS: a second pass over the song; the peaks with and without it.
n=""
for i in 1 2 3; do
  n="$n $(seconds "$build/bin/klangora-cli" render "$work/song.mid" "$work/normalized.wav" --soundfont "$sf" --normalize)"
done
peak() {  # loudest sample of a 16-bit WAV file in dBFS
  /usr/bin/python3 -c '
import math, struct, sys, wave
w = wave.open(sys.argv[1]); d = w.readframes(w.getnframes())
p = max(abs(v) for v in struct.unpack("<%dh" % (len(d) // 2), d))
print("%.1f" % (20 * math.log10(p / 32768)) if p else "-inf")' "$1"
}
nbest=$(echo $n | tr ' ' '\n' | sort -n | head -1)
echo "klangora-cli render --normalize: $(echo $n | tr ' ' '\n' | stats)  ($(awk "BEGIN { printf \"%.2f\", $nbest / $kbest }") x the time without)"
echo "Peak: $(peak "$work/klangora.wav") dBFS without, $(peak "$work/normalized.wav") dBFS with --normalize"
