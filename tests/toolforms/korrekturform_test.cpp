// "Autoausrichtung": the grid run as one undo step that undo takes back exactly, the two refusals that leave
// the song and its history alone, and the song list following songs opened and closed.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "tools/align.h"
#include "tools/korrekturform.h"
#include "tracktoolfixture.h"

namespace {

// Fixture with one song: a conductor track and "Klavier", which holds notes at ticks 0, 47, 48,
// 49, 100, 143 and 144 and a Tempo event at 50. Combo2 is set to index 1, the Klavier track.
class KorrekturWindow : public TrackToolWindow {
protected:
    SongDocument* doc = nullptr;
    KorrekturForm* form = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        doc = open(song("lied.mid",
                        {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                         trk({ev("NoteOn", 0, 1, 60, 90, 100), ev("NoteOn", 47, 1, 61, 90, 130),
                              ev("NoteOn", 48, 1, 62, 90, 360), ev("NoteOn", 49, 1, 63, 90, 10),
                              ev("Tempo;100", 50), ev("NoteOn", 100, 1, 64, 90, 10),
                              ev("NoteOn", 143, 1, 65, 90, 10), ev("NoteOn", 144, 1, 66, 90, 10)},
                             0, "Klavier")}));
        form = openWindow<KorrekturForm>("KorrekturForm");
        form->Combo2->setCurrentIndex(1);
    }
    // Checks the type row whose text matches exactly. A name with no matching row checks nothing.
    void check(const char* type) {
        for (int i = 0; i < form->EffectOnLst->count(); ++i)
            if (form->EffectOnLst->item(i)->text() == QString::fromUtf8(type))
                form->EffectOnLst->item(i)->setCheckState(Qt::Checked);
    }
    // Start times of track index 1 (Klavier) in stored order, so event i lines up with the i-th
    // expected value.
    std::vector<int> starts() const {
        std::vector<int> s;
        for (const auto& e : doc->song().trackCol[1]->eventsCol) s.push_back(e->Starttime);
        return s;
    }
    std::vector<int> lengths() const {
        std::vector<int> s;
        for (const auto& e : doc->song().trackCol[1]->eventsCol) s.push_back(e->Length);
        return s;
    }
};

TEST_F(KorrekturWindow, OpensWithItsFieldsAndTypes) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Autoausrichtung"));
    // Combo1 lists the one open song and Combo2 that song's tracks. Note lengths is the default
    // mode, and all 16 type rows start unchecked.
    EXPECT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->Combo2->itemText(1), QString::fromUtf8("2# Klavier"));
    EXPECT_TRUE(form->NotenlängenOB->isChecked());
    ASSERT_EQ(form->EffectOnLst->count(), 16);
    EXPECT_EQ(form->EffectOnLst->item(15)->text(), QString::fromUtf8("Cue Pt"));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(form->EffectOnLst->item(i)->checkState(), Qt::Unchecked);
}

TEST_F(KorrekturWindow, StartTimesSnapToTheGridInOneUndoStep) {
    const std::string before = snapshot(doc->song());
    form->StartzeitenOB->setChecked(true);
    form->RoundTxt->setText("96");
    check("NoteOn");
    form->OkCb->click();
    // Only the checked type moves: the tempo event at 50 stays.
    EXPECT_EQ(starts(), (std::vector<int>{0, 0, 0, 96, 50, 96, 96, 192}));
    // A successful run closes the window.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(doc->history()->count(), 1);
    EXPECT_EQ(doc->undoText(), QString::fromUtf8("Autoausrichtung"));
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
}

TEST_F(KorrekturWindow, NoteLengthsOnlyOfNotes) {
    // The note-lengths mode is left as the default, and Tempo is checked as well to show that only
    // note lengths are changed.
    form->RoundTxt->setText("240");
    check("NoteOn");
    check("Tempo");
    form->OkCb->click();
    // 100 -> 0 is mended to one grid step: a note never becomes silent.
    EXPECT_EQ(lengths(), (std::vector<int>{240, 240, 480, 240, 0, 240, 240, 240}));
    EXPECT_EQ(starts(), (std::vector<int>{0, 47, 48, 49, 50, 100, 143, 144}));
    EXPECT_EQ(doc->history()->count(), 1);
}

// A grid that is negative, zero, empty or not a number gives the number message. A valid grid with
// no type checked gives the type message.
TEST_F(KorrekturWindow, RefusalsChangeNothingAndKeepTheWindow) {
    const struct {
        const char* grid;
        bool typeChecked;
        const char* message;
    } cases[] = {
        {"-5", true, kAlignNumberMessage}, {"0", true, kAlignNumberMessage}, {"", true, kAlignNumberMessage},
        {"abc", true, kAlignNumberMessage}, {"96", false, kAlignTypeMessage},
    };
    const std::string before = snapshot(doc->song());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        // Every check is cleared on each pass so a check from the previous case does not carry
        // over.
        for (int i = 0; i < form->EffectOnLst->count(); ++i) form->EffectOnLst->item(i)->setCheckState(Qt::Unchecked);
        if (c.typeChecked) check("NoteOn");
        form->RoundTxt->setText(c.grid);
        const int n = messages();
        form->OkCb->click();
        // ASSERT, because reading lastMessage would mean nothing if no message had been added.
        ASSERT_EQ(messages(), n + 1);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
        EXPECT_TRUE(windowOpen());
        EXPECT_EQ(snapshot(doc->song()), before);
        EXPECT_EQ(doc->history()->count(), 0);
    }
}

TEST_F(KorrekturWindow, FollowsSongsOpenedAndClosedAndOneToolWindowAtATime) {
    SongDocument* other = open(song("zwei.mid", {trk({ev("NoteOn", 0, 1, 60, 90, 10)}, 0, "Solo")}));
    // Opening a song adds it to Combo1 but does not switch the window away from doc.
    EXPECT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->document(), doc);
    form->Combo1->setCurrentIndex(1);
    // Choosing the second song in Combo1 refills Combo2 with that song's tracks.
    EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8("1# Solo"));
    openToolForm = nullptr;  // the shell closes no song while a tool window is open
    ASSERT_TRUE(closeSong(other));
    // Restored so the window counts as the open tool window again for the checks below.
    openToolForm = form;
    // The closed song leaves Combo1, and the window falls back to doc.
    EXPECT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->document(), doc);
    // Another tool's menu item brings this window to the front instead.
    EXPECT_TRUE(runWindowOpener(QStringLiteral("SplitForm")));
    EXPECT_EQ(openToolForm.data(), form);
    // "Abbrechen" closes the window without making any step.
    form->AbbrechenCb->click();
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(doc->history()->count(), 0);
}

}  // namespace
