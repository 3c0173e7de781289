/*
 * Drives applyEffect, the drawing helpers and the kind list directly on an in-memory song.
 * columnValues turns a PixelGrid drawing into one value per column that has a set cell.
 * applyEffect takes those values with EffectSettings, records its changes in a SongEdit and
 * returns a ToolOutcome that is ok or carries the refusal message. Pan, channel volume, pitch
 * wheel and tempo are spread over the song at the interval, replacing that kind's old events; note
 * values and velocities are written into the existing notes. A recorded edit can be taken and
 * undone, which brings back the song's dump.
 */
#include <gtest/gtest.h>

#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/effect.h"

namespace {

// Master track with a tempo; "Piano" on channel 3 whose last event starts at 3000, with a pan, a volume
// and a pitch-wheel event; "Bass" on channel 4 with a volume event.
File song() {
    File f;
    f.auflösung = 480;
    f.trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0), ev("Tempo;90", 1500)}, 0, "Master"));
    f.trackCol.push_back(trk({ev("ControlChange", 0, 3, 10, 64), ev("ControlChange", 0, 3, 7, 100),
                              ev("PitchWheel", 10, 3, 0, 64), ev("NoteOn", 0, 3, 60, 100, 480),
                              ev("NoteOn", 3000, 3, 62, 100, 480)},
                             0, "Piano"));
    f.trackCol.push_back(trk({ev("ControlChange", 0, 4, 7, 90), ev("NoteOn", 1000, 4, 40, 100, 480)}, 0, "Bass"));
    return f;
}

// track counts from 1 (2 is trackCol[1]); kinds that need a track refuse 0 and numbers past the
// song. interval stays text because its parsing is under test.
EffectSettings settings(EffectKind kind, long long track, const char* interval = "1000", bool all = false) {
    EffectSettings s;
    s.kind = kind;
    s.track = track;
    s.interval = interval;
    s.allTracks = all;
    return s;
}

