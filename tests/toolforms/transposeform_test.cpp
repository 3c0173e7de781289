// "Bearbeiten > Transponieren...": the marked notes of the note editor, the shown track or the whole song, the
// drums left alone unless taken along, the refusal that changes nothing, each run one undo step.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/shell.h"
#include "noteeditor/notenobj.h"
#include "tools/toolwindows.h"
#include "tools/transposeform.h"
#include "tracktoolfixture.h"

namespace {

// Collects value1 of each NoteOn in track order, the value the tests treat as the pitch; every
// other event type is skipped.
std::vector<int> pitchesOf(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol)
        if (e->description == "NoteOn") v.push_back(e->value1);
    return v;
}

// The file window shows row 1, "Melodie", in its note tab. Its note editor is made the active
// editor, so the transpose window finds the marks there and names Melodie as its target (ZielLbl
// below).
class TransposeWindow : public TrackToolWindow {
protected:
    SongDocument* doc = nullptr;
    NotenObj* ed = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        registerToolWindows();
        // Melodie holds 60 and 64 on channel 1 with the drum 36 on channel 10 between them. Oben's
        // 120 can go up at most 7 semitones before it passes 127.
        doc = open(song("lied.mid", {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                                     trk({ev("NoteOn", 0, 1, 60, 90, 96), ev("NoteOn", 96, 10, 36, 90, 96),
                                          ev("NoteOn", 192, 1, 64, 90, 96)},
                                         0, "Melodie"),
                                     trk({ev("NoteOn", 0, 2, 120, 90, 96)}, 0, "Oben")}));
        FileForm* w = fileFormOf(doc);
        w->resize(1100, 700);
        w->show();
        w->TrackCmb->setCurrentIndex(1);
        w->TrackCmb_Click();
        w->selectTab("Noten");
        ed = w->noteEditor();
        activeEditor = ed;
    }
    // activeEditor is cleared before the base TearDown closes the songs, so it does not keep
    // pointing at the editor of a closed file window.
    void TearDown() override {
        activeEditor = nullptr;
        TrackToolWindow::TearDown();
    }
    const Track& melody() const { return *doc->song().trackCol[1]; }
    const Track& high() const { return *doc->song().trackCol[2]; }
};

TEST_F(TransposeWindow, TransposesTheMarkedNotesTheShownTrackOrTheSongInOneStep) {
    struct Case {
        const char* what;
        int semitones;
        int scope;  // 0 marked, 1 track, 2 song
        bool drums;
        std::vector<int> melody, high;
    };
    // Marks are on note 1 (the drum, 36) and note 2 (64). "marked" +2: the drum is excluded, so
    // only 64 becomes 66. "marked with the drum" -3: 36 becomes 33 and 64 becomes 61. "song" +7
    // also lifts Oben's 120 to exactly 127, while the drum stays at 36.
    const Case cases[] = {
        {"marked", 2, 0, false, {60, 36, 66}, {120}},
        {"marked with the drum", -3, 0, true, {60, 33, 61}, {120}},
        {"track", 5, 1, false, {65, 36, 69}, {120}},
        {"track with drums", -12, 1, true, {48, 24, 52}, {120}},
        {"song", 7, 2, false, {67, 36, 71}, {127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ed->UnmarkAll();
        ed->setNoteMarked(1, true);  // the drum
        ed->setNoteMarked(2, true);
        auto* form = openWindow<TransposeForm>("TransposeForm");
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->MarkierteOpt->isEnabled());
        EXPECT_TRUE(form->MarkierteOpt->isChecked());  // marked notes come first when there are some
        EXPECT_NE(form->ZielLbl->text().indexOf("2# Melodie"), -1);
        const std::string before = snapshot(doc->song());
        form->HalbtoeneSpin->setValue(c.semitones);
        (c.scope == 0 ? form->MarkierteOpt : c.scope == 1 ? form->TrackOpt : form->SongOpt)->setChecked(true);
        form->SchlagzeugChk->setChecked(c.drums);
        form->OkCb->click();
        EXPECT_FALSE(windowOpen());
        EXPECT_EQ(messages(), 0);
        EXPECT_EQ(pitchesOf(melody()), c.melody);
        EXPECT_EQ(pitchesOf(high()), c.high);
        EXPECT_EQ(doc->undoText(), "Transponieren");
        EXPECT_EQ(ed->markedNotes().size(), 2u);  // the marks stay
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(snapshot(doc->song()), before);
    }
}

// Song scope +8 would take Oben's 120 to 128, so one note is counted and the message names it.
// Nothing changes, no undo step is made, and the window stays open. The +7 that follows lands
// exactly on 127 and goes through.
TEST_F(TransposeWindow, ARefusalSaysHowManyNotesWouldLeaveTheRangeAndChangesNothing) {
    auto* form = openWindow<TransposeForm>("TransposeForm");
    ASSERT_TRUE(form);
    // Nothing is marked in this test, so the marked-notes option is disabled and the track option
    // is the default.
    EXPECT_FALSE(form->MarkierteOpt->isEnabled());  // nothing marked
    EXPECT_TRUE(form->TrackOpt->isChecked());
    const std::string before = snapshot(doc->song());
    form->HalbtoeneSpin->setValue(8);
    form->SongOpt->setChecked(true);
    form->OkCb->click();
    EXPECT_EQ(lastMessage(),
              "Beim Transponieren um +8 Halbtöne würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts "
              "transponiert.");
    EXPECT_TRUE(windowOpen());  // the user may choose fewer semitones
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_FALSE(doc->canUndo());
    form->HalbtoeneSpin->setValue(7);
    form->OkCb->click();
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(pitchesOf(high()), (std::vector<int>{127}));
}

}  // namespace
