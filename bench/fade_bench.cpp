// Lead-in and fade-out over a track of 200,000 events: sorting its notes and ramping every one of them.
#include <benchmark/benchmark.h>

#include "generator_song.h"
#include "tools/fade.h"

static void run(benchmark::State& state, FadeKind kind, bool wholeFile) {
    File song = bigSong(int(state.range(0)));
    FadeSettings s;
    s.kind = kind;
    s.degree = FadeDegree::Stark;
    s.ticks = "100000000";  // every note lies in the range
    s.track = 2;
    s.wholeFile = wholeFile;
    for (auto _ : state) {
        SongEdit edit(song);
        if (!applyFade(edit, s).ok()) state.SkipWithError("refused");
        state.PauseTiming();
        edit.take().undo(song);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void BM_LeadInTrack(benchmark::State& state) { run(state, FadeKind::LeadIn, false); }
static void BM_FadeOutWholeFile(benchmark::State& state) { run(state, FadeKind::FadeOut, true); }
BENCHMARK(BM_LeadInTrack)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeOutWholeFile)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
