/*
 * Tests the command-line "align" command on a two-track file that the fixture writes as in.mid.
 * Each successful run writes a new file, which is loaded back and checked by absolute start times
 * or lengths. Refusals are checked by exit status and text: 1 when the tool rejects a value, 2 for
 * a call it cannot parse.
 */
#include <gtest/gtest.h>

#include "tracktools_support.h"

using namespace tooltest;

namespace {

class AlignCli : public CliTest {
protected:
    // The file is written only when the base setup did not skip the test. The seven notes have
    // keys 60 to 66 and length 130, and the controller shares tick 49 with one of them.
    void SetUp() override {
        CliTest::SetUp();
        if (IsSkipped()) return;
        std::vector<EventPtr> notes;
        int key = 60;
        for (int s : {0, 47, 48, 49, 100, 143, 144}) notes.push_back(ev("NoteOn", s, 1, key++, 100, 130));
        notes.push_back(ev("ControlChange", 49, 1, 7, 100));
        auto song = songOf({trk({ev("Tempo;120", 0), ev("Marker;m", 47)}, 0, "Master"), trk(notes, 0, "Piano")});
        saveSong(*song, dir / "in.mid");
    }
};

}  // namespace

TEST_F(AlignCli, AlignsTheChosenTypes) {
    auto r = run("align in.mid out.mid --track 2 --grid 96 --starts --type NoteOn");
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = loadSong(dir / "out.mid");
    // Grid 96: 47 is about 0.49 of a step and goes to 0; 48 is exactly half and goes to the even
    // 0; 49 goes to 96; 144 is 1.5 steps and goes to the even 2, so 192. The controller at 49 is
    // not a chosen type and stays, which gives the eight values.
    EXPECT_EQ(absStarts(*out->trackCol[1]), (std::vector<int>{0, 0, 0, 49, 96, 96, 96, 192}));  // not the controller
    EXPECT_EQ(absStarts(*out->trackCol[0]), (std::vector<int>{0, 47}));

    // Only the chosen types move. The Marker at 47 is under half a step of 96, so it goes to 0,
    // and the tempo is already at 0.
    r = run("align in.mid out2.mid --track 1 --grid 96 --starts --type Marker --type Tempo");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(absStarts(*loadSong(dir / "out2.mid")->trackCol[0]), (std::vector<int>{0, 0}));

    // Each note length of 130 is 0.54 of a 240 step and rounds up to 240. The controller's 0 is
    // not a chosen type and stays.
    r = run("align in.mid out3.mid --track 2 --grid 240 --lengths --type NoteOn");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lengths(*loadSong(dir / "out3.mid")->trackCol[1]), (std::vector<int>{240, 240, 240, 240, 0, 240, 240, 240}));
}

TEST_F(AlignCli, RefusalsAndUsage) {
    const std::string number = "Bitte geben Sie eine gültige Zahl in das entsprechende Feld ein.";
    // A number that parses but is not positive ends with 1. Text that is not a number, a missing
    // or doubled mode, an unknown type spelling or a missing argument ends with 2.
    const CliCase cases[] = {
        {"align in.mid out.mid --track 2 --grid 0 --starts --type NoteOn", 1, number},
        {"align in.mid out.mid --track 2 --grid -96 --starts --type NoteOn", 1, number},
        {"align in.mid out.mid --track 2 --grid abc --lengths --type NoteOn", 2, "--grid braucht eine Zahl"},
        {"align in.mid out.mid --track 2 --grid 96 --starts", 1, "mindestens einen Eventtyp"},
        {"align in.mid out.mid --track 3 --grid 96 --starts --type NoteOn", 1, "keinen Track 3"},
        {"align missing.mid out.mid --track 1 --grid 96 --starts --type NoteOn", 1, "konnte nicht gelesen werden"},
        {"align in.mid out.mid --track 2 --grid 96 --type NoteOn", 2, "Aufruf:"},
        {"align in.mid out.mid --track 2 --grid 96 --starts --lengths --type NoteOn", 2, "Aufruf:"},
        {"align in.mid out.mid --track 2 --grid 96 --starts --type Noteon", 2, "unbekannter Eventtyp"},
        {"align in.mid out.mid --track zwei --grid 96 --starts --type NoteOn", 2, "Aufruf:"},
        {"align in.mid --track 2 --grid 96 --starts --type NoteOn", 2, "Aufruf:"},
        {"align in.mid out.mid --track 2 --starts --type NoteOn", 2, "Aufruf:"},
    };
    expectRefusals(cases);
}
