// Merging tracks of 200,000 events in all: into a new track with the sources deleted, and into an
// existing track of 200,000 events.
#include <benchmark/benchmark.h>

#include "tools/merge.h"
#include "tracktools_bench.h"

// Track 1 is replaced by "A" of half the events, and "B" (half) and "Target" (all) are appended,
// so A and B together hold kEvents.
static std::unique_ptr<File> threeTracks() {
    auto song = trackbench::bigSong();
    song->trackCol[1] = trackbench::bigTrack(trackbench::kEvents / 2, 0, "A");
    song->trackCol.push_back(trackbench::bigTrack(trackbench::kEvents / 2, 0, "B"));
    song->trackCol.push_back(trackbench::bigTrack(trackbench::kEvents, 0, "Target"));
    return song;
}

static void run(benchmark::State& state, const MergeParams& params) {
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh song is built each iteration outside the timing, since the merge changes it.
        auto song = threeTracks();
        state.ResumeTiming();
        SongEdit edit(*song);
        // A refused merge marks the benchmark as errored, but the iteration still finishes.
        if (!mergeTracks(edit, edit, params).ok()) state.SkipWithError("refused");
        SongChange change = edit.take();
        // DoNotOptimize keeps the taken change from being discarded.
        benchmark::DoNotOptimize(change.bytes());
        state.PauseTiming();
        // Freeing the song and the change happens outside the timing.
        song.reset();
        change = SongChange{};
        state.ResumeTiming();
    }
    // Each iteration counts as kEvents items.
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}

static void BM_MergeNewDeleteSources(benchmark::State& state) { run(state, {{2, 3}, true, 0, "Neu", true}); }
static void BM_MergeIntoExisting(benchmark::State& state) { run(state, {{2, 3}, false, 4, "", false}); }
BENCHMARK(BM_MergeNewDeleteSources)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MergeIntoExisting)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
