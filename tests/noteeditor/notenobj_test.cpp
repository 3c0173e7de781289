// The note editor driven like a user: synthesised keys and mouse on the offscreen platform.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QAction>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "noteeditor/editorfixture.h"

namespace {

TEST_F(NoteEditor, LengthButtonsFollowTheResolution) {
    struct Case { int res; std::array<int, 6> ticks; };
    for (const Case& c : {Case{192, {24, 48, 96, 192, 384, 768}}, Case{100, {12, 25, 50, 100, 200, 400}},
                          Case{120, {15, 30, 60, 120, 240, 480}}}) {
        ed->auflösung = c.res;
        ed->InitLength();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(ed->NoteLength(i), c.ticks[i]) << c.res << " button " << i;
            EXPECT_EQ(ed->LengthL[i]->toolTip(), "[" + QString::number(c.ticks[i]) + "] Ticks");
        }
        EXPECT_EQ(ed->defaultLength(), c.ticks[0]);
    }
    // Hovering a button makes its length the default; digit keys use their own length.
    ed->auflösung = 192;
    ed->InitLength();
    QMouseEvent hover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ed->LengthL[3], &hover);
    EXPECT_EQ(ed->defaultLength(), 192);
    show({});
    cursorAt(200, 60);
    key(Qt::Key_4, "4");
    key(Qt::Key_1, "1");
    ASSERT_EQ(track->eventsCol.size(), 2u);
    EXPECT_EQ(track->eventsCol[0]->Length, 192);
    EXPECT_EQ(track->eventsCol[1]->Length, 24);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 200 + 192 + 5);
}

TEST_F(NoteEditor, NoteLettersAndHotkeysMakeNotesInTheCursorOctave) {
    hotKeys = {{'q', 50}, {'z', 200}};
    struct Case { int cursorNote; QString text; int made; };  // made -1: no note
    const Case cases[] = {
        {124, "c", 120}, {124, "a", -1}, {127, "G", -1}, {127, "g", 127}, {60, "C", 61},
        {60, "h", 71},  {60, "A", 70},  {60, "E", -1},  {60, "H", -1},   {3, "q", 50},
        {3, "z", -1},   {3, "x", -1},
    };
    show({});
    for (const Case& c : cases) {
        size_t before = track->eventsCol.size();
        cursorAt(0, c.cursorNote);
        key(0, c.text);
        if (c.made < 0) {
            EXPECT_EQ(track->eventsCol.size(), before) << c.text.toStdString() << " at " << c.cursorNote;
        } else {
            ASSERT_EQ(track->eventsCol.size(), before + 1) << c.text.toStdString();
            EXPECT_EQ(track->eventsCol.back()->value1, c.made) << c.text.toStdString() << " at " << c.cursorNote;
        }
    }
    EXPECT_EQ(ed->noteCol.size(), track->eventsCol.size());
}

TEST_F(NoteEditor, EnterMakesANoteAtTheCursorAndMovesFiveTicksPastIt) {
    track->eventsCol.push_back(note(0, 10, 40));  // a first event: new notes go to the end anyway
    ed->DrawNotes(track);
    ed->faktor = 200;
    QMouseEvent hover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ed->LengthL[1], &hover);
    ASSERT_EQ(ed->defaultLength(), 48);
    ed->SetSel(1.0, rowMid(60), true);
    key(Qt::Key_Return, "\r");
    ASSERT_EQ(track->eventsCol.size(), 2u);
    const EventO& n = *track->eventsCol.back();
    EXPECT_EQ(n.Starttime, 200);
    EXPECT_EQ(n.Length, 48);
    EXPECT_EQ(n.value1, 60);
    EXPECT_EQ(n.value2, 100);
    EXPECT_EQ(n.Kanal, 3);  // the track's channel
    EXPECT_EQ(ed->statusText(3), "Takt 1:2:061 (253)");
    EXPECT_EQ(ed->statusText(4), "C5");
    EXPECT_TRUE(song.changed);
}

