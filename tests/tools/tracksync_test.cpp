/*
 * Tests the tracksync helpers that place tracks as bars on a horizontal time canvas measured in
 * centimetres. They cover bar positions from Startzeit and zoom, drop positions turned back into
 * ticks, zoom steps, ruler marks, the typed Startzeit field and the vertical axis. The expected
 * values show 1000 ticks per centimetre at zoom 1, with positions divided by the zoom. shiftTrack
 * is the only helper here that edits the song; it is checked for its range limit and its undo.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/tracksync.h"
#include "tracktools_support.h"

using namespace tooltest;
using namespace tracksync;

TEST(TrackSync, BarsFollowStartzeitAndZoom) {
    auto song = songOf({trk({ev("Tempo;120", 0)}, 0, "Master"), trk({}, 0, "Leer"),
                        trk({ev("NoteOn", 0, 1, 60, 1, 960), ev("NoteOn", 1000, 1, 60, 1, 2000)}, 3840, "Bass")});
    struct Case { double zoom; double left, width; };
    const Case cases[] = {{1.0, 3.84, 3.0}, {zoomOut(1.0), 3.84 / 1.1, 3.0 / 1.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        const auto bars = trackBars(*song, c.zoom);
        ASSERT_EQ(bars.size(), 3u);
        EXPECT_NEAR(bars[2].leftCm, c.left, 1e-9);
        EXPECT_NEAR(bars[2].widthCm, c.width, 1e-9);  // up to the end of the last note
        // topCm is the bar index times a row of 584 twips at 567 twips per centimetre, whatever
        // the zoom.
        EXPECT_NEAR(bars[2].topCm, 2 * 584 / 567.0, 1e-9);
    }
    // 3.84 / 1.1 = 3.4909, within 0.005 of 3.49.
    EXPECT_NEAR(trackBars(*song, 1.1)[2].leftCm, 3.49, 0.005);
    // An empty track shows no caption; the one after it still shows its own.
    const auto bars = trackBars(*song, 1.0);
    EXPECT_EQ(bars[0].caption, "Master");
    EXPECT_EQ(bars[1].caption, "");
    EXPECT_EQ(bars[2].caption, "Bass");
}

TEST(TrackSync, DropPositionsGiveWholeTicksNeverBelowZero) {
    struct Case { double canvasTwips, grabTwips, zoom; int32_t startzeit; };
    // The grab offset is subtracted from the canvas position, then centimetres become ticks at
    // 1000 times the zoom. For example, 2 cm at zoom 1.1 gives 2200, and 2 cm minus a 1 cm grab
    // gives 1000. A negative result becomes 0, and a huge one is capped at INT32_MAX.
    const Case cases[] = {
        {2 * 567, 0, 1.0, 2000},      {2 * 567, 567, 1.0, 1000}, {2 * 567, 0, 1.1, 2200},
        {100, 300, 1.0, 0},           // left of the canvas start
        {0.2835, 0, 1.0, 0},          // 0.5 tick: halves to even
        {0.8505, 0, 1.0, 2},          // 1.5 ticks
        {1e12, 0, 1.0, INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(landingStartzeit(c.canvasTwips, c.grabTwips, c.zoom), c.startzeit) << c.canvasTwips;
}

TEST(TrackSync, ZoomSteps) {
    EXPECT_NEAR(zoomOut(1.0), 1.1, 1e-12);
    double z = 1.0;
    for (int i = 0; i < 6; ++i) z = zoomIn(z);
    EXPECT_NEAR(z, 0.4, 1e-9);  // 1.0 - 5 x 0.1 is a little above 0.5, so a sixth step is taken
    // Further zoomIn steps below 0.4 leave the zoom unchanged, and zoomOut from an out-of-range
    // -0.1 gives 1.0.
    EXPECT_EQ(zoomIn(z), z);
    EXPECT_EQ(zoomOut(-0.1), 1.0);
}

TEST(TrackSync, RulerShowsTicksEveryTwoCentimetres) {
    // At zoom 1.1 each mark 2 cm apart reads 2 x 1000 x 1.1 = 2200 ticks more, up to 300 cm.
    const auto marks = rulerMarks(1.1);
    ASSERT_GE(marks.size(), 150u);
    EXPECT_EQ(marks[0].text, "0");
    EXPECT_EQ(marks[1].cm, 2.0);
    EXPECT_EQ(marks[1].text, "2200");
    EXPECT_EQ(marks.back().cm, 300.0);
    // At zoom 1 the fourth mark, at 6 cm, reads 6000.
    EXPECT_EQ(rulerMarks(1.0)[3].text, "6000");
}

TEST(TrackSync, RealStartTextUsesTheSongsCurrentTempo) {
    auto song = songOf({trk({ev("Takt;", 0, 0, 4, 4)}), trk({ev("NoteOn", 0, 1, 60, 1, 1)})}, 192);
    EXPECT_EQ(realStartText(*song, 960), "Tatsächl. Startzeit: 0:02.500");  // no tempo event: 120 bpm
    EXPECT_EQ(realStartText(*song, 0), "Tatsächl. Startzeit: 0:00.000");
    song->trackCol[0]->eventsCol.push_back(ev("Tempo;60", 0));
    // At 60 beats per minute the same 5 beats take 5 seconds.
    EXPECT_EQ(realStartText(*song, 960), "Tatsächl. Startzeit: 0:05.000");
}

TEST(TrackSync, TypedStartzeit) {
    struct Case { const char* text; int32_t value; };
    // Empty text reads as 0, negative text is raised to 0, and a value beyond int32 is capped at
    // INT32_MAX.
    const Case cases[] = {{"960", 960}, {"", 0}, {"0", 0}, {"99999999999", INT32_MAX}, {"-5", 0}};
    for (const auto& c : cases) EXPECT_EQ(typedStartzeit(c.text), c.value) << c.text;
    // Stepping adds the step to the typed value without going below 0; empty text counts as 0.
    EXPECT_EQ(stepTypedStartzeit("5", 1), "6");
    EXPECT_EQ(stepTypedStartzeit("5", -1), "4");
    EXPECT_EQ(stepTypedStartzeit("0", -1), "0");
    EXPECT_EQ(stepTypedStartzeit("", 1), "1");
}

TEST(TrackSync, AxisFitsEveryBar) {
    // Three rows fit the visible 10 cm, so the canvas keeps that height with no vertical
    // scrolling, and each label is centred in its row, 1.5 rows down for the second.
    const TrackAxis few = trackAxis(3, 10.0);
    EXPECT_EQ(few.canvasHeightCm, 10.0);
    EXPECT_FALSE(few.vScrollEnabled);
    ASSERT_EQ(few.labelCentreCm.size(), 3u);
    EXPECT_NEAR(few.labelCentreCm[1], 1.5 * 584 / 567.0, 1e-9);

    // 100 rows need about 103 cm, so the canvas grows to the rows plus 0.8 cm and scrolling is
    // enabled.
    const TrackAxis many = trackAxis(100, 10.0);
    const double bars = 100 * 584 / 567.0;
    EXPECT_NEAR(many.canvasHeightCm, bars + 0.8, 1e-9);
    EXPECT_TRUE(many.vScrollEnabled);
    // Scrolled to the end, the last bar is in view.
    EXPECT_GE(many.vScrollMax + 10.0, bars);
}

TEST(TrackSync, ShiftKeepsStartzeitWithinWhatAFileStoresAndUndoes) {
    auto song = songOf({trk({ev("Tempo;120", 0)}), trk({ev("NoteOn", 0, 1, 60, 1, 1)}, 96)});
    const std::string before = state(*song);
    SongEdit edit(*song);
    // -500 is raised to 0 and accepted.
    EXPECT_TRUE(shiftTrack(edit, song->trackCol[1], -500).ok());
    EXPECT_EQ(song->trackCol[1]->Startzeit, 0);
    EXPECT_TRUE(shiftTrack(edit, song->trackCol[1], 268435455).ok());
    EXPECT_EQ(song->trackCol[1]->Startzeit, 268435455);
    // Beyond what a file can store: refused with the tool's own message, nothing changes.
    for (long long far : {268435456LL, 300000000LL, 2147483647LL, 1LL << 40}) {
        SCOPED_TRACE(far);
        const ToolOutcome r = shiftTrack(edit, song->trackCol[1], far);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.message, "Die Startzeit muss zwischen 0 und 268435455 Ticks liegen; weiter reicht keine MIDI-Datei.");
        EXPECT_EQ(song->trackCol[1]->Startzeit, 268435455);
    }
    EXPECT_TRUE(shiftTrack(edit, song->trackCol[1], 3840).ok());
    EXPECT_EQ(song->trackCol[1]->Startzeit, 3840);
    EXPECT_EQ(song->trackCol[1]->eventsCol[0]->Starttime, 0);  // the events' own times stay
    // The edit holds the successful shifts, and undo brings back the starting state with Startzeit
    // 96.
    SongChange change = edit.take();
    change.undo(*song);
    EXPECT_EQ(state(*song), before);
}
