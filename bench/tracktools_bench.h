#pragma once
// Songs for the track tools' benchmarks: one big track of generated events, made in memory.
#include <memory>
#include <string>

#include "model/model.h"

namespace trackbench {

inline constexpr int kEvents = 200000;

// n events on 16 channels: notes with a controller, a program change or a pitch wheel between them, a
// tempo or text event now and then; start times rising with a little jitter, as played in.
inline TrackPtr bigTrack(int n = kEvents, int32_t startzeit = 0, const std::string& header = "Big") {
    auto t = std::make_shared<Track>();
    t->header = header;
    t->Startzeit = startzeit;
    t->eventsCol.reserve(size_t(n));
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    int32_t tick = 0;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<EventO>();
        tick += int32_t(next() % 60);
        e->Starttime = tick;
        e->Kanal = uint8_t(i % 16 + 1);
        switch (i % 10) {
        case 3: e->description = "ControlChange"; e->value1 = 7; e->value2 = uint8_t(next() % 128); break;
        case 6: e->description = "PitchWheel"; e->value2 = 64; break;
        case 8: e->description = i % 1000 == 8 ? "Tempo;" + std::to_string(60 + i % 100) : "Text;t"; e->Kanal = 0; break;
        default:
            e->description = "NoteOn";
            e->value1 = uint8_t(36 + next() % 60);
            e->value2 = 100;
            e->Length = int32_t(20 + next() % 400);
        }
        t->eventsCol.push_back(std::move(e));
    }
    return t;
}

// A master track and the big track.
inline std::unique_ptr<File> bigSong(int32_t auflösung = 480) {
    auto f = std::make_unique<File>();
    f->auflösung = auflösung;
    auto master = std::make_shared<Track>();
    master->header = "Master";
    auto tempo = std::make_shared<EventO>();
    tempo->description = "Tempo;120";
    master->eventsCol.push_back(tempo);
    f->trackCol.push_back(master);
    f->trackCol.push_back(bigTrack());
    return f;
}

}  // namespace trackbench