TEST_F(NoteEditor, SpaceGrowsANoteUntilAnyKeyIsReleased) {
    show({});
    cursorAt(400, 60);
    keyDown(Qt::Key_Space, " ");
    ASSERT_EQ(track->eventsCol.size(), 1u);
    EXPECT_EQ(track->eventsCol[0]->Length, 0);
    EXPECT_TRUE(ed->Timer1->isActive());
    EXPECT_EQ(ed->Timer1->interval(), 50);
    // Auto-repeat of the held bar is neither a new note nor a release, whether the repeats are
    // flagged or come as plain release and press pairs.
    for (bool flagged : {true, false, true}) {
        keyUp(Qt::Key_Space, " ", Qt::NoModifier, flagged);
        keyDown(Qt::Key_Space, " ", Qt::NoModifier, flagged);
        ed->Timer1_Timer();
    }
    EXPECT_EQ(track->eventsCol.size(), 1u);
    EXPECT_EQ(track->eventsCol[0]->Length, 30);
    EXPECT_EQ(ed->Länge->text(), "30");
    keyUp(Qt::Key_Space, " ");
    settle();
    EXPECT_FALSE(ed->Timer1->isActive());
    EXPECT_EQ(ticksIn(ed->statusText(3)), QString::number(400 + 30 + 5));
    EXPECT_FALSE(ed->IsMarked());

    // Another key's release stops the growth; the velocity is the first note's.
    track->eventsCol[0]->value2 = 77;
    cursorAt(1000, 62);
    keyDown(Qt::Key_Space, " ");
    ed->Timer1_Timer();
    keyDown(Qt::Key_Right);
    keyUp(Qt::Key_Right);
    EXPECT_FALSE(ed->Timer1->isActive());
    ed->Timer1_Timer();
    ASSERT_EQ(track->eventsCol.size(), 2u);
    EXPECT_EQ(track->eventsCol[1]->Length, 10);
    EXPECT_EQ(track->eventsCol[1]->value2, 77);
    key(Qt::Key_Return, "\r");  // keys work again after the release
    EXPECT_EQ(track->eventsCol.size(), 3u);

    // With a marked note, Space grows that note, also the first one.
    ed->setNoteMarked(0, true);
    keyDown(Qt::Key_Space, " ");
    ed->Timer1_Timer();
    ed->Timer1_Timer();
    keyUp(Qt::Key_Space, " ");
    key(Qt::Key_Return, "\r");  // a key right after the release is not swallowed
    EXPECT_EQ(track->eventsCol.size(), 4u);
    EXPECT_EQ(track->eventsCol[0]->Length, 50);
}

TEST_F(NoteEditor, ZoomStaysBetween50And500) {
    struct Case { double from; bool in; double to; };
    for (const Case& c : {Case{100, true, 50}, Case{50, true, 50}, Case{200, true, 150},
                          Case{450, false, 500}, Case{500, false, 500}, Case{200, false, 250}}) {
        ed->faktor = c.from;
        c.in ? ed->Vergrößern() : ed->Verkleinern();
        EXPECT_EQ(ed->faktor, c.to) << c.from << (c.in ? " in" : " out");
    }
}

TEST_F(NoteEditor, CalcNoteRowsAndTheirLowestFivePercent) {
    struct Case { double y; int n; };
    std::vector<Case> cases = {{-1, 127}, {NotenObj::kPicHeight + 1, 0}};
    for (int n : {0, 1, 60, 126, 127}) {
        cases.push_back({ed->CalcYPos(n) + B * 0.5, n});               // middle of the row
        cases.push_back({ed->CalcYPos(n) + B * 0.9, n});               // above the lowest 5 %
        cases.push_back({ed->CalcYPos(n) + B * 0.97, std::max(0, n - 1)});  // in the lowest 5 %
    }
    for (const Case& c : cases) EXPECT_EQ(ed->CalcNote(c.y), c.n) << "y " << c.y;
    EXPECT_DOUBLE_EQ(ed->CalcXPos(400), 2.0);
    EXPECT_NEAR(ed->CalcYPos(127), 0.0, 1e-9);
}

