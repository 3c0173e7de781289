#pragma once
// A flat scan of Standard MIDI File bytes: every event of every track with its absolute tick,
// as a player sends it. Tolerates what the sequencer tolerates (cut tracks, missing end of track).

#include <cstdint>
#include <string>
#include <vector>

struct SmfMessage {
    int64_t tick = 0;
    int track = 0;               // 0-based chunk number among the MTrk chunks
    int metaType = -1;           // 0..127 for a meta event (bytes = its data), -1 otherwise
    std::string bytes;           // status and data as sent on a port (F0 ... for system exclusive)
};

struct SmfScan {
    bool ok = false;
    int division = 0;            // the header's division word (negative high byte: SMPTE)
    int64_t endTick = 0;         // tick of the last event over all tracks
    std::vector<SmfMessage> messages;  // by tick; same tick: track order, then file order
};

SmfScan scanSmf(const std::string& bytes);

// Microseconds from the song start to each tick, by the song's tempo events (500000 per quarter
// until the first one). SMPTE divisions run at their fixed rate.
class SmfClock {
public:
    explicit SmfClock(const SmfScan& scan);
    int64_t micros(int64_t tick) const;
    // The tick at a time from the start (rounded to the nearest tick); after the last tempo event the
    // song's last tempo goes on.
    int64_t tick(int64_t micros) const;

private:
    struct Step { int64_t tick; double micros; double microsPerTick; };
    std::vector<Step> steps_;
};
