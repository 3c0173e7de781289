/*
 * Checks the beat generator, which repeats a pattern track over a span of ticks and appends the
 * result to a song as a new track through a SongEdit. It also checks the page checks that turn the
 * window's text fields into BeatParams. Each generator test builds a fresh two-track song, runs
 * GenerateBeat and inspects the appended last track by start times, channels and descriptions. A
 * refused run must leave both the edit and a dump of the song unchanged. The page tests cover the
 * order of messages, the rounding of fields, the note range taken from a track, and the lists of
 * tracks and instruments.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/songedit.h"
#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/beats.h"

namespace {

// A song using channels 1 and 2, so its free channel is 3.
FilePtr song() {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
    // The control change on channel 2 counts as a use of that channel, so channel 3 is the free
    // one even though channel 2 plays no note.
    f->trackCol.push_back(trk({ev("NoteOn", 0, 1, 60, 100, 240), ev("ControlChange", 0, 2, 7, 100)}, 0, "Piano"));
    return f;
}

// Instrument, header and withPreset keep the defaults of BeatParams.
BeatParams params(int64_t first, int64_t last, int64_t interval, bool endless = false) {
    BeatParams p;
    p.first = first;
    p.last = last;
    p.interval = interval;
    p.endless = endless;
    return p;
}

using Hit = std::tuple<int, int, std::string>;  // Starttime, Kanal, description
// Keeps the order of eventsCol, so comparing whole vectors also checks the order of events.
std::vector<Hit> hits(const Track& t) {
    std::vector<Hit> out;
    for (const auto& e : t.eventsCol) out.emplace_back(e->Starttime, e->Kanal, e->description);
    return out;
}

// Only NoteOn events are collected; program changes and other events are left out.
std::vector<int> noteTimes(const Track& t) {
    std::vector<int> out;
    for (const auto& e : t.eventsCol)
        if (e->description == "NoteOn") out.push_back(e->Starttime);
    return out;
}

}  // namespace

TEST(GenerateBeat, RepeatsThePatternFromTheFirstToTheLastBeat) {
    struct Case {
        const char* name;
        TrackPtr pattern;
        BeatParams p;
        std::vector<int> notes;
        int startzeit;
    };
    // Worked, late event: beats fall at 0, 480 and 960 up to 1100; at 960 the note at 200 would
    // land at 1160, past 1100, so that repetition keeps only 960. Endless ignores the interval of
    // 7 and steps by the pattern length 480, and 960 + 384 is cut. With an interval of INT64_MAX
    // the next beat after 100 is out of range, yet the run still succeeds with one repetition.
    const Case cases[] = {
        {"a note at 0 every 480 ticks", trk({ev("NoteOn", 0, 10, 36, 100, 60)}), params(0, 1000, 480), {0, 480, 960}, 0},
        // The pattern is shifted so that its earliest event lands on each beat; the track keeps the offset.
        {"a note at 100", trk({ev("NoteOn", 100, 10, 36, 100, 60)}), params(0, 1000, 480), {0, 480, 960}, 100},
        // Back to back: the pattern lasts from 0 to the end of the note at 384 (480), whatever the interval.
        {"endless", trk({ev("NoteOn", 0, 10, 36, 100, 96), ev("NoteOn", 384, 10, 38, 100, 96)}),
         params(0, 1000, 7, true), {0, 384, 480, 864, 960}, 0},
        // The first event after the last beat ends its repetition; the earlier ones of it stay.
        {"a late event ends a repetition",
         trk({ev("NoteOn", 0, 10, 36, 100, 60), ev("NoteOn", 200, 10, 38, 100, 60), ev("NoteOn", 400, 10, 42, 100, 60)}),
         params(0, 1100, 480), {0, 200, 400, 480, 680, 880, 960}, 0},
        // Drawn from right to left: the note editor appends new notes at the end of its track.
        {"a pattern out of time order",
         trk({ev("NoteOn", 400, 10, 42, 100, 60), ev("NoteOn", 0, 10, 36, 100, 60), ev("NoteOn", 200, 10, 38, 100, 60)}),
         params(0, 1100, 480), {0, 200, 400, 480, 680, 880, 960}, 0},
        {"the last beat itself is played", trk({ev("NoteOn", 0, 10, 36, 100, 60)}), params(240, 720, 480), {240, 720}, 0},
        // The next beat would lie beyond every number: one repetition, nothing before the first beat.
        {"an interval of 2^63 - 1", trk({ev("NoteOn", 0, 10, 36, 100, 60), ev("NoteOn", 200, 10, 38, 100, 60)}),
         params(100, 1000, INT64_MAX), {100, 300}, 0},
        {"the last beat at the end of the time line", trk({ev("NoteOn", 0, 10, 36, 100, 60)}),
         params(kLastFileTick - 10, kLastFileTick, INT32_MAX), {kLastFileTick - 10}, 0},
    };
    // Each case gets a fresh song, so the beat is always the third track.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = song();
        SongEdit edit(*f);
        ASSERT_TRUE(GenerateBeat(edit, *c.pattern, c.p).ok());
        ASSERT_EQ(f->trackCol.size(), 3u);
        const Track& beat = *f->trackCol.back();
        EXPECT_EQ(noteTimes(beat), c.notes);
        // startzeit is the pattern's earliest event time: 100 in the second case and 0 in all the
        // others.
        EXPECT_EQ(beat.Startzeit, c.startzeit);
    }
}

TEST(GenerateBeat, DrumsStayOnChannel10AndTheRestMovesToTheFreeChannel) {
    // Two events on the drum channel and one note on channel 5 at 120.
    auto pattern = trk({ev("NoteOn", 0, 10, 36, 100, 60), ev("NoteOn", 120, 5, 60, 90, 60),
                        ev("PitchWheel", 120, 10, 0, 64)});
    // Beats fall only at 240 and 480; at 480 the events at 120 would land at 600, past 500, so
    // that repetition keeps just its drum note.
    BeatParams p = params(240, 500, 240);
    p.instrument = 33;
    p.header = "Bass";

    auto f = song();
    SongEdit edit(*f);
    ASSERT_TRUE(GenerateBeat(edit, *pattern, p).ok());
    const Track& beat = *f->trackCol.back();
    // The program change sits at the first beat, on the free channel, before the first notes.
    const std::vector<Hit> expected = {{240, 3, "ProgramChange"}, {240, 10, "NoteOn"}, {360, 3, "NoteOn"},
                                       {360, 10, "PitchWheel"},   {480, 10, "NoteOn"}};
    EXPECT_EQ(hits(beat), expected);
    // value1 of the program change carries the instrument number.
    EXPECT_EQ(beat.eventsCol.front()->value1, 33);
    EXPECT_EQ(beat.header, "Bass");
    EXPECT_EQ(pattern->eventsCol[1]->Kanal, 5) << "the pattern itself is not changed";

    // A preset's pattern keeps its channels and gets no program change.
    p.withPreset = true;
    auto g = song();
    SongEdit edit2(*g);
    ASSERT_TRUE(GenerateBeat(edit2, *pattern, p).ok());
    const std::vector<Hit> kept = {{240, 10, "NoteOn"}, {360, 5, "NoteOn"}, {360, 10, "PitchWheel"}, {480, 10, "NoteOn"}};
    EXPECT_EQ(hits(*g->trackCol.back()), kept);
}

TEST(GenerateBeat, RefusedRunsChangeNothing) {
    const auto note = trk({ev("NoteOn", 0, 10, 36, 100, 60)});
    // Two zero-length notes at the same tick make the pattern span 96 to 96, a length of 0.
    const auto zeroLength = trk({ev("NoteOn", 96, 10, 36, 100, 0), ev("NoteOn", 96, 10, 38, 100, 0)});
    const auto empty = trk({});
    struct Case {
        const char* name;
        TrackPtr pattern;
        BeatParams p;
        std::string message;
    };
    // 128 is one past the highest program number, 127.
    BeatParams badInstrument = params(0, 1000, 480);
    badInstrument.instrument = 128;
    // Worked, memory case: beats every 100 ticks from 0 to 268435455 give 2684355 repetitions of
    // the one-note pattern, which is above the 2,000,000-event limit named in the message.
    const Case cases[] = {
        {"interval 0 would never move on", note, params(0, 1000, 0), "gültiges Interval"},
        {"endless on a pattern of length 0", zeroLength, params(0, 1000, 480, true), "die Länge 0"},
        {"no pattern", empty, params(0, 1000, 480), "Bitte erstellen Sie in dem hierfür vorgesehenen Feld Noten"},
        {"last not after first", note, params(500, 500, 480), "Der letzte Beat muss größer sein"},
        {"first below 0", note, params(-1, 500, 480), "gültigen ersten Beat"},
        {"last beyond what a file stores", note, params(0, 268'435'456LL, 480), "höchstens 268435455"},
        {"last beyond 32-bit ticks", note, params(0, 3'000'000'000LL, 480), "höchstens 268435455"},
        {"more events than memory holds", note, params(0, 268'435'455LL, 100), "mehr als 2.000.000 Events"},
        {"no instrument", note, badInstrument, "Bitte wählen Sie ein Instrument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = song();
        // The text dump taken before the edit is compared afterwards, so any change to the song
        // shows up.
        const std::string before = dumpSong(*f);
        SongEdit edit(*f);
        const ToolOutcome r = GenerateBeat(edit, *c.pattern, c.p);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.title, "Fehler");
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        // A refused run records no change in the edit.
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(dumpSong(*f), before);
    }
}

TEST(GenerateBeat, UndoRemovesTheBeatAndRedoBringsItBack) {
    auto f = song();
    // The piano track gets an offset, so the dumps also cover a non-zero Startzeit.
    f->trackCol[1]->Startzeit = 50;
    const std::string before = dumpSong(*f);
    SongEdit edit(*f);
    ASSERT_TRUE(GenerateBeat(edit, *trk({ev("NoteOn", 10, 3, 60, 100, 60)}), params(0, 10'000, 100)).ok());
    const std::string after = dumpSong(*f);
    // take() hands the recorded change over from the edit; notice().trackList reports that the
    // list of tracks changed.
    SongChange change = edit.take();
    EXPECT_TRUE(change.notice().trackList);
    // Undo and then redo on the same song must land exactly on the dumps taken before and after.
    change.undo(*f);
    EXPECT_EQ(dumpSong(*f), before);
    change.redo(*f);
    EXPECT_EQ(dumpSong(*f), after);
}

TEST(BeatPages, TimesPageMessagesInTheWindowsOrder) {
    const std::string interval = "Bitte geben Sie ein gültiges Interval ein. Ein gültiges Interval ist eine positive Ganzzahl.";
    const std::string first = "Bitte geben Sie einen gültigen ersten Beat ein. Ein gültiger erster Beat ist eine positive "
                              "Ganzzahl oder Null.";
    const std::string last = "Bitte geben Sie einen gültigen letzten Beat ein. Ein gültiger letzter Beat ist eine "
                             "positive Ganzzahl größer als Null.";
    const std::string order = "Der letzte Beat muss größer sein als der erste Beat.";
    struct Case {
        const char *erster, *letzter, *interval;
        bool endless;
        std::string message;
    };
    // Checks run in a fixed order: interval (skipped when endless), first beat, last beat, last
    // after first, then the upper limit. The first check that fails gives the message, as the case
    // with empty fields and interval 0 shows; an empty message means every check passed. The beat
    // fields accept surrounding spaces but refuse trailing text such as 12x, while the interval
    // field accepts 480 Ticks.
    const Case cases[] = {
        {"0", "1000", "480", false, ""},
        {" 10 ", "1000", "480 Ticks", false, ""},  // the interval is read as its leading number
        {"0", "1000", "", true, ""},               // endless: the interval does not count
        {"0", "1000", "0", false, interval},
        {"0", "1000", "-5", false, interval},
        {"0", "1000", "0.4", false, interval},  // rounds to 0
        {"0", "1000", "abc", false, interval},
        {"", "", "0", false, interval},  // the interval is checked first
        {"", "1000", "480", false, first},
        {"abc", "1000", "480", false, first},
        {"12x", "1000", "480", false, first},
        {"-1", "1000", "480", false, first},
        {"0", "", "480", false, last},
        {"0", "0", "480", false, last},
        {"0", "-3", "480", false, last},
        {"500", "500", "480", false, order},
        {"600", "500", "480", false, order},
        {"0.6", "1.4", "480", false, order},  // both round to 1
        {"0", "268435456", "480", false, "Der letzte Beat darf höchstens 268435455 sein."},
        {"0", "3000000000", "480", false, "Der letzte Beat darf höchstens 268435455 sein."},
        {"0", "268435455", "480", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.erster) + " | " + c.letzter + " | " + c.interval);
        EXPECT_EQ(checkTimesPage(c.erster, c.letzter, c.interval, c.endless).message, c.message);
    }
    // The song page refuses only when no file is chosen; the instrument page refuses index -1 and
    // accepts 0.
    EXPECT_EQ(checkSongPage(false).message, "Bitte wählen Sie eine Datei aus, in der der Beat erstellt werden soll.");
    EXPECT_TRUE(checkSongPage(true).ok());
    EXPECT_EQ(checkInstrumentPage(-1).message, "Bitte wählen Sie ein Instrument aus, mit dem der Beat gespielt werden soll.");
    EXPECT_TRUE(checkInstrumentPage(0).ok());
}

TEST(BeatPages, FieldsAreRoundedHalvesToEven) {
    // Halves go to the even neighbour: 2.5 to 2, 1000.5 to 1000, 480.5 to 480, but 3.5 to 4. The
    // trailing space on the interval is accepted.
    const BeatParams p = beatParams("2.5", "1000.5", "480.5 ", false);
    EXPECT_EQ(p.first, 2);
    EXPECT_EQ(p.last, 1000);
    EXPECT_EQ(p.interval, 480);
    EXPECT_EQ(beatParams("3.5", "1001.5", "7", true).first, 4);
}

TEST(BeatPages, AngleichenAnTakesTheNotesOfTheTrack) {
    const auto notes = trk({ev("ControlChange", 5, 1, 7, 100), ev("NoteOn", 960, 1, 60, 100, 240),
                            ev("NoteOn", 240, 1, 62, 100, 240), ev("Tempo;90", 3000)});
    // The range runs from the earliest to the latest NoteOn start, 240 to 960, whatever the event
    // order. The control change at 5, the tempo at 3000 and the end of the last note (1200) don't
    // count.
    EXPECT_EQ(noteRange(*notes), std::make_pair(240, 960));
    // A track without notes gives 0 and 0, and the page then refuses the last beat.
    const auto none = trk({ev("ControlChange", 100, 1, 7, 100), ev("Tempo;90", 3000)});
    const auto [lo, hi] = noteRange(*none);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    // Fed back into the times page, the pair 0 and 0 makes the last beat invalid, because it must
    // be above 0.
    EXPECT_NE(checkTimesPage(std::to_string(lo), std::to_string(hi), "480", false).message.find("letzten Beat"),
              std::string::npos);
}

TEST(BeatPages, ListsTheSongsTracksAndTheInstruments) {
    auto f = song();
    // Tracks are numbered from 1, with the header after "# ".
    EXPECT_EQ(trackEntries(*f), (std::vector<std::string>{"1# Master", "2# Piano"}));
    const auto instruments = instrumentEntries();
    // One entry for each program number from 0 to 127.
    ASSERT_EQ(instruments.size(), 128u);
    // rfind at position 0 tests the prefix: each entry starts with its program number and a colon.
    EXPECT_EQ(instruments[0].rfind("0:", 0), 0u);
    EXPECT_EQ(instruments[127].rfind("127:", 0), 0u);
}