TEST_F(NoteEditor, CursorStaysOnTheCanvas) {
    show({});
    struct Case { double x; int pitch; int key; double wantX; int wantNote; };
    const double W = NotenObj::kPicWidth;
    for (const Case& c : {Case{0.05, 60, Qt::Key_Left, 0.03, 60}, Case{W - 0.02, 60, Qt::Key_Right, W - 0.03, 60},
                          Case{2, 127, Qt::Key_Up, 2, 127}, Case{2, 0, Qt::Key_Down, 2, 0},
                          Case{2, 60, Qt::Key_Up, 2, 61}, Case{2, 60, Qt::Key_Right, 2.1, 60}}) {
        ed->SetSel(c.x, rowMid(c.pitch), true);
        key(c.key);
        EXPECT_NEAR(ed->SelXPos(), c.wantX, 1e-9) << c.x << " key " << c.key;
        EXPECT_EQ(ed->selNote(), c.wantNote) << c.pitch << " key " << c.key;
    }
}

TEST_F(NoteEditor, RubberBandMarksNotesByTheirCentres) {
    // Notes at 2 cm (0.5 cm long) on rows 60, 62 and 70; at 200 ticks/cm.
    show({note(400, 100, 60), note(400, 100, 62), note(400, 100, 70), note(1000, 400, 61)});
    ed->setNoteMarked(2, true);
    // The band grows to 1.8..2.3 cm and rows 59..63: it holds the centres of notes 0 and 1;
    // note 3 (centre at 6 cm) and note 2 (row 70) stay out; the press cleared note 2's mark.
    press(1.8, rowMid(59));
    drag(2.1, rowMid(61));
    EXPECT_TRUE(markedViews().empty());  // centres at 2.25 cm lie right of the band
    drag(2.3, rowMid(61));
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));
    drag(2.3, rowMid(63));
    EXPECT_EQ(markedViews(), (std::vector<int>{0, 1}));
    release(2.3, rowMid(63));
    EXPECT_EQ(markedViews(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(ed->SelXPos(), 2.05, 1e-9);
    EXPECT_EQ(ed->selNote(), 61);
    // A band over only the left half of a note misses its centre.
    press(4.5, rowMid(62));
    drag(5.4, rowMid(60));
    release(5.4, rowMid(60));
    EXPECT_TRUE(markedViews().empty());
    // A plain click unmarks all and puts the cursor at the click.
    ed->MarkAll();
    press(7.0, rowMid(80));
    release(7.0, rowMid(80));
    EXPECT_FALSE(ed->IsMarked());
    EXPECT_EQ(ed->statusText(3), "Takt 2:4:056 (1400)");
    EXPECT_EQ(ed->selNote(), 80);
}

// After a rubber band the detail fields show the marked notes (empty where they differ), and what is typed
// there changes exactly those notes.
TEST_F(NoteEditor, AfterARubberBandTheFieldsShowTheMarkedNotes) {
    // At 200 ticks/cm: notes at 1 cm and 2 cm on row 60, one far right on row 72.
    show({note(200, 192, 60, 90), note(400, 96, 60, 70), note(3000, 192, 72, 90)});
    ed->SetNote(track->eventsCol[2]);
    struct Shown { const char *start, *length, *velocity, *name, *octave, *channel; };
    auto fields = [&] {
        return std::vector<QString>{ed->Startzeit->text(), ed->Länge->text(), ed->Lautstärke->text(),
                                    ed->Notenwert->currentText(), ed->Oktave->currentText(), ed->KanalCmb->currentText()};
    };
    auto want = [](const Shown& w) {
        return std::vector<QString>{w.start, w.length, w.velocity, w.name, w.octave, w.channel};
    };
    struct Case { double x1, x2; int row1, row2; std::vector<int> marked; Shown shown; };
    const Case cases[] = {
        {0.5, 3.0, 58, 62, {0, 1}, {"", "", "", "C", "5", "3"}},
        {0.5, 1.6, 58, 62, {0}, {"200", "192", "90", "C", "5", "3"}},
        {0.5, 16.0, 58, 74, {0, 1, 2}, {"", "", "", "", "", "3"}},
        {8.0, 9.0, 58, 62, {}, {"", "", "", "", "", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2);
        press(c.x1, rowMid(c.row1));
        drag(c.x2, rowMid(c.row2));
        release(c.x2, rowMid(c.row2));
        ASSERT_EQ(markedViews(), c.marked);
        EXPECT_EQ(fields(), want(c.shown));
    }
    // Notes of one octave but different names show the octave only.
    track->eventsCol[1]->value1 = 62;
    ed->DrawNotes(track);
    press(0.5, rowMid(58));
    drag(3.0, rowMid(63));
    release(3.0, rowMid(63));
    ASSERT_EQ(markedViews(), (std::vector<int>{0, 1}));
    EXPECT_EQ(ed->Notenwert->currentText(), "");
    EXPECT_EQ(ed->Oktave->currentText(), "5");
    // Typed values go to the two marked notes only; the field keeps what was typed, the others their texts.
    ed->Lautstärke->setText("64");
    emit ed->Lautstärke->textEdited("64");
    EXPECT_EQ(track->eventsCol[0]->value2, 64);
    EXPECT_EQ(track->eventsCol[1]->value2, 64);
    EXPECT_EQ(track->eventsCol[2]->value2, 90);
    EXPECT_EQ(ed->Startzeit->text(), "");
    // Undo shows the marked notes' values as they are again.
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(ed->Lautstärke->text(), "");
    ASSERT_TRUE(doc->redo());
    EXPECT_EQ(ed->Lautstärke->text(), "64");
    // "Alle markieren" shows what all notes share.
    ed->MarkAll();
    EXPECT_EQ(ed->Länge->text(), "");
    EXPECT_EQ(ed->KanalCmb->currentText(), "3");
}

TEST_F(NoteEditor, CopyAndPasteKeepRelativeTimes) {
    struct Case { std::vector<int32_t> starts; double cursorTicks; std::vector<int32_t> pasted; };
    const Case cases[] = {
        {{480, 960}, 100, {100, 580}},
        {{960, 480}, 1000, {1000, 520}},  // later note first: negative relative time
        {{960, 480}, 200, {200, 0}},      // would start before 0: starts at 0
    };
    for (const Case& c : cases) {
        track = std::make_shared<Track>();
        for (int32_t s : c.starts) track->eventsCol.push_back(note(s, 96, 60));
        ed->DrawNotes(track);
        ed->MarkAll();
        key(Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
        ASSERT_TRUE(eventClipboard);
        ed->SetSel(c.cursorTicks / ed->faktor, rowMid(60), true);
        key(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        ASSERT_EQ(track->eventsCol.size(), c.starts.size() * 2);
        for (size_t i = 0; i < c.pasted.size(); ++i)
            EXPECT_EQ(track->eventsCol[c.starts.size() + i]->Starttime, c.pasted[i]) << c.cursorTicks;
        EXPECT_EQ(ed->noteCol.size(), track->eventsCol.size());
        // Pasted notes are copies, not the clipboard's own events.
        EXPECT_NE(track->eventsCol.back().get(), eventClipboard->back().get());
    }
    // Cut takes them out, a paste brings them back at the cursor.
    ed->MarkAll();
    key(Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
    EXPECT_TRUE(track->eventsCol.empty());
    EXPECT_TRUE(ed->noteCol.empty());
    ed->SetSel(5.0, rowMid(60), true);
    ed->Einfügen_Click();
    EXPECT_EQ(track->eventsCol.size(), 4u);
}

TEST_F(NoteEditor, ContextMenuEnablesByClipboardAndMarks) {
    show({note(400, 100, 60)});
    press(20, rowMid(60), Qt::RightButton);
    EXPECT_FALSE(ed->actEinfuegen->isEnabled());
    EXPECT_FALSE(ed->actKopieren->isEnabled());
    EXPECT_FALSE(ed->actAusschneiden->isEnabled());
    ed->Events->hide();
    ed->Kopieren_Click();  // nothing marked: an empty clipboard that exists
    ASSERT_TRUE(eventClipboard && eventClipboard->empty());
    ed->MarkAll();
    press(20, rowMid(60), Qt::RightButton);
    EXPECT_TRUE(ed->actEinfuegen->isEnabled());
    EXPECT_TRUE(ed->actKopieren->isEnabled());
    EXPECT_TRUE(ed->actAusschneiden->isEnabled());
    ed->Events->hide();
    ed->Einfügen_Click();
    EXPECT_EQ(track->eventsCol.size(), 1u);
    EXPECT_EQ(activeEditor, ed.get());
}

TEST_F(NoteEditor, PullingANoteEndResizesItAndTheOtherMarkedNotes) {
    struct Case { const char* what; double grab; double to; int32_t start, len, other0, other1; };
    // The pulled note starts at 2 cm (400 ticks), 96 ticks long; the others are 300 and 50 long.
    const Case cases[] = {
        {"right end to 1.0 cm", 2.0 + 0.48 - 0.03, 3.0, 400, 200, 404, 154},
        {"left end 0.5 cm left", 2.0 + 1e-6, 1.5 + 1e-6, 300, 196, 200, 0},
        {"left end past the start", 2.0 + 1e-6, -1.0, 0, 496, 0, 0},
    };
    for (const Case& c : cases) {
        track = std::make_shared<Track>();
        track->eventsCol = {note(400, 96, 60), note(0, 300, 64), note(1000, 50, 67)};
        ed->DrawNotes(track);
        ed->MarkAll();
        mouse(QEvent::MouseMove, c.grab, rowMid(60), Qt::NoButton, Qt::NoButton);
        press(c.grab, rowMid(60));
        drag((c.grab + c.to) / 2, rowMid(60));
        drag(c.to, rowMid(60));
        release(c.to, rowMid(60));
        EXPECT_EQ(track->eventsCol[0]->Starttime, c.start) << c.what;
        EXPECT_EQ(track->eventsCol[0]->Length, c.len) << c.what;
        EXPECT_EQ(track->eventsCol[1]->Length, c.other0) << c.what;
        EXPECT_EQ(track->eventsCol[2]->Length, c.other1) << c.what;
        EXPECT_EQ(track->eventsCol[1]->Starttime, 0) << c.what;  // only lengths change on the others
    }
}

TEST_F(NoteEditor, GroupDragIsClampedAtTickZeroAndNote127) {
    show({note(200, 192, 60), note(100, 96, 125), note(800, 96, 60)});
    cursorAt(0, 62);  // scrolls the rows in view
    ed->setNoteMarked(0, true);
    ed->setNoteMarked(1, true);
    ctrlHover(20, rowMid(10));  // a Ctrl hover changes nothing: pressing a marked note takes the marks along
    // Grab note 0 in its middle (1.0 + 0.48 cm) and drop it 5 rows up with its start at -56 ticks.
    double gx = 1.0 + 0.48, gy = rowMid(60);
    press(gx, gy);
    drag(0.8, gy - 2 * B);
    drag(0.2, gy - 5 * B);
    release(0.2, gy - 5 * B);
    EXPECT_EQ(track->eventsCol[0]->Starttime, 0);
    EXPECT_EQ(track->eventsCol[0]->value1, 65);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 0);
    EXPECT_EQ(track->eventsCol[1]->value1, 127);
    EXPECT_EQ(track->eventsCol[2]->Starttime, 800);
    EXPECT_EQ(track->eventsCol[2]->value1, 60);
    EXPECT_TRUE(song.changed);
}

TEST_F(NoteEditor, PressingAnUnmarkedNoteDragsItAlone) {
    show({note(200, 192, 60), note(1000, 192, 62), note(2000, 192, 64)});
    cursorAt(0, 60);
    ed->setNoteMarked(1, true);
    ed->setNoteMarked(2, true);
    double gx = 1.0 + 0.48, gy = rowMid(60);
    press(gx, gy);
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));  // marked alone
    drag(5.0 + 0.3, rowMid(62));  // over note 1 on the way
    drag(gx + 3.0, rowMid(58));
    release(gx + 3.0, rowMid(58));
    EXPECT_EQ(track->eventsCol[0]->Starttime, 800);
    EXPECT_EQ(track->eventsCol[0]->value1, 58);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1000);
    EXPECT_EQ(track->eventsCol[2]->value1, 64);
    EXPECT_FALSE(ed->IsMarked());
    // A click on a note marks it, fills the details and moves nothing.
    press(4.0 + 0.2, rowMid(58) + B * 0.45);  // low in its row
    release(4.0 + 0.2, rowMid(58) + B * 0.45);
    EXPECT_EQ(track->eventsCol[0]->Starttime, 800);
    EXPECT_EQ(track->eventsCol[0]->value1, 58);
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));
    EXPECT_EQ(ed->Startzeit->text(), "800");
    EXPECT_EQ(ed->Notenwert->currentText(), "A#");
    EXPECT_EQ(ed->Oktave->currentText(), "4");
    // A drag that ends outside the canvas moves nothing and leaves no drag behind.
    press(gx + 3.0, rowMid(58));
    drag(gx + 5.0, rowMid(58));
    QPointF out(-50, -50);
    QMouseEvent rel(QEvent::MouseButtonRelease, out, out, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ed->canvasWidget(), &rel);
    EXPECT_EQ(track->eventsCol[0]->Starttime, 800);
}

