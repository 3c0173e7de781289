/*
 * Builds events and tracks in shared pointers with their fields set directly, so that model tests
 * can write songs inline. ev converts the channel and both values to uint8_t, so any value outside
 * 0 to 255 wraps around.
 */
#pragma once
// Small builders for events and tracks in model-level tests.
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

inline EventPtr ev(const std::string& d, int start, int kanal = 0, int v1 = 0, int v2 = 0, int len = 0) {
    auto e = std::make_shared<EventO>();
    e->description = d;
    e->Starttime = start;
    e->Kanal = static_cast<uint8_t>(kanal);
    e->value1 = static_cast<uint8_t>(v1);
    e->value2 = static_cast<uint8_t>(v2);
    e->Length = len;
    return e;
}

inline TrackPtr trk(std::vector<EventPtr> events, int startzeit = 0, const std::string& header = "") {
    auto t = std::make_shared<Track>();
    t->eventsCol = std::move(events);
    t->Startzeit = startzeit;
    t->header = header;
    return t;
}
