// The beat generator and the preset conversion on big songs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/progdir.h"
#include "core/songedit.h"
#include "tools/beats.h"
#include "tools/presets.h"

namespace {

EventPtr note(int at, int kanal, int key, int length) {
    auto e = std::make_shared<EventO>();
    e->description = "NoteOn";
    e->Starttime = at;
    e->Kanal = static_cast<uint8_t>(kanal);
    e->value1 = static_cast<uint8_t>(key);
    e->value2 = 100;
    e->Length = length;
    return e;
}

// A song with one track of n notes on channels 1..4.
File bigSong(int n) {
    File song;
    song.auflösung = 480;
    auto t = std::make_shared<Track>();
    t->eventsCol.reserve(size_t(n));
    for (int i = 0; i < n; ++i) t->eventsCol.push_back(note(i * 60, 1 + i % 4, 40 + i % 40, 60));
    song.trackCol.push_back(t);
    return song;
}

// One bar of eighths: hi-hat, kick and snare, 16 events.
Track bar() {
    Track t;
    for (int i = 0; i < 8; ++i) t.eventsCol.push_back(note(i * 240, 10, 42, 240));
    for (int i = 0; i < 8; ++i) t.eventsCol.push_back(note(i * 240, i % 2 ? 10 : 3, i % 2 ? 38 : 36, 120));
    return t;
}

// Generates state.range(0) events into a song of 200,000 events, then takes the beat back.
void BM_GenerateBeat(benchmark::State& state) {
    File song = bigSong(200'000);
    const Track pattern = bar();
    BeatParams p;
    p.first = 0;
    p.interval = 1920;
    p.last = state.range(0) / 16 * 1920 - 1;
    for (auto _ : state) {
        SongEdit edit(song);
        if (!GenerateBeat(edit, pattern, p).ok()) state.SkipWithError("refused");
        state.PauseTiming();
        SongChange change = edit.take();
        change.undo(song);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateBeat)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A song of state.range(0) events written as a preset, and read back as a pattern.
struct PresetDir {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("klangora_beats_bench_" + std::to_string(::getpid()));
    PresetDir() {
        std::filesystem::create_directories(dir);
        setProgramDir(dir.string());
        overrideProgramDirWritable(true);
    }
    ~PresetDir() { std::filesystem::remove_all(dir); }
};

void BM_WritePreset(benchmark::State& state) {
    PresetDir home;
    const File song = bigSong(int(state.range(0)));
    for (auto _ : state)
        if (!writePreset(song, "Gross").ok()) state.SkipWithError("not written");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WritePreset)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_ReadPreset(benchmark::State& state) {
    PresetDir home;
    if (!writePreset(bigSong(int(state.range(0))), "Gross").ok()) state.SkipWithError("not written");
    for (auto _ : state) {
        PatternRead r = readPreset("Gross", 240);
        if (!r.outcome.ok()) state.SkipWithError("not read");
        benchmark::DoNotOptimize(r.pattern);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadPreset)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
