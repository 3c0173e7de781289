// klangora-cli beat and preset, run as a user runs them, on small songs written by the model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/helpers.h"
#include "model/songio.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

using Result = clitest::CliResult;

// Each test gets its own directory of songs written through the model. It runs the command-line
// tool on them as a separate process and reads the output songs back through the model.
class BeatCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a tool to run, every test of the fixture is skipped instead of failed, and this
        // happens before any directory is made.
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        // The process id keeps parallel test processes apart. Tests of one process share the path,
        // so SetUp first empties it and TearDown removes it.
        dir = fs::temp_directory_path() / ("klangora_beat_cli_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // dir/home is passed as KLANGORA_HOME, and the preset tests look for their files under
        // dir/home/Presets.
        fs::create_directories(dir / "home");
        // The song: a piano on channel 1 and drums on channel 10, so the free channel is 2.
        write("song.mid", {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}),
                           trk({ev("NoteOn", 0, 1, 60, 100, 480), ev("NoteOn", 960, 1, 64, 100, 480)}, 0, "Piano")});
        // The pattern holds a channel-10 note at tick 100 and a channel-5 note at 220, each 60
        // ticks long, so it spans 100 to 280.
        write("pattern.mid", {trk({ev("Tempo;120", 0)}),
                              trk({ev("NoteOn", 100, 10, 36, 110, 60), ev("NoteOn", 220, 5, 40, 90, 60)})});
        // Only a control change: a pattern of length 0 (a note read from a file lasts at least a tick).
        write("zero.mid", {trk({ev("Tempo;120", 0)}), trk({ev("ControlChange", 0, 10, 7, 100)})});
        // Tempo and lyric only, with no notes: the beat command refuses it as an empty pattern.
        write("text.mid", {trk({ev("Tempo;120", 0), ev("Lyric;la", 0)})});
        std::error_code ec;
        // Rock.mid, an identical copy of song.mid, is the source of the Rock preset, so the preset
        // plays the piano notes at 0 and 960 on channel 1.
        fs::copy_file(dir / "song.mid", dir / "Rock.mid", ec);
        fs::create_directories(dir / "nomidi");
        // Text under a .mid name, used both as a pattern and as a song to reach the refusals for
        // files that are not MIDI.
        std::ofstream(dir / "nomidi" / "x.mid") << "kein MIDI";
    }
    void TearDown() override {
        // dir is empty only when SetUp skipped before setting it.
        if (!dir.empty()) fs::remove_all(dir);
    }
    void write(const std::string& name, std::vector<TrackPtr> tracks) {
        File f;
        f.auflösung = 480;
        f.trackCol = std::move(tracks);
        f.filePathOut = dir.string() + "/";
        f.fileNameOut = name;
        // Warnings raised while saving are dropped so they don't reach the test output.
        modelHooks().warn = [](const std::string&) {};
        // A fatal failure here ends only this helper, but gtest then skips the test body because
        // SetUp failed.
        ASSERT_TRUE(f.SaveFile(true, false)) << f.lastError;
    }
    // Runs klangora-cli in dir, with dir/home as the program directory and dir/data as the user's.
    Result run(const std::string& args) {
        // Both the program directory and the user's data directory point into dir, so presets made
        // here stay inside the test directory.
        return clitest::runCli({dir, true, {{"KLANGORA_HOME", (dir / "home").string()}, {"XDG_DATA_HOME", (dir / "data").string()}}},
                               args);
    }
    // Starttime, Kanal, description of the last track of a written song, and its Startzeit first.
    std::string lastTrack(const std::string& name) {
        File f;
        f.doNotCheckFirstTrack = true;
        f.filePath = dir.string() + "/";
        // A read failure comes back as text, so the comparison that uses it shows the reason.
        if (!f.setFileName(name)) return "unreadable: " + f.lastError;
        // The beat command appends its result, so the last track is the one it wrote.
        const Track& t = *f.trackCol.back();
        std::string s = t.header + " @" + std::to_string(t.Startzeit) + ":";
        for (const auto& e : t.eventsCol)
            s += " " + std::to_string(e->Starttime) + "/" + std::to_string(e->Kanal) + "/" + e->description;
        return s;
    }
    fs::path dir;
};

}  // namespace

TEST_F(BeatCli, BeatFromAPatternFile) {
    const Result r = run("beat song.mid out.mid --pattern pattern.mid --first 0 --last 1000 --interval 480 "
                         "--instrument 33 --header Beat");
    ASSERT_EQ(r.status, 0) << r.err;
    // Worked: beats fall at 0, 480 and 960 within 0..1000, with each channel-10 note on the beat
    // and the channel-5 note 120 later on channel 2. At 960 that second note would land at 1080,
    // past 1000, so the last repetition keeps only its drum note.
    EXPECT_EQ(r.out, "");
    // The pattern starts at 100: the track is offset by 100 and the first event of each repetition sits on
    // the beat. Drums stay on 10, the rest goes to the free channel 2 with the program change at the first beat.
    EXPECT_EQ(lastTrack("out.mid"), "Beat @100: 0/2/ProgramChange 0/10/NoteOn 120/2/NoteOn 480/10/NoteOn "
                                    "600/2/NoteOn 960/10/NoteOn");
    // Endless: the pattern lasts from 100 to 280 and repeats every 180 ticks.
    ASSERT_EQ(run("beat song.mid out2.mid --pattern pattern.mid --first 0 --last 400 --endless").status, 0);
    // With a 180-tick period the beats fall at 0, 180 and 360; the third repetition's second note
    // would land at 480, past 400, and is cut. No --header is given, so the string starts with a
    // space.
    EXPECT_EQ(lastTrack("out2.mid"), " @100: 0/2/ProgramChange 0/10/NoteOn 120/2/NoteOn 180/10/NoteOn "
                                     "300/2/NoteOn 360/10/NoteOn");
}

