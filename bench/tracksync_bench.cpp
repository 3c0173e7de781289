// Track synchronisation on a song with a track of 200,000 events: a Startzeit change with the texts the
// window shows after it (bars, "Tatsächl. Startzeit"), and the ruler.
#include <benchmark/benchmark.h>

#include "tools/tracksync.h"
#include "tracktools_bench.h"

static void BM_ShiftAndRedraw(benchmark::State& state) {
    auto song = trackbench::bigSong();
    int32_t startzeit = 0;
    for (auto _ : state) {
        SongEdit edit(*song);
        startzeit = (startzeit + 97) % 100000;
        tracksync::shiftTrack(edit, song->trackCol[1], startzeit);
        benchmark::DoNotOptimize(tracksync::trackBars(*song, 1.1));
        benchmark::DoNotOptimize(tracksync::realStartText(*song, startzeit));
        benchmark::DoNotOptimize(edit.take());
    }
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}
BENCHMARK(BM_ShiftAndRedraw)->Unit(benchmark::kMillisecond);

static void BM_Ruler(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tracksync::rulerMarks(1.1));
}
BENCHMARK(BM_Ruler)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
