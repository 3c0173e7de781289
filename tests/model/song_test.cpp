// Scrambling, the first-track rules, time bookkeeping and the small song queries.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers.h"
#include "support/songbuild.h"
#include "model/timing.h"
#include "smf.h"

using smf::bytes;

namespace {
// Installs recording lambdas into the global modelHooks(). Password prompts are answered from
// passwords, yes/no questions are answered with yes, and warnings are kept. The lambdas capture
// this, so the object must stay alive and in place while model code runs. Both the constructor and
// the destructor reset every hook, so nothing leaks into another test.
struct Hooks {
    std::vector<std::string> passwords;  // answers, in order; "" when used up
    // asked holds password prompts, as "title: prompt", and yes/no questions in one list, so tests
    // count both kinds together.
    std::vector<std::string> asked, warned;
    // The answer to every yes/no question; it stays false unless a test sets it.
    bool yes = false;
    Hooks() {
        // Cleared first, so hooks this struct does not set, such as pump, stay empty.
        modelHooks() = {};
        modelHooks().askPassword = [this](const std::string& prompt, const std::string& title) {
            asked.push_back(title + ": " + prompt);
            // Once the answers are used up, the prompt gets an empty string, which ends the
            // password loop.
            if (passwords.empty()) return std::string();
            std::string p = passwords.front();
            // Each answer is used once, in list order.
            passwords.erase(passwords.begin());
            return p;
        };
        modelHooks().warn = [this](const std::string& t) { warned.push_back(t); };
        modelHooks().askYesNo = [this](const std::string& t) {
            asked.push_back(t);
            return yes;
        };
    }
    ~Hooks() { modelHooks() = {}; }
};
// A one-track file at 96 ticks per quarter. As the tests below read it back, its only track
// carries a tempo, a text and program change, control change and note events, so loading and
// saving meet the first-track rules.
const std::string kFormat0 = smf::file({bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x05, 0x00, 0xB0,
                                               0x07, 0x64, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF,
                                               0x01, 0x01, 'e'}) + smf::kEnd}, 96, 0);
}  // namespace

TEST(Scrambling, EveryByteValueComesBack) {
    std::string all;
    // Every byte value appears once, so each must survive scrambling.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The passwords are one byte, a word, three raw bytes with a NUL kept by the explicit length,
    // and one longer than the 256-byte text.
    for (const std::string& pw : std::vector<std::string>{"a", "Geheim", std::string("\xFF\x00\x80", 3), std::string(300, 'z')}) {
        const std::string s = scrambleText(all, pw);
        ASSERT_EQ(s.size(), all.size());
        EXPECT_NE(s, all);
        EXPECT_EQ(unscrambleText(pw, s), all);
        // The optional limit returns only the first 20 unscrambled bytes.
        EXPECT_EQ(unscrambleText(pw, s, 20), all.substr(0, 20));
    }
    // The password repeats, so the three bytes use a, b and then a again, which gives the three
    // sums in the comment.
    EXPECT_EQ(escapeBytes(scrambleText(bytes({0x01, 0xFF, 0x10}), "ab")), "baq");  // 1+97, (255+98) mod 256, 16+97
}

