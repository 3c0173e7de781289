#pragma once
// Auto-align ("Autoausrichtung"): snaps the start times, or the note lengths, of one track's events to a
// grid. Each value becomes the nearest multiple of the grid step; only the checked event types take part.
// The order of the events and their delays stay as they are; the writer brings them up to date.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/tool.h"

enum class AlignWhat { Notenlängen, Startzeiten };

struct AlignParams {
    std::string grid;  // the text of "Runden auf:" (a typed number; fractions allowed)
    AlignWhat what = AlignWhat::Notenlängen;
    std::vector<std::string> types;  // the checked rows of the type list, by their text
};

inline constexpr const char* kAlignTitle = KLANGORA_TR_NOOP("Tools", "Autoausrichtung");
inline constexpr const char* kAlignJob = KLANGORA_TR_NOOP("Tools", "Ausrichten...");
inline constexpr const char* kAlignNumberMessage = KLANGORA_TR_NOOP("Tools", "Bitte geben Sie eine gültige Zahl in das entsprechende Feld ein.");
inline constexpr const char* kAlignTypeMessage =
    KLANGORA_TR_NOOP("Tools", "Bitte wählen Sie mindestens einen Eventtyp, auf den das Ausrichten angewendet werden soll.");

// The window's type list, in its order: "NoteOn", "Tempo", "Tonart", ... "Cue Pt".
const std::vector<std::string>& alignTypes();
// An event's type key: its description up to the first ";" ("Tempo;120" -> "Tempo"), else all of it.
std::string_view alignTypeKey(std::string_view description);
// round(value / grid) x grid, each rounding to the nearest integer with halves to even, kept within 32 bits.
int32_t alignToGrid(int32_t value, double grid);

// Aligns the events of track. Refuses a grid step that is not a number above 0, an empty type choice and a
// grid that would put a start time or length beyond what a file can store, before anything changes. A note length that would round to 0 becomes one grid step (at least one tick),
// so no note is made silent.
ToolOutcome autoAlign(SongEdit& edit, const TrackPtr& track, const AlignParams& params);

// "Startzeiten" on another grid than the multiples of one step (the note editor's "Q" on its "Raster"):
// each of the given events of track gets the start place(Starttime).
void alignStarts(SongEdit& edit, const TrackPtr& track, const std::unordered_set<const EventO*>& events,
                 const std::function<int32_t(int32_t)>& place);
