// Bars and beats of a song: ticks to bar:beat:tick and back, from the song's time signatures.
#include <gtest/gtest.h>

#include "model/barmap.h"
#include "support/songbuild.h"

namespace {

// A time signature event at start on channel 0, numerator num, denominator den.
EventPtr takt(int start, int num, int den) { return ev("Takt;", start, 0, num, den); }

struct Case {
    const char* name;
    int32_t res;
    std::vector<TrackPtr> tracks;
    std::vector<std::pair<int64_t, BarPos>> at;  // tick -> bar:beat:tick
};

// At 96 with no signature, 4/4 gives 384-tick bars and 96-tick beats: 1000 is 768 plus 232, so bar
// 3, beat 3, tick 40; in 6/8 at 480 the beat is an eighth of 240, so 1700 is 1440 plus 260, bar 2,
// beat 2, tick 20.
std::vector<Case> cases() {
    return {
        {"none at all: 4/4", 96, {trk({ev("NoteOn", 10, 1, 60, 100, 10)})},
         {{0, {1, 1, 0}}, {95, {1, 1, 95}}, {96, {1, 2, 0}}, {384, {2, 1, 0}}, {1000, {3, 3, 40}}}},
        {"3/4", 384, {trk({takt(0, 3, 4)})}, {{1151, {1, 3, 383}}, {1152, {2, 1, 0}}, {16992, {15, 3, 96}}}},
        {"6/8 has six eighths", 480, {trk({takt(0, 6, 8)})}, {{240, {1, 2, 0}}, {1440, {2, 1, 0}}, {1700, {2, 2, 20}}}},
        {"7/8", 384, {trk({takt(0, 7, 8)})}, {{1343, {1, 7, 191}}, {1344, {2, 1, 0}}}},
        {"4/4 then 3/4 from bar 3", 480, {trk({takt(0, 4, 4), takt(3840, 3, 4)})},
         {{3839, {2, 4, 479}}, {3840, {3, 1, 0}}, {5280, {4, 1, 0}}, {5281, {4, 1, 1}}}},
        {"3/4 inside bar 2 ends it there", 96, {trk({takt(0, 4, 4), takt(500, 3, 4)})},
         {{499, {2, 2, 19}}, {500, {3, 1, 0}}, {788, {4, 1, 0}}}},
        {"the same meter inside a bar starts a new one", 96, {trk({takt(200, 4, 4)})},
         {{199, {1, 3, 7}}, {200, {2, 1, 0}}, {584, {3, 1, 0}}}},
        {"signatures on several tracks at their playing position", 384,
         {trk({takt(0, 4, 4), ev("NoteOn", 0, 1, 60, 100, 10)}), trk({takt(768, 3, 4)}, 768),
          trk({takt(2688, 2, 4)})},
         {{1535, {1, 4, 383}}, {1536, {2, 1, 0}}, {2688, {3, 1, 0}}, {3456, {4, 1, 0}}}},
        {"a later signature on one tick holds; 0 means nothing", 96,
         {trk({takt(0, 3, 4)}), trk({takt(0, 6, 8), takt(96, 0, 4), takt(96, 5, 0)})},
         {{48, {1, 2, 0}}, {288, {2, 1, 0}}}},
    };
}

TEST(BarMap, BarBeatTickOfChosenTicksAndBack) {
    for (const Case& c : cases()) {
        File song;
        song.auflösung = c.res;
        song.trackCol = c.tracks;
        const BarMap m(song);
        for (const auto& [tick, pos] : c.at) {
            // Each chosen tick must map to its position and the position back to the tick.
            EXPECT_EQ(m.at(tick), pos) << c.name << " at " << tick << ": " << barText(m.at(tick));
            EXPECT_EQ(m.tickOf(pos.bar, pos.beat, pos.tick), tick) << c.name << " back from " << barText(pos);
        }
        // Every tick of the first bars goes there and back.
        for (int64_t t = 0; t < 4000; t += 7) {
            // Every seventh tick below 4000 must survive the round trip, covering ticks the cases
            // do not list.
            const BarPos p = m.at(t);
            ASSERT_EQ(m.tickOf(p.bar, p.beat, p.tick), t) << c.name << " " << barText(p);
        }
    }
}

TEST(BarMap, BarsInARangeWithTheBarCutShortBySignature) {
    File song;
    song.auflösung = 96;
    song.trackCol = {trk({takt(0, 4, 4), takt(500, 3, 4)})};
    const BarMap m(song);
    std::vector<std::tuple<int64_t, int64_t, int64_t, int>> bars;  // number, start, length, beats
    // Bar 1 is reported although the range starts at 100 inside it; bar 2 is cut to 116 ticks at
    // the 3/4 signature yet still counts four beats.
    m.forEachBar(100, 800, [&](const BarInfo& b) { bars.emplace_back(b.number, b.start, b.length, b.beats); });
    const std::vector<std::tuple<int64_t, int64_t, int64_t, int>> want = {
        {1, 0, 384, 4}, {2, 384, 116, 4}, {3, 500, 288, 3}, {4, 788, 288, 3}};
    EXPECT_EQ(bars, want);
    EXPECT_EQ(m.bar(3).start, 500);
    EXPECT_EQ(m.barAt(499).number, 2);
}

TEST(BarMap, TextsForWindowsAndScripts) {
    // barText pads the tick to three digits and leaves wider ticks whole, while barNumbers writes
    // the plain numbers.
    EXPECT_EQ(barText({12, 3, 96}), "12:3:096");
    EXPECT_EQ(barText({1, 1, 1234}), "1:1:1234");
    EXPECT_EQ(barNumbers({12, 3, 96}), "12:3:96");
}

}  // namespace
