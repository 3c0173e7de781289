#pragma once
// Transposing ("Transponieren"): moves notes by a number of semitones, those marked in the note editor, the
// notes of one track or of the whole song. Notes on channel 10 (drums: there a note number names an
// instrument, not a pitch) stay where they are unless the drums are taken along. When a note would leave
// 0..127 nothing changes and the refusal says how many would.

#include <cstddef>
#include <string>
#include <unordered_set>

#include "tools/tool.h"

inline constexpr const char* kTransposeTitle = KLANGORA_TR_NOOP("Tools", "Transponieren");
inline constexpr int kDrumChannel = 10;

enum class TransposeScope { Marked, Track, Song };

struct TransposeParams {
    long long semitones = 0;
    TransposeScope scope = TransposeScope::Track;
    TrackPtr track;  // Marked and Track: the track the notes are on
    // Marked: the notes that take part (events of track).
    const std::unordered_set<const EventO*>* marked = nullptr;
    bool includeDrums = false;  // "Schlagzeug mitnehmen"
};

struct TransposeResult {
    ToolOutcome outcome;
    size_t moved = 0;    // notes transposed
    size_t outside = 0;  // notes that would have left 0..127 (then nothing moved)
};

// "1 Note würde ..." / "3 Noten würden ..." for a refusal of semitones.
std::string transposeRefusal(size_t outside, long long semitones);

TransposeResult transpose(SongEdit& edit, const TransposeParams& params);
