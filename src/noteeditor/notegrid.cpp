/*
 * Answers the note editor's grid questions by shifting each track tick by offset into song ticks,
 * asking a RasterLines built on the bar map of that moment, and shifting the answer back. lines
 * walks the bars of the range and thins bar, beat and raster lines by minTicks.
 */
#include "noteeditor/notegrid.h"

#include <algorithm>

int64_t NoteGrid::snap(int64_t tick) const {
    if (!snapping()) return tick;
    // A nearest line before track tick 0 is replaced by the first line after -1, and max keeps the
    // result at 0 or above.
    const int64_t s = RasterLines(map(), raster).snap(tick + offset) - offset;
    return s >= 0 ? s : std::max<int64_t>(0, next(-1));
}

int64_t NoteGrid::next(int64_t tick) const { return RasterLines(map(), raster).next(tick + offset) - offset; }

int64_t NoteGrid::previous(int64_t tick) const {
    return RasterLines(map(), raster).previous(tick + offset) - offset;
}

// A step is a length, not a place, so offset is not subtracted again.
int64_t NoteGrid::step(int64_t tick) const { return RasterLines(map(), raster).step(tick + offset); }

void NoteGrid::lines(int64_t from, int64_t to, double minTicks, std::vector<Line>& out) const {
    const BarMap& m = map();
    const RasterLines r(m, raster);
    const bool rasterLines = snapping() && double(r.nominalStep()) >= minTicks;
    m.forEachBar(from + offset, to + offset, [&](const BarInfo& b) {
        const int64_t barTicks = b.beatTicks * b.beats;
        int64_t every = 1;
        while (double(barTicks * every) < minTicks && every < (int64_t(1) << 40)) every *= 2;
        const int64_t start = b.start - offset;
        // The double modulo stays at 0 or above for bar numbers below 1; with every = 4, bars 1,
        // 5, 9 … get a line.
        if (((b.number - 1) % every + every) % every == 0 && start >= from) out.push_back({start, Kind::Bar});
        if (every > 1) return;  // bars crowd: nothing finer
        const bool beats = double(b.beatTicks) >= minTicks;
        if (beats)
            for (int j = 1; j < b.beats && j * b.beatTicks < b.length; ++j) {
                const int64_t t = start + j * b.beatTicks;
                if (t > to) break;
                if (t >= from) out.push_back({t, Kind::Beat});
            }
        if (!rasterLines) return;
        int64_t last = 0;
        for (int64_t k = 1;; ++k) {
            const int64_t off = r.lineOffset(k);
            if (off >= b.length || start + off > to) break;
            // Since last starts at 0, an offset of 0, where the bar line stands, is skipped too.
            if (off == last || (beats && off % b.beatTicks == 0)) continue;  // a beat line is drawn already
            last = off;
            if (start + off >= from) out.push_back({start + off, Kind::Raster});
        }
    });
}
