/*
 * Runs the import subcommand with a receiving song at 480 ticks per quarter and a source song at
 * 384, then checks the written result and the refusals. SetUp returns early when CliTest has
 * skipped the test, because the temporary directory is then not created.
 */
#include <gtest/gtest.h>

#include "tracktools_support.h"

using namespace tooltest;

namespace {

class ImportCli : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        if (IsSkipped()) return;
        auto in = songOf({trk({ev("Tempo;120", 0)}, 0, "Master"), trk({ev("NoteOn", 0, 1, 50, 1, 480)}, 0, "Piano")},
                         480);
        saveSong(*in, dir / "in.mid");
        auto other = songOf({trk({ev("Tempo;100", 0)}, 0, "A"),
                             trk({ev("NoteOn", 0, 1, 60, 100, 384), ev("NoteOn", 384, 1, 62, 100, 192)}, 0, "B"),
                             trk({ev("NoteOn", 768, 2, 40, 100, 96)}, 0, "C")},
                            384);
        saveSong(*other, dir / "other.mid");
    }
};

}  // namespace

TEST_F(ImportCli, MovesTracksInTheOrderGivenAtTheSongsResolution) {
    const auto r = run("import in.mid other.mid out.mid --tracks 3,2");
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = loadSong(dir / "out.mid");
    EXPECT_EQ(out->auflösung, 480);
    // --tracks 3,2 appends C before B, in the order listed, after the song's own tracks.
    EXPECT_EQ(headers(*out), (std::vector<std::string>{"Master", "Piano", "C", "B"}));
    // C's note at 768 of 384 ticks per quarter lands at 960 of 480, two quarters in both.
    EXPECT_EQ(absStarts(*out->trackCol[2]), (std::vector<int>{960}));
    EXPECT_EQ(absStarts(*out->trackCol[3]), (std::vector<int>{0, 480}));
    EXPECT_EQ(lengths(*out->trackCol[3]), (std::vector<int>{480, 240}));
    EXPECT_EQ(headers(*loadSong(dir / "other.mid")).size(), 3u);  // the other file stays as it was
}

TEST_F(ImportCli, RefusalsAndUsage) {
    {
        // A short text file, so the reader's message for a non-MIDI file can be checked.
        std::FILE* f = std::fopen((dir / "bad.mid").c_str(), "wb");
        std::fputs("kein MIDI", f);
        std::fclose(f);
    }
    // Track numbers out of range, a repeated number, and an unreadable or missing file exit with
    // 1; a missing --tracks or operand exits with 2 and prints the usage.
    const CliCase cases[] = {
        {"import in.mid other.mid out.mid --tracks 4", 1, "hat keinen Track 4"},
        {"import in.mid other.mid out.mid --tracks 1,1", 1, "mehrfach"},
        {"import in.mid bad.mid out.mid --tracks 1", 1, "bad.mid: Die Datei ist keine MIDI-Datei"},
        {"import in.mid missing.mid out.mid --tracks 1", 1, "konnte nicht gelesen werden"},
        {"import in.mid other.mid out.mid", 2, "Aufruf:"},
        {"import in.mid out.mid --tracks 1", 2, "Aufruf:"},
    };
    expectRefusals(cases);
}