TEST(Scrambling, ProtectedSongOpensOnlyWithTheRightPassword) {
    File song;
    // Track 1 holds only a text event, so no first-track question mixes with the password prompts.
    song.trackCol = {trk({ev("Text;geheim", 0)}), trk({ev("NoteOn", 0, 1, 60, 100, 10)})};
    song.pass = "Pw";
    const std::string locked = song.buildFileBytes();
    // Scrambling keeps the length. The call with (true, false) gives the plain bytes that
    // unscrambling with Pw reproduces.
    ASSERT_EQ(locked.size(), song.buildFileBytes(true, false).size());
    // The scrambled file no longer starts with the MThd header.
    EXPECT_NE(locked.substr(0, 4), "MThd");
    EXPECT_EQ(unscrambleText("Pw", locked), song.buildFileBytes(true, false));
    {
        Hooks h;
        h.passwords = {"pw", "Pw"};  // wrong case first
        File back;
        ASSERT_TRUE(back.loadFromBytes(locked));
        EXPECT_EQ(back.pass, "Pw");
        // The comparison is case-sensitive, so pw is refused: the prompt comes twice and one
        // warning is shown.
        EXPECT_EQ(h.asked.size(), 2u);
        EXPECT_EQ(h.asked[0], "Passwort eingeben: Die von Ihnen geöffnete Datei ist Passwortgeschützt, bitte geben "
                              "Sie das zum Öffnen der Datei notwendige Passwort ein.");
        ASSERT_EQ(h.warned.size(), 1u);
        EXPECT_EQ(h.warned[0].substr(0, 46), "Das von Ihnen eingegebene Passwort war falsch.");
        EXPECT_EQ(back.trackCol.at(0)->eventsCol.at(0)->description, "Text;geheim");
        // Saved again it stays protected; without the password it is plain.
        EXPECT_EQ(back.buildFileBytes(), locked);
        back.pass.clear();
        EXPECT_EQ(back.buildFileBytes().substr(0, 4), "MThd");
    }
    {
        Hooks h;
        h.passwords = {"x", "y"};  // then "" ends the loop
        File back;
        EXPECT_FALSE(back.loadFromBytes(locked));
        EXPECT_TRUE(back.trackCol.empty());
        // There are three prompts. The two wrong answers each warn; the empty third answer ends
        // the loop without a warning, and the load fails with no tracks.
        EXPECT_EQ(h.asked.size(), 3u);
        EXPECT_EQ(h.warned.size(), 2u);
    }
}

// With yes, the question asked after reading moves track 1's channel events to a new track, while
// track 1 keeps its tempo and text.
TEST(FirstTrack, QuestionAfterReadingMovesChannelEventsOnYes) {
    Hooks h;
    h.yes = true;
    File song;
    ASSERT_TRUE(song.loadFromBytes(kFormat0));
    ASSERT_EQ(h.asked.size(), 1u);
    EXPECT_EQ(h.asked[0].substr(0, 60), "Es wurde festgestellt, dass sich auf dem ersten Track Notene");
    // The dump lists track 1 first, then the new track with the program change, control change and
    // note.
    EXPECT_EQ(smf::events(dumpSong(song)),
              "0 Tempo;120 0 0 0 0\n96 Text;e 0 0 0 0\n"
              "0 ProgramChange 1 5 0 0\n0 ControlChange 1 7 100 0\n0 NoteOn 1 60 100 96\n");
    EXPECT_EQ(song.trackCol.at(1)->header, "Autogenerierter Track");
    // Progress ends at 100 once loading is done.
    EXPECT_EQ(song.progressValue, 100);
}

// Answering no keeps track 1 as read. Saving then moves the program change and the note to a new
// track and leaves the control change on track 1. It warns once, and the song itself keeps the
// change.
TEST(FirstTrack, SaveMovesNotesButNotControllersAndWarns) {
    Hooks h;
    File song;
    ASSERT_TRUE(song.loadFromBytes(kFormat0));  // answered No
    ASSERT_EQ(song.trackCol.size(), 1u);
    const std::string out = song.buildFileBytes();
    ASSERT_EQ(song.trackCol.size(), 2u);  // the song keeps the new track
    EXPECT_EQ(song.trackCol[1]->header, "Kanalbezogene Events auf Track 1");
    ASSERT_EQ(h.warned.size(), 1u);
    EXPECT_EQ(h.warned[0].substr(0, 40), "Auf dem 1.Track wurden kanalbezogene Eve");
    EXPECT_EQ(smf::events(dumpSong(song)),
              "0 Tempo;120 0 0 0 0\n0 ControlChange 1 7 100 0\n96 Text;e 0 0 0 0\n"
              "0 ProgramChange 1 5 0 0\n0 NoteOn 1 60 100 96\n");
    // Meta events and controllers only, or an empty first track: nothing asked, nothing moved.
    for (auto first : {trk({ev("Tempo;90", 0), ev("ControlChange", 0, 1, 7, 1)}), trk({})}) {
        Hooks quiet;
        File s;
        s.trackCol = {first};
        // s is built twice, once here and once for reading back; neither build may add a track.
        ASSERT_FALSE(s.buildFileBytes().empty());
        File back;
        ASSERT_TRUE(back.loadFromBytes(s.buildFileBytes()));
        EXPECT_TRUE(quiet.asked.empty());
        EXPECT_TRUE(quiet.warned.empty());
        // No move is needed, so s keeps its single track.
        EXPECT_EQ(s.trackCol.size(), 1u);
    }
}

