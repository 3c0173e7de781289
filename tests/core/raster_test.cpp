// The raster that notes snap to, the marks of a bar ruler, and the bar map that follows a song's changes.
#include <gtest/gtest.h>

#include "core/barruler.h"
#include "core/raster.h"
#include "core/songbars.h"
#include "support/songbuild.h"

namespace {

EventPtr takt(int start, int num, int den) { return ev("Takt;", start, 0, num, den); }

File songOf(int32_t res, std::vector<TrackPtr> tracks) {
    File f;
    f.auflösung = res;
    f.trackCol = std::move(tracks);
    return f;
}

TEST(Raster, NamesAndTheirValues) {
    for (const std::string& n : rasterNames()) {
        const auto r = rasterFromName(n);
        ASSERT_TRUE(r) << n;
        EXPECT_EQ(rasterName(*r), n);
    }
    EXPECT_EQ(rasterFromName("1/16"), kDefaultRaster);
    EXPECT_TRUE(rasterFromName("Aus")->off());
    EXPECT_EQ(rasterFromName("1/8T")->parts(), 12);
    EXPECT_FALSE(rasterFromName("1/3"));
    EXPECT_FALSE(rasterFromName(""));
}

TEST(Raster, SnapNextPreviousAndStepAtEachValue) {
    struct Row {
        const char* raster;
        int32_t res;
        int num, den;
        int64_t tick, snapped, next, previous, step;
    };
    const Row rows[] = {
        // 384 ticks a quarter, 4/4: a sixteenth is 96.
        {"1/16", 384, 4, 4, 3645, 3648, 3648, 3552, 96},
        {"1/16", 384, 4, 4, 1493, 1536, 1536, 1440, 96},
        {"1/16", 384, 4, 4, 48, 0, 96, 0, 96},  // halfway: the earlier line
        {"1/32", 384, 4, 4, 30, 48, 48, 0, 48},
        {"1/8", 384, 2, 4, 200, 192, 384, 192, 192},
        {"1/4", 96, 3, 4, 250, 288, 288, 192, 96},
        {"1/2", 96, 3, 4, 200, 192, 288, 192, 96},   // the bar's last half is cut to a quarter
        {"1/1", 96, 3, 4, 100, 0, 288, 0, 288},      // a whole note is the bar
        {"1/1", 96, 3, 4, 200, 288, 288, 0, 288},
        {"1/4T", 384, 4, 4, 1000, 1024, 1024, 768, 256},
        {"1/8T", 384, 4, 4, 200, 256, 256, 128, 128},
        {"1/16T", 96, 4, 4, 30, 32, 32, 16, 16},
        {"1/16T", 100, 4, 4, 40, 33, 50, 33, 17},    // steps of 16 2/3 ticks, rounded
        {"1/4", 384, 7, 8, 1300, 1344, 1344, 1152, 192},  // 7/8: the bar's last quarter is an eighth
        {"1/16", 480, 6, 8, 1450, 1440, 1560, 1440, 120},
        {"Aus", 480, 4, 4, 1451, 1451, 1452, 1450, 1},
    };
    for (const Row& r : rows) {
        const File song = songOf(r.res, {trk({takt(0, r.num, r.den)})});
        const BarMap map(song);
        const RasterLines lines(map, *rasterFromName(r.raster));
        const std::string what = std::string(r.raster) + " at " + std::to_string(r.res) + ", " +
                                 std::to_string(r.num) + "/" + std::to_string(r.den) + ", tick " +
                                 std::to_string(r.tick);
        EXPECT_EQ(lines.snap(r.tick), r.snapped) << what;
        EXPECT_EQ(lines.next(r.tick), r.next) << what;
        EXPECT_EQ(lines.previous(r.tick), r.previous) << what;
        EXPECT_EQ(lines.step(r.tick), r.step) << what;
    }
}

TEST(Raster, LinesRestartInEveryBarAcrossSignatures) {
    // 4/4 at 96, then 3/4 from tick 500 (inside bar 2), a raster of quarters.
    const File song = songOf(96, {trk({takt(0, 4, 4), takt(500, 3, 4)})});
    const BarMap map(song);
    std::vector<int64_t> got;
    RasterLines(map, {4, false}).forEach(300, 800, [&](int64_t t) { got.push_back(t); });
    EXPECT_EQ(got, (std::vector<int64_t>{384, 480, 500, 596, 692, 788}));
    EXPECT_EQ(RasterLines(map, {4, false}).snap(495), 500);
}

TEST(BarRuler, LabelsNeverOverlapAndThinOutByPowersOfTwo) {
    std::vector<TrackPtr> tracks;
    std::vector<EventPtr> sigs;
    for (int i = 0; i < 1000; ++i) sigs.push_back(takt(i * 5000 + (i % 3) * 77, 2 + i % 6, i % 2 ? 8 : 4));
    const File song = songOf(384, {trk(sigs)});
    const BarMap map(song);
    for (double pxPerTick : {1.0, 0.2, 0.05, 0.01, 0.002}) {
        BarRulerScale sc;
        sc.pxPerTick = pxPerTick;
        const auto marks = barMarks(map, 0, 2'000'000, sc);
        double end = -1e300;  // where the room of the label before ends
        int labels = 0;
        for (const BarMark& m : marks) {
            if (!m.label) continue;
            ++labels;
            const double x = m.tick * pxPerTick;
            ASSERT_GE(x, end - 1e-9) << "zoom " << pxPerTick << " at " << m.text;
            end = x + (m.beat == 1 ? sc.barLabelPx : sc.beatLabelPx);
            if (m.beat == 1) EXPECT_EQ(m.text, std::to_string(m.bar));
            else EXPECT_EQ(m.text, std::to_string(m.bar) + "." + std::to_string(m.beat));
        }
        EXPECT_GT(labels, 0) << pxPerTick;
    }
    // Wide bars: every bar numbered and every beat labelled.
    const File plain = songOf(96, {});
    BarRulerScale wide;
    wide.pxPerTick = 1;
    std::vector<std::string> texts;
    for (const BarMark& m : barMarks(BarMap(plain), 0, 400, wide))
        if (m.label) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "1.2", "1.3", "1.4", "2"}));
    // Narrow ones: bars 1, 5, 9 ... once four bars make room for a number.
    BarRulerScale narrow;
    narrow.pxPerTick = 12.0 / 384;  // 12 pixels a bar, a label needs 40
    texts.clear();
    for (const BarMark& m : barMarks(BarMap(plain), 0, 384 * 12, narrow))
        if (m.label) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "5", "9", "13"}));
}

