// Undo and redo of the file window's commands: each is one step that restores the song's bytes exactly,
// the changed mark follows the history, and every view shows the restored state.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One FakeDialogs for all tests here, replaced by a fresh one in SetUp.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

class Undo : public ::testing::Test {
protected:
    // SetUp clears the event clipboard and TearDown the track clipboard, since commands below fill
    // both.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        eventClipboard.reset();
    }
    void TearDown() override {
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        activeEditor = nullptr;
        trackClipboard.reset();
    }
    // Master track, a piano track and a drum track; track 1 holds no channel events, so the bytes are the
    // song's own.
    FileForm* open() {
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = "lied.mid";
        f->progressValue = 100;
        // Track 1 holds a 4/4 signature and tempo 120 at tick 0, track 2 a controller 7 at 0 and
        // notes at 0, 96 and 192 on channel 1, and track 3, starting at 24, two notes on channel
        // 10.
        f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Dirigent"),
                       trk({ev("ControlChange", 0, 1, 7, 100), ev("NoteOn", 0, 1, 60, 100, 96),
                            ev("NoteOn", 96, 1, 62, 90, 48), ev("NoteOn", 192, 1, 64, 80, 96)},
                           0, "Klavier"),
                       trk({ev("NoteOn", 0, 10, 36, 127, 10), ev("NoteOn", 48, 10, 38, 120, 10)}, 24, "Trommeln")};
        FileForm* w = fileFormOf(showSong(f));
        w->resize(1000, 700);
        w->show();
        w->LadeGeneralInformation();
        return w;
    }
    // Comparing whole file bytes means undo must restore every field that reaches the file, not
    // only what the views show.
    static std::string bytes(FileForm* w) { return w->document()->song().buildFileBytes(true, false); }
    static void selectTrack(FileForm* w, int nr) {
        // The combo is zero-based while tracks are numbered from 1; TrackCmb_Click is then called
        // directly so the window loads that track.
        w->TrackCmb->setCurrentIndex(nr - 1);
        w->TrackCmb_Click();
    }
    static void selectRow(FileForm* w, int r) {
        auto* p = w->EventsPic;
        p->selectRows({r});
        // Current index is set with NoUpdate so the selection stays one row; ShowSelectedEvent
        // fills the edit fields that Edit_Click and UpCb_Click read.
        p->EventLst->selectionModel()->setCurrentIndex(p->model->index(r, 0), QItemSelectionModel::NoUpdate);
        p->ShowSelectedEvent();
    }
    // What the views show: the track list, the counts and every row of the event list.
    static QStringList shown(FileForm* w) {
        QStringList out;
        for (int i = 0; i < w->TrackCmb->count(); ++i) out << w->TrackCmb->itemText(i);
        out << w->NotenAnzahl->text() << w->Events->text() << w->StartzeitLbl->text();
        auto* m = w->EventsPic->model;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList row;
            // Each row is all columns joined with '|', so any changed cell makes the lists differ.
            for (int c = 0; c < evtext::ColCount; ++c) row << m->text(r, c);
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
};

// A command to run on a freshly opened window and the undo step name it must record.
struct Command {
    const char* name;  // also the step's name
    std::function<void(FileForm*)> run;
};

}  // namespace

