// klangora-cli speaks bars and beats where asked: "dump --bars" and the first and last event of "info".
#include <gtest/gtest.h>

#include <sstream>

#include "model/songio.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace {

namespace fs = std::filesystem;
using namespace clitest;

class BarsCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        // Each test process gets its own scratch directory named after its process id, so test
        // runs in parallel do not share or delete each other's song file.
        how.dir = fs::temp_directory_path() / ("klangora_bars_" + std::to_string(::getpid()));
        fs::create_directories(how.dir);
        // 384 ticks a quarter; 3/4 from the start, 2/4 from bar 3; track 2 plays a quarter late.
        File song;
        song.auflösung = 384;
        song.trackCol = {trk({ev("Takt;", 0, 0, 3, 4), ev("Takt;", 2304, 0, 2, 4)}),
                         trk({ev("NoteOn", 0, 1, 60, 100, 96), ev("NoteOn", 2400, 1, 62, 100, 96),
                              ev("NoteOn", 16992, 1, 64, 100, 96)},
                             384, "Melodie")};
        std::string error;
        ASSERT_TRUE(writeSongFile(song, (how.dir / "lied.mid").string(), WriteOptions{}, error)) << error;
    }
    void TearDown() override {
        // The directory is still empty when SetUp skipped before setting it, so nothing is removed
        // then.
        if (!how.dir.empty()) fs::remove_all(how.dir);
    }
    // The lines of track 2's events in a dump.
    static std::vector<std::string> eventLines(const std::string& dump, const std::string& track) {
        std::vector<std::string> out;
        std::istringstream in(dump);
        std::string line;
        bool inTrack = false;
        while (std::getline(in, line)) {
            // A line starting with "track " switches the filter on or off; the trailing space
            // after the number keeps "track 2" from matching "track 20".
            if (line.rfind("track ", 0) == 0) inTrack = line.rfind("track " + track + " ", 0) == 0;
            else if (inTrack && line.find("NoteOn") != std::string::npos) out.push_back(line);
        }
        return out;
    }
    CliRun how;
};

TEST_F(BarsCli, DumpBarsAddsTheBarAsALastColumnAndTheDefaultDumpStaysAsItWas) {
    const CliResult plain = runCli(how, "dump lied.mid");
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The flag is tried both before and after the file name, and both positions must give the same
    // result.
    for (const std::string args : {"dump --bars lied.mid", "dump lied.mid --bars"}) {
        const CliResult bars = runCli(how, args);
        ASSERT_EQ(bars.status, 0) << args << ": " << bars.err;
        const auto withBars = eventLines(bars.out, "2"), without = eventLines(plain.out, "2");
        ASSERT_EQ(withBars.size(), 3u) << bars.out;
        ASSERT_EQ(without.size(), 3u);
        // Playing positions 384, 2784 and 17376: in 3/4 up to bar 3 (2304), 2/4 from there.
        const std::vector<std::string> want = {"\t1:2:0", "\t3:2:96", "\t22:2:96"};
        // The bar position must be the only change, added after a tab at the end of the plain
        // line.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(withBars[i], without[i] + want[i]) << args;
    }
    EXPECT_EQ(plain.out.find(":2:"), std::string::npos);  // scripts read the plain dump
}

TEST_F(BarsCli, InfoShowsFirstAndLastEventInBars) {
    const CliResult info = runCli(how, "info lied.mid");
    ASSERT_EQ(info.status, 0) << info.err;
    const size_t track2 = info.out.find("Track 2: Melodie");
    ASSERT_NE(track2, std::string::npos) << info.out;
    const std::string t2 = info.out.substr(track2);
    EXPECT_NE(t2.find("Erster Event:       384\t (0:00.500)  Takt 1:2:000\n"), std::string::npos) << t2;
    EXPECT_NE(t2.find("Letzter Event:     17376"), std::string::npos) << t2;
    // In info the tick part of the bar position is padded to three digits, unlike the dump column.
    EXPECT_NE(t2.find("Takt 22:2:096\n"), std::string::npos) << t2;
}

TEST_F(BarsCli, AWrongUseChangesNothingAndSaysHow) {
    // No file is given, so the run must end with status 2 and print usage text that mentions the
    // flag.
    const CliResult r = runCli(how, "dump --bars");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Aufruf:"), std::string::npos);
    EXPECT_NE(r.err.find("--bars"), std::string::npos);
}

}  // namespace
