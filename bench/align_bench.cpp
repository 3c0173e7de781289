// Auto-align on a track of 200,000 events: start times and note lengths, with the recorded change.
#include <benchmark/benchmark.h>

#include "tools/align.h"
#include "tracktools_bench.h"

static void run(benchmark::State& state, AlignWhat what) {
    auto song = trackbench::bigSong();
    const AlignParams params{"96", what, alignTypes()};
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = trackbench::bigSong();
        state.ResumeTiming();
        SongEdit edit(*fresh);
        if (!autoAlign(edit, fresh->trackCol[1], params).ok()) state.SkipWithError("refused");
        SongChange change = edit.take();
        benchmark::DoNotOptimize(change.bytes());
        state.PauseTiming();
        fresh.reset();  // freeing the song is not part of the run
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}

static void BM_AlignStarts(benchmark::State& state) { run(state, AlignWhat::Startzeiten); }
static void BM_AlignLengths(benchmark::State& state) { run(state, AlignWhat::Notenlängen); }
BENCHMARK(BM_AlignStarts)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AlignLengths)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
