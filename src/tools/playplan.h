#pragma once
// What a playback plays when it does not simply run the song from its start: a part of the song from a
// tick (with the program, controller, pitch-wheel and tempo state of that tick sent first and the notes
// already sounding there left alone), up to a tick (notes still sounding are ended there), several
// passes of that range, metronome clicks on the beats and a bar of count-in. Plain C++ over Standard
// MIDI File bytes: the windows' play file, klangora-cli play and the tests make it the same way.

#include <cstdint>
#include <string>

#include "model/barmap.h"
#include "model/smfscan.h"

struct PlayRange {
    int64_t from = 0;     // first tick played (included)
    int64_t to = -1;      // the range ends before this tick; -1 = at the song's end
    int passes = 1;       // times the range is played one after the other
    bool metronome = false;
    bool countIn = false;  // one bar of clicks before the first pass
};

// Where a tick of the play file lies in the song. As made (from = to = 0) every tick is its own: the
// whole song plays.
struct PlayMap {
    int64_t from = 0, to = 0;  // the range in song ticks
    int64_t countIn = 0;       // ticks of count-in before the first pass
    int passes = 1;
    bool endless = false;      // the device plays the file again and again
    bool inCountIn(int64_t playTick) const { return playTick < countIn; }
    int64_t songTick(int64_t playTick) const;
    // The play-file tick of a song tick in the first pass (a song tick outside the range: its start).
    int64_t playTick(int64_t songTick) const;
};

struct PlayFile {
    std::string bytes;  // a Standard MIDI File of format 0; "" with error set
    PlayMap map;
    std::string error;  // German
};

// The play file of range over the song's file bytes (the play file as written for the whole song)
// and its bar map (for the beats of the metronome and the count-in).
PlayFile makePlayFile(const std::string& smf, const BarMap& bars, const PlayRange& range);

// The song's tempo map as its file carries it (the tempo events of every track at their playing
// position): the time of a tick, for the position shown while the song plays.
SmfClock songTempoClock(const File& song);

// Metronome clicks on the drum channel: the bar's first beat accented.
constexpr int kClickChannel = 9;       // 0-based: channel 10
constexpr int kClickAccentNote = 76;   // Hi Wood Block
constexpr int kClickNote = 77;         // Low Wood Block

// A position typed by the user: ticks ("1920") or TAKT:SCHLAG ("12:3", also "12:3:96" with the tick in
// the beat). False with a German reason.
bool parsePlayTime(const std::string& text, const BarMap& bars, int64_t& tick, std::string& error);
