#pragma once
// The move of channel events off the first track before a save, as a recorded change: the user sees the
// new track at once and can take the move back.

#include "core/songedit.h"

// Moves NoteOn, ProgramChange, PitchWheel, Aftertouch and ChannelPressure events of track 1 to a new last
// track "Kanalbezogene Events auf Track 1". Returns whether anything moved (the caller then shows
// firstTrackMovedWarning).
bool moveFirstTrackEvents(SongEdit& edit);