TEST(SongBars, BuildsAnewOnlyWhenBarsMayHaveMoved) {
    File song = songOf(96, {trk({takt(0, 3, 4)}), trk({ev("NoteOn", 0, 1, 60, 100, 96)})});
    SongBars bars;
    auto change = [&](auto fn) {
        SongEdit e(song);
        fn(e);
        bars.follow(e.notice());
    };
    EXPECT_EQ(bars.of(song).at(288).bar, 2);
    // A note on a track without a signature: the map stays.
    change([&](SongEdit& e) {
        EventO v = *song.trackCol[1]->eventsCol[0];
        v.Starttime = 500;
        e.setEvent(song.trackCol[1], song.trackCol[1]->eventsCol[0], v);
    });
    EXPECT_FALSE(bars.stale());
    // A signature added on that track.
    change([&](SongEdit& e) { e.append(song.trackCol[1], takt(288, 2, 4)); });
    EXPECT_TRUE(bars.stale());
    EXPECT_EQ(bars.of(song).at(288 + 192).bar, 3);
    // A signature that becomes another event, known by the event itself.
    change([&](SongEdit& e) {
        EventO v = *song.trackCol[1]->eventsCol[1];
        v.description = "Marker;x";
        e.setEvent(song.trackCol[1], song.trackCol[1]->eventsCol[1], v);
    });
    EXPECT_TRUE(bars.stale());
    EXPECT_EQ(bars.of(song).at(288 + 192).bar, 2);
    // A track holding a signature shifted by its Startzeit.
    change([&](SongEdit& e) { e.setStartzeit(song.trackCol[0], 96); });
    EXPECT_TRUE(bars.stale());
    EXPECT_EQ(bars.of(song).at(96).bar, 2);  // 0..95 is a bar of 4/4 cut short
    // Undo of the shift, as the history sends it.
    {
        SongEdit e(song);
        e.setStartzeit(song.trackCol[0], 0);
        SongChange c = e.take();
        c.undo(song);
        bars.follow(c.notice().inverse());
    }
    EXPECT_TRUE(bars.stale());
    EXPECT_EQ(bars.of(song).at(96).bar, 2);
    EXPECT_EQ(bars.of(song).at(95).bar, 1);
}

}  // namespace
