/*
 * Runs the shift subcommand on a saved song at 192 ticks per quarter whose second track starts at
 * 480. It checks the Startzeit written, the real start time printed on stdout, and the refusals.
 * SetUp returns early when CliTest has skipped the test.
 */
#include <gtest/gtest.h>

#include "tracktools_support.h"

using namespace tooltest;

namespace {

class ShiftCli : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        if (IsSkipped()) return;
        auto song = songOf({trk({ev("Takt;", 0, 0, 4, 4)}, 0, "Master"),
                            trk({ev("NoteOn", 0, 1, 60, 1, 10), ev("NoteOn", 96, 1, 62, 1, 10)}, 480, "Piano")},
                           192);
        saveSong(*song, dir / "in.mid");
    }
};

}  // namespace

TEST_F(ShiftCli, SetsTheStartzeit) {
    struct Case { std::string ticks; int startzeit; std::string out; };
    // With no tempo event the song runs at 120 beats per minute, so 960 ticks at 192 per quarter
    // are 5 beats, 2.5 seconds.
    const Case cases[] = {
        {"960", 960, "Tatsächl. Startzeit: 0:02.500\n"},
        {"-50", 0, "Tatsächl. Startzeit: 0:00.000\n"},  // never before the song's start
        {"0", 0, "Tatsächl. Startzeit: 0:00.000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        // out.mid is removed before each case so loadSong cannot read the file of the previous
        // case.
        fs::remove(dir / "out.mid");
        const auto r = run("shift in.mid out.mid --track 2 --startzeit " + c.ticks);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        auto out = loadSong(dir / "out.mid");
        EXPECT_EQ(out->trackCol[1]->Startzeit, c.startzeit);
        // The events' own Starttime values stay, so the second note remains 96 ticks after the new
        // start.
        EXPECT_EQ(absStarts(*out->trackCol[1]), (std::vector<int>{c.startzeit, c.startzeit + 96}));
    }
}

TEST_F(ShiftCli, RefusalsAndUsage) {
    // Values above 268435455 exit with 1 and the tool's range message; a fractional value or a
    // missing --track or --startzeit exits with 2 and the usage.
    const CliCase cases[] = {
        {"shift in.mid out.mid --track 3 --startzeit 5", 1, "keinen Track 3"},
        // Refused before anything is written, with the tool's message rather than the writer's.
        {"shift in.mid out.mid --track 2 --startzeit 2147483647", 1,
         "Die Startzeit muss zwischen 0 und 268435455 Ticks liegen"},
        {"shift in.mid out.mid --track 2 --startzeit 268435456", 1,
         "Die Startzeit muss zwischen 0 und 268435455 Ticks liegen"},
        {"shift in.mid out.mid --track 2 --startzeit 1.5", 2, "Aufruf:"},
        {"shift in.mid out.mid --track 2", 2, "Aufruf:"},
        {"shift in.mid out.mid --startzeit 5", 2, "Aufruf:"},
    };
    expectRefusals(cases);
}