// "start description kanal value1 value2" of the events of a track from position from on.
std::vector<std::string> events(const Track& t, size_t from = 0) {
    std::vector<std::string> out;
    // from skips the events kept in front, since the tests expect new events after the kept ones.
    for (size_t i = from; i < t.eventsCol.size(); ++i) {
        const EventO& e = *t.eventsCol[i];
        out.push_back(std::to_string(e.Starttime) + " " + e.description + " " + std::to_string(e.Kanal) + " " +
                      std::to_string(e.value1) + " " + std::to_string(e.value2));
    }
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(EffectDrawing, EachColumnGivesItsTopmostSetCell) {
    // 20 columns, rows 0..10: row 10 is the bottom of the area.
    PixelGrid line(20, 11);
    // Only the topmost cell, row 3, counts: 128 - 128 * 3 / 10 = 89.6, rounded to 90.
    for (int y = 3; y <= 8; ++y) line.set(10, y);
    EXPECT_EQ(columnValues(line, EffectKind::Pan), std::vector<float>{90});  // round(128 - 38.4)

    PixelGrid strokes(20, 11);
    strokes.set(0, 10);  // the pen reaches column 0 and row 0 as well
    strokes.set(2, 0);
    strokes.set(3, 0);
    strokes.set(3, 4);
    strokes.set(8, 5);
    strokes.set(9, 10);
    strokes.set(12, 5);
    strokes.set(12, 5, false);  // erased
    // Columns with no set cell give no value, including column 12, whose only cell was erased,
    // which leaves columns 0, 2, 3, 8 and 9. Column 3 counts row 0, its topmost, not row 4. Row 0
    // gives the kind's top, row 5 its middle (64 for velocities) and row 10 its bottom.
    EXPECT_EQ(columnValues(strokes, EffectKind::Velocities), (std::vector<float>{0, 127, 127, 64, 0}));
    EXPECT_EQ(columnValues(strokes, EffectKind::PitchWheel), (std::vector<float>{-8192, 8192, 8192, 0, -8192}));
    EXPECT_EQ(columnValues(strokes, EffectKind::Tempo), (std::vector<float>{0, 500, 500, 250, 0}));
    // An empty drawing gives an empty list, which applyEffect refuses with the nothing-drawn
    // message further down.
    EXPECT_TRUE(columnValues(PixelGrid(20, 11), EffectKind::Tempo).empty());
    // Row 1, with 3 as the last argument, lies a third of the way down, which gives about 333.33.
    EXPECT_FLOAT_EQ(effectRowValue(EffectKind::Tempo, 1, 3), 500.0f - 500.0f / 3);  // tempo rows are not rounded
}

TEST(Effect, SpreadsTheValuesOverTheSongAtTheInterval) {
    const std::vector<float> six = {10, 20, 30, 40, 50, 60};
    struct Case { const char* what; EffectSettings settings; std::vector<float> values; size_t track, from;
                  Lines expected; };
    // The step at tick t takes value number round(n * t / length), counting from 1 and at least 1.
    // Six values over the Piano's 3000 ticks at interval 1000 give numbers 1, 2, 4 and 6. The
    // Bass's last event starts at 1000, so channel volume there stops at 1000. Pan at interval
    // 5000 still ends with a step at 3000. An interval of 0 means 1000, or 500 for tempo.
    const Case cases[] = {
        {"pan at 1000 over 3000 ticks", settings(EffectKind::Pan, 2), six, 1, 4,
         {"0 ControlChange 3 10 10", "1000 ControlChange 3 10 20", "2000 ControlChange 3 10 40",
          "3000 ControlChange 3 10 60"}},
        {"an interval beyond the track's length", settings(EffectKind::Pan, 2, "5000"), six, 1, 4,
         {"0 ControlChange 3 10 10", "3000 ControlChange 3 10 60"}},
        {"interval 0 is 1000", settings(EffectKind::ChannelVolume, 3, "0"), {1, 127}, 2, 1,
         {"0 ControlChange 4 7 1", "1000 ControlChange 4 7 127"}},
        {"one value", settings(EffectKind::Pan, 2, "1500"), {77}, 1, 4,
         {"0 ControlChange 3 10 77", "1500 ControlChange 3 10 77", "3000 ControlChange 3 10 77"}},
        {"pitch wheel at both ends", settings(EffectKind::PitchWheel, 2, "3000"), {-8192, 8192}, 1, 4,
         {"0 PitchWheel 3 0 0", "3000 PitchWheel 3 127 127"}},
        {"tempo at 1500, the bottom row the slowest tempo", settings(EffectKind::Tempo, 0, "1500"), {0, 250.5f, 500},
         0, 1, {"0 Tempo;3.576279 0 0 0", "1500 Tempo;250.5 0 0 0", "3000 Tempo;500 0 0 0"}},
        {"tempo interval 0 is 500", settings(EffectKind::Tempo, 2, "0"), {100}, 0, 1,
         {"0 Tempo;100 0 0 0", "500 Tempo;100 0 0 0", "1000 Tempo;100 0 0 0", "1500 Tempo;100 0 0 0",
          "2000 Tempo;100 0 0 0", "2500 Tempo;100 0 0 0", "3000 Tempo;100 0 0 0"}},
    };
    // Tempo lands in the master track whatever track is set (2 in the last case) and replaces
    // Tempo;120 and Tempo;90, so from 1 skips only the time signature. A drawn 0 becomes
    // Tempo;3.576279, and the wheel's -8192 and 8192 become the bytes 0 0 and 127 127.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh song per case keeps the cases from seeing each other's events.
        File f = song();
        SongEdit edit(f);
        ASSERT_TRUE(applyEffect(edit, c.settings, c.values).ok());
        EXPECT_EQ(events(*f.trackCol[c.track], c.from), c.expected);
    }
}

