// Transposing 200,000 marked notes: the computation with the record of its undo step, and the undo.
#include <benchmark/benchmark.h>

#include <unordered_set>

#include "tools/transpose.h"

namespace {

FilePtr bigSong() {
    auto song = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    for (int i = 0; i < 200000; ++i) {
        auto e = std::make_shared<EventO>();
        e->description = "NoteOn";
        e->Kanal = 1;
        e->Starttime = (i / 8) * 24;
        e->Length = 24 + (i * 37) % 169;
        e->value1 = static_cast<uint8_t>(30 + (i * 7 + (i / 8) * 5) % 70);
        e->value2 = static_cast<uint8_t>(40 + i % 80);
        t->eventsCol.push_back(e);
    }
    song->trackCol = {t};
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
