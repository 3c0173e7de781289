#pragma once
// Echo of a track: a new track that repeats every event of a source track on a free channel, later by a
// number of ticks, with the note velocities scaled by a percentage and played with a chosen instrument.
// The checks follow the wizard's pages, so its window can run them page by page.

#include <string>
#include <string_view>

#include "tools/tool.h"

inline constexpr const char* kEchoTitle = KLANGORA_TR_NOOP("Tools", "Fehler");

// The header the window proposes for the echo of track nr (1-based): "Echo des Tracks 2 Bass".
std::string echoDefaultName(const File& song, long long trackNr);

// Page "Track angeben": the source track exists.
ToolOutcome checkEchoSource(const File& song, long long trackNr);
// Page "Echo - Einstellungen", in the window's order: volume, instrument, delay. The texts are the boxes'
// contents; instrument is the General MIDI program 0..127, -1 when none is chosen. sourceStartzeit is the
// chosen track's offset, so the echo's offset stays a valid tick count.
ToolOutcome checkEchoSettings(std::string_view volume, int instrument, std::string_view delay,
                              int32_t sourceStartzeit = 0);

struct EchoSettings {
    long long track = 0;        // source track, 1-based
    std::string delay;          // "Verzögerung:" in ticks, as typed
    std::string volume = "80";  // "Lautstärke:" in percent of the source velocities, as typed
    int instrument = 0;         // "Instrument:" 0..127, -1 = none chosen
    std::string name;           // "Bezeichnung:", the new track's header
};

// Runs every page's check, then appends the echo track: the source's events on the song's free channel
// (velocities v * percent / 100 within 1..127), a ProgramChange to the instrument at its start instead of
// the source's program changes, and the delay added to the source's Startzeit.
ToolOutcome createEcho(SongEdit& edit, const EchoSettings& settings);
