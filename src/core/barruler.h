#pragma once
// The marks of a time ruler in bars and beats: every bar line and beat that has room gets a mark; bar
// numbers are written every 1, 2, 4, 8 ... bars as the zoom allows, beats as "12.3" where there is room,
// so that no two labels ever overlap. Plain C++: the note editor, the diagram and the track
// synchronisation paint these marks, each with its own mapping of ticks to pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "model/barmap.h"

struct BarMark {
    int64_t tick = 0;   // song tick
    int64_t bar = 1;
    int beat = 1;       // 1: the bar line
    bool label = false;
    std::string text;   // "12" for a bar, "12.3" for a beat; "" when not labelled
};

struct BarRulerScale {
    double pxPerTick = 0;     // of the ruler
    double barLabelPx = 40;   // room a bar number needs (its width and a gap)
    double beatLabelPx = 60;  // room a "bar.beat" label needs
    double minMarkPx = 4;     // marks closer than this are left out
};

// Marks of the ticks from..to, in time order.
std::vector<BarMark> barMarks(const BarMap& map, int64_t from, int64_t to, const BarRulerScale& scale);
