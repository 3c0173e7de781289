/*
 * Keeps the song's meter as a list of segments sorted both by start tick and by bar number.
 * Construction begins with 4/4 at tick 0; the File constructor gathers every valid "Takt;" event
 * at its absolute tick, sorts them, and feeds them to addSignature. addSignature either rewrites
 * the last segment (same tick) or appends a new one. Lookups binary-search segs_ by tick or by bar
 * number, and barIn computes bar k of a segment arithmetically, so a lookup costs no walk over the
 * bars.
 */
#include "model/barmap.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

// Rounds toward minus infinity, so a tick before a segment's start still lands in its bar:
// floorDiv(-1, 768) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct Signature {
    int64_t pos;
    size_t order;  // track, then event order: the last of one tick holds
    int num, den;
};

}  // namespace

// A resolution of 0 or less is replaced by 192.
BarMap::BarMap(int32_t auflösung) : auflösung_(auflösung > 0 ? auflösung : 192) {
    segs_.push_back({0, 1, 4, 4, beatTicksOf(4), 4 * beatTicksOf(4)});
}

BarMap::BarMap(const File& song) : BarMap(song.auflösung) {
    std::vector<Signature> sigs;
    size_t order = 0;
    for (const TrackPtr& t : song.trackCol) {
        if (!t) continue;
        for (const EventPtr& e : t->eventsCol) {
            ++order;
            const std::string& d = e->description;
            // Cheap length and first-character tests run before the full comparison, because most
            // events are not signatures.
            if (d.size() != 5 || d[0] != 'T' || d != "Takt;") continue;
            if (e->value1 == 0 || e->value2 == 0) continue;
            // Signatures before the song's start are moved to tick 0.
            const int64_t pos = std::max<int64_t>(0, int64_t(t->Startzeit) + e->Starttime);
            sigs.push_back({pos, order, e->value1, e->value2});
        }
    }
    // Ties at one tick keep their encounter order, so the last one is applied last and holds.
    std::sort(sigs.begin(), sigs.end(),
              [](const Signature& a, const Signature& b) { return std::tie(a.pos, a.order) < std::tie(b.pos, b.order); });
    for (const Signature& s : sigs) addSignature(s.pos, s.num, s.den);
}

int64_t BarMap::beatTicksOf(int den) const {
    // Denominators are powers of two in a file; one typed in the event list may be any number.
    const int64_t whole = 4 * int64_t(auflösung_);
    // 4 × resolution / den, rounded to nearest: at 192, den 8 gives (1536 + 8) / 16 = 96 ticks,
    // and den 3 gives (1536 + 3) / 6 = 256.
    return std::max<int64_t>(1, (2 * whole + den) / (2 * int64_t(den)));
}

void BarMap::addSignature(int64_t pos, int num, int den) {
    Segment& last = segs_.back();
    const int64_t beat = beatTicksOf(den);
    // A signature at the last segment's own tick changes that segment's meter (including the
    // starting 4/4) instead of adding a segment of length zero.
    if (pos == last.start) {
        last.num = num;
        last.den = den;
        last.beatTicks = beat;
        last.barTicks = beat * num;
        // The one before may now be the same meter: one segment then.
        if (segs_.size() > 1) {
            const Segment& prev = segs_[segs_.size() - 2];
            // The previous segment is merged back in when it has the same meter and the rewritten
            // segment began on one of its bar lines, so its bars simply run on.
            if (prev.num == num && prev.den == den && (last.start - prev.start) % prev.barTicks == 0) segs_.pop_back();
        }
        return;
    }
    const int64_t d = pos - last.start;
    const int64_t whole = d / last.barTicks;
    const bool inside = d % last.barTicks != 0;
    if (!inside && last.num == num && last.den == den) return;  // the same meter again on a bar line
    // The new segment's first bar number counts the whole bars since the last start, plus one more
    // for a bar cut short. Example at 192 (4/4 bar = 768 ticks), a 3/4 at tick 1000: d = 1000,
    // whole = 1, inside, so the new segment starts bar 3 and bar 2 runs from 768 to 1000.
    segs_.push_back({pos, last.bar + whole + (inside ? 1 : 0), num, den, beat, beat * num});
}

size_t BarMap::segmentIndexAt(int64_t tick) const {
    auto it = std::upper_bound(segs_.begin(), segs_.end(), tick,
                               [](int64_t t, const Segment& s) { return t < s.start; });
    // Ticks before the first segment use segment 0.
    return it == segs_.begin() ? 0 : size_t(it - segs_.begin()) - 1;
}

const BarMap::Segment& BarMap::segmentAt(int64_t tick) const { return segs_[segmentIndexAt(tick)]; }

BarInfo BarMap::barIn(size_t s, int64_t k) const {
    const Segment& g = segs_[s];
    BarInfo b;
    b.number = g.bar + k;
    b.start = g.start + k * g.barTicks;
    b.length = g.barTicks;
    // The bar a following segment cuts into is shortened to end at that segment's start.
    if (s + 1 < segs_.size()) b.length = std::min(b.length, segs_[s + 1].start - b.start);
    b.beatTicks = g.beatTicks;
    b.beats = g.num;
    b.den = g.den;
    return b;
}

BarInfo BarMap::barAt(int64_t tick) const {
    const size_t s = segmentIndexAt(tick);
    return barIn(s, floorDiv(tick - segs_[s].start, segs_[s].barTicks));
}

BarInfo BarMap::bar(int64_t number) const {
    auto it = std::upper_bound(segs_.begin(), segs_.end(), number,
                               [](int64_t n, const Segment& s) { return n < s.bar; });
    // Bar numbers below the first segment's use segment 0 with a negative k.
    const size_t s = it == segs_.begin() ? 0 : size_t(it - segs_.begin()) - 1;
    return barIn(s, number - segs_[s].bar);
}

BarPos BarMap::at(int64_t tick) const {
    const BarInfo b = barAt(tick);
    const int64_t in = tick - b.start;
    BarPos p;
    p.bar = b.number;
    p.beat = int(in / b.beatTicks) + 1;
    p.tick = in % b.beatTicks;
    return p;
}

int64_t BarMap::tickOf(int64_t number, int beat, int64_t tick) const {
    const BarInfo b = bar(number);
    return b.start + int64_t(beat - 1) * b.beatTicks + tick;
}

std::string barText(const BarPos& p) {
    char buf[64];
    // The tick within the beat is printed with at least three digits, so 96 appears as "096".
    std::snprintf(buf, sizeof buf, "%lld:%d:%03lld", static_cast<long long>(p.bar), p.beat,
                  static_cast<long long>(p.tick));
    return buf;
}

std::string barNumbers(const BarPos& p) {
    return std::to_string(p.bar) + ":" + std::to_string(p.beat) + ":" + std::to_string(p.tick);
}
