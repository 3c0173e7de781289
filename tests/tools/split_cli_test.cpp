/*
 * Runs the split subcommand of the command-line tool on a four-track song saved in SetUp. Each
 * test checks either the track names the tool writes, or the exit status and stderr text of each
 * refusal. When the tool under test is not configured, CliTest skips every test.
 */
#include <gtest/gtest.h>

#include "tracktools_support.h"

using namespace tooltest;

namespace {

class SplitCli : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        // GTEST_SKIP in CliTest::SetUp leaves that function before TempDir::SetUp creates dir, so
        // without this return the song would be saved into a directory that does not exist.
        if (IsSkipped()) return;
        // Mix holds notes on channels 10 and 1 plus a text, Meta only a marker, and Leer nothing;
        // the refusal cases use the last two.
        auto song = songOf({trk({ev("Tempo;120", 0)}, 0, "Master"),
                            trk({ev("NoteOn", 0, 10, 36, 100, 48), ev("Text;hallo", 10), ev("NoteOn", 20, 1, 60, 90, 96)},
                                0, "Mix"),
                            trk({ev("Marker;A", 0)}, 0, "Meta"), trk({}, 0, "Leer")});
        saveSong(*song, dir / "in.mid");
    }
};

}  // namespace

TEST_F(SplitCli, SplitsIntoNewTracks) {
    auto r = run("split in.mid out.mid --track 2");
    ASSERT_EQ(r.status, 0) << r.err;
    // New tracks go after all existing ones: first the non-channel track, then one extract per
    // channel in ascending channel order, 1 before 10.
    EXPECT_EQ(headers(*loadSong(dir / "out.mid")),
              (std::vector<std::string>{"Master", "Mix", "Meta", "Leer", "Nicht Kanalbezogene Events-Track",
                                        "Trackextrakt Kanal 1", "Trackextrakt Kanal 10"}));
    r = run("split in.mid out2.mid --track 2 --delete-source");
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = loadSong(dir / "out2.mid");
    EXPECT_EQ(headers(*out), (std::vector<std::string>{"Master", "Meta", "Leer", "Nicht Kanalbezogene Events-Track",
                                                      "Trackextrakt Kanal 1", "Trackextrakt Kanal 10"}));
    // With Mix deleted, index 5 is the channel-10 extract; its note keeps absolute time 0 and
    // length 48.
    EXPECT_EQ(absStarts(*out->trackCol[5]), (std::vector<int>{0}));
    EXPECT_EQ(out->trackCol[5]->eventsCol[0]->Length, 48);
}

TEST_F(SplitCli, RefusalsAndUsage) {
    const std::string none = "Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt.";
    // Meta (only a marker) and Leer (empty) are refused with status 1, as is a track number that
    // does not exist; usage errors give status 2.
    const CliCase cases[] = {
        {"split in.mid out.mid --track 3 --delete-source", 1, none + " Der Quelltrack wurde nicht gelöscht."},
        {"split in.mid out.mid --track 4", 1, none},
        {"split in.mid out.mid --track 5", 1, "keinen Track 5"},
        {"split in.mid out.mid", 2, "Aufruf:"},
        {"split in.mid out.mid --track 2 --delete", 2, "unbekannte Option --delete"},
    };
    expectRefusals(cases);
}
