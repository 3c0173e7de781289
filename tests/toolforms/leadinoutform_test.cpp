// The lead-in and fade-out window as a user drives it: its controls, each run as one undo step that undo
// takes back exactly, the window staying open between runs, and the refusals that leave the song alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tools/leadinoutform.h"
#include "toolforms/generatorforms.h"

using namespace generatorforms;

namespace {

// 480 ticks per quarter at 120 per minute. Track 2: notes at 0..960 (velocity 100) and one at 1200 (90).
// Track 3: a note at 3000 (80) and the song's last three notes at 3360, 3600 and 3840.
FilePtr fadeSong(const std::string& name = "lied.mid") {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = name;
    f->progressValue = 100;
    f->trackCol = {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                   trk({ev("NoteOn", 0, 1, 60, 100, 100), ev("NoteOn", 240, 1, 60, 100, 100),
                        ev("NoteOn", 480, 1, 60, 100, 100), ev("NoteOn", 720, 1, 60, 100, 100),
                        ev("NoteOn", 960, 1, 60, 100, 100), ev("NoteOn", 1200, 1, 60, 90, 100)},
                       0, "Klavier"),
                   trk({ev("NoteOn", 3000, 2, 40, 80, 100), ev("NoteOn", 3360, 2, 40, 100, 100),
                        ev("NoteOn", 3600, 2, 40, 100, 100), ev("NoteOn", 3840, 2, 40, 100, 100)},
                       0, "Bass")};
    return f;
}

std::vector<int> velocities(const Track& t) {
    std::vector<int> out;
    for (const auto& e : t.eventsCol) out.push_back(e->value2);
    return out;
}

class LeadInOutWindow : public GeneratorWindow<LeadInOutForm> {
protected:
    LeadInOutForm* openFade() { return openWindow("LeadInOutForm"); }
    std::string ok() {
        return messageOf([this] { form->bttOk->click(); });
    }
};

}  // namespace

