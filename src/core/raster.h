#pragma once
// The grid that notes snap to ("Raster"): a note value ("1/16", "1/8T" ...) or "Aus". Its lines run
// through every bar of the song's bar map from the bar's start, one note value apart; a bar starts the
// count anew, so a 7/8 bar on a 1/4 grid has lines at 0, 1/4, 2/4 and 3/4 and the next bar's start.
// Plain C++: the note editor draws and snaps with it, "Q" quantises through it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/barmap.h"

struct Raster {
    int division = 16;     // 1, 2, 4, 8, 16, 32; 0 = "Aus"
    bool triplet = false;  // three in the time of two

    bool off() const { return division == 0; }
    bool operator==(const Raster&) const = default;
    // Parts of a whole note one step takes: 16 for 1/16, 24 for 1/16T.
    int parts() const { return triplet ? division * 3 / 2 : division; }
};

// "Aus", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/4T", "1/8T", "1/16T": the choices in this order.
const std::vector<std::string>& rasterNames();
std::string rasterName(const Raster& r);
std::optional<Raster> rasterFromName(const std::string& name);
inline constexpr Raster kDefaultRaster{16, false};

// Lines of a raster on a bar map, in song ticks. With "Aus" every tick is a line.
class RasterLines {
public:
    RasterLines(const BarMap& map, Raster r) : map_(map), r_(r) {}

    // The line nearest to tick (of two at the same distance the earlier one).
    int64_t snap(int64_t tick) const;
    // The first line after tick, the last line before it.
    int64_t next(int64_t tick) const;
    int64_t previous(int64_t tick) const;
    // The step of the raster at tick: the distance from the line at or before it to the next one.
    int64_t step(int64_t tick) const;
    // Nominal step in ticks (4 x auflösung / parts, rounded, at least 1); 1 for "Aus".
    int64_t nominalStep() const;
    // Calls fn(tick) for every line in [from, to] in time order.
    template <class Fn>
    void forEach(int64_t from, int64_t to, Fn&& fn) const;

    // Offset of line k from its bar's start.
    int64_t lineOffset(int64_t k) const;

private:
    // The last line of bar b at or before tick (b holds tick).
    int64_t lineAtOrBefore(const BarInfo& b, int64_t tick) const;

    const BarMap& map_;
    Raster r_;
};

template <class Fn>
void RasterLines::forEach(int64_t from, int64_t to, Fn&& fn) const {
    if (r_.off()) {
        for (int64_t t = from; t <= to; ++t) fn(t);
        return;
    }
    int64_t last = from - 1;  // a step below one tick gives lines at one tick only once
    map_.forEachBar(from, to, [&](const BarInfo& b) {
        for (int64_t k = 0;; ++k) {
            const int64_t off = lineOffset(k);
            if (off >= b.length && k > 0) break;
            const int64_t t = b.start + off;
            if (t > to) break;
            if (t > last) {
                fn(t);
                last = t;
            }
        }
    });
}
