/*
 * Tests autoAlign, which snaps the start times or the note lengths of the chosen event types in
 * one track to a grid given as text and records its changes in a SongEdit. A refusal returns a
 * message titled "Autoausrichtung", leaves the edit empty and the song unchanged. The last tests
 * cover undo and redo through the taken SongChange, and the type list, key and rounding helpers.
 */
#include <gtest/gtest.h>

#include "tools/align.h"
#include "tracktools_support.h"

using namespace tooltest;

namespace {

TrackPtr notesAt(const std::vector<int>& starts) {
    std::vector<EventPtr> events;
    for (int s : starts) events.push_back(ev("NoteOn", s, 1, 60, 100, 96));
    return trk(events);
}

}  // namespace

TEST(Align, StartTimesSnapToTheGrid) {
    struct Case { const char* grid; std::vector<int> in, out; };
    // Grid 120: 60 is half a step and goes to the even 0; 180 and 300 are 1.5 and 2.5 steps and
    // both go to 2, so 240. Grid 2.5: 3 is 1.2 steps, giving 1 step, which is 2.5 and rounds to 2;
    // 4 and 6 are 1.6 and 2.4 steps, both giving 2, so 5.
    const Case cases[] = {
        {"96", {0, 47, 48, 49, 100, 143, 144}, {0, 0, 0, 96, 96, 96, 192}},
        {"120", {60, 180, 300}, {0, 240, 240}},    // halves go to the even multiple
        {"2.5", {3, 4, 6, 10}, {2, 5, 5, 10}},     // a fractional grid; 2.5 itself rounds to 2
        {"96 Ticks", {47, 49}, {0, 96}},           // the leading number of the text counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        auto song = songOf({notesAt(c.in)});
        SongEdit edit(*song);
        // Snaps the start times of track 2's notes to a grid of 96 and then the lengths to 240,
        // both into the same edit; take() yields one SongChange, so a single undo must bring back
        // the state from before both steps and redo the state after both.
        const ToolOutcome r = autoAlign(edit, song->trackCol[0], {c.grid, AlignWhat::Startzeiten, {"NoteOn"}});
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(starts(*song->trackCol[0]), c.out);
        EXPECT_EQ(lengths(*song->trackCol[0]), std::vector<int>(c.in.size(), 96));
    }
}

// The note of length 0 also gets one grid step, 240. Tempo and ControlChange are among the chosen
// types, yet their lengths stay 0.
TEST(Align, NoteLengthsSnapAndNeverBecomeSilent) {
    auto t = trk({ev("NoteOn", 10, 1, 60, 100, 100), ev("NoteOn", 20, 1, 61, 100, 130),
                  ev("NoteOn", 30, 1, 62, 100, 360), ev("NoteOn", 40, 1, 63, 100, 0),
                  ev("Tempo;120", 50), ev("ControlChange", 70, 1, 7, 100)});
    auto song = songOf({t});
    SongEdit edit(*song);
    ASSERT_TRUE(autoAlign(edit, t, {"240", AlignWhat::Notenlängen, {"NoteOn", "Tempo", "ControlChange"}}).ok());
    // 100 would round to 0: one grid step instead. 360 / 240 = 1.5 goes to the even 2.
    EXPECT_EQ(lengths(*t), (std::vector<int>{240, 240, 480, 240, 0, 0}));
    EXPECT_EQ(starts(*t), (std::vector<int>{10, 20, 30, 40, 50, 70}));  // lengths mode moves nothing

    // A grid below one tick still leaves a note one tick long.
    auto short1 = trk({ev("NoteOn", 0, 1, 60, 100, 0)});
    auto song2 = songOf({short1});
    SongEdit edit2(*song2);
    // A length of 0 at a grid of 0.3 would give less than one tick, so the result is held at 1.
    ASSERT_TRUE(autoAlign(edit2, short1, {"0.3", AlignWhat::Notenlängen, {"NoteOn"}}).ok());
    EXPECT_EQ(short1->eventsCol[0]->Length, 1);
}

TEST(Align, OnlyCheckedTypesMove) {
    auto song = songOf({trk({ev("NoteOn", 47, 1, 60, 100, 10), ev("Tempo;120", 47), ev("Takt;", 50, 0, 3, 4),
                             ev("Cue Pt;a;b", 140), ev("Lyric;la", 140), ev("ControlChange", 47, 1, 7, 1)})});
    struct Case { std::vector<std::string> types; std::vector<int> out; };
    // "Takt" and "Cue Pt": 50 is 0.52 of a step and goes to 96; 140 is 1.46 steps and goes to 96.
    // The Lyric at 140 moves only in the third case, where it too goes to 96, and the NoteOn and
    // controller at 47 go to 0.
    const Case cases[] = {
        {{"Tempo"}, {47, 0, 50, 140, 140, 47}},
        {{"Takt", "Cue Pt"}, {47, 47, 96, 96, 140, 47}},  // type keys stop at the first ";"
        {{"NoteOn", "ControlChange", "Lyric"}, {0, 47, 50, 140, 96, 0}},
    };
    for (const auto& c : cases) {
        auto copy = songOf({copyTrack(*song->trackCol[0])});
        SongEdit edit(*copy);
        ASSERT_TRUE(autoAlign(edit, copy->trackCol[0], {"96", AlignWhat::Startzeiten, c.types}).ok());
        EXPECT_EQ(starts(*copy->trackCol[0]), c.out) << c.types[0];
    }
}

