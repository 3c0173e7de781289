#pragma once
// A track of chords for the note editor benchmarks, made in memory: chords of eight notes every 24 ticks
// over 70 rows (100,000 notes span 300,000 ticks).
#include <memory>

#include "model/model.h"

inline TrackPtr chordTrack(int notes) {
    auto tr = std::make_shared<Track>();
    tr->eventsCol.reserve(size_t(notes));
    for (int i = 0; i < notes; ++i) {
        auto e = std::make_shared<EventO>();
        e->description = "NoteOn";
        e->Kanal = 1;
        e->Starttime = (i / 8) * 24;
        e->Length = 24 + (i * 37) % 169;
        e->value1 = static_cast<uint8_t>(30 + (i * 7 + (i / 8) * 5) % 70);
        e->value2 = static_cast<uint8_t>(40 + i % 80);
        tr->eventsCol.push_back(e);
    }
    return tr;
}
