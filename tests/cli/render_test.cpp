// klangora-cli render: the song as a sound file, muted tracks silent, the old file kept on failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "model/songio.h"
#include "support/songbuild.h"
#include "support/wavfile.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Four quarter notes on each of two note tracks; the tempo (60 per minute: 4 s) sits on track 2,
// so muting that track must not change the song's timing.
File twoVoiceSong() {
    File song;
    song.auflösung = 480;
    song.trackCol.push_back(trk({ev("Text;Begleitung", 0)}, 0, "Lead"));
    std::vector<EventPtr> melody{ev("Tempo;60", 0), ev("ProgramChange", 0, 1, 0)};
    std::vector<EventPtr> bass{ev("ProgramChange", 0, 2, 32)};
    for (int i = 0; i < 4; ++i) {
        melody.push_back(ev("NoteOn", i * 480, 1, 72 + 2 * i, 100, 480));
        bass.push_back(ev("NoteOn", i * 480, 2, 40, 100, 480));
    }
    song.trackCol.push_back(trk(melody, 0, "Melodie"));
    song.trackCol.push_back(trk(bass, 0, "Bass"));
    return song;
}

class RenderCli : public ::testing::Test {
protected:
    void SetUp() override {
        const char* c = std::getenv("KLANGORA_CLI");
        if (!c || !fs::exists(c)) GTEST_SKIP() << "KLANGORA_CLI not set";
        cli = c;
        dir = fs::temp_directory_path() / ("klangora_render_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        song = (dir / "lied.mid").string();
        std::string error;
        ASSERT_TRUE(writeSongFile(twoVoiceSong(), song, WriteOptions{}, error)) << error;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    Outcome run(const std::string& args) {
        const std::string cmd =
            "'" + cli + "' render " + args + " >'" + (dir / "o").string() + "' 2>'" + (dir / "e").string() + "'";
        const int st = std::system(cmd.c_str());
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(dir / "o"), slurp(dir / "e")};
    }
    std::string at(const char* name) const { return (dir / name).string(); }
    std::string cli, song;
    fs::path dir;
};

}  // namespace

TEST_F(RenderCli, SongPlusReleaseAndMutedTracksAreSilent) {
    struct Case {
        const char* what;
        const char* mute;
        bool audible;
    } cases[] = {
        {"every track", "", true},
        {"the track with the tempo muted", "--mute 2", true},
        {"every note track muted", "--mute 2,3", false},
    };
    for (const Case& c : cases) {
        const Outcome r = run("'" + song + "' '" + at("lied.wav") + "' " + c.mute);
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        const WavFile w = readWavFile(at("lied.wav"));
        ASSERT_TRUE(w.ok) << c.what;
        EXPECT_EQ(w.rate, 44100) << c.what;
        EXPECT_EQ(w.channels, 2) << c.what;
        EXPECT_EQ(w.bits, 16) << c.what;
        // The song lasts 4 s at its tempo whichever track is muted; the release follows it.
        EXPECT_GE(w.seconds(), 3.95) << c.what;
        if (c.audible) {
            EXPECT_GT(w.peak(0, 3.9), 1000) << c.what;
            EXPECT_GT(w.seconds(), 4.05) << c.what << ": the last notes are cut off";
            EXPECT_LT(w.seconds(), 4.0 + 10.5) << c.what;
            EXPECT_GT(w.peak(4.02), 20) << c.what << ": no release after the last event";
        } else {
            EXPECT_LE(w.peak(), 2) << c.what;  // FluidSynth dithers its 16-bit output
        }
    }
}

// --normalize brings the loudest sample to -1 dBFS by one factor for the whole song (quiet songs louder,
// never clipped); without it the level stays the synthesiser's own.
TEST_F(RenderCli, NormalizeBringsTheLoudestSampleToMinusOneDbfs) {
    ASSERT_EQ(run("'" + song + "' '" + at("leise.wav") + "'").status, 0);
    const Outcome r = run("'" + song + "' '" + at("laut.wav") + "' --normalize");
    ASSERT_EQ(r.status, 0) << r.err;
    const WavFile quiet = readWavFile(at("leise.wav")), loud = readWavFile(at("laut.wav"));
    ASSERT_TRUE(quiet.ok);
    ASSERT_TRUE(loud.ok);
    const int minusOneDb = int(32767 * 0.8912509);  // 29203
    EXPECT_LT(quiet.peak(), minusOneDb / 2) << "the test song should start quiet";
    EXPECT_LE(loud.peak(), minusOneDb + 2);
    EXPECT_GE(loud.peak(), int(minusOneDb * 0.98));
    // One factor everywhere: each second keeps its share of the loudest one.
    const double factor = double(loud.peak()) / quiet.peak();
    for (double t : {0.0, 1.0, 2.0, 3.0}) {
        const double want = quiet.peak(t, t + 1) * factor;
        EXPECT_NEAR(loud.peak(t, t + 1), want, want * 0.02 + 3) << t;
    }
    EXPECT_NEAR(loud.seconds(), quiet.seconds(), 0.1);
}

TEST_F(RenderCli, FlacAndOggByTheirExtension) {
    for (const auto& [name, magic] : {std::pair{"lied.flac", "fLaC"}, std::pair{"lied.OGG", "OggS"}}) {
        const Outcome r = run("'" + song + "' '" + at(name) + "'");
        ASSERT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(slurp(dir / name).substr(0, 4), magic) << name;
    }
}

// Wrong usage is 2; a refused render is 1 with a German reason and leaves the old file as it was.
TEST_F(RenderCli, FailuresKeepTheOldFile) {
    std::ofstream(dir / "alt.wav") << "alt";
    std::ofstream(dir / "kaputt.sf2") << "kein SoundFont";
    struct Case {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"no output", "'" + song + "'", 2, "IN und OUT"},
        {"unknown option", "'" + song + "' '" + at("alt.wav") + "' --laut", 2, "--laut"},
        {"mute without numbers", "'" + song + "' '" + at("alt.wav") + "' --mute zwei", 2, "--mute"},
        {"no such track", "'" + song + "' '" + at("alt.wav") + "' --mute 4", 1, "keinen Track 4"},
        {"unknown type", "'" + song + "' '" + at("alt.mp3") + "'", 1, "„.mp3“"},
        {"missing SoundFont", "'" + song + "' '" + at("alt.wav") + "' --soundfont '" + at("weg.sf2") + "'", 1,
         "weg.sf2"},
        {"broken SoundFont", "'" + song + "' '" + at("alt.wav") + "' --soundfont '" + at("kaputt.sf2") + "'", 1,
         "kann nicht geladen werden"},
        {"not a song", "'" + at("alt.wav") + "' '" + at("neu.wav") + "'", 1, ""},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(slurp(dir / "alt.wav"), "alt") << c.what;
    }
    EXPECT_FALSE(fs::exists(dir / "alt.mp3"));
    EXPECT_FALSE(fs::exists(dir / "neu.wav"));
    // Nothing half-written stays behind.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}
