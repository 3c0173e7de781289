/*
 * Walks the bars that the BarMap reports for the ticks from..to and emits each bar's line and then
 * its beats, so the marks come out in time order. Bar and beat labels share one running label end,
 * so each new label must start to the right of the room the last one took. How often bar numbers
 * are written is worked out for each bar from its own pixel width, so a change of meter can change
 * it.
 */
#include "core/barruler.h"

#include <cmath>

std::vector<BarMark> barMarks(const BarMap& map, int64_t from, int64_t to, const BarRulerScale& sc) {
    std::vector<BarMark> out;
    // A scale of zero, negative or NaN pixels per tick, or a reversed range, gives no marks.
    if (!(sc.pxPerTick > 0) || to < from) return out;
    double labelEnd = -1e300;  // where the last label's room ends, in ruler pixels from tick 0
    // A label fits when its tick lies at or to the right of where the previous label's room ends;
    // the -1e300 start always lets the first label through.
    auto room = [&](int64_t tick) { return tick * sc.pxPerTick >= labelEnd; };
    map.forEachBar(from, to, [&](const BarInfo& b) {
        const double barPx = double(b.beatTicks) * b.beats * sc.pxPerTick;
        // Bars of one meter are numbered every 2^k bars, counted from bar 1, so scrolling keeps the numbers.
        int64_t every = 1;
        while (barPx * double(every) < sc.barLabelPx && every < (int64_t(1) << 40)) every *= 2;
        // The remainder is kept non-negative, so bar numbers below 1 still fall on the same grid.
        const int64_t fromOne = ((b.number - 1) % every + every) % every;
        // A bar that starts before from gets no bar mark, but its later beats still may.
        if (b.start >= from) {
            BarMark m;
            m.tick = b.start;
            m.bar = b.number;
            m.label = fromOne == 0 && room(b.start);
            if (m.label) {
                m.text = std::to_string(b.number);
                labelEnd = b.start * sc.pxPerTick + sc.barLabelPx;
            }
            if (m.label || barPx >= sc.minMarkPx) out.push_back(std::move(m));
        }
        const double beatPx = double(b.beatTicks) * sc.pxPerTick;
        // When beats lie closer together than minMarkPx, the bar gets no beat marks at all.
        if (beatPx < sc.minMarkPx) return;
        for (int j = 1; j < b.beats; ++j) {
            const int64_t t = b.start + j * b.beatTicks;
            // Stops at the bar's own length, so a bar shorter than beats × beatTicks gets no beat
            // past its end.
            if (t - b.start >= b.length || t > to) break;
            if (t < from) continue;
            BarMark m;
            m.tick = t;
            m.bar = b.number;
            m.beat = j + 1;
            m.label = beatPx >= sc.beatLabelPx && room(t);
            if (m.label) {
                m.text = std::to_string(b.number) + "." + std::to_string(j + 1);
                labelEnd = t * sc.pxPerTick + sc.beatLabelPx;
            }
            out.push_back(std::move(m));
        }
    });
    return out;
}
