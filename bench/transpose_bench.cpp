// Transposing 200,000 marked notes: the computation with the record of its undo step, and the undo.
#include <benchmark/benchmark.h>

#include <unordered_set>

#include "chordtrack.h"
#include "tools/transpose.h"

namespace {

FilePtr bigSong() {
    auto song = std::make_shared<File>();
    song->trackCol = {chordTrack(200000)};
    return song;
}

// range(0): 1 = the marked notes (all of them), 0 = the whole track.
void BM_Transpose200000(benchmark::State& state) {
    FilePtr song = bigSong();
    const TrackPtr t = song->trackCol[0];
    std::unordered_set<const EventO*> marked;
    for (const EventPtr& e : t->eventsCol) marked.insert(e.get());
    TransposeParams p;
    p.semitones = 1;
    p.scope = state.range(0) ? TransposeScope::Marked : TransposeScope::Track;
    p.track = t;
    p.marked = &marked;
    for (auto _ : state) {
        SongEdit edit(*song);
        transpose(edit, p);
        SongChange change = edit.take();
        change.undo(*song);
        benchmark::DoNotOptimize(change.bytes());
    }
    state.counters["notes"] = double(t->eventsCol.size());
}
BENCHMARK(BM_Transpose200000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
