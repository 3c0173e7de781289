// What klangora-cli reads: damaged songs are not written back without being asked to, protected songs open
// with --password wherever a song is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/model.h"
#include "model/songio.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a directory with three songs written by the model: whole.mid, damaged.mid (the
// same bytes less the last one) and locked.mid (the same song with a password).
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips when clitest finds no CLI to run, as the Cli fixture does.
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        dir = fs::temp_directory_path() / ("klangora_input_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A whole song, and the same with its last byte cut off (the end of its last track missing).
        File song;
        song.auflösung = 480;
        song.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Master"));
        auto melody = trk({}, 0, "Melodie");
        // Four notes 480 ticks apart, at ticks 0, 480, 960 and 1440, with 60 to 63 as their fourth
        // argument.
        for (int t = 0; t < 4; ++t) melody->eventsCol.push_back(ev("NoteOn", t * 480, 1, 60 + t, 100, 240));
        song.trackCol.push_back(melody);
        std::string error;
        ASSERT_TRUE(writeSongFile(song, (dir / "whole.mid").string(), WriteOptions{}, error)) << error;
        // The encoded file is read back so that the damaged copy differs from it by exactly one
        // missing byte.
        std::string bytes = clitest::slurp(dir / "whole.mid");
        bytes.pop_back();
        writeFile("damaged.mid", bytes);
        // Set only after whole.mid and damaged.mid are written, so locked.mid is the only
        // protected file and otherwise the same song; its dump with the password therefore equals
        // the dump of whole.mid.
        song.pass = "Gr\xFC\xDF" "e";  // "Grüße" as the windows store it
        ASSERT_TRUE(writeSongFile(song, (dir / "locked.mid").string(), WriteOptions{}, error)) << error;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    // Writes raw bytes under dir; if the file cannot be opened, the fatal assertion records a
    // failure and returns from writeFile only.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen((dir / name).c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // The bare names in args are the files in dir, as the checks on dir / "out.mid" rely on.
    clitest::CliResult run(const std::vector<std::string>& args) { return clitest::runCli({dir}, args); }
    fs::path dir;
};

// Start of the damage message, expected directly after the file name and ": ".
const std::string kDamage = "Die Datei ist beschädigt oder unvollständig";

}  // namespace

// Each writing command, including import's second song and beat's pattern, runs twice: first
// refused with status 1, the message first on stderr naming --accept-damaged, and no output; then
// with --accept-damaged it exits 0, puts the same message after "Warnung: " and writes out.mid.
TEST_F(Input, WritingCommandsRefuseADamagedSongUnlessAccepted) {
    struct Case {
        std::vector<std::string> args;  // the damaged file is "damaged.mid" somewhere in them
        std::string damaged;            // the path named in the message
    };
    const std::string song = "damaged.mid";
    const Case cases[] = {
        {{"save", "damaged.mid", "out.mid"}, song},
        {{"fade", "damaged.mid", "out.mid", "--fade-out", "--ticks", "480", "--degree", "stark", "--all"}, song},
        {{"split", "damaged.mid", "out.mid", "--track", "2"}, song},
        {{"filter", "damaged.mid", "out.mid", "--track", "2", "--type", "NoteOn", "--delete"}, song},
        // The other song of an import and the pattern of a beat count the same.
        {{"import", "whole.mid", "damaged.mid", "out.mid", "--tracks", "2"}, song},
        {{"beat", "whole.mid", "out.mid", "--pattern", "damaged.mid", "--first", "0", "--last", "960", "--interval",
          "480"},
         song},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // Removes the previous case's output so the existence checks see only this run.
        fs::remove(dir / "out.mid");
        const auto refused = run(c.args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err.find(c.damaged + ": " + kDamage), 0u) << refused.err;
        EXPECT_NE(refused.err.find("--accept-damaged"), std::string::npos) << refused.err;
        EXPECT_FALSE(fs::exists(dir / "out.mid"));

        std::vector<std::string> accepted = c.args;
        accepted.push_back("--accept-damaged");
        const auto written = run(accepted);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.err.find("Warnung: " + c.damaged + ": " + kDamage), 0u) << written.err;
        EXPECT_TRUE(fs::exists(dir / "out.mid"));
    }
}

