// Every numeric option of every subcommand under extreme values: not a number is wrong usage (2), a number
// the tool refuses gets the window's message (1), a number the window's rule takes is used (0). The
// sanitizer build runs the same table, so an overflow anywhere on the way aborts the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/model.h"
#include "model/songio.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

// What a run must end with; err is a piece of stderr ("" = any).
struct Expect {
    int status;
    std::string err;
};

const Expect kUsage{2, "Aufruf:"};

// One numeric option: the command line with {} for the value, and what becomes of a huge positive number,
// a huge negative one and "2.5". Everything else in the value table is no number at all.
struct Option {
    std::string line;
    Expect huge, negative, fraction;
};

const std::string kTrack = "Das Lied hat keinen Track";

const Option kOptions[] = {
    // Track numbers and programs come from lists in the windows: whole numbers only.
    {"align in.mid out.mid --track {} --grid 96 --starts --type NoteOn", {1, kTrack}, {1, kTrack}, kUsage},
    {"echo in.mid out.mid --track {} --delay 10 --volume 80", {1, kTrack}, {1, kTrack}, kUsage},
    {"echo in.mid out.mid --track 2 --delay 10 --volume 80 --instrument {}", {1, "Bitte wählen Sie ein Instrument"},
     {1, "Bitte wählen Sie ein Instrument"}, kUsage},
    {"beat in.mid out.mid --pattern pattern.mid --first 0 --last 960 --interval 480 --instrument {}",
     {1, "Bitte wählen Sie ein Instrument aus"}, {1, "Bitte wählen Sie ein Instrument aus"}, kUsage},
    {"effect in.mid out.mid --kind Stereo-Raumverteilung --interval 480 --values 1 --track {}", {1, kTrack},
     {1, kTrack}, kUsage},
    {"fade in.mid out.mid --lead-in --ticks 480 --degree stark --track {}", {1, kTrack}, {1, kTrack}, kUsage},
    {"filter in.mid out.mid --track {} --type NoteOn --delete", {1, kTrack}, {1, kTrack}, kUsage},
    {"import in.mid other.mid out.mid --tracks 1,{}", {1, "other.mid: " + kTrack}, {1, "other.mid: " + kTrack},
     kUsage},
    {"merge in.mid out.mid --tracks {},3 --new", {1, kTrack}, {1, kTrack}, kUsage},
    {"merge in.mid out.mid --tracks 2,3 --into {}", {1, kTrack}, {1, kTrack}, kUsage},
    {"play in.mid --track {}", {1, kTrack}, {1, kTrack}, kUsage},
    {"render in.mid out.wav --mute {}", {1, kTrack}, {1, kTrack}, kUsage},
    {"shift in.mid out.mid --track {} --startzeit 10", {1, kTrack}, {1, kTrack}, kUsage},
    {"split in.mid out.mid --track {}", {1, kTrack}, {1, kTrack}, kUsage},
    // A Startzeit beyond what a file can hold is refused; below 0 becomes 0, as in the window.
    {"shift in.mid out.mid --track 2 --startzeit {}", {1, ""}, {0, ""}, kUsage},
    // Numbers typed into the windows' boxes: read as there, rounded halves to even.
    {"align in.mid out.mid --track 2 --grid {} --starts --type NoteOn", {0, ""}, {1, "gültige Zahl"}, {0, ""}},
    {"beat in.mid out.mid --pattern pattern.mid --first {} --last 960 --interval 480",
     {1, "Der letzte Beat muss größer sein"}, {1, "gültigen ersten Beat"}, {0, ""}},
    {"beat in.mid out.mid --pattern pattern.mid --first 0 --last {} --interval 480",
     {1, "Der letzte Beat darf höchstens"}, {1, "gültigen letzten Beat"}, {0, ""}},
    // An interval beyond the last beat leaves one repetition.
    {"beat in.mid out.mid --pattern pattern.mid --first 0 --last 960 --interval {}", {0, ""},
     {1, "gültiges Interval"}, {0, ""}},
    // A delay beyond what a file can hold is refused before the echo is made.
    {"echo in.mid out.mid --track 2 --delay {} --volume 80", {1, "Die Verzögerung darf hier höchstens"},
     {1, "gültigen Wert für die Verzögerung"}, {0, ""}},
    // Any percentage is taken; the velocities stay within 1..127.
    {"echo in.mid out.mid --track 2 --delay 10 --volume {}", {0, ""}, {1, "gültigen Wert für die Lautstärke"},
     {0, ""}},
    {"effect in.mid out.mid --kind Stereo-Raumverteilung --interval {} --values 1 --track 2", {0, ""},
     {1, "Interval ist ungültig"}, {1, "Interval ist ungültig"}},
    {"effect in.mid out.mid --kind Stereo-Raumverteilung --interval 480 --values 1,{} --track 2",
     {1, "außerhalb dessen, was die Zeichnung"}, {1, "außerhalb dessen, was die Zeichnung"}, {0, ""}},
    // The first or last T ticks: a huge T takes every note, a negative one none.
    {"fade in.mid out.mid --lead-in --ticks {} --degree stark --track 2", {0, ""}, {1, "keine Noten gefunden"},
     {0, ""}},
    {"fade in.mid out.mid --fade-out --ticks {} --degree stark --all", {0, ""}, {1, "keine Noten gefunden"},
     {0, ""}},
    // The individual start velocity is limited to 0..127, as in the window.
    {"fade in.mid out.mid --lead-in --ticks 480 --degree {} --track 2", {0, ""}, {0, ""}, {0, ""}},
    {"filter in.mid out.mid --track 2 --type NoteOn --set Lautstärke|+|{}", {0, ""}, {0, ""}, {0, ""}},
};