TEST(Effect, ReplacesOnlyTheKindsEvents) {
    File f = song();
    SongEdit edit(f);
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::Pan, 2), {64}).ok());
    // The old pan event went; volume, pitch wheel and notes stayed; the other tracks are untouched.
    EXPECT_EQ(events(*f.trackCol[1], 0)[0], "0 ControlChange 3 7 100");
    // The 4 kept events plus one pan for each step at 0, 1000, 2000 and 3000.
    EXPECT_EQ(events(*f.trackCol[1]).size(), 4u + 4u);
    EXPECT_EQ(events(*f.trackCol[2]), (Lines{"0 ControlChange 4 7 90", "1000 NoteOn 4 40 100"}));

    File t = song();
    SongEdit tempo(t);
    // With interval 5000 and one value, the master keeps its time signature and gets a single
    // tempo at 0; both old tempos are gone.
    ASSERT_TRUE(applyEffect(tempo, settings(EffectKind::Tempo, 0, "5000"), {120}).ok());
    EXPECT_EQ(events(*t.trackCol[0]), (Lines{"0 Takt; 0 4 4", "0 Tempo;120 0 0 0"}));
}

TEST(Effect, AllTracksWritesSixteenChannelsIntoTrackOne) {
    File f = song();
    SongEdit edit(f);
    // Track 2 is given, but with all tracks the writes land in trackCol[0], and volume events are
    // taken from every track.
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::ChannelVolume, 2, "2000", true), {20, 40, 60}).ok());
    // Volume events leave every track; each step writes channels 1..16 into track 1.
    for (const auto& line : events(*f.trackCol[1])) EXPECT_EQ(line.find(" 7 "), std::string::npos) << line;
    EXPECT_EQ(events(*f.trackCol[2]), Lines{"1000 NoteOn 4 40 100"});
    // Position 3 skips the master's time signature and two tempos, which channel volume leaves in
    // place.
    const Lines written = events(*f.trackCol[0], 3);
    ASSERT_EQ(written.size(), 32u);
    EXPECT_EQ(written[0], "0 ControlChange 1 7 20");
    EXPECT_EQ(written[15], "0 ControlChange 16 7 20");
    EXPECT_EQ(written[16], "2000 ControlChange 1 7 40");  // 3000 ticks: steps at 0 and 2000, value round(3 * 2 / 3)
    EXPECT_EQ(written[31], "2000 ControlChange 16 7 40");
}

TEST(Effect, SongOfLengthZeroGetsOneEventAtTickZero) {
    File f;
    f.trackCol.push_back(trk({ev("Tempo;120", 0)}));
    f.trackCol.push_back(trk({ev("NoteOn", 0, 2, 60, 100, 10)}));
    SongEdit edit(f);
    // Every event starts at 0, so the song has length 0: each kind writes one step at 0 with its
    // first value, and the later values have no step to land on.
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::Pan, 2, "1"), {30, 90}).ok());
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::Tempo, 0, "1"), {80, 90}).ok());
    // From 1 skips the note, which stays in front of the new pan.
    EXPECT_EQ(events(*f.trackCol[1], 1), Lines{"0 ControlChange 2 10 30"});
    EXPECT_EQ(events(*f.trackCol[0]), Lines{"0 Tempo;80 0 0 0"});
}

TEST(Effect, NoteValuesAndVelocitiesFollowTheNotesInTimeOrder) {
    // Listed out of time order: 30, 0, a controller at 10, 20. Event i of 4 takes value round(1 + i * 8 / 4).
    const std::vector<float> eight = {50, 51, 52, 53, 54, 55, 56, 57};
    File f;
    f.trackCol.push_back(trk({ev("NoteOn", 30, 1, 60, 100, 5), ev("NoteOn", 0, 1, 60, 100, 5),
                              ev("ControlChange", 10, 1, 7, 100), ev("NoteOn", 20, 1, 60, 100, 5)}));
    SongEdit edit(f);
    // In time order the events are the note at 0, the controller, the note at 20 and the note at
    // 30, so the notes are i = 1, 3 and 4. That gives round(1 + 2) = 3, round(1 + 6) = 7 and
    // round(1 + 8) = 9, held to the eighth value: 52, 56 and 57. List positions stay as they were;
    // only value1 changes.
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::NoteValues, 1, ""), eight).ok());
    EXPECT_EQ(events(*f.trackCol[0]), (Lines{"30 NoteOn 1 57 100", "0 NoteOn 1 52 100", "10 ControlChange 1 7 100",
                                              "20 NoteOn 1 56 100"}));
    // A velocity of 0 would silence the note for good: it becomes 1.
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::Velocities, 1, "x"), {0}).ok());
    for (const auto& e : f.trackCol[0]->eventsCol)
        if (e->description == "NoteOn") {
            EXPECT_EQ(e->value2, 1);
        }
}

