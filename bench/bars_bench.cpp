// Bars and beats of a big song: building the bar map of a song with 1,000 time signatures and finding
// bar:beat:tick of each of its 1,000,000 events, as "klangora-cli dump --bars" and the event list do.
//
//   bench_bars_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include "model/barmap.h"

namespace {

// 1,000,000 notes on 10 tracks, 1,000 signatures (2/4 to 7/8) on the first, 384 ticks a quarter.
const File& bigSong() {
    static File song = [] {
        File f;
        f.auflösung = 384;
        auto master = std::make_shared<Track>();
        for (int i = 0; i < 1000; ++i) {
            auto e = std::make_shared<EventO>();
            e->description = "Takt;";
            e->Starttime = i * 9600 + (i % 5) * 100;  // some inside a bar
            e->value1 = static_cast<uint8_t>(2 + i % 6);
            e->value2 = i % 2 ? 8 : 4;
            master->eventsCol.push_back(e);
        }
        f.trackCol.push_back(master);
        for (int t = 0; t < 10; ++t) {
            auto tr = std::make_shared<Track>();
            tr->Startzeit = t * 7;
            tr->eventsCol.reserve(100000);
            for (int i = 0; i < 100000; ++i) {
                auto e = std::make_shared<EventO>();
                e->description = "NoteOn";
                e->Kanal = 1;
                e->Starttime = i * 96 + t;
                e->Length = 90;
                e->value1 = static_cast<uint8_t>(40 + (i + t) % 40);
                e->value2 = 90;
                tr->eventsCol.push_back(e);
            }
            f.trackCol.push_back(tr);
        }
        return f;
    }();
    return song;
}

void BM_BuildMap(benchmark::State& state) {
    const File& song = bigSong();
    for (auto _ : state) {
        BarMap m(song);
        benchmark::DoNotOptimize(m.segments().size());
    }
    state.counters["segments"] = static_cast<double>(BarMap(song).segments().size());
}
BENCHMARK(BM_BuildMap)->Unit(benchmark::kMillisecond);

// The map built and every event's bar:beat:tick found.
void BM_BarOfEveryEvent(benchmark::State& state) {
    const File& song = bigSong();
    size_t events = 0;
    for (auto _ : state) {
        const BarMap m(song);
        int64_t sum = 0;
        events = 0;
        for (const TrackPtr& t : song.trackCol)
            for (const EventPtr& e : t->eventsCol) {
                const BarPos p = m.at(int64_t(t->Startzeit) + e->Starttime);
                sum += p.bar + p.beat + p.tick;
                ++events;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_BarOfEveryEvent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
