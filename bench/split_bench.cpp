// Split by channel on a track of 200,000 events on 16 channels, the source deleted, with the recorded change.
#include <benchmark/benchmark.h>

#include "tools/split.h"
#include "tracktools_bench.h"

static void BM_Split(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto song = trackbench::bigSong();
        state.ResumeTiming();
        SongEdit edit(*song);
        const SplitResult r = splitTrack(edit, song->trackCol[1], true);
        if (r.extracts != 16) state.SkipWithError("not 16 extracts");
        SongChange change = edit.take();
        benchmark::DoNotOptimize(change.bytes());
        state.PauseTiming();
        song.reset();
        change = SongChange{};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
