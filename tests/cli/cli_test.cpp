/*
 * Runs the klangora-cli binary named by KLANGORA_CLI through the shell, with stdout and stderr
 * redirected into files in a per-process temporary directory. It checks exit statuses (the cases
 * use 2 for usage errors and 1 for refusals), German and English messages, the dump and info
 * listings, password protection, help output and how the language is chosen. Each test goes
 * through the Cli fixture: SetUp skips when the binary is missing, run builds one shell command
 * per call and reads both files back with slurp, and TearDown removes the directory. Some tests
 * first build a song with the model (File, trk, ev, writeSongFile) and hand the written file to
 * the CLI.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "model/model.h"
#include "model/songio.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

// Outcome of one CLI run: status is the exit code, or -1 when the process did not exit normally;
// out and err hold what it wrote to stdout and stderr.
struct Result {
    int status;
    std::string out, err;
};

// An unset variable reads as an empty string, which SetUp takes as no CLI configured.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Reads a whole file in binary, 4096 bytes at a time; a file that cannot be opened yields an empty
// string.
std::string slurp(const fs::path& p) {
    std::string s;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) s.append(buf.data(), n);
        std::fclose(f);
    }
    return s;
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        cli = env("KLANGORA_CLI");
        // The fixtures path ends with a slash, so the cases append bare file names to it.
        fixtures = env("KLANGORA_TEST_FIXTURES") + "/smf-conformance/";
        // Skipping here leaves dir empty, which is why TearDown checks it before removing
        // anything.
        if (cli.empty() || !fs::exists(cli)) GTEST_SKIP() << "KLANGORA_CLI not set";
        // The process id keeps concurrent test processes apart; tests in one process reuse the
        // name, and TearDown clears it between them.
        dir = fs::temp_directory_path() / ("klangora_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    // Builds one shell command: an optional KLANGORA_LANG prefix, the quoted binary, then args
    // pasted unquoted so the shell splits them (callers quote paths themselves), then redirections
    // that overwrite out and err on every run. Example: run("dump x", "en") becomes
    // KLANGORA_LANG=en 'cli' dump x >'dir/out' 2>'dir/err'.
    Result run(const std::string& args, const std::string& language = "") {
        const std::string cmd = (language.empty() ? "" : "KLANGORA_LANG=" + language + " ") + "'" + cli + "' " + args + " >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
        int st = std::system(cmd.c_str());
        // A run ended by a signal maps to -1, which no case expects, so it fails the status
        // checks.
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }
    std::string cli, fixtures;
    fs::path dir;
};

}  // namespace

// Each refusal must exit with its code, carry its German text on stderr and print nothing on
// stdout: missing arguments and unknown commands or options give 2, while unreadable, empty,
// non-MIDI, directory or non-regular inputs and unwritable outputs give 1.
TEST_F(Cli, ExitStatusAndMessages) {
    struct Case { std::string args; int status; std::string err; };
    const Case cases[] = {
        {"", 2, "Aufruf:"},
        {"dump", 2, "Aufruf:"},
        {"frobnicate x", 2, "Aufruf:"},
        {"save a", 2, "Aufruf:"},
        {"save a b --pw x", 2, "Aufruf:"},
        {"dump '" + fixtures + "test-not-a-midi-file.mid'", 1, "keine MIDI-Datei"},
        {"dump '" + fixtures + "test-empty-file.mid'", 1, "ist leer"},
        {"info /nonexistent/x.mid", 1, "konnte nicht gelesen werden"},
        {"dump /tmp", 1, "ist ein Verzeichnis"},
        {"dump /dev/zero", 1, "konnte nicht gelesen werden: Es ist keine gewöhnliche Datei"},
        {"save '" + fixtures + "test-c-major-scale.mid' /nonexistent/dir/out.mid", 1, "konnte nicht geschrieben werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// KLANGORA_LANG=en: usage and refusals in English with the same exit codes; =de keeps them German.
TEST_F(Cli, RefusalsFollowTheLanguage) {
    struct Case { std::string args; int status; std::string en, de; };
    const Case cases[] = {
        {"", 2, "Usage:\n  klangora-cli dump FILE", "Aufruf:\n  klangora-cli dump DATEI"},
        {"split a b", 2, "klangora-cli: --track needs a track number\nUsage:", "--track braucht eine Tracknummer"},
        {"save a b --pw x", 2, "unknown option --pw", "unbekannte Option --pw"},
        {"dump /tmp", 1, "\"/tmp\" is a directory, not a MIDI file.", "ist ein Verzeichnis"},
        {"dump '" + fixtures + "test-empty-file.mid'", 1, "\" is empty and cannot be opened.", "\" ist leer und kann"},
        {"dump '" + fixtures + "test-not-a-midi-file.mid'", 1, "is not a MIDI file", "ist keine MIDI-Datei"},
        {"split '" + fixtures + "test-c-major-scale.mid' '" + (dir / "o.mid").string() + "' --track 9", 1,
         "The song has no track 9, it has 1 track.", "Das Lied hat keinen Track 9, es hat 1 Track."},
        // Texts with values filled in, refusals and summaries.
        {"echo a b --track 1 --volume 50", 2, "--delay is missing", "--delay fehlt"},
        {"filter a b --track 1 --type Tonart --delete", 2, "--type must be one of NoteOn, ",
         "--type muss einer von NoteOn, "},
        {"filter a --track 1 --type NoteOn --where 'Startzeit|etwa|1' --list", 2,
         "unknown comparison \"etwa\" for Startzeit", "unbekannter Vergleich \"etwa\" bei Startzeit"},
        {"play a --loop 0", 2, "--loop needs a count from 1 to 1000", "--loop braucht eine Anzahl von 1 bis 1000"},
        {"transpose '" + fixtures + "test-c-major-scale.mid' '" + (dir / "o.mid").string() + "' --semitones 100 --all",
         1, "Transposing by +100 semitones would move ", "Beim Transponieren um +100 Halbtöne würden "},
        {"transpose '" + fixtures + "test-c-major-scale.mid' '" + (dir / "o.mid").string() + "' --semitones 1 --all", 0,
         " notes transposed\n", " Noten transponiert\n"},
        {"dump '" + fixtures + "test-corrupt-file-missing-byte.mid'", 0, "Track 1 is shorter than its length says",
         "Track 1 ist kürzer als angegeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result en = run(c.args, "en");
        EXPECT_EQ(en.status, c.status);
        // A successful command other than dump prints its summary on stdout, so stdout joins
        // stderr for the search; a dump's stdout is the event listing and stays out. Example: the
        // transpose by 1 exits 0 and does not start with "dump", so " notes transposed\n" is
        // looked for in err plus out.
        const std::string enShown = en.err + (c.status == 0 && c.args.rfind("dump", 0) != 0 ? en.out : "");
        EXPECT_NE(enShown.find(c.en), std::string::npos) << enShown;
        // The message itself; the usage after it names the filter's German keys on purpose.
        const std::string message = enShown.substr(0, enShown.find("Usage:"));
        // Each of these German fragments must be absent from the English message.
        for (const char* german : {"Aufruf", "braucht", "Datei ist", "Verzeichnis", "Lied hat", "fehlt", "muss",
                                   "unbekannt", "Halbt", "Noten", "kürzer"})
            EXPECT_EQ(message.find(german), std::string::npos) << enShown;
        const Result de = run(c.args, "de");
        EXPECT_EQ(de.status, c.status);
        const std::string deShown = de.err + (c.status == 0 && c.args.rfind("dump", 0) != 0 ? de.out : "");
        EXPECT_NE(deShown.find(c.de), std::string::npos) << deShown;
    }
    // Help asked for in English goes to stdout and begins with the usage header at offset 0.
    const Result help = run("--help", "en");
    EXPECT_EQ(help.out.find("Usage:\n"), 0u) << help.out;
    EXPECT_NE(help.out.find("shows this overview"), std::string::npos) << help.out;
}

TEST_F(Cli, DumpShowsTheModel) {
    const Result r = run("dump '" + fixtures + "test-c-major-scale.mid'");
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the first 200 bytes count on both sides, so the expected text may run longer than what
    // is compared; the next check then requires one exact note line from further down the listing.
    EXPECT_EQ(r.out.substr(0, 200),
              std::string("auflösung 96\ntrack 1 startzeit=0 header=C Major Scale Test events=20\n"
                          "0\t0\tCopyright;https://jazz-soft.net\t0\t0\t0\t0\n"
                          "0\t0\tText;This is the most basic MIDI test to serve a template for more useful tests.\\x0A\t0\t0\t0\t0\n")
                  .substr(0, 200));
    EXPECT_NE(r.out.find("96\t96\tNoteOn\t1\t62\t127\t96\n"), std::string::npos);
}

// A file whose track is shorter than its declared length still dumps with exit 0, a German warning
// on stderr and its notes on stdout, while an intact file leaves stderr empty. An event the
// listing has no name for appears as "Meta;", a number and its data bytes in hex.
TEST_F(Cli, DamagedFilesOpenWithAWarningAndRawEventsShowReadably) {
    const Result damaged = run("dump '" + fixtures + "test-corrupt-file-missing-byte.mid'");
    EXPECT_EQ(damaged.status, 0);
    EXPECT_NE(damaged.err.find("Warnung: "), std::string::npos);
    EXPECT_NE(damaged.err.find("Die Datei ist beschädigt oder unvollständig; Track 1 ist kürzer als angegeben"),
              std::string::npos) << damaged.err;
    EXPECT_NE(damaged.out.find("NoteOn"), std::string::npos);
    const Result whole = run("dump '" + fixtures + "test-smpte-offset.mid'");
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err, "");
    EXPECT_NE(whole.out.find("\tMeta;54: 00 01 00 00 00\t0\t"), std::string::npos) << whole.out;
}

TEST_F(Cli, SaveWithPasswordAndInfo) {
    const std::string in = "'" + fixtures + "test-multichannel-chords-1.mid'";
    const std::string plain = (dir / "plain.mid").string(), locked = (dir / "locked.mid").string(),
                      again = (dir / "again.mid").string();
    ASSERT_EQ(run("save " + in + " '" + plain + "'").status, 0);
    ASSERT_EQ(run("save " + in + " '" + locked + "' --password Geheim").status, 0);
    // Saved plain, the file starts with the MThd header; saved with --password it does not, so the
    // protected form is no plain MIDI file.
    EXPECT_EQ(slurp(plain).substr(0, 4), "MThd");
    EXPECT_NE(slurp(locked).substr(0, 4), "MThd");
    // A protected file does not open without its password, and opens (and stays protected) with it.
    const Result noPw = run("dump '" + locked + "'");
    // Without its password the protected file is refused with status 1.
    EXPECT_EQ(noPw.status, 1);
    // A wrong password fails before anything is written, so again must not exist.
    EXPECT_EQ(run("save '" + locked + "' '" + again + "' --password falsch").status, 1);
    EXPECT_FALSE(fs::exists(again));
    ASSERT_EQ(run("save '" + locked + "' '" + again + "' --password Geheim").status, 0);
    // Reopened with the right password and saved again, the file comes out identical byte for byte
    // to the protected one.
    EXPECT_EQ(slurp(again), slurp(locked));
    // Same notes; the save has moved those of track 1 to a new last track.
    auto notes = [](const std::string& dump) {
        size_t n = 0;
        for (size_t p = dump.find("\tNoteOn\t"); p != std::string::npos; p = dump.find("\tNoteOn\t", p + 1)) ++n;
        return n;
    };
    const std::string before = run("dump " + in).out, after = run("dump '" + plain + "'").out;
    EXPECT_EQ(notes(after), notes(before));
    EXPECT_GT(notes(before), 0u);
    EXPECT_NE(after.find("header=Kanalbezogene Events auf Track 1"), std::string::npos);

    const Result info = run("info '" + plain + "'");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Track 1: "), std::string::npos);
    EXPECT_NE(info.out.find(" Noten\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find(" Events\n"), std::string::npos);
    // Info lines must end in a bare newline, with no carriage return.
    EXPECT_EQ(info.out.find('\r'), std::string::npos);
}

TEST_F(Cli, OtherReadersAgreeWithKlangora) {
    // python3 and its mido module must both be present; a failed import makes the exit status
    // nonzero and skips the test.
    if (std::system("/usr/bin/python3 -c 'import mido' 2>/dev/null") != 0) GTEST_SKIP() << "python3-mido missing";
    // Beside this file; __FILE__ is relative when the compiler runs through ccache, the fixtures path never is.
    const std::string script = env("KLANGORA_TEST_FIXTURES") + "/../cli/mido_crosscheck.py";
    // The semicolon ends the CLI's own command after a /dev/null argument, and that command's
    // output and status are not captured. The script then runs with the redirections, so r holds
    // its status and output; its arguments are the binary, the fixtures directory and a scratch
    // directory.
    const Result r = run("/dev/null; /usr/bin/python3 '" + script + "' '" + cli + "' '" + fixtures + "' '" +
                      (dir / "mido").string() + "'");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("checked"), std::string::npos) << r.out;
}

// The windows keep passwords as the song's 8-bit characters; a password typed in a terminal is UTF-8.
TEST_F(Cli, PasswordWithUmlautsOpensWhatTheWindowsProtected) {
    // Any yes/no question the model raises while loading or saving is answered no, without asking
    // anyone.
    modelHooks().askYesNo = [](const std::string&) { return false; };
    File song;
    song.doNotCheckFirstTrack = true;
    song.filePath = fixtures;
    ASSERT_TRUE(song.setFileName("test-c-major-scale.mid")) << song.lastError;
    song.pass = "Gr\xFC\xDF" "e";  // "Grüße" in Latin-1, as the password window stores it
    // Like the fixtures string given to filePath, filePathOut ends with a slash.
    song.filePathOut = dir.string() + "/";
    song.fileNameOut = "locked.mid";
    // Saves through the model itself with the password in its 8-bit form, giving the file a window
    // would write.
    ASSERT_TRUE(song.SaveFile()) << song.lastError;
    const std::string locked = (dir / "locked.mid").string(), again = (dir / "again.mid").string();

    // The UTF-8 password typed on the command line must open the file, and the resave must
    // reproduce it byte for byte.
    EXPECT_EQ(run("save '" + locked + "' '" + again + "' --password 'Grüße'").status, 0);
    EXPECT_EQ(slurp(again), slurp(locked));
    // The euro sign has no Latin-1 code, so this password has no 8-bit form and is refused with
    // status 1 and its own message.
    const Result beyond = run("save '" + locked + "' '" + again + "' --password 'Grüße€'");
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("Das Passwort darf nur Zeichen enthalten"), std::string::npos) << beyond.err;
}

TEST_F(Cli, HelpGoesToStandardOutput) {
    // All three spellings print the full usage to stdout with exit 0 and leave stderr empty.
    for (const char* ask : {"--help", "-h", "help"}) {
        SCOPED_TRACE(ask);
        const Result r = run(ask);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.find("Aufruf:\n"), 0u) << r.out;
        EXPECT_NE(r.out.find("klangora-cli fade IN OUT"), std::string::npos);
        EXPECT_NE(r.out.find("--accept-damaged"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
    // Help for one command starts directly with that command's usage.
    for (const char* ask : {"fade --help", "help fade"}) {
        SCOPED_TRACE(ask);
        const Result r = run(ask);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.find("Aufruf:\n  klangora-cli fade IN OUT"), 0u) << r.out;
    }
    // A wrong call still shows the usage on standard error.
    const Result wrong = run("");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.find("Aufruf:\n"), 0u);
}

// The song's 8-bit texts reach a UTF-8 terminal as UTF-8; control characters stay visible as escapes.
TEST_F(Cli, InfoPrintsTheSongsTextsInUtf8) {
    File song;
    // Track names are stored as 8-bit bytes; info must show the Latin-1 letters (\xA9 included, as
    // ©) converted to UTF-8 and the control byte 0x01 as the escape \x01.
    song.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Gr\xFC\xDF" "e"));
    song.trackCol.push_back(trk({ev("NoteOn", 0, 1, 60, 100, 96)}, 0, "Copyright \xA9 2026\x01"));
    std::string error;
    ASSERT_TRUE(writeSongFile(song, (dir / "texte.mid").string(), WriteOptions{}, error)) << error;
    const Result r = run("info '" + (dir / "texte.mid").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Track 1: Grüße\n"), 0u) << r.out;
    EXPECT_NE(r.out.find("\nTrack 2: Copyright © 2026\\x01\n"), std::string::npos) << r.out;
}

// Each failure message must contain the failing path exactly once: a second search starting after
// the first hit must find nothing.
TEST_F(Cli, TheFileIsNamedOnce) {
    const std::string in = fixtures + "test-c-major-scale.mid";
    for (const std::string& args : {std::string("info /nonexistent/x.mid"),
                                    "save '" + in + "' /nonexistent/dir/x.mid"}) {
        SCOPED_TRACE(args);
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        const size_t first = r.err.find("/x.mid");
        ASSERT_NE(first, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("/x.mid", first + 1), std::string::npos) << r.err;
    }
}

// Without a sound device the German message is all that reaches the terminal.
TEST_F(Cli, PlayKeepsTheLibrariesQuiet) {
    // A tempo track and one short note, so a successful play ends quickly.
    File song;
    song.trackCol.push_back(trk({ev("Tempo;240", 0)}, 0, "Master"));
    song.trackCol.push_back(trk({ev("NoteOn", 0, 1, 60, 100, 24)}, 0, "Kurz"));
    std::string error;
    ASSERT_TRUE(writeSongFile(song, (dir / "kurz.mid").string(), WriteOptions{}, error)) << error;
    const Result r = run("play '" + (dir / "kurz.mid").string() + "'");
    // Messages from the sound libraries must not reach stderr, whether or not a device is present.
    for (const char* noise : {"ALSA lib", "CRITICAL", "fluidsynth:", "jack"})
        EXPECT_EQ(r.err.find(noise), std::string::npos) << r.err;
    // When playing fails, stderr holds exactly one line, the CLI's own message.
    if (r.status != 0) {
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Without KLANGORA_LANG the CLI follows the setting "Sprache" of the program directory's user.ini (and no other
// setting of it), then the locale.
TEST_F(Cli, MessagesFollowTheLanguageSettingThenTheLocale) {
    // A program directory of its own: the shipped files, and a user.ini made here.
    const fs::path home = dir / "home";
    fs::create_directories(home);
    // home gets links to every file beside the binary except user.ini, which each case writes
    // itself; KLANGORA_HOME then points the CLI at it.
    for (const auto& entry : fs::directory_iterator(fs::path(cli).parent_path()))
        if (entry.path().filename() != "user.ini") fs::create_symlink(entry.path(), home / entry.path().filename());
    struct Case {
        const char* userIni;
        const char* lang;
        const char* forced;
        bool english;
    };
    // The eleventh field of the user.ini line chooses the language, 2 giving English and 1 German
    // whatever LANG says. A line of five fields has no such field, so LANG decides: en_GB gives
    // English and C.UTF-8 gives German. A forced KLANGORA_LANG wins over the file.
    const Case cases[] = {
        {"1;0;255;16711680;10;;;;30;1;2", "de_DE.UTF-8", nullptr, true},
        {"1;0;255;16711680;10;;;;30;1;1", "en_GB.UTF-8", nullptr, false},
        {"1;0;255;16711680;10", "en_GB.UTF-8", nullptr, true},
        {"1;0;255;16711680;10", "C.UTF-8", nullptr, false},
        {"1;0;255;16711680;10;;;;30;1;2", "de_DE.UTF-8", "de", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userIni) + " LANG=" + c.lang);
        {
            std::FILE* f = std::fopen((home / "user.ini").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            // Written with a CRLF line ending, which the CLI must read correctly.
            std::fprintf(f, "%s\r\n", c.userIni);
            std::fclose(f);
        }
        // env -u removes the variables that would take precedence over LANG, so only LANG,
        // KLANGORA_HOME and any forced KLANGORA_LANG decide.
        const std::string cmd = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u KLANGORA_LANG " +
                                std::string(c.forced ? std::string("KLANGORA_LANG=") + c.forced + " " : "") +
                                "KLANGORA_HOME='" + home.string() + "' LANG=" + c.lang + " '" + cli +
                                "' split a b 2>'" + (dir / "err").string() + "'";
        const int st = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 2);
        const std::string err = slurp(dir / "err");
        EXPECT_NE(err.find(c.english ? "--track needs a track number" : "--track braucht eine Tracknummer"),
                  std::string::npos)
            << err;
    }
}
