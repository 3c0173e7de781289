#pragma once
// Shared by the track tools' tests: the whole state of a song, and songs written to and read from files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/model.h"
#include "model/songio.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace tooltest {

namespace fs = std::filesystem;

// Everything a tool may change: the dump plus what it leaves out.
inline std::string state(const File& f) {
    std::string s = dumpSong(f) + "res=" + std::to_string(f.auflösung) + "\n";
    for (const auto& t : f.trackCol) {
        s += "deAktiviert=" + std::to_string(t->deAktiviert) + " delays=";
        for (const auto& e : t->eventsCol) s += std::to_string(e->delay) + ",";
        s += "\n";
    }
    return s;
}

inline std::vector<int> starts(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol) v.push_back(e->Starttime);
    return v;
}

inline std::vector<int> lengths(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol) v.push_back(e->Length);
    return v;
}

inline std::vector<std::string> headers(const File& f) {
    std::vector<std::string> v;
    for (const auto& t : f.trackCol) v.push_back(t->header);
    return v;
}

// A song of the given tracks.
inline FilePtr songOf(std::vector<TrackPtr> tracks, int32_t auflösung = 192) {
    auto f = std::make_shared<File>();
    f->auflösung = auflösung;
    f->trackCol = std::move(tracks);
    return f;
}

inline void saveSong(File& f, const fs::path& path) {
    f.filePathOut = path.parent_path().string() + "/";
    f.fileNameOut = path.filename().string();
    ASSERT_TRUE(f.SaveFile()) << f.lastError;
}

inline FilePtr loadSong(const fs::path& path) {
    auto f = std::make_shared<File>();
    f->doNotCheckFirstTrack = true;
    f->filePath = path.parent_path().string() + "/";
    EXPECT_TRUE(f->setFileName(path.filename().string())) << path << ": " << f->lastError;
    return f;
}

// A fresh temporary directory, removed again at the end of the test.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("klangora_tools_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// One case of a subcommand: its arguments, exit status and a piece of what it prints on stderr.
struct CliCase {
    std::string args;
    int status;
    std::string err;
};

using clitest::CliResult;

// Runs the real klangora-cli (KLANGORA_CLI) in a temporary directory; file arguments are relative to it.
class CliTest : public TempDir {
protected:
    void SetUp() override {
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        TempDir::SetUp();
    }
    CliResult run(const std::string& args) { return clitest::runCli({dir}, args); }
    // Each case ends with its status and message, and no out.mid is written.
    template <class Cases>
    void expectRefusals(const Cases& cases) {
        for (const CliCase& c : cases) {
            SCOPED_TRACE(c.args);
            const auto r = run(c.args);
            EXPECT_EQ(r.status, c.status);
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(dir / "out.mid"));
        }
    }
};

}  // namespace tooltest

namespace tooltest {

// Positions of a track's events on the song's time line (Startzeit + Starttime), as they read back.
inline std::vector<int> absStarts(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol) v.push_back(t.Startzeit + e->Starttime);
    return v;
}

}  // namespace tooltest
