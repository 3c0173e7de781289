#pragma once
// Musical time of one song: ticks <-> bar:beat:tick, from the song's resolution and all its time
// signatures ("Takt;" events of every track, at their playing position Startzeit + Starttime).
//  - Without a signature at tick 0 the song starts in 4/4, the MIDI default.
//  - A signature that falls inside a bar ends that bar there and starts a new one.
//  - A beat is the signature's denominator: 6/8 has six beats of an eighth.
//  - Signatures with a numerator or denominator of 0 mean nothing and are passed over; of several at one
//    tick the last in track and event order holds.
// Plain C++. Views keep one per song and build it anew when the song changes (SongDocument::bars()).

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

// 1-based bar and beat, and the tick within the beat.
struct BarPos {
    int64_t bar = 1;
    int beat = 1;
    int64_t tick = 0;
    bool operator==(const BarPos&) const = default;
};

// One bar: where it starts, how long it is (the last bar before a signature may be cut short) and its
// beats.
struct BarInfo {
    int64_t number = 1;
    int64_t start = 0;
    int64_t length = 0;
    int64_t beatTicks = 0;
    int beats = 4;      // the signature's numerator
    int den = 4;        // the signature's denominator
};

class BarMap {
public:
    // The bars of one signature: from start to the next segment's start.
    struct Segment {
        int64_t start = 0;  // tick of its first bar
        int64_t bar = 1;    // number of that bar
        int num = 4, den = 4;
        int64_t beatTicks = 0, barTicks = 0;
    };

    // 4/4 throughout.
    explicit BarMap(int32_t auflösung = 192);
    explicit BarMap(const File& song);

    int32_t auflösung() const { return auflösung_; }
    const std::vector<Segment>& segments() const { return segs_; }
    // Ticks of a beat of a signature at this resolution (4 x auflösung / den, rounded, at least 1).
    int64_t beatTicksOf(int den) const;

    BarPos at(int64_t tick) const;
    // The tick of a bar, beat and tick within the beat (beats past the bar's end run on at its beat length).
    int64_t tickOf(int64_t bar, int beat = 1, int64_t tick = 0) const;
    BarInfo barAt(int64_t tick) const;
    BarInfo bar(int64_t number) const;
    // Calls fn(const BarInfo&) for every bar that reaches into [from, to], in time order.
    template <class Fn>
    void forEachBar(int64_t from, int64_t to, Fn&& fn) const;

    const Segment& segmentAt(int64_t tick) const;
    size_t segmentIndexAt(int64_t tick) const;

private:
    void addSignature(int64_t pos, int num, int den);
    BarInfo barIn(size_t seg, int64_t k) const;

    int32_t auflösung_;
    std::vector<Segment> segs_;
};

// "12:3:096": bar, beat and the tick within the beat with at least three digits.
std::string barText(const BarPos& p);
// "12:3:96": the same in plain numbers, for scripts.
std::string barNumbers(const BarPos& p);

// ---------------------------------------------------------------- inline

template <class Fn>
void BarMap::forEachBar(int64_t from, int64_t to, Fn&& fn) const {
    if (to < from) return;
    size_t s = segmentIndexAt(from);
    const Segment& first = segs_[s];
    int64_t d = from - first.start;
    int64_t k = d >= 0 ? d / first.barTicks : -((-d + first.barTicks - 1) / first.barTicks);
    for (;;) {
        const BarInfo b = barIn(s, k);
        if (b.start > to) return;
        fn(b);
        const int64_t next = b.start + b.length;
        if (s + 1 < segs_.size() && next >= segs_[s + 1].start) {
            ++s;
            k = 0;
        } else {
            ++k;
        }
    }
}
