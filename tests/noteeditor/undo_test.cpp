// Every edit the note editor makes through keys and mouse is one step of the song's history: undo gives
// back exactly the events before, redo exactly those after, and the editor shows what the song holds.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <tuple>

#include "noteeditor/editorfixture.h"

namespace {

using Fields = std::tuple<std::string, int32_t, int32_t, int, int, int>;

std::vector<Fields> fieldsOf(const Track& t) {
    std::vector<Fields> v;
    for (const EventPtr& e : t.eventsCol) v.emplace_back(e->description, e->Starttime, e->Length, e->value1, e->value2, e->Kanal);
    return v;
}

class NoteEditorUndo : public NoteEditor {
protected:
    // Three notes of a song's track; the tempo event shows that other events stay where they are.
    void SetUp() override {
        NoteEditor::SetUp();
        auto tempo = std::make_shared<EventO>();
        tempo->description = "Tempo;120";
        song.trackCol = {track};
        show({note(200, 192, 60, 90), tempo, note(1000, 192, 62, 90), note(2000, 192, 64, 90)});
        cursorAt(0, 62);
    }
    // The editor shows exactly the track's notes, each where its values put it.
    void expectViewsShowTheTrack(const char* what) {
        std::vector<EventPtr> notes;
        for (const EventPtr& e : track->eventsCol)
            if (e->description == "NoteOn") notes.push_back(e);
        ASSERT_EQ(ed->noteCol, notes) << what;
        ASSERT_EQ(ed->labelsUsed(), int(notes.size())) << what;
        for (size_t i = 0; i < notes.size(); ++i) {
            const NoteView& v = ed->scene().views[i];
            EXPECT_DOUBLE_EQ(v.left, ed->CalcXPos(notes[i]->Starttime)) << what << " note " << i;
            EXPECT_DOUBLE_EQ(v.width, notes[i]->Length / ed->faktor) << what << " note " << i;
            EXPECT_EQ(v.note, notes[i]->value1) << what << " note " << i;
            EXPECT_EQ(ed->scene().index.hit(v.note, v.left + v.width / 2, 0.01), int(i)) << what << " note " << i;
        }
        // After undo and redo the details show a note the track holds, as it is now. (Right after typing
        // into a field, that field holds what was typed for the marked notes.)
        if (std::string(what) != "done" && !ed->Startzeit->text().isEmpty()) {
            bool shown = false;
            for (const EventPtr& n : notes)
                shown |= ed->Startzeit->text() == QString::number(n->Starttime) &&
                         ed->Länge->text() == QString::number(n->Length);
            EXPECT_TRUE(shown) << what << ": " << ed->Startzeit->text().toStdString();
        }
    }
    void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void type(QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->textEdited(text);
    }
    double mid(int i) const { return ed->scene().views[i].left + ed->scene().views[i].width / 2; }
};

TEST_F(NoteEditorUndo, EachEditIsOneStepThatUndoAndRedoRestoreExactly) {
    struct Command { const char* what; std::function<void()> prepare, act; };
    const Command commands[] = {
        {"Enter", [] {}, [&] { key(Qt::Key_Return, "\r"); }},
        {"digit 5", [] {}, [&] { key(Qt::Key_5, "5"); }},
        {"note letter", [] {}, [&] { key(0, "f"); }},
        {"length button", [] {}, [&] { ed->LengthL[2]->click(); }},
        {"Delete", [&] { ed->setNoteMarked(0, true); ed->setNoteMarked(2, true); }, [&] { key(Qt::Key_Delete); }},
        {"Ctrl+X", [&] { ed->setNoteMarked(1, true); },
         [&] { key(Qt::Key_X, QString(QChar(24)), Qt::ControlModifier); }},
        {"Ctrl+V", [&] { ed->MarkAll(); ed->Kopieren_Click(); ed->UnmarkAll(); cursorAt(3000, 62); },
         [&] { key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier); }},
        {"space held", [] {},
         [&] {
             keyDown(Qt::Key_Space, " ");
             for (bool flagged : {true, false, true, false}) {
                 ed->Timer1_Timer();
                 keyUp(Qt::Key_Space, " ", Qt::NoModifier, flagged);
                 keyDown(Qt::Key_Space, " ", Qt::NoModifier, flagged);
             }
             keyUp(Qt::Key_Space, " ");
             settle();
         }},
        {"space on a marked note", [&] { ed->setNoteMarked(1, true); },
         [&] {
             keyDown(Qt::Key_Space, " ");
             ed->Timer1_Timer();
             ed->Timer1_Timer();
             keyUp(Qt::Key_Space, " ");
             settle();
         }},
        {"drag", [] {},
         [&] {
             press(mid(0), rowMid(60));
             drag(mid(0) + 1.0, rowMid(58));
             drag(mid(0) + 2.0, rowMid(57));
             release(mid(0) + 2.0, rowMid(57));
         }},
        {"group drag", [&] { ed->MarkAll(); ctrlHover(20, rowMid(10)); },
         [&] {
             press(mid(1), rowMid(62));
             drag(mid(1) + 1.0, rowMid(63));
             release(mid(1) + 1.0, rowMid(64));
         }},
        {"resize", [&] { ed->setNoteMarked(2, true); },
         [&] {
             const double end = ed->scene().views[0].left + ed->scene().views[0].width - 0.02;
             mouse(QEvent::MouseMove, end, rowMid(60), Qt::NoButton, Qt::NoButton);
             press(end, rowMid(60));
             for (double d : {0.2, 0.5, 0.9, 1.3}) drag(end + d, rowMid(60));
             release(end + 1.3, rowMid(60));
         }},
        {"Startzeit", [&] { ed->setNoteMarked(0, true); ed->setNoteMarked(2, true); },
         [&] { type(ed->Startzeit, "480"); }},
        {"Länge", [&] { ed->MarkAll(); }, [&] { type(ed->Länge, "24"); }},
        {"Lautstärke", [&] { ed->setNoteMarked(1, true); }, [&] { type(ed->Lautstärke, "33"); }},
        {"Kanal", [&] { ed->setNoteMarked(1, true); }, [&] { choose(ed->KanalCmb, 9); }},
        {"Oktave", [&] { ed->setNoteMarked(0, true); ed->SetNote(track->eventsCol[0]); }, [&] { choose(ed->Oktave, 7); }},
    };
    const auto original = fieldsOf(*track);
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const auto before = fieldsOf(*track);
        const int steps = doc->history()->index();
        c.act();
        const auto after = fieldsOf(*track);
        EXPECT_NE(after, before);
        EXPECT_EQ(doc->history()->index(), steps + 1);
        expectViewsShowTheTrack("done");
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(fieldsOf(*track), before);
        expectViewsShowTheTrack("undone");
        ASSERT_TRUE(doc->redo());
        EXPECT_EQ(fieldsOf(*track), after);
        expectViewsShowTheTrack("redone");
        ASSERT_TRUE(doc->undo());  // the next command starts from the same notes
        ed->UnmarkAll();
        cursorAt(0, 62);
    }
    EXPECT_EQ(fieldsOf(*track), original);
    EXPECT_FALSE(doc->isModified());
}

