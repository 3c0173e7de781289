// The other tracks' notes behind the shown track's.
#include "noteeditor/othertracks.h"

#include <unordered_set>

void OtherTracks::follow(const ChangeNotice& n) {
    // The whole map is dropped, since tracks may have left the song. notesIn builds each entry
    // again lazily, because a new Entry starts stale.
    if (n.trackList || n.songFields) {
        // Tracks gone from the song are forgotten; the others are read anew.
        byTrack_.clear();
        return;
    }
    for (const Track* t : n.tracks) {
        auto it = byTrack_.find(t);
        // Only tracks already indexed are marked. A track not yet seen is built when it is first
        // asked for.
        if (it != byTrack_.end()) it->second->stale = true;
    }
}

void OtherTracks::build(const Track& t, Entry& e) {
    e.index.clear();
    e.notes.clear();
    for (const EventPtr& ev : t.eventsCol)
        if (ev->description == "NoteOn") {
            // Song tick = the track's Startzeit + the event's Starttime. The pitch row is value1
            // masked to 0..127.
            e.index.add({static_cast<double>(t.Startzeit) + ev->Starttime, static_cast<double>(ev->Length),
                         ev->value1 & 0x7F});
            e.notes.push_back(ev.get());
        }
    e.index.invalidate();  // one sort at the first query
    e.stale = false;
    ++builds_;
}

void OtherTracks::notesIn(const File& song, const Track* shown, double from, double to, int lo, int hi,
                          std::vector<Note>& out) {
    out.clear();
    for (size_t i = 0; i < song.trackCol.size(); ++i) {
        const Track* t = song.trackCol[i].get();
        if (t == shown) continue;
        // operator[] adds an empty slot for a track seen for the first time. It is filled here and
        // built at once.
        std::unique_ptr<Entry>& e = byTrack_[t];
        if (!e) e = std::make_unique<Entry>();
        if (e->stale) build(*t, *e);
        for (int k : e->index.overlapping(lo, hi, from, to)) {
            const NoteBox& b = e->index.box(k);
            // i is the track's 0-based position in trackCol; the shown track is skipped but still
            // counts.
            out.push_back({static_cast<int>(i), b.left, b.width, b.row});
        }
    }
}
