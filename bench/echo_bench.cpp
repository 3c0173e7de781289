// Echo of a track of 200,000 events: copying it onto a free channel and appending it as one recorded edit.
#include <benchmark/benchmark.h>

#include "generator_song.h"
#include "tools/echo.h"

static void BM_Echo(benchmark::State& state) {
    File song = bigSong(int(state.range(0)));
    EchoSettings s;
    s.track = 2;
    s.delay = "240";
    s.volume = "70";
    s.instrument = 48;
    s.name = "Echo";
    for (auto _ : state) {
        SongEdit edit(song);
        if (!createEcho(edit, s).ok()) state.SkipWithError("refused");
        state.PauseTiming();
        edit.take().undo(song);  // the next run starts from the same song
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Echo)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
