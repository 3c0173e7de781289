/*
 * Turns timed MIDI messages into a new track. The clock converts each message's microseconds into
 * song ticks, and each channel message becomes an event. Note-ons are paired with their ends
 * through a table of held notes indexed by channel and key. Notes still sounding at the end are
 * closed at the stop time, and a track with no events gives nullptr.
 */
#include "playback/recording.h"

#include <algorithm>
#include <array>

namespace {
EventPtr channelEvent(const char* description, int64_t tick, unsigned char status, unsigned char v1,
                      unsigned char v2) {
    auto e = std::make_shared<EventO>();
    e->description = description;
    // Ticks outside the int32 range are clamped, so a negative tick becomes 0.
    e->Starttime = int32_t(std::clamp<int64_t>(tick, 0, INT32_MAX));
    // Channels count from 1: status 0x93 gives Kanal 4.
    e->Kanal = uint8_t((status & 0x0F) + 1);
    e->value1 = v1 & 0x7F;
    e->value2 = v2 & 0x7F;
    return e;
}
}  // namespace

TrackPtr recordedTrack(const std::vector<RecordedMessage>& messages, const SmfClock& clock, int64_t stopMicros) {
    auto track = std::make_shared<Track>();
    track->header = "Aufnahme";
    // The sounding note of each channel and key; a second note-on of the same key ends the first.
    std::array<EventPtr, 16 * 128> held{};
    auto close = [&](size_t key, int64_t tick) {
        if (EventPtr& e = held[key]) {
            // A note ended at its own start tick still lasts 1 tick.
            e->Length = int32_t(std::max<int64_t>(1, tick - e->Starttime));
            e = nullptr;
        }
    };
    for (const RecordedMessage& m : messages) {
        // Running-status data bytes and system messages (0xF0 and above) are skipped.
        if (m.bytes.empty() || m.bytes[0] < 0x80 || m.bytes[0] >= 0xF0) continue;
        const unsigned char status = m.bytes[0];
        const int kind = status >> 4;
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        const size_t need = (kind == 0xC || kind == 0xD) ? 2 : 3;
        if (m.bytes.size() < need) continue;
        const unsigned char v1 = m.bytes[1], v2 = need == 3 ? m.bytes[2] : 0;
        const int64_t tick = clock.tick(std::max<int64_t>(0, m.micros));
        // Example: status 0x92 with key 60 gives slot 2 × 128 + 60 = 316.
        const size_t key = size_t(status & 0x0F) * 128 + (v1 & 0x7F);
        switch (kind) {
            case 0x9:
                close(key, tick);
                if (v2 == 0) break;  // a note-on without velocity is a note-off
                held[key] = channelEvent("NoteOn", tick, status, v1, v2);
                track->eventsCol.push_back(held[key]);
                break;
            case 0x8: close(key, tick); break;
            case 0xA: track->eventsCol.push_back(channelEvent("Aftertouch", tick, status, v1, v2)); break;
            case 0xB: track->eventsCol.push_back(channelEvent("ControlChange", tick, status, v1, v2)); break;
            case 0xC: track->eventsCol.push_back(channelEvent("ProgramChange", tick, status, v1, 0)); break;
            case 0xD: track->eventsCol.push_back(channelEvent("ChannelPressure", tick, status, v1, 0)); break;
            case 0xE: track->eventsCol.push_back(channelEvent("PitchWheel", tick, status, v1, v2)); break;
        }
    }
    const int64_t stopTick = clock.tick(stopMicros);
    for (size_t key = 0; key < held.size(); ++key) close(key, stopTick);
    if (track->eventsCol.empty()) return nullptr;
    return track;
}