TEST_F(Undo, EveryCommandIsOneStepThatUndoAndRedoTakeBackAndRepeat) {
    const Command commands[] = {
        {"Event hinzufügen", [](FileForm* w) {
             auto* p = w->EventsPic;
             p->TypeCmb->setCurrentText("NoteOn");
             p->StarttimeTxt->setText("300");
             p->Value1Cmb->setCurrentIndex(67);
             p->Value2Txt->setText("77");
             p->LengthTxt->setText("20");
             p->Add_Click();
         }},
        {"Event ersetzen", [](FileForm* w) {
             // Row 2 is loaded into the fields, then start and second value are changed and Edit
             // replaces that event as one step.
             selectRow(w, 2);
             w->EventsPic->StarttimeTxt->setText("150");
             w->EventsPic->Value2Txt->setText("33");
             w->EventsPic->Edit_Click();
         }},
        {"Events löschen", [](FileForm* w) {
             // Rows 1 and 3 go in a single step, not one per row.
             w->EventsPic->selectRows({1, 3});
             w->EventsPic->Delete_Click();
         }},
        {"Event verschieben", [](FileForm* w) {
             selectRow(w, 3);
             w->EventsPic->UpCb_Click();
         }},
        {"Events ausschneiden", [](FileForm* w) {
             w->EventsPic->selectRows({0, 2});
             w->eventsCopy(true);
         }},
        {"Events einfügen", [](FileForm* w) {
             w->EventsPic->selectRows({1, 2});
             // Copying records no step; only the paste into track 3 does, which keeps the history
             // at one.
             w->eventsCopy(false);
             selectTrack(w, 3);
             w->eventsPaste();
         }},
        {"Lautstärke ändern", [](FileForm* w) {
             // A drag is one step however far it goes.
             emit w->VolSlider->sliderPressed();
             for (int v : {90, 80, 70, 60}) w->VolSlider->setValue(v);
             emit w->VolSlider->sliderReleased();
         }},
        {"Balance ändern", [](FileForm* w) { w->PanSlider->setValue(10); }},
        {"Track umbenennen", [](FileForm* w) {
             // F2 on the track list asks for a name, which the fake answers with "Flügel".
             fake().inputAnswers.push_back(std::string("Flügel"));
             QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
             QApplication::sendEvent(w->TrackCmb, &f2);
         }},
        {"Track hinzufügen", [](FileForm* w) {
             fake().inputAnswers.push_back(std::string("Bass"));
             // "Track" adds a track named by the scripted input, while "Track " with a trailing
             // space deletes the selected one, as their step names show.
             w->menuCommand("Track");
         }},
        {"Track löschen", [](FileForm* w) { w->menuCommand("Track "); }},
        {"Track einfügen", [](FileForm* w) {
             // Copying is no step; the scripted "2" answers the paste's question.
             trackCopy();
             fake().inputAnswers.push_back(std::string("2"));
             trackPaste();
         }},
        {"Track ausschneiden", [](FileForm* w) { trackCut(); }},
        {"Note einfügen", [](FileForm* w) {
             w->selectTab("Noten");
             NotenObj* ed = w->NotenObj1;
             // Selects at x 500 divided by the editor's faktor and the row CalcYPos gives for 70;
             // Return then inserts a note there.
             ed->SetSel(500 / ed->faktor, ed->CalcYPos(70), true);
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(ed->canvasWidget(), &enter);
         }},
        {"Noten löschen", [](FileForm* w) {
             w->selectTab("Noten");
             w->NotenObj1->MarkAll();
             w->toolbarCommand(QString::fromUtf8("Löschen"));
         }},
    };
    // Each command gets its own window with track 2 on the Events tab, so the commands cannot
    // affect one another.
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        FileForm* w = open();
        selectTrack(w, 2);
        w->selectTab("Events");
        SongDocument* doc = w->document();
        const std::string before = bytes(w);
        const QStringList shownBefore = shown(w);
        c.run(w);
        const std::string after = bytes(w);
        ASSERT_NE(after, before) << "the command changed nothing";
        ASSERT_EQ(doc->history()->count(), 1) << "one step";
        EXPECT_EQ(doc->undoText().toStdString(), c.name);
        EXPECT_TRUE(doc->isModified());
        // The star in the title marks a song changed since it was last saved.
        EXPECT_EQ(w->windowTitle(), "lied.mid*");
        w->selectTab("Events");
        const QStringList shownAfter = shown(w);

        w->toolbarCommand(QString::fromUtf8("Rückgängig"));
        EXPECT_EQ(bytes(w), before);
        // Undoing the only step returns to the saved state, so the changed mark and the star go.
        EXPECT_FALSE(doc->isModified()) << "back at the saved state";
        EXPECT_EQ(w->windowTitle(), "lied.mid");
        // Track 2 is selected again because some commands, such as the paste into track 3, leave
        // another track shown.
        selectTrack(w, 2);
        w->selectTab("Events");
        EXPECT_EQ(shown(w), shownBefore);

        w->toolbarCommand("Wiederholen");
        EXPECT_EQ(bytes(w), after);
        EXPECT_TRUE(doc->isModified());
        // TearDown and SetUp are called by hand so the next command starts with no open song and a
        // fresh fake.
        TearDown();
        SetUp();
    }
}

