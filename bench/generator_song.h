#pragma once
// A song with one big track for the generator benchmarks, made in memory: a master track with a tempo and
// a track of notes on channel 1 with a pan and a volume event every eighth event, 120 ticks apart.
#include <memory>

#include "model/model.h"

inline File bigSong(int events) {
    File f;
    f.auflösung = 480;
    auto master = std::make_shared<Track>();
    auto tempo = std::make_shared<EventO>();
    tempo->description = "Tempo;120";
    master->eventsCol.push_back(tempo);
    f.trackCol.push_back(master);
    auto t = std::make_shared<Track>();
    t->header = "Gross";
    t->eventsCol.reserve(size_t(events));
    for (int i = 0; i < events; ++i) {
        auto e = std::make_shared<EventO>();
        e->Kanal = 1;
        e->Starttime = i * 120;
        switch (i % 8) {
            case 3: e->description = "ControlChange"; e->value1 = 10; e->value2 = 64; break;
            case 7: e->description = "ControlChange"; e->value1 = 7; e->value2 = 100; break;
            default: e->description = "NoteOn"; e->value1 = uint8_t(36 + i % 48); e->value2 = uint8_t(40 + i % 80);
                     e->Length = 100;
        }
        t->eventsCol.push_back(std::move(e));
    }
    f.trackCol.push_back(t);
    return f;
}