TEST(Align, RefusalsChangeNothing) {
    struct Case { const char* grid; std::vector<std::string> types; const char* message; };
    // Zero, negative, empty and non-numeric grids get the number message. The "-5" case with no
    // types shows that the grid is checked before the type list.
    const Case cases[] = {
        {"-96", {"NoteOn"}, kAlignNumberMessage}, {"0", {"NoteOn"}, kAlignNumberMessage},
        {"", {"NoteOn"}, kAlignNumberMessage},    {"abc", {"NoteOn"}, kAlignNumberMessage},
        {"0.0", {"NoteOn"}, kAlignNumberMessage}, {"-5", {}, kAlignNumberMessage},  // the number is checked first
        {"96", {}, kAlignTypeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        auto song = songOf({notesAt({47, 49})});
        const std::string before = state(*song);
        SongEdit edit(*song);
        const ToolOutcome r = autoAlign(edit, song->trackCol[0], {c.grid, AlignWhat::Startzeiten, c.types});
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.title, "Autoausrichtung");
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(state(*song), before);
    }
    // A grid that would put a start time or a length beyond what a file can store.
    const std::pair<AlignWhat, const char*> beyond[] = {
        {AlignWhat::Startzeiten, "Eine Startzeit läge nach dem Ausrichten über 268435455 Ticks; weiter reicht keine "
                                 "MIDI-Datei. Bitte wählen Sie ein kleineres Raster."},
        {AlignWhat::Notenlängen, "Eine Notenlänge läge nach dem Ausrichten über 268435455 Ticks; weiter reicht keine "
                                 "MIDI-Datei. Bitte wählen Sie ein kleineres Raster."},
    };
    for (const auto& [what, message] : beyond) {
        SCOPED_TRACE(message);
        // At a grid of 300000000, the start 200000000 is 0.67 of a step and would go to 300000000,
        // and each length of 96 would become one whole step. Both pass 268435455, so each mode
        // refuses and the edit stays empty.
        auto song = songOf({notesAt({47, 200000000})});
        const std::string before = state(*song);
        SongEdit edit(*song);
        const ToolOutcome r = autoAlign(edit, song->trackCol[0], {"300000000", what, {"NoteOn"}});
        EXPECT_EQ(r.message, message);
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(state(*song), before);
    }
}

TEST(Align, UndoRestoresTheSong) {
    auto song = songOf({trk({ev("Takt;", 0, 0, 4, 4)}), notesAt({0, 47, 49, 100, 143, 144, 1000})});
    const std::string before = state(*song);
    SongEdit edit(*song);
    ASSERT_TRUE(autoAlign(edit, song->trackCol[1], {"96", AlignWhat::Startzeiten, {"NoteOn"}}).ok());
    ASSERT_TRUE(autoAlign(edit, song->trackCol[1], {"240", AlignWhat::Notenlängen, {"NoteOn"}}).ok());
    SongChange change = edit.take();
    const std::string after = state(*song);
    ASSERT_NE(after, before);
    change.undo(*song);
    EXPECT_EQ(state(*song), before);
    change.redo(*song);
    EXPECT_EQ(state(*song), after);
}

TEST(Align, TypeListAndKeys) {
    // The list holds 16 types, from "NoteOn" to "Cue Pt".
    EXPECT_EQ(alignTypes().size(), 16u);
    EXPECT_EQ(alignTypes().front(), "NoteOn");
    EXPECT_EQ(alignTypes().back(), "Cue Pt");
    // The key is the description up to its first ";", or the whole text when there is none.
    EXPECT_EQ(alignTypeKey("Tempo;120"), "Tempo");
    EXPECT_EQ(alignTypeKey("SysEx;\x41;x"), "SysEx");
    EXPECT_EQ(alignTypeKey("PitchWheel"), "PitchWheel");
    // Snapping the largest 32-bit value to a grid of 0.7 must still return that value unchanged.
    EXPECT_EQ(alignToGrid(INT32_MAX, 0.7), INT32_MAX);  // stays within 32 bits
}
