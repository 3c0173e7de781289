/*
 * Caches the bar map of one song and checks each change notice to see whether the map may still
 * hold. of() builds the map when there is none, or when it was built for another resolution, and
 * records which time-signature events took part and which tracks held them. follow() discards the
 * map whenever a notice could move bars, so the next of() builds it anew.
 */
#include "core/songbars.h"

namespace {
bool isSignature(const EventO& e) { return e.description == "Takt;"; }
}  // namespace

const BarMap& SongBars::of(const File& song) {
    // A resolution of 0 or less counts as 192.
    if (map_ && map_->auflösung() == (song.auflösung > 0 ? song.auflösung : 192)) return *map_;
    map_ = std::make_unique<BarMap>(song);
    signatures_.clear();
    tracks_.clear();
    for (const TrackPtr& t : song.trackCol) {
        if (!t) continue;
        for (const EventPtr& e : t->eventsCol)
            if (isSignature(*e)) {
                signatures_.insert(e.get());
                tracks_.insert(t.get());
            }
    }
    return *map_;
}

void SongBars::follow(const ChangeNotice& n) {
    if (!map_) return;
    auto drop = [this] { map_.reset(); };
    if (n.trackList || n.songFields || !n.detailed) return drop();
    for (const Track* t : n.tracks)
        if (tracks_.count(t)) return drop();  // its Startzeit may have moved its signatures
    for (const auto* list : {&n.added, &n.removed, &n.changed})
        for (const EventPtr& e : *list)
            if (isSignature(*e) || signatures_.count(e.get())) return drop();
}