// Each is either no number as the windows take them, or a number the window's rule must survive.
enum class Kind { NotANumber, Huge, Negative, Fraction };
struct Value {
    std::string text;
    Kind kind;
};
const Value kValues[] = {
    {"1e20", Kind::NotANumber},
    {"-1e20", Kind::NotANumber},
    {"100000000000000000000", Kind::Huge},
    {"-100000000000000000000", Kind::Negative},
    {"9223372036854775807", Kind::Huge},
    {"9223372036854775808", Kind::Huge},
    {"-9223372036854775808", Kind::Negative},
    {"18446744073709551616", Kind::Huge},
    {"nan", Kind::NotANumber},
    {"inf", Kind::NotANumber},
    {"0x10", Kind::NotANumber},
    {"2.5", Kind::Fraction},
    {" 2", Kind::NotANumber},
    {"", Kind::NotANumber},
};

class Numbers : public ::testing::Test {
protected:
    void SetUp() override {
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        dir = fs::temp_directory_path() / ("klangora_numbers_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A master track and two tracks of notes.
        File song;
        song.auflösung = 480;
        song.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Master"));
        auto melody = trk({ev("ProgramChange", 0, 1, 0)}, 0, "Melodie");
        for (int t = 0; t < 8; ++t) melody->eventsCol.push_back(ev("NoteOn", t * 240, 1, 60 + t, 100, 200));
        song.trackCol.push_back(melody);
        song.trackCol.push_back(trk({ev("NoteOn", 0, 2, 40, 90, 480), ev("NoteOn", 1440, 2, 43, 90, 480)}, 0, "Bass"));
        std::string error;
        for (const char* name : {"in.mid", "other.mid"})
            ASSERT_TRUE(writeSongFile(song, (dir / name).string(), WriteOptions{}, error)) << error;
        File pattern;
        pattern.auflösung = 480;
        pattern.trackCol.push_back(trk({ev("NoteOn", 0, 10, 36, 100, 120), ev("NoteOn", 240, 10, 38, 100, 120)}));
        ASSERT_TRUE(writeSongFile(pattern, (dir / "pattern.mid").string(), WriteOptions{}, error)) << error;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    fs::path dir;
};

// The line split into arguments with value put in place of "{}" (inside one argument, blanks and all).
std::vector<std::string> argsWith(const std::string& line, const std::string& value) {
    std::vector<std::string> args = clitest::splitArgs(line);
    for (std::string& a : args)
        if (const size_t at = a.find("{}"); at != std::string::npos) a.replace(at, 2, value);
    return args;
}

}  // namespace

TEST_F(Numbers, ExtremeValuesOfEveryNumericOption) {
    // The values of one option run side by side, each in a directory of its own with copies of the songs.
    std::vector<fs::path> dirs;
    for (size_t k = 0; k < std::size(kValues); ++k) {
        dirs.push_back(dir / std::to_string(k));
        fs::create_directories(dirs.back());
        for (const char* name : {"in.mid", "other.mid", "pattern.mid"}) fs::copy_file(dir / name, dirs.back() / name);
    }
    for (const Option& o : kOptions) {
        std::vector<pid_t> running;
        for (size_t k = 0; k < std::size(kValues); ++k) {
            fs::remove(dirs[k] / "out.mid");
            fs::remove(dirs[k] / "out.wav");
            running.push_back(clitest::startCli({dirs[k]}, argsWith(o.line, kValues[k].text)));
        }
        for (size_t k = 0; k < std::size(kValues); ++k) {
            const Value& v = kValues[k];
            SCOPED_TRACE(o.line + "  with \"" + v.text + "\"");
            const Expect e = v.kind == Kind::Huge       ? o.huge
                             : v.kind == Kind::Negative ? o.negative
                             : v.kind == Kind::Fraction ? o.fraction
                                                        : kUsage;
            const clitest::CliResult r = clitest::finishCli({dirs[k]}, running[k]);
            const fs::path out = dirs[k] / "out.mid";
            EXPECT_EQ(r.status, e.status) << r.err;
            EXPECT_NE(r.err.find(e.err), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
            if (r.status != 0) {
                EXPECT_FALSE(fs::exists(out)) << "a refused run writes nothing";
                continue;
            }
            // What was written opens again, whole.
            File back;
            back.doNotCheckFirstTrack = true;
            back.filePath = dirs[k].string() + "/";
            EXPECT_TRUE(back.setFileName("out.mid")) << back.lastError;
            EXPECT_FALSE(back.damaged) << back.damageReason;
        }
    }
}
