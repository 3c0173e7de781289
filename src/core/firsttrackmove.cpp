// The save-time first-track move as a recorded change.
#include "core/firsttrackmove.h"

#include "model/songio.h"

bool moveFirstTrackEvents(SongEdit& edit) {
    File& song = edit.song();
    if (song.trackCol.empty()) return false;
    const TrackPtr first = song.trackCol.front();
    std::vector<EventPtr> kept;
    // splitFirstTrackMoves fills kept with the events that stay and returns the new track, or null
    // when there is nothing to move; in that case the song is left untouched.
    TrackPtr moved = splitFirstTrackMoves(*first, kept);
    if (!moved) return false;
    // Both steps go through edit, so together they form the recorded change.
    edit.replaceEvents(first, std::move(kept));
    edit.appendTrack(moved);
    return true;
}
