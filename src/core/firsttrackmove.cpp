// The save-time first-track move as a recorded change.
#include "core/firsttrackmove.h"

#include "model/songio.h"

bool moveFirstTrackEvents(SongEdit& edit) {
    File& song = edit.song();
    if (song.trackCol.empty()) return false;
    const TrackPtr first = song.trackCol.front();
    auto moved = std::make_shared<Track>();
    moved->header = "Kanalbezogene Events auf Track 1";
    // The moved events keep their Starttime, so they keep the offset of the track they came from.
    moved->Startzeit = first->Startzeit;
    std::vector<EventPtr> kept;
    kept.reserve(first->eventsCol.size());
    for (const EventPtr& e : first->eventsCol)
        (isFirstTrackMoveEvent(e->description) ? moved->eventsCol : kept).push_back(e);
    if (moved->eventsCol.empty()) return false;
    edit.replaceEvents(first, std::move(kept));
    edit.appendTrack(moved);
    return true;
}