// Keystrokes typed into a detail field, as the field receives them.
void typeKeys(QLineEdit* field, const QString& keys) {
    for (QChar c : keys) {
        const int k = c == '\b' ? Qt::Key_Backspace : c == '\r' ? Qt::Key_Return : Qt::Key_0 + (c.unicode() - '0');
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// The keystrokes of one field are one step, whose first undo gives back the values from before the typing
// (not those after the first keystroke). The step ends when the field is left, Enter is pressed or other
// notes are shown; what is typed then is the next step.
TEST_F(NoteEditorUndo, TheKeystrokesOfOneFieldAreOneStep) {
    ed->setNoteMarked(0, true);
    ed->setNoteMarked(2, true);
    ed->SetNote(track->eventsCol[0]);
    const auto original = fieldsOf(*track);
    auto vel = [&](int i) { return int(track->eventsCol[size_t(i)]->value2); };

    ed->Lautstärke->selectAll();
    typeKeys(ed->Lautstärke, "50");
    EXPECT_EQ(vel(0), 50);
    EXPECT_EQ(vel(3), 50);
    EXPECT_EQ(vel(2), 90);
    EXPECT_EQ(doc->history()->count(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(fieldsOf(*track), original);
    ASSERT_TRUE(doc->redo());
    EXPECT_EQ(vel(0), 50);
    ASSERT_TRUE(doc->undo());

    // Typing 3300 puts the marked notes at 3300 in one step; undo puts them back where they were.
    ed->Startzeit->selectAll();
    typeKeys(ed->Startzeit, "3300");
    EXPECT_EQ(track->eventsCol[0]->Starttime, 3300);
    EXPECT_EQ(track->eventsCol[3]->Starttime, 3300);
    EXPECT_EQ(doc->history()->count(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(fieldsOf(*track), original);

    struct Ender { const char* what; std::function<void()> end; };
    const Ender enders[] = {
        {"Enter", [&] { typeKeys(ed->Lautstärke, "\r"); }},
        {"field left",
         [&] {
             QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
             QApplication::sendEvent(ed->Lautstärke, &out);
         }},
        {"another note shown", [&] { ed->SetNote(track->eventsCol[3]); }},
    };
    for (const Ender& e : enders) {
        SCOPED_TRACE(e.what);
        const int steps = doc->history()->index();
        ed->SetNote(track->eventsCol[0]);
        ed->Lautstärke->selectAll();
        typeKeys(ed->Lautstärke, "7");
        e.end();
        ed->Lautstärke->selectAll();
        typeKeys(ed->Lautstärke, "66");
        EXPECT_EQ(vel(0), 66);
        EXPECT_EQ(doc->history()->index(), steps + 2);
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(vel(0), 7);
        EXPECT_EQ(vel(3), 7);
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(fieldsOf(*track), original);
    }
    // Saving in between starts a new step as well: the saved state stays reachable.
    ed->SetNote(track->eventsCol[0]);
    ed->Lautstärke->selectAll();
    typeKeys(ed->Lautstärke, "4");
    doc->setSaved();
    typeKeys(ed->Lautstärke, "4");
    EXPECT_EQ(vel(0), 44);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(vel(0), 4);
    EXPECT_FALSE(doc->isModified());
}

// A long mix of edits undone step by step gives back the notes the track had.
TEST_F(NoteEditorUndo, AMixedSessionUndoneCompletelyRestoresTheTrack) {
    const auto original = fieldsOf(*track);
    key(Qt::Key_Return, "\r");
    key(0, "c");
    ed->MarkAll();
    type(ed->Lautstärke, "50");
    key(Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    cursorAt(4000, 70);
    key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    ed->setNoteMarked(1, true);
    key(Qt::Key_Delete);
    // The first note in view again, whatever the viewport's width; scrolling to it may leave it at the right
    // edge, so it is dragged to the left.
    cursorAt(200, 60);
    press(mid(0), rowMid(60));
    drag(mid(0) - 1.5, rowMid(66));
    release(mid(0) - 1.5, rowMid(66));
    ed->Vergrößern();
    EXPECT_EQ(doc->history()->count(), 6);
    while (doc->canUndo()) doc->undo();
    EXPECT_EQ(fieldsOf(*track), original);
    expectViewsShowTheTrack("all undone");
    EXPECT_FALSE(doc->isModified());
}

}  // namespace