TEST(Effect, RefusesWithTheWindowsMessagesAndChangesNothing) {
    const std::string interval =
        "Das eingegebene Interval ist ungültig. Bitte korrigieren Sie ihre Eingabe. Beachten Sie, dass nur Zahlen, "
        "die ein Element der positiven natürlichen Zahlen sind, gültig sind.";
    const std::string track = "Für trackbezogene Events bitte zuerst einen Zieltrack auswählen.";
    const std::string empty = "Die Bildanalyse war erfolglos. Bitte zeichnen Sie mit schwarzer Farbe einen Graphen "
                              "und wiederholen Sie dann die Prozedur.";
    struct Case { const char* what; EffectSettings settings; std::vector<float> values; std::string message; };
    // A track-bound kind needs a track the song has (4 is past its three), and the pitch wheel
    // with all tracks set still asks for one. The track is checked before the interval: a missing
    // track with the interval "x" gets the track message.
    const Case cases[] = {
        {"decimal point", settings(EffectKind::Pan, 2, "1.5"), {1}, interval},
        {"comma", settings(EffectKind::ChannelVolume, 2, "1,5"), {1}, interval},
        {"negative", settings(EffectKind::Tempo, 2, "-3"), {1}, interval},
        {"empty", settings(EffectKind::PitchWheel, 2, ""), {1}, interval},
        {"text after the number", settings(EffectKind::Pan, 2, "12abc"), {1}, interval},
        {"note values need a track", settings(EffectKind::NoteValues, 0), {1}, track},
        {"pan on one track needs it", settings(EffectKind::Pan, 4), {1}, track},
        {"the pitch wheel has no all tracks", settings(EffectKind::PitchWheel, 0, "0", true), {1}, track},
        {"the track before the interval", settings(EffectKind::Pan, 0, "x"), {1}, track},
        {"nothing drawn", settings(EffectKind::Tempo, 0), {}, empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        File f = song();
        const std::string before = dumpSong(f);
        SongEdit edit(f);
        const ToolOutcome r = applyEffect(edit, c.settings, c.values);
        EXPECT_EQ(r.message, c.message);
        // A refusal leaves no step in the edit, and the dump shows the song untouched.
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(dumpSong(f), before);
    }
}

TEST(Effect, KindsAsTheWindowListsThem) {
    std::vector<std::string> names;
    // The kinds come back in the window's order. effectKindNamed matches the exact text, so a
    // lowercase "tempo" finds nothing.
    for (const auto& k : effectKinds()) names.push_back(k.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Notenwerte", "Lautstärken (jedes Events)",
                                               "Lautstärken (kanalbezogen)", "Tempo", "Stereo-Raumverteilung",
                                               "PitchWheel (Drehrad)"}));
    ASSERT_NE(effectKindNamed("Tempo"), nullptr);
    EXPECT_EQ(effectKindNamed("Tempo")->allTracks, AllTracksBox::CheckedDisabled);
    EXPECT_EQ(effectKindNamed("tempo"), nullptr);
}

TEST(Effect, UndoRestoresTheSong) {
    File f = song();
    const std::string before = dumpSong(f);
    SongEdit edit(f);
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::ChannelVolume, 2, "100", true), {1, 2, 3}).ok());
    ASSERT_TRUE(applyEffect(edit, settings(EffectKind::Tempo, 0, "100"), {1, 2, 3}).ok());
    // take() hands over the steps of both calls, and one undo reverses both, back to the first
    // dump.
    edit.take().undo(f);
    EXPECT_EQ(dumpSong(f), before);
}
