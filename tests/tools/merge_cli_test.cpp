/*
 * Runs the merge subcommand on a four-track song that the fixture saves as in.mid. One test loads
 * the output files and checks their track headers and note starts; the other checks exit codes and
 * message text for refused or malformed calls.
 */
#include <gtest/gtest.h>

#include "tracktools_support.h"

using namespace tooltest;

namespace {

class MergeCli : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        // The base SetUp may have skipped the test; then no song is written.
        if (IsSkipped()) return;
        auto song = songOf({trk({ev("Tempo;120", 0)}, 0, "Master"),
                            trk({ev("NoteOn", 0, 1, 60, 1, 10), ev("NoteOn", 200, 1, 61, 1, 10)}, 0, "Bass"),
                            trk({ev("NoteOn", 100, 10, 36, 1, 10)}, 0, "Drums"),
                            trk({ev("NoteOn", 50, 2, 70, 1, 10)}, 0, "Lead")});
        saveSong(*song, dir / "in.mid");
    }
};

}  // namespace

TEST_F(MergeCli, MergesIntoANewOrAnExistingTrack) {
    // The rows are given as 3,2. The merged track is appended last with an empty header and holds
    // the starts of Bass and Drums.
    auto r = run("merge in.mid out.mid --tracks 3,2 --new");
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = loadSong(dir / "out.mid");
    EXPECT_EQ(headers(*out), (std::vector<std::string>{"Master", "Bass", "Drums", "Lead", ""}));
    EXPECT_EQ(absStarts(*out->trackCol[4]), (std::vector<int>{0, 100, 200}));

    // Target row 4 is Lead. Deleting rows 2 and 3 leaves Master and Lead, and Lead's own start at
    // 50 joins the merged ones.
    r = run("merge in.mid out2.mid --tracks 2,3 --into 4 --delete-sources");
    ASSERT_EQ(r.status, 0) << r.err;
    out = loadSong(dir / "out2.mid");
    EXPECT_EQ(headers(*out), (std::vector<std::string>{"Master", "Lead"}));
    EXPECT_EQ(absStarts(*out->trackCol[1]), (std::vector<int>{0, 50, 100, 200}));
}

TEST_F(MergeCli, RefusalsAndUsage) {
    // Status 1 with the tool's message marks a refusal. Status 2 with the usage text marks a
    // command line with no target, both targets, a non-numeric row or no rows at all.
    const CliCase cases[] = {
        {"merge in.mid out.mid --tracks 2,3 --into 3", 1,
         "Sie können nicht einen Track, den sie selektiert haben, als Zieltrack angeben."},
        {"merge in.mid out.mid --tracks 2,9 --new", 1, "keinen Track 9"},
        {"merge in.mid out.mid --tracks 2 --into 0", 1, "keinen Track 0"},
        {"merge in.mid out.mid --tracks 2,3", 2, "Aufruf:"},
        {"merge in.mid out.mid --tracks 2,3 --into 4 --new", 2, "Aufruf:"},
        {"merge in.mid out.mid --tracks 2,x --new", 2, "Aufruf:"},
        {"merge in.mid out.mid --new", 2, "Aufruf:"},
    };
    expectRefusals(cases);
}
