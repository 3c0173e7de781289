#pragma once
// The edit the recovery tests make: one more note on the song's last track, each at its own tick, so the
// test can make the same change to its own copy of the song and compare.
#include "core/songedit.h"

inline void addRecoveryTestNote(SongEdit& e) {
    const TrackPtr& t = e.song().trackCol.back();
    auto n = std::make_shared<EventO>();
    n->description = "NoteOn";
    n->Kanal = 3;
    n->value1 = static_cast<uint8_t>(60 + t->eventsCol.size() % 24);
    n->value2 = 99;
    n->Length = 120;
    n->Starttime = static_cast<int32_t>(480 * (t->eventsCol.size() + 1));
    e.append(t, n);
}