// Reading commands exit 0, put the warning first on stderr and still print the song.
TEST_F(Input, ReadingCommandsWarnAboutADamagedSong) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump", "damaged.mid"}, {"info", "damaged.mid"},
          {"filter", "damaged.mid", "--track", "2", "--type", "NoteOn", "--list"}}) {
        SCOPED_TRACE(args[0]);
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Warnung: damaged.mid: " + kDamage), 0u) << r.err;
        EXPECT_NE(r.out, "");
    }
    // Reading commands have nothing to accept.
    EXPECT_EQ(run({"dump", "damaged.mid", "--accept-damaged"}).status, 2);
}

// One UTF-8 password opens the protected song for dump, info, a tool and an import.
TEST_F(Input, PasswordOpensAProtectedSongForEveryCommand) {
    const std::string pw = "Grüße";  // typed in a UTF-8 terminal
    const auto dump = run({"dump", "locked.mid", "--password", pw});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, run({"dump", "whole.mid"}).out);
    EXPECT_EQ(run({"info", "locked.mid", "--password", pw}).status, 0);

    // A tool keeps the song protected as it was.
    const auto faded =
        run({"fade", "locked.mid", "faded.mid", "--lead-in", "--ticks", "960", "--degree", "stark", "--track", "2",
             "--password", pw});
    ASSERT_EQ(faded.status, 0) << faded.err;
    // faded.mid does not start with MThd, so the fade kept the protection, and it dumps only with
    // the password.
    EXPECT_NE(clitest::slurp(dir / "faded.mid").substr(0, 4), "MThd");
    const auto fadedDump = run({"dump", "faded.mid", "--password", pw});
    EXPECT_EQ(fadedDump.status, 0) << fadedDump.err;
    EXPECT_NE(fadedDump.out.find("\tNoteOn\t1\t60\t10\t"), std::string::npos) << fadedDump.out;

    // --remove-password writes the song unprotected; the other file of an import opens with the same password.
    ASSERT_EQ(run({"save", "locked.mid", "open.mid", "--password", pw, "--remove-password"}).status, 0);
    // With the password removed, the output equals whole.mid byte for byte.
    EXPECT_EQ(clitest::slurp(dir / "open.mid"), clitest::slurp(dir / "whole.mid"));
    // open.mid needs no password and locked.mid takes the one given, so one option serves both
    // inputs.
    const auto imported = run({"import", "open.mid", "locked.mid", "both.mid", "--tracks", "2", "--password", pw});
    EXPECT_EQ(imported.status, 0) << imported.err;

    struct Case { std::vector<std::string> args; std::string err; };
    // Exact stderr for each refusal: no password brings a hint to use --password, a wrong one a
    // separate message, an empty one a message without a file name. All exit 1, and split writes
    // no out.mid.
    const Case refusals[] = {
        {{"dump", "locked.mid"}, "locked.mid: Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt.\n"
                                 "Ist sie mit einem Passwort geschützt, geben Sie es mit --password PW an.\n"},
        {{"dump", "locked.mid", "--password", "falsch"},
         "locked.mid: Das Passwort ist falsch oder die Datei ist keine MIDI-Datei.\n"},
        {{"split", "locked.mid", "out.mid", "--track", "2", "--password", "falsch"},
         "locked.mid: Das Passwort ist falsch oder die Datei ist keine MIDI-Datei.\n"},
        {{"dump", "locked.mid", "--password", ""}, "Das Passwort hinter --password ist leer.\n"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.err);
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(fs::exists(dir / "out.mid"));
    }
}
