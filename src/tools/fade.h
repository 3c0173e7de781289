#pragma once
// Lead-in and fade-out: the velocities of the notes in the first or last ticks of a track or song are
// rewritten as a straight ramp between a start velocity, set by the effect degree, and the velocity of the
// first note outside the range.

#include <string>
#include <string_view>

#include "tools/tool.h"

enum class FadeKind { LeadIn, FadeOut };
// The window's option array "Effektgrad"; None until the user picks one.
enum class FadeDegree { None, Individuell, Stark, Mittel, Schwach };

struct FadeSettings {
    FadeKind kind = FadeKind::LeadIn;
    FadeDegree degree = FadeDegree::None;
    std::string individual;  // txtValue, the start velocity for "Individuell..."
    std::string ticks;       // txtTicks, the length of the range in ticks
    bool wholeFile = false;  // "Auf ganze Datei anwenden"
    long long track = 1;     // 1-based, used when not wholeFile
};

// Rewrites the range's velocities (kept within 1..127) through edit. Refused, with nothing changed, when no
// degree is chosen, the track does not exist or no note lies in the range.
ToolOutcome applyFade(SongEdit& edit, const FadeSettings& settings);

// The window's time label: the end time is the chosen track's last start time, or the song's when the whole
// file is used.
int32_t fadeEndTime(const File& song, long long trackNr, bool wholeFile);
// Playing time of the range ("0:01.000"): from tick 0 for a lead-in, up to endTime for a fade-out. Uses the
// tempo list of the song, which the window builds with buildTempoList when it picks the song.
std::string fadeTimeText(const File& song, FadeKind kind, int32_t endTime, std::string_view ticks);
