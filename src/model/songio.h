#pragma once
// Song-level file procedures beside the File class: password scrambling, the two first-track
// procedures and the plain-text dump of a song.

#include <functional>
#include <string>
#include <vector>

#include "model/model.h"

// Password scrambling: every byte shifted by the matching byte of the repeated password.
std::string scrambleText(const std::string& text, const std::string& password);
// count = 0: all of data.
std::string unscrambleText(const std::string& password, const std::string& data, size_t count = 0);
// Whether bytes begin like a plain MIDI file ("MThd" in any case); the reader asks for a password otherwise.
bool startsAsPlainMidi(const std::string& bytes);
// Whether a file scrambled with password is still taken for a scrambled one (its first bytes do not begin
// like a plain file's); false for the empty password.
bool scrambledFileRecognisable(const std::string& password);

// What a write puts into the file. The song itself is never changed by writing.
struct WriteOptions {
    bool usePassword = true;  // scramble with the song's pass when it has one
    std::vector<bool> include;  // per track, empty = every track not deAktiviert; missing entries are not written
    TrackPtr leadTrack;         // written first when set (the one-track play file's master track)
    // Called every 1000 events and at the end of each track; the place to let the interface breathe.
    std::function<void(int percent, const std::string& job)> progress;
};
// The bytes of a format-1 Standard MIDI File of the song, or "" with a German error when the song
// holds what a file cannot (the song stays as it is either way). When the first written track (the
// lead track, or else track 1 when written) holds note, program-change, pitch-wheel, aftertouch or
// channel-pressure events, the file carries those on an extra last track "Kanalbezogene Events auf
// Track 1", leaving them out of its first track; the song in memory keeps them where they are.
std::string buildSongBytes(const File& song, const WriteOptions& options, std::string& error);
// The tempo bytes the writer gives a "Tempo;" description: microseconds per quarter note.
uint32_t microsPerQuarter(const std::string& tempoDescription);
// buildSongBytes, written atomically to path through writeWholeFile.
bool writeSongFile(const File& song, const std::string& path, const WriteOptions& options, std::string& error);
// Whether a save with the default options would move channel events off track 1 (track 1 written
// and holding note, program-change, pitch-wheel, aftertouch or channel-pressure events).
bool firstTrackNeedsMove(const File& song);

// A copy of track with Starttime, Length and Startzeit converted from resolution `from` to `to`
// (ticks per quarter; rounded half to even; a note keeps at least 1 tick when it had any).
TrackPtr convertTrackResolution(const Track& track, int32_t from, int32_t to);
// The same, in place.
void convertTrackResolutionInPlace(Track& track, int32_t from, int32_t to);

// After reading: asks (modelHooks().askYesNo) whether channel events on track 1 should move to a
// new track "Autogenerierter Track". Returns whether they were moved.
bool checkFirstTrack(File& song);
// Before writing: moves note, program, pitch-wheel, aftertouch and channel-pressure events of track 1
// to a new last track "Kanalbezogene Events auf Track 1" and warns. Returns whether anything moved.
// A deactivated track 1 is not written, so nothing moves off it.
bool moveFirstTrackEvents(File& song);
// That move worked out without changing anything: kept receives the events of first that stay (in order),
// the result is the new track "Kanalbezogene Events auf Track 1" with the events that leave, or nullptr when
// none would.
TrackPtr splitFirstTrackMoves(const Track& first, std::vector<EventPtr>& kept);
// The events that move: NoteOn, ProgramChange, PitchWheel, Aftertouch, ChannelPressure.
bool isFirstTrackMoveEvent(const std::string& description);
// The warning shown after the move before writing.
extern const std::string firstTrackMovedWarning;

// One line per track and per event, as klangora-cli dump prints it.
class BarMap;
// With bars: each event line ends in a further column, its playing position as TAKT:SCHLAG:TICK ("12:3:96").
std::string dumpSong(const File& song, const BarMap* bars = nullptr);
// Bytes outside 0x20..0x7E and the backslash as \xHH.
std::string escapeBytes(const std::string& bytes);