TEST_F(LeadInOutWindow, EachRunIsOneUndoStepAndTheWindowStays) {
    SongDocument* doc = open(fadeSong());
    openFade();
    EXPECT_EQ(form->windowTitle(), "LeadIn & -Out");
    EXPECT_EQ(form->Combo1->currentText(), "lied.mid");
    ASSERT_EQ(form->Combo2->count(), 3);
    EXPECT_EQ(form->Combo2->itemText(2), "3# Bass");
    EXPECT_TRUE(form->Option1->isChecked());

    struct Run {
        const char* what;
        int track;
        bool fadeOut;
        int degree;  // Opt index
        const char* ticks;
        const char* individual;
        std::vector<int> velocities;  // of the track afterwards
    } runs[] = {
        {"stark lead-in", 2, false, 1, "960", "", {10, 26, 42, 58, 74, 90}},
        {"schwach lead-in", 2, false, 3, "960", "", {60, 66, 72, 78, 84, 90}},
        {"mittel fade-out", 3, true, 2, "480", "", {80, 62, 45, 27}},
        {"Individuell 200 gives 127", 2, false, 0, "960", "200", {127, 120, 112, 105, 97, 90}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        const std::string before = snapshot(doc->song());
        form->Combo2->setCurrentIndex(r.track - 1);
        (r.fadeOut ? form->Option2 : form->Option1)->click();
        form->Opt[r.degree]->click();
        form->txtValue->setText(r.individual);
        form->txtTicks->clear();
        typeInto(form->txtTicks, r.ticks);
        EXPECT_EQ(ok(), "");
        EXPECT_EQ(velocities(*doc->song().trackCol[size_t(r.track - 1)]), r.velocities);
        EXPECT_EQ(doc->history()->count(), 1);
        EXPECT_EQ(doc->undoText(), r.fadeOut ? "FadeOut" : "LeadIn");
        EXPECT_FALSE(closed());
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(snapshot(doc->song()), before);
        doc->history()->clear();
    }

    // The whole file: the lead-in takes the notes of every track up to the tick.
    form->Check1->click();
    EXPECT_FALSE(form->Combo2->isEnabled());
    form->Option1->click();
    form->Opt[1]->click();
    form->txtTicks->setText("3000");
    EXPECT_EQ(ok(), "");
    EXPECT_EQ(velocities(*doc->song().trackCol[1]), (std::vector<int>{10, 23, 36, 49, 61, 74}));
    EXPECT_EQ(velocities(*doc->song().trackCol[2]), (std::vector<int>{87, 100, 100, 100}));
    EXPECT_EQ(doc->history()->count(), 1);
}

TEST_F(LeadInOutWindow, RefusalsShowTheirMessageAndChangeNothing) {
    SongDocument* doc = open(fadeSong());
    openFade();
    const std::string before = snapshot(doc->song());
    form->Combo2->setCurrentIndex(1);
    form->txtTicks->setText("960");
    // No degree chosen at first.
    for (QRadioButton* b : form->Opt) EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(ok(), "Bitte wählen Sie einen Effektgrad aus!");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    // No note in the first 100 ticks of the bass.
    form->Combo2->setCurrentIndex(2);
    form->Opt[2]->click();
    form->txtTicks->setText("100");
    EXPECT_EQ(ok(), "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen.");
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(doc->history()->count(), 0);
}

TEST_F(LeadInOutWindow, ControlsFollowTheChoices) {
    SongDocument* doc = open(fadeSong());
    openFade();
    form->Combo2->setCurrentIndex(1);
    EXPECT_EQ(form->endTime(), 1200);
    // The time label: 960 ticks at 120 per minute are one second; the fade-out's last 480 ticks half of one.
    form->txtTicks->setText("960");
    EXPECT_EQ(form->lblTime->text(), "0:01.000");
    EXPECT_EQ(form->lblLead->text(), "erste Ticks");
    form->Option2->click();
    EXPECT_EQ(form->lblLead->text(), "letzte Ticks");
    form->txtTicks->setText("480");
    EXPECT_EQ(form->lblTime->text(), "0:00.500");
    // The whole file ends at the song's last note.
    form->Check1->click();
    EXPECT_FALSE(form->Combo2->isEnabled());
    EXPECT_EQ(form->endTime(), 3840);
    form->Check1->click();
    EXPECT_TRUE(form->Combo2->isEnabled());

    // Up and Down in the tick box, never below 0.
    form->txtTicks->setText("0");
    pressKey(form->txtTicks, Qt::Key_Down);
    EXPECT_EQ(form->txtTicks->text(), "0");
    pressKey(form->txtTicks, Qt::Key_Up);
    pressKey(form->txtTicks, Qt::Key_Up);
    EXPECT_EQ(form->txtTicks->text(), "2");
    pressKey(form->txtTicks, Qt::Key_Down);
    EXPECT_EQ(form->txtTicks->text(), "1");
    // A pasted number beyond 64 bits stays the largest one instead of turning negative.
    form->txtTicks->setText("99999999999999999999");
    pressKey(form->txtTicks, Qt::Key_Up);
    EXPECT_EQ(form->txtTicks->text(), "9223372036854775807");

    // "Individuell..." alone opens its box.
    EXPECT_FALSE(form->txtValue->isEnabled());
    form->Opt[0]->click();
    EXPECT_TRUE(form->txtValue->isEnabled());
    form->Opt[3]->click();
    EXPECT_FALSE(form->txtValue->isEnabled());

    // A second song opened and the first closed: the window follows; "Abbrechen" closes it.
    SongDocument* other = open(fadeSong("zwei.mid"));
    EXPECT_EQ(form->Combo1->count(), 2);
    closeUnderTool(doc);
    EXPECT_EQ(form->document(), other);
    EXPECT_EQ(form->Combo1->currentText(), "zwei.mid");
    form->bttCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(openToolForm, nullptr);
}
