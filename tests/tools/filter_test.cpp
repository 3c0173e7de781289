/*
 * Tests the filter tool, which lists the events of one type on a track that meet field conditions
 * and then edits, converts, deletes or copies the checked ones. Each test builds a small song with
 * songWith and calls BuildFilter on trackCol[1] to get FilterHits: rows that hold the track's own
 * event pointers and start checked. An action then runs against a SongEdit bound to that song, and
 * the test compares events or dumpSong text before and after. Refused actions must leave the dump
 * unchanged and the edit empty. Successful ones must be undone and redone exactly through the
 * SongChange taken from the edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/settings.h"
#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/filter.h"

namespace {

constexpr auto kStart = FilterField::Starttime;
constexpr auto kV1 = FilterField::Value1;
constexpr auto kV2 = FilterField::Value2;
constexpr auto kLen = FilterField::Length;
constexpr auto kCh = FilterField::Kanal;

// A song with a conductor track and the given events on track 2.
FilePtr songWith(std::vector<EventPtr> events) {
    // The resolution is 480 ticks, and the conductor track holds a time signature and a tempo at
    // tick 0. The caller's events end up at trackCol[1], the track every test filters.
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
    f->trackCol.push_back(trk(std::move(events), 0, "Spur"));
    return f;
}

// Conditions default to none, and BuildFilter then keeps every event of the type, as the
// empty-track and undo tests rely on.
FilterSettings filterOf(const std::string& type, std::vector<FilterCondition> conditions = {}) {
    FilterSettings s;
    s.type = type;
    s.conditions = std::move(conditions);
    return s;
}

// Row order is kept, so each expected list also pins the order BuildFilter returns: track order,
// not time order (for example 1, 10, 100, 1920, 21).
std::vector<int> startTimes(const FilterHits& hits) {
    std::vector<int> out;
    for (const auto& h : hits.rows) out.push_back(h.event->Starttime);
    return out;
}

// The optional from comparisonFromText is dereferenced unchecked, so only comparison texts it
// knows may be passed; "enthält" yields none.
Comparison cmp(const char* text) { return *comparisonFromText(text); }

}  // namespace

// Prefix and suffix tests are plain text tests ("1920" begins with "1"). Equality is exact and
// case-sensitive ("100" vs "0100", "C 5" vs "c 5"). Order comparisons read numbers: text that is
// not a number reads as 0 ("5" > "abc"), and a criterion counts up to its leading number (12 < "
// 12.5x"). An empty criterion matches under every comparison.
TEST(Filter, MatchConditionComparesTextsAndTypedNumbers) {
    struct Case {
        const char* value;
        const char* criterion;
        const char* comparison;
        bool match;
    };
    const Case cases[] = {
        {"1", "1", "beginnt mit", true},         {"10", "1", "beginnt mit", true},
        {"1920", "1", "beginnt mit", true},      {"21", "1", "beginnt mit", false},
        {"1", "12", "beginnt mit", false},       {"1920", "20", "endet mit", true},
        {"20", "120", "endet mit", false},       {"100", "100", "ist gleich", true},
        {"100", "0100", "ist gleich", false},    {"C 5", "c 5", "ist gleich", false},
        {"100", "0100", "ungleich", true},       {"7", "7", "ungleich", false},
        {"0", "-100", "größer als", true},       {"-100", "-100", "größer gleich", true},
        {"-100", "-100", "kleiner als", false},  {"59", "60", "kleiner gleich", true},
        {"5", "abc", "größer als", true},        {"0", "abc", "kleiner gleich", true},
        {"12", " 12.5x", "kleiner als", true},   {"anything", "", "ist gleich", true},
        {"anything", "", "kleiner als", true},
    };
    for (const Case& c : cases) {
        // Names the failing row, since all cases share one EXPECT.
        SCOPED_TRACE(std::string(c.value) + " " + c.comparison + " " + c.criterion);
        EXPECT_EQ(MatchCondition(c.value, c.criterion, cmp(c.comparison)), c.match);
    }
    EXPECT_FALSE(comparisonFromText("enthält"));
    // Offers depend on the field: a channel cannot be tested with "endet mit", while a start time
    // can.
    EXPECT_FALSE(comparisonOffered(kCh, Comparison::EndsWith));
    EXPECT_TRUE(comparisonOffered(kStart, Comparison::EndsWith));
}

TEST(Filter, BuildFilterKeepsTheEventsOfTheTypeThatMeetEveryCondition) {
    // Start times 1, 10, 100, 1920, 21; notes 59..62 and 72; channels 1, 10, 16, 2, 1.
    auto song = songWith({ev("NoteOn", 1, 1, 59, 100, 10), ev("NoteOn", 10, 10, 60, 90, 20),
                          ev("NoteOn", 100, 16, 61, 80, 30), ev("NoteOn", 1920, 2, 62, 70, 40),
                          ev("NoteOn", 21, 1, 72, 60, 50), ev("ControlChange", 1, 1, 7, 100),
                          ev("ControlChange", 50, 3, 10, 64), ev("PitchWheel", 5, 1, 0, 64),
                          ev("PitchWheel", 6, 1, 0, 0), ev("Aftertouch", 7, 1, 60, 30),
                          ev("Tempo;120", 1, 0)});
    struct Case {
        const char* name;
        FilterSettings settings;
        std::vector<int> starts;
    };
    // Channel "beginnt mit" 1 picks channels 1, 10, 16 and 1, giving starts 1, 10, 100, 21. A
    // NoteOn's note field is a note text such as "C 5" (60), so equality with "60" never holds.
    // Order comparisons rank note criteria by pitch (59 < C 5) and match nothing against a plain
    // number or an empty criterion. For PitchWheel, bytes 0,0 read as -8192, so only the 0,64
    // event at tick 5 exceeds -100. Conditions on Value2 and Length are skipped for PitchWheel,
    // which lacks those fields.
    const Case cases[] = {
        {"no condition: every event of the type", filterOf("NoteOn", {{kStart, cmp("beginnt mit"), ""}}),
         {1, 10, 100, 1920, 21}},
        {"start begins with 1", filterOf("NoteOn", {{kStart, cmp("beginnt mit"), "1"}}), {1, 10, 100, 1920}},
        {"channel is 1", filterOf("NoteOn", {{kCh, cmp("ist gleich"), "1"}}), {1, 21}},
        {"channel begins with 1", filterOf("NoteOn", {{kCh, cmp("beginnt mit"), "1"}}), {1, 10, 100, 21}},
        {"note equals a number: the event side is a note text", filterOf("NoteOn", {{kV1, cmp("ist gleich"), "60"}}),
         {}},
        {"note equals a note text", filterOf("NoteOn", {{kV1, cmp("ist gleich"), "C 5"}}), {10}},
        {"note begins with C", filterOf("NoteOn", {{kV1, cmp("beginnt mit"), "C"}}), {10, 100, 21}},
        {"note below C 5", filterOf("NoteOn", {{kV1, cmp("kleiner als"), "C 5"}}), {1}},
        {"note at least C# 5", filterOf("NoteOn", {{kV1, cmp("größer gleich"), "C# 5"}}), {100, 1920, 21}},
        {"note below a number: nothing", filterOf("NoteOn", {{kV1, cmp("kleiner als"), "60"}}), {}},
        {"note order without a criterion: nothing", filterOf("NoteOn", {{kV1, cmp("größer als"), ""}}), {}},
        {"aftertouch compares note texts too", filterOf("Aftertouch", {{kV1, cmp("ist gleich"), "C 5"}}), {7}},
        {"velocity, length and start together",
         filterOf("NoteOn", {{kV2, cmp("größer gleich"), "70"}, {kLen, cmp("kleiner als"), "40"},
                             {kStart, cmp("ungleich"), "1"}}),
         {10, 100}},
        {"two conditions on one field", filterOf("NoteOn", {{kStart, cmp("größer als"), "5"},
                                                            {kStart, cmp("kleiner als"), "1000"}}),
         {10, 100, 21}},
        {"pitch value above -100", filterOf("PitchWheel", {{kV1, cmp("größer als"), "-100"}}), {5}},
        {"pitch value text", filterOf("PitchWheel", {{kV1, cmp("ist gleich"), "-8192"}}), {6}},
        {"controller number", filterOf("ControlChange", {{kV1, cmp("ist gleich"), "7"}}), {1}},
        {"a condition the type has disabled is not applied",
         filterOf("PitchWheel", {{kV2, cmp("ist gleich"), "99"}, {kLen, cmp("ist gleich"), "99"}}), {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Tempo and controller events on the track never appear in a NoteOn list, since
        // BuildFilter keeps only the requested type.
        const FilterHits hits = BuildFilter(song->trackCol[1], c.settings);
        EXPECT_EQ(startTimes(hits), c.starts);
        EXPECT_EQ(hits.type, c.settings.type);
        // Every row starts checked, so an action run right after building acts on all hits.
        for (const auto& h : hits.rows) {
            EXPECT_TRUE(h.checked);
            // The hits are the track's own events.
            auto& col = song->trackCol[1]->eventsCol;
            // Compares pointers, so rows are the stored event objects, not copies; edits through a
            // hit change the song.
            EXPECT_NE(std::find(col.begin(), col.end(), h.event), col.end());
        }
    }
    // An empty track and a null track both give an empty list rather than failing.
    EXPECT_TRUE(BuildFilter(trk({}), filterOf("NoteOn")).empty());
    EXPECT_TRUE(BuildFilter(nullptr, filterOf("NoteOn")).empty());
}

// For NoteOn and Aftertouch, a typed lower-case note is upper-cased, and a blank goes before the
// octave. The caret moves past the inserted blank ("c4", caret 2 becomes "C 4", caret 3). Text
// that already has the form, or starts with a digit, blank or sign, is left as typed. Other types
// are never rewritten ("c4" stays for ControlChange).
TEST(Filter, NoteEntryTurnsTypedNotesIntoNoteTexts) {
    struct Case {
        const char* type;
        const char* typed;
        size_t caret;
        const char* text;
        size_t caretAfter;
    };
    const Case cases[] = {
        {"NoteOn", "c#4", 3, "C# 4", 4},   {"NoteOn", "c4", 2, "C 4", 3},     {"NoteOn", "c", 1, "C", 1},
        {"Aftertouch", "d#", 2, "D#", 2},  {"NoteOn", "C 4", 3, "C 4", 3},    {"NoteOn", "C# 4", 4, "C# 4", 4},
        {"NoteOn", "60", 2, "60", 2},      {"NoteOn", " -1.5", 5, " -1.5", 5}, {"NoteOn", "", 0, "", 0},
        {"ControlChange", "c4", 2, "c4", 2}, {"PitchWheel", "-100", 4, "-100", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.typed);
        const NoteEntry e = formatNoteEntry(c.type, c.typed, c.caret);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.caret, c.caretAfter);
    }
    // noteFromText needs the blank, while noteFromOperand also takes lower case and no blank. With
    // C 5 = 60 each octave is 12 steps, so G 10 = 120 + 7 = 127; "x" is no note name.
    EXPECT_EQ(noteFromText("C 5"), 60);
    EXPECT_EQ(noteFromText("C5"), std::nullopt);
    EXPECT_EQ(noteFromOperand("c5"), 60);
    EXPECT_EQ(noteFromOperand("g 10"), 127);
    EXPECT_EQ(noteFromOperand("x 5"), std::nullopt);
}

TEST(Filter, HitRowsShowWhatTheListShows) {
    // hitRowTexts reads the global name lists, so they are saved here and restored before the
    // header checks.
    const auto savedInstruments = instrumentNames;
    const auto savedControllers = controllerNames;
    instrumentNames = {"Flügel", "Klavier"};
    // Eight entries make index 7 valid, and only it gets a real name.
    controllerNames = std::vector<std::string>(8, "?");
    controllerNames[7] = "Volume";
    using Row = std::array<std::string, 5>;
    struct Case {
        EventPtr event;
        Row row;
    };
    // Columns are start, value 1, value 2, length and channel. A note number shows as a note text
    // (61 is "C# 5", 0 is "C 0"). Controllers and programs show "number:name", and a program past
    // the instrument list gets an empty name ("99:"). Pitch bytes 0,0 show as -8192 with no value
    // 2. Length shows only for NoteOn.
    const Case cases[] = {
        {ev("NoteOn", 480, 3, 61, 100, 240), {"480", "C# 5", "100", "240", "3"}},
        {ev("Aftertouch", 5, 1, 0, 20), {"5", "C 0", "20", "", "1"}},
        {ev("ControlChange", 0, 2, 7, 90), {"0", "7:Volume", "90", "", "2"}},
        {ev("ProgramChange", 0, 2, 0), {"0", "0:Flügel", "", "", "2"}},
        {ev("ProgramChange", 0, 2, 99), {"0", "99:", "", "", "2"}},
        {ev("ChannelPressure", 9, 16, 33), {"9", "33", "", "", "16"}},
        {ev("PitchWheel", 1, 1, 0, 0), {"1", "-8192", "", "", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event->description);
        EXPECT_EQ(hitRowTexts(*c.event, c.event->description), c.row);
    }
    instrumentNames = savedInstruments;
    controllerNames = savedControllers;
    // Only NoteOn gets named columns, and other types get the generic "Wert 1"/"Wert 2".
    // PitchWheel's two bytes form one value, so its property list has no Value2 and no Length.
    EXPECT_EQ(hitColumnHeaders("NoteOn"), (Row{"Startzeit", "Notenwert", "Lautstärke", "Länge", "Kanal"}));
    EXPECT_EQ(hitColumnHeaders("Aftertouch"), (Row{"Startzeit", "Wert 1", "Wert 2", "Länge", "Kanal"}));
    EXPECT_EQ(hitCountText(3), "Angezeigte Events: 3");
    EXPECT_EQ(propertyList("NoteOn"), (std::vector<FilterField>{kStart, kV1, kV2, kLen, kCh}));
    EXPECT_EQ(propertyList("ControlChange"), (std::vector<FilterField>{kStart, kV1, kV2, kCh}));
    EXPECT_EQ(propertyList("PitchWheel"), (std::vector<FilterField>{kStart, kV1, kCh}));
}

TEST(Filter, ArithmeticAndInversionLimitAndRoundHalvesToEven) {
    struct Case {
        const char* name;
        EventPtr event;
        FilterField property;
        const char* op;  // "inv" = Invertieren
        std::string wert;
        int32_t expected;  // the property afterwards (a PitchWheel's value 1: the signed pitch)
        std::string wertAfter;
    };
    // Results are clamped: NoteOn velocity 1..127, Aftertouch pressure 0..127, channel 1..16,
    // start at least 0. Halves round to even: 3*1.5=4.5 gives 4, 5*1.5=7.5 gives 8, 5/2=2.5 gives
    // 2, 7/2=3.5 gives 4. "%" takes a percentage: 5*50% = 2.5 gives 2. " 5.5abc" counts as 5.5, so
    // 10+5.5 = 15.5 gives 16. A note operand is rewritten in wert to note text. Pitch bytes
    // 0x76,0x7F read as 8182, so +100 clamps to 8191. Inversion mirrors within 0..127 (velocity
    // 100 gives 27, note 60 gives 67) and negates pitch (-8192 gives 8191), ignoring wert.
    const Case cases[] = {
        {"velocity +20 on 120", ev("NoteOn", 0, 1, 60, 120, 10), kV2, "+", "20", 127, "20"},
        {"velocity -200 stops at 1 on a note", ev("NoteOn", 0, 1, 60, 120, 10), kV2, "-", "200", 1, "200"},
        {"aftertouch pressure -200 gives 0", ev("Aftertouch", 0, 1, 60, 120), kV2, "-", "200", 0, "200"},
        {"velocity *1.5 on 3", ev("NoteOn", 0, 1, 60, 3, 10), kV2, "*", "1.5", 4, "1.5"},
        {"velocity *1.5 on 5", ev("NoteOn", 0, 1, 60, 5, 10), kV2, "*", "1.5", 8, "1.5"},
        {"start %50 on 3", ev("NoteOn", 3, 1, 60, 5, 10), kStart, "%", "50", 2, "50"},
        {"start %50 on 5", ev("NoteOn", 5, 1, 60, 5, 10), kStart, "%", "50", 2, "50"},
        {"length /2 on 5", ev("NoteOn", 0, 1, 60, 5, 5), kLen, "/", "2", 2, "2"},
        {"length /2 on 7", ev("NoteOn", 0, 1, 60, 5, 7), kLen, "/", "2", 4, "2"},
        {"channel =0", ev("NoteOn", 0, 5, 60, 5, 7), kCh, "=", "0", 1, "0"},
        {"channel =20", ev("NoteOn", 0, 5, 60, 5, 7), kCh, "=", "20", 16, "20"},
        {"start -10 on 5", ev("NoteOn", 5, 1, 60, 5, 7), kStart, "-", "10", 0, "10"},
        {"start up to the last tick a file stores", ev("NoteOn", 5000, 1, 60, 5, 7), kStart, "=", "268435455",
         268435455, "268435455"},
        {"operand is the leading number", ev("ControlChange", 0, 1, 7, 10), kV2, "+", " 5.5abc", 16, " 5.5abc"},
        {"note = c 5", ev("NoteOn", 0, 1, 40, 5, 7), kV1, "=", "c 5", 60, "C 5"},
        {"note = c#5 without a blank", ev("NoteOn", 0, 1, 40, 5, 7), kV1, "=", "c#5", 61, "C# 5"},
        {"note + a number", ev("NoteOn", 0, 1, 40, 5, 7), kV1, "+", "12", 52, "12"},
        {"aftertouch note operand", ev("Aftertouch", 0, 1, 40, 5), kV1, "=", "d 5", 62, "D 5"},
        {"pitch +100 near the top", ev("PitchWheel", 0, 1, 0x76, 0x7F), kV1, "+", "100", 8191, "100"},
        {"pitch = -9000", ev("PitchWheel", 0, 1, 0, 64), kV1, "=", "-9000", -8192, "-9000"},
        {"invert velocity 100", ev("NoteOn", 0, 1, 60, 100, 7), kV2, "inv", "", 27, ""},
        {"invert velocity 127 stops at 1", ev("NoteOn", 0, 1, 60, 127, 7), kV2, "inv", "", 1, ""},
        {"invert note 60", ev("NoteOn", 0, 1, 60, 100, 7), kV1, "inv", "junk", 67, "junk"},
        {"invert pitch -8192", ev("PitchWheel", 0, 1, 0, 0), kV1, "inv", "", 8191, ""},
        {"invert pitch 100", ev("PitchWheel", 0, 1, 100, 64), kV1, "inv", "", -100, ""},
        {"invert controller value 0", ev("ControlChange", 0, 1, 7, 0), kV2, "inv", "", 127, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second event of the same type at tick 9999 becomes the unchecked row, and serves to
        // show that an action leaves unchecked hits alone.
        auto song = songWith({c.event, ev(c.event->description, 9999, 1, 1, 1, 1)});
        FilterHits hits = BuildFilter(song->trackCol[1], filterOf(c.event->description));
        ASSERT_EQ(hits.size(), 2u);
        hits.rows[1].checked = false;  // an unchecked hit keeps its values
        const std::string other = dumpSong(*song).substr(dumpSong(*song).rfind("9999"));
        SongEdit edit(*song);
        std::string wert = c.wert;
        // wert goes by reference because ApplyOperation may rewrite it (note operands come back as
        // note text).
        const ToolOutcome out = std::string(c.op) == "inv"
                                    ? invertHits(edit, hits, c.property)
                                    : ApplyOperation(edit, hits, c.property, operatorFromText(c.op), wert);
        ASSERT_TRUE(out.ok()) << out.message;
        const EventO& e = *c.event;
        // A PitchWheel's value 1 is read as the signed pitch built from both bytes, matching the
        // expected values in the table.
        const int32_t got = c.property == kStart   ? e.Starttime
                            : c.property == kLen   ? e.Length
                            : c.property == kCh    ? e.Kanal
                            : c.property == kV2    ? e.value2
                            : e.description == "PitchWheel" ? pitchFromBytes(e.value1, e.value2)
                                                            : e.value1;
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(wert, c.wertAfter);
        EXPECT_EQ(dumpSong(*song).substr(dumpSong(*song).rfind("9999")), other);
        // After an action the list is shown anew, so even the row unchecked before is checked
        // again.
        EXPECT_TRUE(hits.rows[1].checked);  // the list is shown again with every row checked
    }
}

TEST(Filter, TimesAndLengthsBeyondWhatAFileStoresAreRefusedAndChangeNothing) {
    const std::string start =
        "Die Startzeit eines markierten Events läge damit über 268435455 Ticks; weiter reicht keine MIDI-Datei. Es "
        "wurde nichts verändert.";
    const std::string length =
        "Die Länge einer markierten Note läge damit über 268435455 Ticks; weiter reicht keine MIDI-Datei. Es wurde "
        "nichts verändert.";
    struct Case {
        const char* name;
        FilterField property;
        const char* op;
        const char* wert;
        const std::string& message;
    };
    // Each case pushes the tick-3 note past 268435455: 3*100000000 = 300000000, and 3 at 1e12
    // percent is 3e10. The length cases exceed it outright, whichever note is considered.
    const Case cases[] = {
        {"Startzeit * 100000000", kStart, "*", "100000000", start},
        {"Startzeit = 268435456", kStart, "=", "268435456", start},
        {"Startzeit % 1e12", kStart, "%", "1000000000000", start},
        {"Länge = 300000000", kLen, "=", "300000000", length},
        {"Länge + 99999999999", kLen, "+", "99999999999", length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second note would stay within the limit; the first one keeps the whole action back.
        auto song = songWith({ev("NoteOn", 3, 1, 60, 5, 7), ev("NoteOn", 0, 1, 62, 5, 0)});
        FilterHits hits = BuildFilter(song->trackCol[1], filterOf("NoteOn"));
        ASSERT_EQ(hits.size(), 2u);
        const std::string before = dumpSong(*song);
        SongEdit edit(*song);
        std::string wert = c.wert;
        const ToolOutcome out = ApplyOperation(edit, hits, c.property, operatorFromText(c.op), wert);
        // One hit beyond the limit refuses the whole action: the error titled "Filter" names the
        // field, and neither note nor the edit changes.
        EXPECT_FALSE(out.ok());
        EXPECT_EQ(out.title, "Filter");
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(dumpSong(*song), before);
        EXPECT_TRUE(edit.take().empty());
    }
}

TEST(Filter, RefusedOperationsChangeNothing) {
    struct Case {
        const char* name;
        const char* type;
        FilterField property;
        const char* op;
        const char* wert;
        const char* message;
    };
    // Divisors are read as values before the check, so both "abc" (read as 0) and note "C 0" (note
    // 0) count as division by 0. A note operand must be a note text or a number. A field missing
    // from the type's property list is refused by name.
    const Case cases[] = {
        {"no operator", "NoteOn", kV2, "", "5", "Rechenzeichen"},
        {"divide by 0", "NoteOn", kV2, "/", "0", "Durch 0"},
        {"divide by a text that reads 0", "ControlChange", kStart, "/", "abc", "Durch 0"},
        {"divide by note 0", "NoteOn", kV1, "/", "C 0", "Durch 0"},
        {"a note operand that is no note", "NoteOn", kV1, "=", "xyz",
         "Der von Ihnen eingegebene Wert konnte nicht interpretiert werden. Geben Sie entweder eine Note in der "
         "Form [Notenname][Leertaste][Oktave] ein, oder eine Zahl, die der gewünschten Note entspricht "
         "(s. Noten-Fenster)."},
        {"a property the type lacks", "PitchWheel", kV2, "+", "1", "gibt es beim Eventtyp PitchWheel nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto song = songWith({ev(c.type, 10, 1, 60, 100, 10), ev(c.type, 20, 2, 62, 90, 10)});
        const std::string before = dumpSong(*song);
        FilterHits hits = BuildFilter(song->trackCol[1], filterOf(c.type));
        SongEdit edit(*song);
        std::string wert = c.wert;
        const ToolOutcome out = ApplyOperation(edit, hits, c.property, operatorFromText(c.op), wert);
        EXPECT_FALSE(out.ok());
        // Only a fragment of each message is matched, except the full note-format text.
        EXPECT_NE(out.message.find(c.message), std::string::npos) << out.message;
        EXPECT_FALSE(out.title.empty());
        EXPECT_EQ(dumpSong(*song), before);
        EXPECT_TRUE(edit.empty());
        // A refused action leaves wert as typed, even where a valid note would have rewritten it.
        EXPECT_EQ(wert, c.wert);
    }
}

TEST(Filter, HitsReferToTheirEventsNotToPositions) {
    auto a = ev("NoteOn", 0, 1, 60, 50, 10), b = ev("NoteOn", 10, 1, 62, 50, 10), c = ev("NoteOn", 20, 1, 64, 50, 10),
         d = ev("NoteOn", 30, 1, 65, 50, 10);
    // a, b, c and d are held as pointers, so the test can follow each event after other edits move
    // it.
    auto song = songWith({a, b, c, d});
    auto track = song->trackCol[1];
    FilterHits hits = BuildFilter(track, filterOf("NoteOn"));
    ASSERT_EQ(hits.size(), 4u);

    // Elsewhere: two events inserted in front, b deleted, c turned into a controller.
    SongEdit elsewhere(*song);
    // Changes made through a second SongEdit after the hits were built: two inserts shift
    // positions, b leaves the track and c changes type.
    elsewhere.insertAt(track, {{0, ev("NoteOn", 0, 1, 1, 1, 1)}, {1, ev("NoteOn", 0, 1, 2, 2, 2)}});
    elsewhere.remove(track, b);
    EventO cc = *c;
    cc.description = "ControlChange";
    elsewhere.setEvent(c, cc);
    // take() closes that edit; the inserts, removal and type change stay in the song, as the later
    // checks show.
    elsewhere.take();

    SongEdit edit(*song);
    std::string wert = "7";
    // ApplyOperation finds a and d by pointer despite the shift, leaves b and c alone, and drops
    // their rows from the list.
    ASSERT_TRUE(ApplyOperation(edit, hits, kV2, Operator::Plus, wert).ok());
    EXPECT_EQ(a->value2, 57);
    EXPECT_EQ(b->value2, 50);  // deleted elsewhere: left alone and gone from the list
    EXPECT_EQ(c->value2, 50);  // no longer a NoteOn: gone from the list
    EXPECT_EQ(d->value2, 57);
    // The inserted notes came after BuildFilter and so are not hits; they keep their velocities 1
    // and 2.
    EXPECT_EQ(track->eventsCol[0]->value2, 1);
    EXPECT_EQ(track->eventsCol[1]->value2, 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.rows[0].event, a);
    EXPECT_EQ(hits.rows[1].event, d);

    // Deleting the checked hits removes exactly those events, wherever they are now.
    hits.rows[0].checked = false;
    // Only d is still checked, so of the six events once on the track, the two inserts, a and c
    // remain.
    ASSERT_TRUE(deleteHits(edit, hits).ok());
    ASSERT_EQ(track->eventsCol.size(), 4u);
    EXPECT_EQ(track->eventsCol[2], a);
    EXPECT_EQ(track->eventsCol[3], c);

    // A track that left the song takes its hits with it.
    FilterHits stale = BuildFilter(track, filterOf("NoteOn"));
    SongEdit removal(*song);
    removal.removeTrack(track);
    std::string w = "1";
    ASSERT_TRUE(ApplyOperation(removal, stale, kV2, Operator::Assign, w).ok());
    EXPECT_TRUE(stale.empty());
    EXPECT_EQ(a->value2, 57);
}

TEST(Filter, ConversionAsksOnlyWhenTheNumbersOfValuesDiffer) {
    // The question is not judged by property lists: NoteOn to PitchWheel asks nothing though their
    // lists differ, while NoteOn to ProgramChange warns.
    auto song = songWith({ev("NoteOn", 0, 1, 60, 100, 10), ev("ControlChange", 5, 1, 7, 0),
                          ev("ControlChange", 6, 1, 7, 9), ev("ControlChange", 7, 1, 8, 0)});
    auto track = song->trackCol[1];
    FilterHits notes = BuildFilter(track, filterOf("NoteOn"));
    EXPECT_EQ(convertQuestion(*song, notes, "ProgramChange"),
              "Achtung! \nDie Eventtypen NoteOn und ProgramChange haben unterschiedliche Anzahlen an Eigenschaften. "
              "Eine Umwandlung ist dennoch möglich. Die Folgen davon sind unvorhersehbar. Soll der aktuelle Vorgang "
              "dennoch fortgesetzt werden?");
    EXPECT_EQ(convertQuestion(*song, notes, "PitchWheel"), "");
    EXPECT_STREQ(convertQuestionTitle, "Achtung!");

    FilterHits ccs = BuildFilter(track, filterOf("ControlChange"));
    EXPECT_EQ(convertQuestion(*song, ccs, "NoteOn"), "");
    // Only the tick-7 controller is unchecked.
    ccs.rows[2].checked = false;
    SongEdit edit(*song);
    ASSERT_TRUE(convertHits(edit, ccs, "NoteOn").ok());
    // Converted to notes: length and velocity at least 1, so no note turns into its own end.
    EXPECT_EQ(track->eventsCol[1]->description, "NoteOn");
    EXPECT_EQ(track->eventsCol[1]->Length, 1);
    // The tick-5 controller had value 0 and length 0, and both became 1 as a note. The tick-6
    // value 9 already meets the minimum and stays.
    EXPECT_EQ(track->eventsCol[1]->value2, 1);
    EXPECT_EQ(track->eventsCol[2]->description, "NoteOn");
    EXPECT_EQ(track->eventsCol[2]->value2, 9);
    // The unchecked hit is left as it was.
    EXPECT_EQ(track->eventsCol[3]->description, "ControlChange");
    EXPECT_EQ(track->eventsCol[3]->Length, 0);
    // Rebuilt, the converted events have left the list.
    EXPECT_EQ(startTimes(BuildFilter(track, filterOf("ControlChange"))), std::vector<int>{7});

    FilterHits none = BuildFilter(track, filterOf("Aftertouch"));
    // An empty hit list never asks.
    EXPECT_EQ(convertQuestion(*song, none, "ProgramChange"), "");
}

TEST(Filter, DeleteRemovesExactlyTheCheckedHits) {
    // Two events with equal values: only the checked one goes.
    auto twin1 = ev("NoteOn", 10, 1, 60, 100, 10), twin2 = ev("NoteOn", 10, 1, 60, 100, 10);
    auto song = songWith({ev("ControlChange", 0, 1, 7, 100), twin1, twin2, ev("NoteOn", 20, 1, 61, 100, 10)});
    auto track = song->trackCol[1];
    const std::string before = dumpSong(*song);

    FilterHits hits = BuildFilter(track, filterOf("NoteOn"));
    for (auto& h : hits.rows) h.checked = false;
    SongEdit none(*song);
    // With no row checked, deleteHits still reports success but records nothing.
    ASSERT_TRUE(deleteHits(none, hits).ok());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(dumpSong(*song), before);

    // Row 1 is twin2, since rows follow track order and the controller is not a NoteOn.
    hits.rows[1].checked = true;
    SongEdit edit(*song);
    ASSERT_TRUE(deleteHits(edit, hits).ok());
    ASSERT_EQ(track->eventsCol.size(), 3u);
    EXPECT_EQ(track->eventsCol[1], twin1);
    EXPECT_EQ(std::find(track->eventsCol.begin(), track->eventsCol.end(), twin2), track->eventsCol.end());
}

TEST(Filter, NewTrackHoldsCopiesOfTheSelectedHits) {
    auto song = songWith({ev("NoteOn", 30, 1, 60, 100, 10), ev("NoteOn", 10, 2, 62, 90, 20),
                          ev("ControlChange", 0, 1, 7, 100), ev("NoteOn", 20, 3, 64, 80, 30)});
    auto source = song->trackCol[1];
    source->Startzeit = 96;
    FilterHits hits = BuildFilter(source, filterOf("NoteOn"));
    // Unchecking row 1 has no effect here; the explicit selection alone decides what is copied.
    hits.rows[1].checked = false;  // "Erstellen" goes by the selection, not the check marks
    SongEdit edit(*song);
    // Selected in another order than the list's: the copies keep the list's order.
    ASSERT_TRUE(copyHitsToNewTrack(edit, hits, {hits.rows[2].event, hits.rows[0].event}, "Auszug").ok());
    // The new track is appended after the existing ones and takes the header given and the
    // source's Startzeit.
    ASSERT_EQ(song->trackCol.size(), 3u);
    const Track& made = *song->trackCol[2];
    EXPECT_EQ(made.header, "Auszug");
    EXPECT_EQ(made.Startzeit, 96);
    ASSERT_EQ(made.eventsCol.size(), 2u);
    // The copies are new event objects, and the source track keeps all four events.
    EXPECT_NE(made.eventsCol[0], source->eventsCol[0]);
    EXPECT_EQ(made.eventsCol[0]->Starttime, 30);
    EXPECT_EQ(made.eventsCol[1]->Starttime, 20);
    EXPECT_EQ(made.eventsCol[1]->Kanal, 3);
    EXPECT_EQ(source->eventsCol.size(), 4u);

    FilterHits empty = BuildFilter(source, filterOf("PitchWheel"));
    SongEdit nothing(*song);
    // An empty selection succeeds without adding a track or recording anything.
    ASSERT_TRUE(copyHitsToNewTrack(nothing, empty, {}, "x").ok());
    EXPECT_TRUE(nothing.empty());
}

TEST(Filter, UndoOfEveryActionRestoresTheSongExactly) {
    struct Case {
        const char* name;
        std::function<ToolOutcome(SongEdit&, FilterHits&)> action;
    };
    // Each action works on the same three-note list with its middle row unchecked. "new track"
    // copies whatever checkedEvents returns.
    const Case cases[] = {
        {"arithmetic", [](SongEdit& e, FilterHits& h) { std::string w = "3"; return ApplyOperation(e, h, kStart, Operator::Times, w); }},
        {"invert", [](SongEdit& e, FilterHits& h) { return invertHits(e, h, kV2); }},
        {"convert", [](SongEdit& e, FilterHits& h) { return convertHits(e, h, "ProgramChange"); }},
        {"delete", [](SongEdit& e, FilterHits& h) { return deleteHits(e, h); }},
        {"new track", [](SongEdit& e, FilterHits& h) { return copyHitsToNewTrack(e, h, h.checkedEvents(), "Neu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto song = songWith({ev("NoteOn", 0, 1, 60, 100, 10), ev("ControlChange", 5, 1, 7, 0),
                              ev("NoteOn", 10, 2, 62, 90, 20), ev("NoteOn", 20, 3, 64, 80, 30)});
        const std::string before = dumpSong(*song);
        FilterHits hits = BuildFilter(song->trackCol[1], filterOf("NoteOn"));
        hits.rows[1].checked = false;
        SongEdit edit(*song);
        ASSERT_TRUE(c.action(edit, hits).ok());
        const std::string after = dumpSong(*song);
        // Checks that each action changed something, so the undo comparison below is not empty.
        ASSERT_NE(after, before);
        SongChange change = edit.take();
        // undo and redo apply the recorded change to the song as given, and each must reproduce
        // its dump exactly.
        change.undo(*song);
        EXPECT_EQ(dumpSong(*song), before);
        change.redo(*song);
        EXPECT_EQ(dumpSong(*song), after);
    }
}
