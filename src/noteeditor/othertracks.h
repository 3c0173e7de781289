#pragma once
// The notes of a song's other tracks, which the note editor draws faintly behind the shown track's ("Andere
// Tracks"). Per track an index of its notes in song ticks (Startzeit + Starttime) and pitch rows, built when
// first asked for and again after the track changed, so that a frame looks only at the notes in view.
// Plain C++.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/songedit.h"
#include "model/model.h"
#include "noteeditor/noteindex.h"

class OtherTracks {
public:
    // Everything is read anew when next asked (another song).
    void clear() { byTrack_.clear(); }
    // Tracks the change touched are read anew.
    void follow(const ChangeNotice& n);

    struct Note {
        int track = 0;  // 0-based position of the track in the song
        double start = 0, length = 0;  // song ticks
        int pitch = 0;
    };
    // The notes of every track of song but shown that reach into [from, to] (song ticks) on rows lo..hi,
    // track by track in the song's order. Tracks with a changed Startzeit or notes are indexed anew first.
    void notesIn(const File& song, const Track* shown, double from, double to, int lo, int hi,
                 std::vector<Note>& out);
    // Indexes built so far (for tests of the cost).
    size_t builds() const { return builds_; }

private:
    struct Entry {
        NoteIndex index;
        std::vector<const EventO*> notes;  // box k = notes[k]
        bool stale = true;
    };
    void build(const Track& t, Entry& e);

    std::unordered_map<const Track*, std::unique_ptr<Entry>> byTrack_;
    size_t builds_ = 0;
};