TEST_F(NoteEditor, DetailFieldsChangeMarkedNotesAndRefuseBadValues) {
    show({note(200, 192, 60, 90), note(1000, 192, 62, 90), note(2000, 192, 64, 90)});
    ed->setNoteMarked(0, true);
    ed->setNoteMarked(2, true);
    ed->SetNote(track->eventsCol[0]);
    struct Case { QLineEdit* field; QString text; bool refused; int32_t EventO::*member; int32_t want; };
    auto vel = [&](int i) { return int(track->eventsCol[i]->value2); };
    // Velocity.
    for (auto [text, refused, want] : {std::tuple{"200", true, 90}, std::tuple{"0", true, 90},
                                       std::tuple{"", false, 90}, std::tuple{"64", false, 64}}) {
        fake.prompts.clear();
        ed->Lautstärke->setText(text);
        emit ed->Lautstärke->textEdited(text);
        EXPECT_EQ(fake.count("message"), refused ? 1 : 0) << text;
        EXPECT_EQ(vel(0), want) << text;
        EXPECT_EQ(vel(2), want) << text;
        EXPECT_EQ(vel(1), 90) << text;
    }
    // Start and length.
    const Case cases[] = {
        {ed->Startzeit, "99999999999", true, &EventO::Starttime, 0},
        {ed->Startzeit, "480", false, &EventO::Starttime, 480},
        {ed->Länge, "", false, &EventO::Length, 0},
        {ed->Länge, "3000000000", true, &EventO::Length, 0},  // stays as it was
        {ed->Länge, "24", false, &EventO::Length, 24},
    };
    for (const Case& c : cases) {
        fake.prompts.clear();
        int32_t before0 = (*track->eventsCol[0]).*c.member, before2 = (*track->eventsCol[2]).*c.member;
        c.field->setText(c.text);
        emit c.field->textEdited(c.text);
        EXPECT_EQ(fake.count("message"), c.refused ? 1 : 0) << c.text.toStdString();
        EXPECT_EQ((*track->eventsCol[0]).*c.member, c.refused ? before0 : c.want) << c.text.toStdString();
        EXPECT_EQ((*track->eventsCol[2]).*c.member, c.refused ? before2 : c.want) << c.text.toStdString();
    }
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1000);
    EXPECT_EQ(track->eventsCol[1]->Length, 192);
    // Note name and octave, channel.
    auto choose = [](QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    choose(ed->Oktave, 6);
    EXPECT_EQ(track->eventsCol[0]->value1, 72);
    choose(ed->Notenwert, ed->Notenwert->findText("D#"));
    EXPECT_EQ(track->eventsCol[0]->value1, 75);
    EXPECT_EQ(track->eventsCol[2]->value1, 75);
    EXPECT_EQ(track->eventsCol[1]->value1, 62);
    choose(ed->Oktave, 10);  // D# 10 is 123, still a note
    EXPECT_EQ(track->eventsCol[0]->value1, 123);
    choose(ed->Notenwert, ed->Notenwert->findText("G"));
    EXPECT_EQ(ed->Notenwert->findText("A"), -1);  // above G there is no note in octave 10
    EXPECT_EQ(track->eventsCol[0]->value1, 127);
    choose(ed->KanalCmb, 9);
    EXPECT_EQ(track->eventsCol[2]->Kanal, 10);
    EXPECT_EQ(track->eventsCol[1]->Kanal, 3);
    // Showing another note's details changes nothing.
    ed->SetNote(track->eventsCol[1]);
    EXPECT_EQ(track->eventsCol[0]->value1, 127);
    EXPECT_EQ(track->eventsCol[0]->Kanal, 10);
}

