#pragma once
// What arrives from a MIDI keyboard while a song plays, turned into a track of that song: note-ons
// and note-offs paired into notes, controllers, program changes, pitch wheel and pressure kept,
// times in the song's ticks at the song's tempo.

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/smfscan.h"

struct RecordedMessage {
    int64_t micros = 0;                  // from the start of playback
    std::vector<unsigned char> bytes;    // one whole MIDI message
};

// The new track ("Aufnahme"), or nullptr when nothing of a song arrived (clock, sensing, SysEx only).
// Notes still held at stopMicros end there.
TrackPtr recordedTrack(const std::vector<RecordedMessage>& messages, const SmfClock& clock, int64_t stopMicros);
