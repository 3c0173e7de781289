#pragma once
// Split track by channel ("Track aufspalten"): copies the events of one track into one new track per MIDI
// channel it uses, plus one track for the events that belong to no channel, all appended to the song.

#include <cstddef>

#include "tools/tool.h"

inline constexpr const char* kSplitTitle = KLANGORA_TR_NOOP("Tools", "Track aufspalten");
inline constexpr const char* kSplitJob = KLANGORA_TR_NOOP("Tools", "Splitten");
inline constexpr const char* kSplitNonChannelHeader = "Nicht Kanalbezogene Events-Track";
inline constexpr const char* kSplitExtractHeader = "Trackextrakt Kanal ";  // followed by the channel 1..16
inline constexpr const char* kSplitNoChannelMessage =
    KLANGORA_TR_NOOP("Tools", "Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt.");
inline constexpr const char* kSplitNoChannelKeptMessage =
    KLANGORA_TR_NOOP("Tools", "Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt. "
    "Der Quelltrack wurde nicht gelöscht.");

struct SplitResult {
    // Set when no channel event was found: the window shows it (exclamation icon) and stays open. A
    // non-channel track may still have been added then.
    ToolOutcome outcome;
    size_t extracts = 0;           // channel tracks added
    bool nonChannelTrack = false;  // "Nicht Kanalbezogene Events-Track" added
    bool sourceDeleted = false;
};

// "NoteOn", "Aftertouch", "ControlChange", "ProgramChange", "ChannelPressure", "PitchWheel".
bool isSplitChannelEvent(const EventO& e);
// The channel 1..16 an event is split to: Kanal 0 counts as channel 1 and only the low four bits of
// Kanal - 1 count, as the writer does.
int splitChannel(const EventO& e);

// New tracks go to the end of the song: the non-channel track (when it holds events), then one extract per
// used channel in ascending order, headed "Trackextrakt Kanal <n>" with the source's Startzeit. Every
// event is a copy and keeps all its fields and its order. With deleteSource the source track is removed
// when at least one extract was made. The source is held by value: appending tracks moves the song's
// track list, and with it an element the caller may have passed.
SplitResult splitTrack(SongEdit& edit, TrackPtr source, bool deleteSource);