// Track 1 starts at tick 480. The new track for the moved events gets the same offset, so their
// absolute times stay the same.
TEST(FirstTrack, MovedEventsKeepTheirAbsoluteTime) {
    Hooks h;
    h.yes = true;
    File song;
    song.trackCol = {trk({ev("Text;t", 0), ev("NoteOn", 10, 1, 60, 100, 5)}, 480)};
    ASSERT_TRUE(checkFirstTrack(song));
    EXPECT_EQ(song.trackCol.at(1)->Startzeit, 480);
}

// With ticks 0, ticksToSeconds(pos, resolution, ticks) gives the time of pos from tick 0;
// otherwise it gives the duration of ticks starting at pos, under the global tempoList. For the
// case at 3840: 1920 ticks at 120 bpm and 480 per quarter are 4 quarters of 0.5 s, so 2 s. The
// next 1920 ticks at 60 bpm take 4 s, making 6 s in all.
TEST(Timing, SecondsFromTicks) {
    File song;
    // Tempos sit on two tracks, and buildTempoList collects them into one list. The third tempo
    // uses a decimal comma.
    song.trackCol = {trk({ev("Tempo;120", 0), ev("Tempo;60", 1920)}), trk({ev("Tempo;117,1875", 5000)})};
    struct Case { const char* name; bool tempos; int pos, ticks; double seconds; };
    const Case cases[] = {
        {"no tempo: two quarters at 120", false, 960, 0, 1.0},
        {"no tempo: the duration of the ticks asked for", false, 5000, 240, 0.25},
        {"the duration of ticks at position 0", true, 0, 480, 0.5},
        {"120 then 60 from tick 1920", true, 3840, 0, 6.0},
        {"position 0", true, 0, 0, 0.0},
        {"duration at the tempo in effect", true, 2000, 480, 1.0},
        {"decimal comma counts", true, 5000, 117, 117.0 / 480 * 60 / 117.1875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // tempoList is global, so each case rebuilds or clears it. Once cleared, every tick runs
        // at 120 bpm, so 960 ticks are two quarters of 0.5 s.
        if (c.tempos) buildTempoList(song);
        else tempoList.clear();
        EXPECT_NEAR(ticksToSeconds(c.pos, 480, c.ticks), c.seconds, 1e-6);
    }
    // A first tempo event after tick 0: the stretch in front of it runs at 120 bpm.
    File late;
    late.trackCol = {trk({ev("Tempo;60", 960)})};
    buildTempoList(late);
    // The 480 ticks in front of the first tempo event run at 120 bpm and take 0.5 s.
    EXPECT_NEAR(ticksToSeconds(480, 480, 0), 0.5, 1e-9);
    EXPECT_NEAR(ticksToSeconds(1920, 480, 0), 1.0 + 2.0, 1e-9);
    buildTempoList(song);
    // songTempo gives the tempo found on track 1 here.
    EXPECT_FLOAT_EQ(songTempo(song), 120);
    // With track 1 emptied, the tempo comes from track 2.
    song.trackCol[0]->eventsCol.erase(song.trackCol[0]->eventsCol.begin(), song.trackCol[0]->eventsCol.end());
    EXPECT_FLOAT_EQ(songTempo(song), 117.1875f);  // a decimal comma reads as the writer reads it
    File none;
    // A song without tempo events reports 120.
    EXPECT_FLOAT_EQ(songTempo(none), 120);
}

// secondsToText writes minutes:seconds.milliseconds, rounded to the millisecond. 59.9996 carries
// over into a whole minute, and minutes never roll over into hours, so 3600.25 s reads 60:00.250.
TEST(Timing, TextsAndExtents) {
    const std::pair<double, const char*> texts[] = {{75.5, "1:15.500"}, {0, "0:00.000"}, {59.9996, "1:00.000"},
                                                    {3600.25, "60:00.250"}, {0.0015, "0:00.002"}};
    for (const auto& [s, t] : texts) EXPECT_EQ(secondsToText(s), t) << s;

    Track t;
    // An empty track reports 0 for both its first and its last start.
    EXPECT_EQ(trackFirstStarttime(t), 0);
    EXPECT_EQ(trackLastStarttime(t), 0);
    EXPECT_EQ(t.Kanal(), 1);
    // The events are out of time order. The first start is the least (20), the last start is the
    // greatest (400), and the end time adds the note's length: 50 + 1000 = 1050.
    t.eventsCol = {ev("NoteOn", 50, 3, 60, 1, 1000), ev("ControlChange", 400, 3), ev("Text;x", 20)};
    EXPECT_EQ(trackFirstStarttime(t), 20);
    EXPECT_EQ(trackLastStarttime(t), 400);
    EXPECT_EQ(trackEndTime(t), 1050);
    EXPECT_EQ(t.Kanal(), 1);  // the last event is a meta event

    File song;
    song.trackCol = {trk({ev("NoteOn", 0, 1, 60, 1, 99999)})};
    // GlobalStarttimeMax looks at starts only, so a very long note at tick 0 still gives 0.
    EXPECT_EQ(song.GlobalStarttimeMax(), 0);
    // This uses channels 1 to 9. freeKanal answers 11, so channel 10 is not offered either.
    for (int k = 1; k <= 9; ++k) song.trackCol[0]->eventsCol.push_back(ev("ProgramChange", 0, k));
    EXPECT_EQ(song.freeKanal(), 11);
    song.trackCol.push_back(trk({}));
    song.trackCol[1]->deAktiviert = true;
    // The deactivated second track is not counted.
    EXPECT_EQ(song.ActiveCount(), 1);
}

// copyTrack also copies the events. Changing the copy's event leaves the source's value1 at 60,
// while the header, offset and deactivated flag carry over.
TEST(Model, CopiesAreDeepAndTablesMatch) {
    auto t = trk({ev("NoteOn", 5, 2, 60, 100, 7)}, 3);
    t->header = "H";
    t->deAktiviert = true;
    TrackPtr c = copyTrack(*t);
    c->eventsCol[0]->value1 = 1;
    EXPECT_EQ(t->eventsCol[0]->value1, 60);
    EXPECT_EQ(c->header, "H");
    EXPECT_EQ(c->Startzeit, 3);
    EXPECT_TRUE(c->deAktiviert);
    // The remaining checks pin entries of the name, status and meta tables; a data byte count of
    // -1 goes with a Tempo description.
    EXPECT_EQ(descriptionForNibble("1001"), "NoteOn");
    EXPECT_EQ(statusNibbleFor("PitchWheel"), "1110");
    EXPECT_EQ(statusNibbleFor("SysEx"), "11110111");
    EXPECT_EQ(dataByteCount("ProgramChange"), 1);
    EXPECT_EQ(dataByteCount("Takt;"), 2);
    EXPECT_EQ(dataByteCount("Tempo;120"), -1);
    EXPECT_EQ(metaTextKind(4), "Instrumentenbeschreibung");
    EXPECT_EQ(metaTextNumber("Cue Pt"), 7);
    EXPECT_EQ(keyTableRow(251, 1), 30);
    EXPECT_STREQ(keyTable[25].name, "D# Minor");
}

// The pump hook must be called while long jobs run. It records curJob each time that changes, so
// the test sees the job text shown during loading.
TEST(Model, LongJobsLetTheWindowsBreathe) {
    std::string notes;
    // This builds 5000 note pairs on the second track, each a note-on and a note-off one tick
    // apart.
    for (int i = 0; i < 5000; ++i) notes += bytes({0x00, 0x90, 0x3C, 0x64, 0x01, 0x80, 0x3C, 0x00});
    int pumps = 0;
    std::vector<std::string> jobs;
    File song;
    modelHooks() = {};
    modelHooks().pump = [&] {
        ++pumps;
        // A job text is recorded only when it differs from the last one recorded.
        if (jobs.empty() || jobs.back() != song.curJob) jobs.push_back(song.curJob);
    };
    ASSERT_TRUE(song.loadFromBytes(smf::file({smf::bytes({0x00, 0xFF, 0x01, 0x01, 'x'}) + smf::kEnd,
                                              notes + smf::kEnd})));
    // 5000 events with a pump every 100 give at least 50 calls.
    EXPECT_GE(pumps, 50);  // every 100 events
    EXPECT_NE(std::find(jobs.begin(), jobs.end(), "Datei laden 2: 5000"), jobs.end());
    EXPECT_EQ(song.progressValue, 100);
    pumps = 0;
    // The directory does not exist, so the save fails. Building the bytes still pumps, and
    // progress still ends at 100.
    song.filePathOut = "/nonexistent/";
    song.fileNameOut = "x.mid";
    EXPECT_FALSE(song.SaveFile());
    EXPECT_GE(pumps, 5);  // every 1000 events
    EXPECT_EQ(song.progressValue, 100);
    // The hooks are reset because the pump lambda captures locals of this test.
    modelHooks() = {};
}

// tempoValue reads the number at the start of the text after Tempo;. A leading space, a plus sign
// and a decimal comma are accepted. Reading stops at the first character that does not belong, so
// 5e3 reads as 5. Text without a number gives 0, inf gives 0, and a negative value is kept.
TEST(Timing, OneTempoReadingEverywhere) {
    struct Case { const char* text; double bpm; };
    const Case cases[] = {
        {"Tempo;120", 120},         {"Tempo;117,1875", 117.1875}, {"Tempo;117.1875", 117.1875},
        {"Tempo; 90", 90},          {"Tempo;+90", 90},            {"Tempo;90;x", 90},
        {"Tempo;5e3", 5},           {"Tempo;90 bpm", 90},         {"Tempo;abc", 0},
        {"Tempo;", 0},              {"Tempo;inf", 0},             {"Tempo;-20", -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(tempoValue(c.text), c.bpm);
        // The song's tempo and the written bytes follow the same reading.
        File song;
        song.trackCol = {trk({ev(c.text, 0)})};
        // songTempo falls back to 120 whenever the reading is not above zero.
        EXPECT_FLOAT_EQ(songTempo(song), c.bpm > 0 ? float(c.bpm) : 120.0f);
        if (c.bpm > 0) {
            File same;
            // tempoNumberText turns the value back into text. Writing that text must give the same
            // bytes as the original spelling, so the writer reads tempos the same way.
            same.trackCol = {trk({ev("Tempo;" + tempoNumberText(c.bpm), 0)})};
            EXPECT_EQ(song.buildFileBytes(), same.buildFileBytes());
        }
    }
}

// convertTrackResolution scales starts, lengths and the track offset by to/from, rounding halves
// to even. A positive length never drops below one tick, and a zero length stays zero. For
// example, 384 to 480 scales by 1.25, so 384, 96 and 768 become 480, 120 and 960.
TEST(Model, TracksConvertBetweenResolutions) {
    struct Case { const char* name; int from, to, start, length, startzeit; int start2, length2, startzeit2; };
    const Case cases[] = {
        {"384 to 480", 384, 480, 384, 96, 768, 480, 120, 960},
        {"halves to even, down", 480, 96, 2, 7, 5, 0, 1, 1},     // 0.4 -> 0, 1.4 -> 1, 1.0 -> 1
        {"halves to even, up", 96, 48, 3, 5, 7, 2, 2, 4},         // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
        {"a short note keeps one tick", 960, 24, 0, 10, 0, 0, 1, 0},
        {"a note of length 0 stays 0", 480, 960, 10, 0, 0, 20, 0, 0},
        {"same resolution: unchanged", 480, 480, 7, 9, 11, 7, 9, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tempo event at the same start checks that meta events move with the notes and keep
        // length 0.
        const auto t = trk({ev("NoteOn", c.start, 1, 60, 100, c.length), ev("Tempo;120", c.start)}, c.startzeit, "T");
        const auto out = convertTrackResolution(*t, c.from, c.to);
        EXPECT_EQ(out->eventsCol[0]->Starttime, c.start2);
        EXPECT_EQ(out->eventsCol[0]->Length, c.length2);
        EXPECT_EQ(out->eventsCol[1]->Starttime, c.start2);
        EXPECT_EQ(out->eventsCol[1]->Length, 0);
        EXPECT_EQ(out->Startzeit, c.startzeit2);
        EXPECT_EQ(out->header, "T");
        EXPECT_EQ(t->eventsCol[0]->Starttime, c.start);  // a copy: the source stays
        // The in-place variant changes the track itself and gives the same lengths.
        convertTrackResolutionInPlace(*t, c.from, c.to);
        EXPECT_EQ(t->eventsCol[0]->Length, c.length2);
    }
}