TEST_F(BeatCli, PresetMadeFromASongThenUsedForABeat) {
    // The success message on stdout is part of what the test pins down.
    Result r = run("preset Rock.mid Rock");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen 'Rock' zur Verfügung.\n");
    EXPECT_TRUE(fs::is_regular_file(dir / "home" / "Presets" / "Rock"));
    const std::string preset = readWholeFile((dir / "home" / "Presets" / "Rock").string());

    // A second preset with the same name fails with status 1 and leaves the stored preset byte for
    // byte as it was.
    r = run("preset song.mid Rock");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ein Rhythmus mit diesem Namen existiert bereits."), std::string::npos) << r.err;
    EXPECT_EQ(readWholeFile((dir / "home" / "Presets" / "Rock").string()), preset);

    // A preset keeps its channels, gets no program change, and names the track.
    r = run("beat song.mid out.mid --preset Rock --first 0 --last 1500 --interval 1920");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastTrack("out.mid"), "Rock @0: 0/1/NoteOn 960/1/NoteOn");
}

TEST_F(BeatCli, RefusalsAndWrongUsage) {
    // The Rock preset must exist so that the preset cases get past the name lookup, and so that
    // the count at the end starts from one.
    ASSERT_EQ(run("preset Rock.mid Rock").status, 0);
    struct Case {
        std::string args;
        int status;
        std::string err;
    };
    // Status 2 marks arguments that don't parse or don't fit the usage, such as --instrument
    // Piano, --instrument together with --preset, or --interval with --endless. Status 1 marks
    // values that parse but are refused, such as interval 0.4, which rounds to 0, or instrument
    // 128.
    const std::string beat = "beat song.mid out.mid ";
    const Case cases[] = {
        {beat + "--pattern pattern.mid --first 0 --last 1000 --interval 0", 1, "gültiges Interval"},
        {beat + "--pattern pattern.mid --first 0 --last 1000 --interval 0.4", 1, "gültiges Interval"},
        {beat + "--pattern pattern.mid --first x --last 1000 --interval 480", 2, "--first braucht eine Zahl"},
        {beat + "--pattern pattern.mid --first -1 --last 1000 --interval 480", 1, "gültigen ersten Beat"},
        {beat + "--pattern pattern.mid --first 0 --last 0 --interval 480", 1, "gültigen letzten Beat"},
        {beat + "--pattern pattern.mid --first 900 --last 800 --interval 480", 1, "muss größer sein"},
        {beat + "--pattern zero.mid --first 0 --last 1000 --endless", 1, "die Länge 0"},
        {beat + "--pattern text.mid --first 0 --last 1000 --interval 480", 1, "Bitte erstellen Sie"},
        {beat + "--pattern nomidi/x.mid --first 0 --last 1000 --interval 480", 1,
         "Die Musterdatei 'nomidi/x.mid' kann nicht gelesen werden."},
        {beat + "--preset Jazz --first 0 --last 1000 --interval 480", 1, "Den Preset 'Jazz' gibt es nicht."},
        {beat + "--preset ../Rock.mid --first 0 --last 1000 --interval 480", 1, "gibt es nicht"},
        {"beat nomidi/x.mid out.mid --preset Rock --first 0 --last 1000 --interval 480", 1, "keine MIDI-Datei"},
        {beat + "--preset Rock --first 0 --last 1000", 2, "Aufruf:"},
        {beat + "--preset Rock --first 0 --last 1000 --interval 480 --endless", 2, "Aufruf:"},
        {beat + "--preset Rock --pattern pattern.mid --first 0 --last 1000 --interval 480", 2, "Aufruf:"},
        {beat + "--first 0 --last 1000 --interval 480", 2, "Aufruf:"},
        {beat + "--preset Rock --last 1000 --interval 480", 2, "Aufruf:"},
        {beat + "--preset Rock --first 0 --last 1000 --interval 480 --instrument 5", 2, "--instrument"},
        {beat + "--pattern pattern.mid --first 0 --last 1000 --interval 480 --instrument 128", 1,
         "Bitte wählen Sie ein Instrument aus, mit dem der Beat gespielt werden soll."},
        {beat + "--pattern pattern.mid --first 0 --last 1000 --interval 480 --instrument Piano", 2, "0..127"},
        {beat + "--pattern pattern.mid --first 0 --last 1000 --interval 480 --tempo 90", 2, "unbekannte Option"},
        {"beat song.mid --preset Rock --first 0 --last 1000 --interval 480", 2, "Aufruf:"},
        {"preset Rock.mid", 2, "Aufruf:"},
        {"preset Rock.mid a b", 2, "Aufruf:"},
        {"preset Rock.mid 'Rock: schnell'", 1,
         "Die Sonderzeichen /,\\,:,*,?,\"<,> dürfen im Rhythmusnamen nicht vorkommen."},
        {"preset Rock.mid ''", 1, "Bitte geben Sie einen Rhythmusnamen ein."},
        {"preset Rock.mid '(kein Preset)'", 1, "reserviert"},
        {"preset nomidi/x.mid Neu", 1, "keine MIDI-Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // No case may create out.mid, since each one is refused before anything is written.
        EXPECT_FALSE(fs::exists(dir / "out.mid")) << "a refused run writes nothing";
    }
    // The Presets directory must still exist and must not be empty.
    EXPECT_EQ(fs::directory_iterator(dir / "home" / "Presets") == fs::directory_iterator(), false);
    size_t presets = 0;
    // Exactly one entry means that none of the refused preset commands left a file behind.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "home" / "Presets")) ++presets;
    EXPECT_EQ(presets, 1u) << "only Rock";
}