TEST_F(Undo, ViewsFollowUndoWithoutBeingAskedToRefresh) {
    FileForm* w = open();
    selectTrack(w, 2);
    w->selectTab("Events");
    // Track 2 shows four rows, the controller and three notes; deleting rows 1 and 2 removes two
    // notes, leaving two rows and one note.
    ASSERT_EQ(w->eventsRowCount(), 4);
    EXPECT_EQ(w->NotenAnzahl->text(), "3");
    w->EventsPic->selectRows({1, 2});
    w->EventsPic->Delete_Click();
    EXPECT_EQ(w->eventsRowCount(), 2);
    EXPECT_EQ(w->NotenAnzahl->text(), "1");
    w->undo();
    EXPECT_EQ(w->eventsRowCount(), 4);
    EXPECT_EQ(w->NotenAnzahl->text(), "3");
    EXPECT_EQ(w->Events->text(), "4");

    // The note editor shows the notes back too.
    w->selectTab("Noten");
    EXPECT_EQ(w->NotenObj1->noteCol.size(), 3u);
    w->NotenObj1->MarkAll();
    w->NotenObj1->Löschen();
    EXPECT_TRUE(w->NotenObj1->noteCol.empty());
    w->undo();
    EXPECT_EQ(w->NotenObj1->noteCol.size(), 3u);
    EXPECT_EQ(w->NotenAnzahl->text(), "3");

    // A track deleted and brought back: the list names it again and can show it.
    selectTrack(w, 3);
    w->menuCommand("Track ");
    EXPECT_EQ(w->TrackCmb->count(), 2);
    w->undo();
    ASSERT_EQ(w->TrackCmb->count(), 3);
    EXPECT_EQ(w->TrackCmb->itemText(2), "3# Trommeln");
    selectTrack(w, 3);
    w->selectTab("Events");
    EXPECT_EQ(w->eventsRowCount(), 2);
}

TEST_F(Undo, ChangedMarkFollowsTheHistoryAcrossASave) {
    FileForm* w = open();
    SongDocument* doc = w->document();
    selectTrack(w, 2);
    w->selectTab("Events");
    w->PanSlider->setValue(20);
    w->PanSlider->setValue(30);
    EXPECT_TRUE(doc->isModified());
    // The state after the two pan steps becomes the saved one, so the mark now depends on distance
    // from it, not on the history being empty.
    doc->setSaved();  // as after "Speichern"
    EXPECT_EQ(w->windowTitle(), "lied.mid");
    w->undo();
    EXPECT_TRUE(doc->isModified()) << "the song differs from the saved file again";
    EXPECT_EQ(w->windowTitle(), "lied.mid*");
    w->redo();
    EXPECT_FALSE(doc->isModified());
    w->undo();
    // Two undos reach the state before both pan steps, which differs from the saved one, so the
    // song counts as changed with nothing left to undo.
    w->undo();
    EXPECT_TRUE(doc->isModified());
    EXPECT_FALSE(doc->canUndo());
}

TEST_F(Undo, ALongMixedSequenceUndoneCompletelyRestoresTheFile) {
    FileForm* w = open();
    SongDocument* doc = w->document();
    const std::string original = bytes(w);
    selectTrack(w, 2);
    w->selectTab("Events");
    for (int round = 0; round < 5; ++round) {
        auto* p = w->EventsPic;
        p->TypeCmb->setCurrentText("ControlChange");
        p->StarttimeTxt->setText(QString::number(10 * round));
        p->Value1Cmb->setCurrentIndex(10);
        p->Value2Txt->setText(QString::number(round));
        p->Add_Click();
        selectRow(w, 1);
        p->DownCb_Click();
        w->VolSlider->setValue(50 + round);
        p->selectRows({0});
        p->Delete_Click();
        fake().inputAnswers.push_back(std::string("T") + std::to_string(round));
        w->menuCommand("Track");
        selectTrack(w, 2);
        w->selectTab("Events");
    }
    // Each round records an add, a move, a volume change, a delete and a new track, five steps
    // over five rounds.
    EXPECT_GE(doc->history()->count(), 25);
    while (doc->canUndo()) ASSERT_TRUE(doc->undo());
    EXPECT_EQ(bytes(w), original);
    EXPECT_FALSE(doc->isModified());
    while (doc->canRedo()) ASSERT_TRUE(doc->redo());
    EXPECT_NE(bytes(w), original);
}

TEST_F(Undo, ABusySongRefusesChangesUndoSaveAndClose) {
    FileForm* w = open();
    SongDocument* doc = w->document();
    selectTrack(w, 2);
    w->selectTab("Events");
    w->PanSlider->setValue(20);
    const std::string before = bytes(w);
    {
        // The guard keeps the song busy until it leaves scope: the window and its undo button are
        // disabled, and undo, edit, save and close all return false without changing the bytes.
        auto busy = doc->busy(QStringLiteral("SaveFile"));
        EXPECT_FALSE(w->isEnabled());
        EXPECT_FALSE(w->buttons[10]->isEnabled()) << "Rückgängig waits";
        EXPECT_FALSE(doc->undo());
        EXPECT_FALSE(doc->edit("x", [](SongEdit& e) { e.setStartzeit(e.song().trackCol[0], 5); }));
        EXPECT_FALSE(saveSong(doc));
        EXPECT_FALSE(closeSong(doc));
        EXPECT_EQ(songRegistry().count(), 1);
        EXPECT_EQ(bytes(w), before);
    }
    // Once the guard is gone, the window, its button and undo work again.
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->buttons[10]->isEnabled());
    EXPECT_TRUE(doc->undo());
}
