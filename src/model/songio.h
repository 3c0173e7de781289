#pragma once
// Song-level file procedures beside the File class: password scrambling, the two first-track
// procedures and the plain-text dump of a song.

#include <string>

#include "model/model.h"

// Password scrambling: every byte shifted by the matching byte of the repeated password.
std::string scrambleText(const std::string& text, const std::string& password);
// count = 0: all of data.
std::string unscrambleText(const std::string& password, const std::string& data, size_t count = 0);

// After reading: asks (modelHooks().askYesNo) whether channel events on track 1 should move to a
// new track "Autogenerierter Track". Returns whether they were moved.
bool checkFirstTrack(File& song);
// Before writing: moves note, program, pitch-wheel, aftertouch and channel-pressure events of track 1
// to a new last track "Kanalbezogene Events auf Track 1" and warns. Returns whether anything moved.
bool moveFirstTrackEvents(File& song);
// The events that move: NoteOn, ProgramChange, PitchWheel, Aftertouch, ChannelPressure.
bool isFirstTrackMoveEvent(const std::string& description);
// The warning shown after the move before writing.
extern const std::string firstTrackMovedWarning;

// One line per track and per event, as klangora-cli dump prints it.
std::string dumpSong(const File& song);
// Bytes outside 0x20..0x7E and the backslash as \xHH.
std::string escapeBytes(const std::string& bytes);
