#pragma once
// The beat generator: a short pattern, drawn in the beat window or read from a preset, repeated from a first
// to a last beat at a fixed interval (or back to back) on a new track of the song. The checks of the
// wizard's pages live here too, so the command line answers with the window's own messages.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/model.h"
#include "tools/tool.h"

inline constexpr const char* kBeatJob = KLANGORA_TR_NOOP("Tools", "Beat erstellen...");
inline constexpr const char* kBeatCancelQuestion =
    KLANGORA_TR_NOOP("Tools", "Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das Beat-Fenster wird dann geschlossen.");
inline constexpr const char* kBeatCancelTitle = KLANGORA_TR_NOOP("Tools", "Assistenten beenden?");
// More events than this would fill the memory, not a song.
inline constexpr int64_t kMaxBeatEvents = 2'000'000;

struct BeatParams {
    int64_t first = 0, last = 0;  // ticks of the first and the last beat
    int64_t interval = 0;         // ticks between two beats; ignored when endless
    bool endless = false;         // repeat the pattern back to back ("Beat fortlaufend wiederholen")
    bool withPreset = false;      // a preset's pattern keeps its channels and gets no program change
    int instrument = 0;           // program 0..127 of the free channel, without a preset
    std::string header;           // header of the new track
};

// The rounded values of the wizard's fields (whole numbers, halves to even).
BeatParams beatParams(std::string_view ersterBeat, std::string_view letzterBeat, std::string_view interval,
                      bool endless);

// Checks of the wizard's pages, in the window's order; the message of the first that fails.
// Page 0: a song is chosen.
ToolOutcome checkSongPage(bool songChosen);
// Page 1: the typed first beat, last beat and interval.
ToolOutcome checkTimesPage(std::string_view ersterBeat, std::string_view letzterBeat, std::string_view interval,
                           bool endless);
// Page 2: an instrument is chosen (-1: none).
ToolOutcome checkInstrumentPage(int instrument);
// Page 3: the pattern holds events, repeats with a period above 0 and gives no more than kMaxBeatEvents.
ToolOutcome checkPatternPage(const Track& pattern, const BeatParams& p);

// "Angleichen an": the smallest and the largest Starttime of the track's notes, 0 and 0 without notes.
std::pair<int32_t, int32_t> noteRange(const Track& t);
// Entries of the instrument list ("0:" + name) and of the track list ("1# " + header).
std::vector<std::string> instrumentEntries();
std::vector<std::string> trackEntries(const File& song);

// Appends the beat as a new track: for t = first, first + interval, ... up to last, a copy of the pattern
// shifted so that its earliest event lands on t; a repetition ends at its first event after last. The
// track's Startzeit is the pattern's earliest time. Without a preset, every event off drum channel 10 moves
// to the song's free channel, which gets the instrument's program change at the first beat. Refuses (and
// changes nothing) what checkTimesPage or checkPatternPage refuse. progress gets percents now and then.
ToolOutcome GenerateBeat(SongEdit& edit, const Track& pattern, const BeatParams& p,
                         const std::function<void(int percent)>& progress = {});
