// The event filter on a track of 200,000 events: building the hit list with every row's texts (the window
// filters again on every keystroke), and each action on 200,000 checked hits.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/filter.h"

namespace {

constexpr int kEvents = 200000;

// 80 % notes, 10 % controllers, 10 % pitch bends, channels 1..16, rising start times.
FilePtr mixedSong() {
    auto song = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    t->eventsCol.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_shared<EventO>();
        e->description = i % 10 == 8 ? "ControlChange" : i % 10 == 9 ? "PitchWheel" : "NoteOn";
        e->Starttime = i * 24;
        e->Kanal = uint8_t(1 + i % 16);
        e->value1 = uint8_t(i % 128);
        e->value2 = uint8_t(1 + i % 127);
        e->Length = e->description == "NoteOn" ? 96 : 0;
        t->eventsCol.push_back(std::move(e));
    }
    song->trackCol.push_back(std::move(t));
    return song;
}

// Every event a NoteOn, so every one is a hit.
FilePtr noteSong() {
    auto song = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    t->eventsCol.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_shared<EventO>();
        e->description = "NoteOn";
        e->Starttime = i * 24;
        e->Kanal = uint8_t(1 + i % 16);
        e->value1 = uint8_t(i % 128);
        e->value2 = uint8_t(1 + i % 127);
        e->Length = 96;
        t->eventsCol.push_back(std::move(e));
    }
    song->trackCol.push_back(std::move(t));
    return song;
}

Comparison cmp(const char* text) { return *comparisonFromText(text); }

FilterSettings settingsFor(int which) {
    FilterSettings s;
    s.type = "NoteOn";
    switch (which) {
        case 0: break;  // every NoteOn
        case 1: s.conditions = {{FilterField::Value1, cmp("beginnt mit"), "C"}, {FilterField::Kanal, cmp("ist gleich"), "1"}}; break;
        case 2: s.conditions = {{FilterField::Starttime, cmp("größer als"), std::to_string(kEvents * 12)}}; break;
        case 3:
            s.conditions = {{FilterField::Starttime, cmp("beginnt mit"), "1"},
                            {FilterField::Value1, cmp("kleiner als"), "C 6"},
                            {FilterField::Value2, cmp("größer gleich"), "20"},
                            {FilterField::Length, cmp("ist gleich"), "96"},
                            {FilterField::Kanal, cmp("ungleich"), "10"}};
            break;
    }
    return s;
}

// Building the list and making the texts of every row, as a list filled at once would.
void BM_FilterAndFill(benchmark::State& state) {
    const FilePtr song = mixedSong();
    const FilterSettings settings = settingsFor(int(state.range(0)));
    size_t hits = 0;
    for (auto _ : state) {
        FilterHits h = BuildFilter(song->trackCol[0], settings);
        for (const FilterHit& row : h.rows) benchmark::DoNotOptimize(hitRowTexts(*row.event, h.type));
        benchmark::DoNotOptimize(hitCountText(h.size()));
        hits = h.size();
    }
    state.counters["hits"] = double(hits);
    state.SetItemsProcessed(state.iterations() * kEvents);
}
// 0: no condition, 1: note begins with C and channel 1, 2: start time above half, 3: all five conditions.
BENCHMARK(BM_FilterAndFill)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Building the list alone (the window's list fills its visible rows on demand).
void BM_FilterOnly(benchmark::State& state) {
    const FilePtr song = mixedSong();
    const FilterSettings settings = settingsFor(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildFilter(song->trackCol[0], settings).rows.data());
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_FilterOnly)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

enum Action { Apply, Invert, Convert, Delete, CopyToNewTrack, ApplyAndUndo };

// One action on 200,000 checked hits, recorded for undo; setting up the song and the list is not timed.
void BM_Action(benchmark::State& state) {
    const auto action = Action(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FilePtr song = noteSong();
        FilterHits hits = BuildFilter(song->trackCol[0], settingsFor(0));
        auto edit = std::make_unique<SongEdit>(*song);
        std::string wert = "0.9";
        state.ResumeTiming();
        ToolOutcome out;
        switch (action) {
            case Apply: out = ApplyOperation(*edit, hits, FilterField::Value2, Operator::Times, wert); break;
            case Invert: out = invertHits(*edit, hits, FilterField::Value2); break;
            case Convert: out = convertHits(*edit, hits, "PitchWheel"); break;
            case Delete: out = deleteHits(*edit, hits); break;
            case CopyToNewTrack: out = copyHitsToNewTrack(*edit, hits, hits.checkedEvents(), "Kopie"); break;
            case ApplyAndUndo: {
                out = ApplyOperation(*edit, hits, FilterField::Value2, Operator::Times, wert);
                SongChange change = edit->take();
                change.undo(*song);
                break;
            }
        }
        if (!out.ok()) state.SkipWithError("refused");
        state.PauseTiming();
        edit.reset();
        hits = {};
        song.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
// 0 Anwenden (* 0.9), 1 Invertieren, 2 Umwandeln, 3 Löschen, 4 Erstellen, 5 Anwenden and its undo.
BENCHMARK(BM_Action)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