TEST_F(NoteEditor, DeleteRemovesOnlyMarkedNotes) {
    auto tempo = std::make_shared<EventO>();
    tempo->description = "Tempo;120";
    show({note(0, 96, 60), tempo, note(96, 96, 62), note(192, 96, 64)});
    key(Qt::Key_Delete);
    EXPECT_EQ(track->eventsCol.size(), 4u);
    EXPECT_FALSE(song.changed);
    ed->setNoteMarked(0, true);
    ed->setNoteMarked(2, true);
    key(Qt::Key_Delete);
    ASSERT_EQ(track->eventsCol.size(), 2u);
    EXPECT_EQ(track->eventsCol[0]->description, "Tempo;120");
    EXPECT_EQ(track->eventsCol[1]->value1, 62);
    EXPECT_EQ(ed->noteCol.size(), 1u);
    EXPECT_FALSE(ed->IsMarked());
    EXPECT_TRUE(song.changed);
}

}  // namespace

namespace {

TEST_F(NoteEditor, AHostsNewEmptyNoteListStartsTheViewsAnew) {
    show({note(0, 96, 60), note(96, 96, 62), note(192, 96, 64)});
    ed->MarkAll();
    // What the beat window does on activation.
    ed->currTrack = std::make_shared<Track>();
    ed->noteCol.clear();
    ed->DrawGrid();
    ed->DrawVGrid();
    ed->ZeichneYAchse();
    EXPECT_FALSE(ed->IsMarked());
    cursorAt(400, 70);
    key(Qt::Key_6, "6");  // a whole note: 768 ticks, 3.84 cm
    ASSERT_EQ(ed->noteCol.size(), 1u);
    EXPECT_EQ(ed->labelsUsed(), 1);
    EXPECT_FALSE(ed->IsMarked());
    press(2.0 + 1.0, rowMid(70));
    release(2.0 + 1.0, rowMid(70));
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));
    key(Qt::Key_Delete);
    EXPECT_TRUE(ed->currTrack->eventsCol.empty());
}

}  // namespace

TEST_F(NoteEditor, AShownTrackScrollsItsNotesIntoView) {
    auto rowVisible = [&](int pitch) {
        double y = ed->canvasToWidget(0, ed->CalcYPos(pitch)).y();
        return y >= 0 && y + 1 < ed->canvasWidget()->height();
    };
    for (int pitch : {20, 64, 120}) {
        SCOPED_TRACE(pitch);
        track = std::make_shared<Track>();
        show({note(0, 96, pitch), note(96, 96, pitch + 2)});
        EXPECT_TRUE(rowVisible(pitch));
        // Notes already in view leave the scroll position alone.
        int before = ed->VScroll->value();
        ed->DrawNotes(track);
        EXPECT_EQ(ed->VScroll->value(), before);
    }
}
