// Effects drawn as a graph on a track of 200,000 events: reading a drawing, rewriting every note, and
// replacing the track's pan events by a new series of 200,000 (interval 120 over 24,000,000 ticks).
#include <benchmark/benchmark.h>

#include <cmath>

#include "generator_song.h"
#include "tools/effect.h"

namespace {

// A sine drawn over the whole area, as the window hands over its image.
PixelGrid drawing(int width, int height) {
    PixelGrid g(width, height);
    for (int x = 0; x < width; ++x) {
        const int y = int((height - 1) * (0.5 + 0.45 * std::sin(x / 40.0)));
        for (int d = 0; d < 3 && y + d < height; ++d) g.set(x, y + d);
    }
    return g;
}

void run(benchmark::State& state, EffectKind kind, const char* interval) {
    File song = bigSong(int(state.range(0)));
    const std::vector<float> values = columnValues(drawing(586, 282), kind);
    EffectSettings s;
    s.kind = kind;
    s.track = 2;
    s.interval = interval;
    for (auto _ : state) {
        SongEdit edit(song);
        if (!applyEffect(edit, s, values).ok()) state.SkipWithError("refused");
        state.PauseTiming();
        edit.take().undo(song);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The drawing area at 96 dpi has 586 x 282 positions; a 4K-wide one is the upper end.
static void BM_ColumnValues(benchmark::State& state) {
    const PixelGrid g = drawing(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(columnValues(g, EffectKind::Pan));
}
BENCHMARK(BM_ColumnValues)->Args({586, 282})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

static void BM_NoteValues(benchmark::State& state) { run(state, EffectKind::NoteValues, ""); }
static void BM_Velocities(benchmark::State& state) { run(state, EffectKind::Velocities, ""); }
static void BM_PanSeries(benchmark::State& state) { run(state, EffectKind::Pan, "120"); }
static void BM_PitchWheelSeries(benchmark::State& state) { run(state, EffectKind::PitchWheel, "120"); }
BENCHMARK(BM_NoteValues)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Velocities)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanSeries)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PitchWheelSeries)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
