#pragma once
// The bar map of one song, kept up to date from the song's change notices: a change that may move bars
// (a time signature added, removed or changed, a track holding one touched or shifted, the resolution,
// tracks added or removed, a change too big to list) makes it build the map anew on the next question.

#include <memory>
#include <unordered_set>

#include "core/songedit.h"
#include "model/barmap.h"

class SongBars {
public:
    // The map of song as it is now (song must be the one whose changes follow() hears).
    const BarMap& of(const File& song);
    void follow(const ChangeNotice& n);
    bool stale() const { return !map_; }

private:
    std::unique_ptr<BarMap> map_;
    std::unordered_set<const EventO*> signatures_;  // of the last build
    std::unordered_set<const Track*> tracks_;       // that held them
};
