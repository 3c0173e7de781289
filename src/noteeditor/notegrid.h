#pragma once
// The note editor's grid: bar lines, beat lines and the lines of the chosen "Raster", and snapping to
// them. Ticks here are the track's (Starttime); its notes play Startzeit later, so the song's bar map is
// read at tick + offset. With "Aus" nothing snaps and only bars and beats are drawn.
// Plain C++ besides the editor's other parts; it asks the editor for the bar map each time, since the map
// is built anew after a change of the song.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/raster.h"
#include "model/barmap.h"

class NoteGrid {
public:
    using MapSource = std::function<const BarMap&()>;
    explicit NoteGrid(MapSource map) : map_(std::move(map)) {}

    Raster raster = kDefaultRaster;
    int64_t offset = 0;  // the shown track's Startzeit

    bool snapping() const { return !raster.off(); }
    const BarMap& map() const { return map_(); }

    // The nearest raster line to a track tick, never before 0; the tick itself with "Aus".
    int64_t snap(int64_t tick) const;
    // The raster line after, and before, a track tick (tick + 1 and tick - 1 with "Aus").
    int64_t next(int64_t tick) const;
    int64_t previous(int64_t tick) const;
    // The raster step at a track tick (1 with "Aus").
    int64_t step(int64_t tick) const;

    enum class Kind { Bar, Beat, Raster };
    struct Line {
        int64_t tick;  // track tick
        Kind kind;
    };
    // The lines in [from, to] (track ticks), leaving out each kind whose lines would stand closer than
    // minTicks: raster lines first, then beats; bars are then drawn every 2, 4, 8 ... bars.
    void lines(int64_t from, int64_t to, double minTicks, std::vector<Line>& out) const;

private:
    MapSource map_;
};
