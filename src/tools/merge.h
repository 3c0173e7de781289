#pragma once
// Merge tracks ("Tracks zusammenschreiben"): appends copies of the events of several tracks of one song,
// track after track, to an existing track of any song or to a new track at the end of a song; the source
// tracks can be removed afterwards. The window lists the source tracks with trackRowsWithCount and the
// target tracks with trackRows (core/trackrows.h).

#include <string>
#include <vector>

#include "tools/tool.h"

inline constexpr const char* kMergeTitle = KLANGORA_TR_NOOP("Tools", "Tracks zusammenschreiben");
inline constexpr const char* kMergeNoTrackMessage =
    KLANGORA_TR_NOOP("Tools", "Mindestens ein Track muss selektiert sein, der zusammengefasst werden soll.");
inline constexpr const char* kMergeTargetCheckedMessage =
    KLANGORA_TR_NOOP("Tools", "Sie können nicht einen Track, den sie selektiert haben, als Zieltrack angeben.");
inline constexpr const char* kMergeLastTrackMessage =
    KLANGORA_TR_NOOP("Tools", "Die Quelltracks können nicht gelöscht werden, denn die Quelldatei hätte danach keinen Track mehr. Ein Lied "
    "braucht mindestens einen Track.");

struct MergeParams {
    std::vector<long long> tracks;  // checked rows of the source song, 1-based; merged top to bottom
    bool newTrack = false;          // "neuen Track" instead of "bestehenden Track"
    long long targetTrack = 1;      // the existing target track of the target song, 1-based
    std::string newHeader;          // header of the new track
    bool deleteSources = false;     // "Quelltracks anschließend löschen"
};

// "Track <r> zusammenfassen": the status text while row r is merged.
std::string mergeJobText(long long row);

// Source and target are edits of the songs chosen in the window; pass the same edit twice when the songs
// are the same. Rows that name no track of the source song are left out. Refused before anything changes:
// no row checked, the existing target track checked in the same song, or deleting the sources would leave
// the source song (another song than the target) without a track. Copies keep every field and the
// events' order; the source tracks' Startzeit is not applied, the target keeps its own (0 for a new track).
// The sources are removed as the track objects they are.
ToolOutcome mergeTracks(SongEdit& source, SongEdit& target, const MergeParams& params);
