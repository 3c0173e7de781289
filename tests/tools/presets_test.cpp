/*
 * Tests preset files: listing them, checking names, converting a song into a preset MIDI file,
 * reading a preset back as a beat pattern, reporting presets that cannot be read or written, and
 * the presets shipped with the program. The Presets fixture points the program directory at a
 * temporary prog folder and XDG_DATA_HOME at a data folder beside it. It also makes the program
 * directory count as writable and drops warnings. TearDown restores the variable and the overrides
 * and deletes both folders. Presets live in a Presets folder in either place, under klangora in
 * the user's one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/helpers.h"
#include "core/progdir.h"
#include "core/songedit.h"
#include "model/songio.h"
#include "support/presetpatterns.h"
#include "support/songbuild.h"
#include "tools/beats.h"
#include "tools/presets.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders, then writes the bytes unchanged; the stream closes at the end of
// the statement.
void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A program directory and a user data directory of their own for each test.
class Presets : public ::testing::Test {
protected:
    void SetUp() override {
        // The name holds only the process id, so remove_all first clears whatever an earlier run
        // with the same id left behind.
        root = fs::temp_directory_path() / ("klangora_presets_" + std::to_string(::getpid()));
        fs::remove_all(root);
        prog = root / "prog";
        user = root / "data";
        fs::create_directories(prog);
        // The old value is kept so TearDown can restore it, or unset the variable if there was
        // none.
        if (const char* x = std::getenv("XDG_DATA_HOME")) oldXdg = x;
        ::setenv("XDG_DATA_HOME", user.c_str(), 1);
        setProgramDir(prog.string());
        // Tests see a writable program directory whatever the real permissions; one test switches
        // this off to reach the user's folder.
        overrideProgramDirWritable(true);
        modelHooks().warn = [](const std::string&) {};
    }
    void TearDown() override {
        overrideProgramDirWritable(std::nullopt);
        setProgramDir("");
        if (oldXdg) ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        modelHooks().warn = nullptr;
        fs::remove_all(root);
    }
    fs::path root, prog, user;
    std::optional<std::string> oldXdg;
};

// A song as "Rock.mid": a master track, drums with a control change, and a bass shifted by 96 ticks.
FilePtr rockSong() {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = "Rock.mid";
    f->trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0), ev("Lyric;la", 0)}, 0, "Master"));
    f->trackCol.push_back(trk({ev("ControlChange", 0, 10, 7, 100), ev("NoteOn", 0, 10, 36, 110, 240),
                               ev("NoteOn", 480, 10, 38, 100, 240)},
                              0, "Drums"));
    // The bass's program change is listed after its note and belongs at 0. With the offset of 96
    // it reads back at 96, and the note at 240.
    f->trackCol.push_back(trk({ev("NoteOn", 144, 2, 40, 90, 96), ev("ProgramChange", 0, 2, 33)}, 96, "Bass"));
    return f;
}

}  // namespace

// Hidden files, half-written dot files, the audition file and folders are left out, and a name
// found in both folders appears once. The order ignores case, so rock falls between Mein Beat and
// Walzer, and the no-preset entry always comes first.
TEST_F(Presets, ListShowsNoPresetFirstThenBothDirectoriesSorted) {
    put(prog / "Presets" / "rock", "x");
    put(prog / "Presets" / "Bossa Nova", "x");
    put(prog / "Presets" / "Walzer", "x");
    put(prog / "Presets" / ".keep", "");
    put(prog / "Presets" / ".Walzer.Ab12Cd", "half written");
    put(prog / "Presets" / kAuditionFileName, "x");
    fs::create_directories(prog / "Presets" / "Ordner");
    put(user / "klangora" / "Presets" / "Mein Beat", "x");
    put(user / "klangora" / "Presets" / "Walzer", "x");  // shown once
    put(user / "klangora" / "Presets" / "!Eins", "x");
    EXPECT_EQ(presetList(), (std::vector<std::string>{"(kein Preset)", "!Eins", "Bossa Nova", "Mein Beat", "rock",
                                                      "Walzer"}));
    // With neither folder present, the list still holds the no-preset entry.
    fs::remove_all(prog / "Presets");
    fs::remove_all(user);
    EXPECT_EQ(presetList(), (std::vector<std::string>{"(kein Preset)"}));
}

TEST_F(Presets, ConversionWritesTheChannelEventsAndTheBeatWindowReadsThemBack) {
    auto song = rockSong();
    const std::string before = dumpSong(*song);
    // The proposed name drops the .mid ending.
    const std::string name = proposedPresetName(song->fileNameOut);
    EXPECT_EQ(name, "Rock");
    EXPECT_EQ(presetDoneMessage(name),
              "Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen 'Rock' zur Verfügung.");
    EXPECT_FALSE(presetExists(name));

    std::vector<int> percents;
    // The callback gets the job name and a percentage at each step; the four calls here run from 0
    // to 100.
    ASSERT_TRUE(writePreset(*song, name, [&](const std::string& job, int pc) {
                    EXPECT_EQ(job, "Konvertieren..");
                    percents.push_back(pc);
                }).ok());
    EXPECT_EQ(percents, (std::vector<int>{0, 33, 67, 100}));
    EXPECT_EQ(dumpSong(*song), before) << "converting does not change the song";
    EXPECT_TRUE(fs::is_regular_file(prog / "Presets" / "Rock"));
    EXPECT_TRUE(presetExists("Rock"));
    EXPECT_EQ(presetList(), (std::vector<std::string>{"(kein Preset)", "Rock"}));

    // The file keeps the control change on track 1 and the rest on track 2, as the writer wants it.
    File onDisk;
    onDisk.doNotCheckFirstTrack = true;
    onDisk.filePath = (prog / "Presets").string() + "/";
    ASSERT_TRUE(onDisk.setFileName("Rock"));
    // The file has two tracks, and the first holds only the drums' control change.
    ASSERT_EQ(onDisk.trackCol.size(), 2u);
    EXPECT_EQ(onDisk.trackCol[0]->eventsCol.size(), 1u);

    // Read back as a pattern: every channel event in time order, channels kept, the bass at its own time.
    const PatternRead r = readPreset("Rock", 480);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    std::vector<std::tuple<int, std::string, int>> got;
    for (const auto& e : r.pattern->eventsCol) got.emplace_back(e->Starttime, e->description, e->Kanal);
    // Master's tempo, metre and lyric are absent. The bass's offset is added to its times, so 0
    // and 144 become 96 and 240, and all events are merged by time.
    const std::vector<std::tuple<int, std::string, int>> expected = {
        {0, "ControlChange", 10}, {0, "NoteOn", 10}, {96, "ProgramChange", 2}, {240, "NoteOn", 2}, {480, "NoteOn", 10}};
    EXPECT_EQ(got, expected);

    // In a song of another resolution the pattern keeps its rhythm.
    const PatternRead half = readPreset("Rock", 240);
    ASSERT_TRUE(half.outcome.ok());
    EXPECT_EQ(half.pattern->eventsCol.back()->Starttime, 240);
    EXPECT_EQ(half.pattern->eventsCol.back()->Length, 120);
}

TEST_F(Presets, NameChecks) {
    // The message for forbidden characters, expected in full for each of them.
    const std::string chars = "Die Sonderzeichen /,\\,:,*,?,\"<,> dürfen im Rhythmusnamen nicht vorkommen.";
    struct Case {
        std::string name, message;
    };
    const Case cases[] = {
        {"Rock", ""},
        {"Bossa Nova 2", ""},
        {"Rock: schnell", chars},
        {"a/b", chars},
        {"a\\b", chars},
        {"a*", chars},
        {"a?", chars},
        {"a\"b", chars},
        {"<a>", chars},
        {"", "Bitte geben Sie einen Rhythmusnamen ein."},
        {"   ", "Bitte geben Sie einen Rhythmusnamen ein."},
        {"a\tb", "Der Rhythmusname darf keine Steuerzeichen enthalten."},
        {std::string("a\x7f"), "Der Rhythmusname darf keine Steuerzeichen enthalten."},
        {".", "Punkt"},
        {"..", "Punkt"},
        {".versteckt", "Punkt"},
        {"Rock.", "Punkt"},
        {"Rock ", "Leerzeichen"},
        {"(kein Preset)", "reserviert"},
        {"hörprobe.kgp", "reserviert"},
        {"h\xF6rprobe.kgp", "reserviert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolOutcome r = checkPresetName(c.name);
        if (c.message.empty()) {
            EXPECT_TRUE(r.ok()) << r.message;
        } else {
            EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
            // writePreset refuses the same names with the same message before it writes anything.
            EXPECT_EQ(writePreset(*rockSong(), c.name).message, r.message);
        }
    }
    EXPECT_FALSE(fs::exists(prog / "Presets")) << "a refused name writes nothing";
}

TEST_F(Presets, ASongWithoutChannelEventsGivesAPresetWithoutNotes) {
    auto f = std::make_shared<File>();
    f->trackCol.push_back(trk({ev("Tempo;100", 0), ev("Lyric;nur Text", 480)}));
    // Tempo and lyric are not channel events, so the preset holds no events.
    ASSERT_TRUE(writePreset(*f, "Leer").ok());
    EXPECT_TRUE(fs::is_regular_file(prog / "Presets" / "Leer"));
    const PatternRead r = readPreset("Leer", 480);
    ASSERT_TRUE(r.outcome.ok());
    EXPECT_TRUE(r.pattern->eventsCol.empty());
    // The beat page then refuses the empty pattern.
    EXPECT_NE(checkPatternPage(*r.pattern, beatParams("0", "1000", "480", false)).message.find("Bitte erstellen Sie"),
              std::string::npos);
}

TEST_F(Presets, UnreadablePresetsAreReportedAndLeaveNothingBehind) {
    ASSERT_TRUE(writePreset(*rockSong(), "Rock").ok());
    // The length is given because the bytes contain zeros, which would end a string built from the
    // char pointer alone.
    const std::string header = std::string("MThd\0\0\0\6\0\1\0\0\1\xE0", 14);
    put(prog / "Presets" / "Text", "kein MIDI");
    put(prog / "Presets" / "Leer", "");
    put(prog / "Presets" / "Ohne Spur", header);
    put(prog / "Presets" / "Abgeschnitten", header + "MTr");
    fs::create_directories(prog / "Presets" / "Ordner");
    struct Case {
        std::string name, message;
    };
    // Each case names a preset that cannot be read or does not exist: plain text, an empty file, a
    // header with no track, a header with a cut-off track chunk, a folder, a missing name, a
    // relative path and the no-preset entry.
    const Case cases[] = {
        {"Text", "Der Preset 'Text' kann nicht gelesen werden."},
        {"Leer", "kann nicht gelesen werden"},
        {"Ohne Spur", "keine Spur"},
        {"Abgeschnitten", "kann nicht gelesen werden"},
        {"Ordner", "Verzeichnis"},
        {"Weg", "Den Preset 'Weg' gibt es nicht."},
        {"../prog/Presets/Rock", "gibt es nicht"},  // only names the list can show
        {"(kein Preset)", "gibt es nicht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternRead r = readPreset(c.name, 480);
        EXPECT_FALSE(r.outcome.ok());
        EXPECT_EQ(r.outcome.title, "Fehler");
        EXPECT_EQ(r.pattern, nullptr);
        EXPECT_NE(r.outcome.message.find(c.message), std::string::npos) << r.outcome.message;
        // The next preset reads as if nothing had happened.
        const PatternRead good = readPreset("Rock", 480);
        ASSERT_TRUE(good.outcome.ok());
        EXPECT_EQ(good.pattern->eventsCol.size(), 5u);
    }
}

TEST_F(Presets, WritesGoToTheUsersDirectoryWhereTheProgramDirectoryIsReadOnly) {
    put(prog / "Presets" / "Rock", "shipped");
    // While the program directory is writable, writes go to its Presets folder.
    EXPECT_EQ(presetWriteDir(), (prog / "Presets").string() + "/");
    overrideProgramDirWritable(false);
    const std::string mine = (user / "klangora" / "Presets").string() + "/";
    EXPECT_EQ(presetWriteDir(), mine);
    EXPECT_TRUE(presetExists("Rock")) << "a shipped preset of that name counts for the overwrite question";
    // The write lands in the user's folder and leaves the shipped file as it was.
    ASSERT_TRUE(writePreset(*rockSong(), "Rock").ok());
    EXPECT_EQ(readWholeFile((prog / "Presets" / "Rock").string()), "shipped");
    EXPECT_EQ(presetPath("Rock"), mine + "Rock") << "the user's own preset comes first";
    EXPECT_TRUE(readPreset("Rock", 480).outcome.ok());
    EXPECT_EQ(presetList(), (std::vector<std::string>{"(kein Preset)", "Rock"}));
}

TEST_F(Presets, AFailedWriteIsReportedAndKeepsTheOldPreset) {
    ASSERT_TRUE(writePreset(*rockSong(), "Rock").ok());
    const std::string old = readWholeFile((prog / "Presets" / "Rock").string());
    auto bad = rockSong();
    bad->auflösung = 70000;  // no MIDI file can hold it
    // A Standard MIDI File stores ticks per quarter in 15 bits, at most 32767, so building the
    // bytes fails and the earlier file stays.
    const ToolOutcome r = writePreset(*bad, "Rock");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("Der Preset 'Rock' wurde nicht geschrieben."), std::string::npos) << r.message;
    EXPECT_EQ(readWholeFile((prog / "Presets" / "Rock").string()), old);

    // The directory cannot be made: a file is in its way.
    fs::remove_all(prog / "Presets");
    // A plain file named Presets stands where the folder would have to be made.
    put(prog / "Presets", "a file");
    EXPECT_NE(writePreset(*rockSong(), "Rock").message.find("wurde nicht geschrieben"), std::string::npos);
}

// The presets shipped in data/Presets, as the build copies them beside the executables.
TEST(ShippedPresets, EveryOneOpensAndGenerates) {
    setProgramDir("");  // KLANGORA_HOME: the build's program directory
    const auto list = presetList();
    for (const auto& pattern : presetpatterns::shippedPatterns()) {
        SCOPED_TRACE(pattern.name);
        // Every shipped pattern must appear in the list and read at 192 ticks per quarter, with
        // all events on channel 10 and at least four notes.
        EXPECT_NE(std::find(list.begin(), list.end(), pattern.name), list.end());
        const PatternRead r = readPreset(pattern.name, 192);
        ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
        size_t notes = 0;
        for (const auto& e : r.pattern->eventsCol) {
            EXPECT_EQ(e->Kanal, 10);
            notes += e->description == "NoteOn";
        }
        EXPECT_GE(notes, 4u);

        // Eight bars back to back in a song of 192 ticks per quarter note: the pattern fills whole bars.
        File song;
        song.auflösung = 192;
        song.trackCol.push_back(trk({ev("Tempo;120", 0)}));
        // The ticks in one bar of the pattern's metre at 192 per quarter.
        const int bar = pattern.beatsPerBar * 192;
        // From tick 0 to the last tick of the eighth bar.
        BeatParams p = beatParams("0", std::to_string(8 * bar - 1), "", true);
        p.withPreset = true;
        p.header = pattern.name;
        SongEdit edit(song);
        ASSERT_TRUE(GenerateBeat(edit, *r.pattern, p).ok());
        const Track& beat = *song.trackCol.back();
        // Eight copies of the pattern's events, half as many for Bossa Nova.
        EXPECT_EQ(beat.eventsCol.size(), 8 * r.pattern->eventsCol.size() / (pattern.name == "Bossa Nova" ? 2 : 1));
        EXPECT_EQ(beat.header, pattern.name);

        // The shipped file is what the generator makes today: the pattern song written, read back and converted.
        File written;
        written.doNotCheckFirstTrack = true;
        // The pattern's song is turned into bytes and loaded as a file, as if it had been written
        // and read back.
        ASSERT_TRUE(written.loadFromBytes(pattern.song->buildFileBytes(true, false)));
        const std::string shipped = readWholeFile(programPresetDir() + pattern.name);
        // Converting it must give the shipped file byte for byte.
        EXPECT_EQ(presetSong(written)->buildFileBytes(true, false), shipped) << "run scripts/make_presets.sh";
    }
}
