#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "model/model.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int status;
    std::string out, err;
};

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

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
        fixtures = env("KLANGORA_TEST_FIXTURES") + "/smf-conformance/";
        if (cli.empty() || !fs::exists(cli)) GTEST_SKIP() << "KLANGORA_CLI not set";
        dir = fs::temp_directory_path() / ("klangora_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    Result run(const std::string& args) {
        const std::string cmd = "'" + cli + "' " + args + " >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
        int st = std::system(cmd.c_str());
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }
    std::string cli, fixtures;
    fs::path dir;
};

}  // namespace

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

TEST_F(Cli, DumpShowsTheModel) {
    const Result r = run("dump '" + fixtures + "test-c-major-scale.mid'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 200),
              std::string("auflösung 96\ntrack 1 startzeit=0 header=C Major Scale Test events=20\n"
                          "0\t0\tCopyright;https://jazz-soft.net\t0\t0\t0\t0\n"
                          "0\t0\tText;This is the most basic MIDI test to serve a template for more useful tests.\\x0A\t0\t0\t0\t0\n")
                  .substr(0, 200));
    EXPECT_NE(r.out.find("96\t96\tNoteOn\t1\t62\t127\t96\n"), std::string::npos);
}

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
    EXPECT_EQ(slurp(plain).substr(0, 4), "MThd");
    EXPECT_NE(slurp(locked).substr(0, 4), "MThd");
    // A protected file does not open without its password, and opens (and stays protected) with it.
    const Result noPw = run("dump '" + locked + "'");
    EXPECT_EQ(noPw.status, 1);
    EXPECT_EQ(run("save '" + locked + "' '" + again + "' --password falsch").status, 1);
    EXPECT_FALSE(fs::exists(again));
    ASSERT_EQ(run("save '" + locked + "' '" + again + "' --password Geheim").status, 0);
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
    EXPECT_EQ(info.out.find('\r'), std::string::npos);
}

TEST_F(Cli, OtherReadersAgreeWithKlangora) {
    if (std::system("/usr/bin/python3 -c 'import mido' 2>/dev/null") != 0) GTEST_SKIP() << "python3-mido missing";
    // Beside this file; __FILE__ is relative when the compiler runs through ccache, the fixtures path never is.
    const std::string script = env("KLANGORA_TEST_FIXTURES") + "/../cli/mido_crosscheck.py";
    const Result r = run("/dev/null; /usr/bin/python3 '" + script + "' '" + cli + "' '" + fixtures + "' '" +
                      (dir / "mido").string() + "'");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("checked"), std::string::npos) << r.out;
}

// The windows keep passwords as the song's 8-bit characters; a password typed in a terminal is UTF-8.
TEST_F(Cli, PasswordWithUmlautsOpensWhatTheWindowsProtected) {
    modelHooks().askYesNo = [](const std::string&) { return false; };
    File song;
    song.doNotCheckFirstTrack = true;
    song.filePath = fixtures;
    ASSERT_TRUE(song.setFileName("test-c-major-scale.mid")) << song.lastError;
    song.pass = "Gr\xFC\xDF" "e";  // "Grüße" in Latin-1, as the password window stores it
    song.filePathOut = dir.string() + "/";
    song.fileNameOut = "locked.mid";
    ASSERT_TRUE(song.SaveFile()) << song.lastError;
    const std::string locked = (dir / "locked.mid").string(), again = (dir / "again.mid").string();

    EXPECT_EQ(run("save '" + locked + "' '" + again + "' --password 'Grüße'").status, 0);
    EXPECT_EQ(slurp(again), slurp(locked));
    const Result beyond = run("save '" + locked + "' '" + again + "' --password 'Grüße€'");
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("Das Passwort darf nur Zeichen enthalten"), std::string::npos) << beyond.err;
}
