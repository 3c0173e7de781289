// What the note editor shows follows the song and the user: the whole track can be reached at every zoom,
// the view does not jump when the cursor is placed, a shown track opens at its notes, and no read-out keeps
// showing what is gone.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QUndoStack>

#include "filewindow/fileform.h"
#include "noteeditor/editorfixture.h"

namespace {

class NoteEditorFollows : public NoteEditor {};

// A paste of many notes, and an edit of many marked notes, sort the index once instead of inserting
// note by note (which made a paste of 40,000 notes take seconds).
TEST_F(NoteEditorFollows, PastesAndGroupEditsSortTheIndexOnce) {
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) track->eventsCol.push_back(note(i * 10, 8, 60));
    ed->DrawNotes(track);
    ed->MarkAll();
    ed->Kopieren_Click();
    const NoteIndex& index = ed->scene().index;
    auto work = [&] {
        ed->canvasWidget()->repaint();  // painting asks the index
        return std::pair(index.rebuilds(), index.shifted());
    };
    struct Step { const char* what; std::function<void()> act; size_t notes; };
    const Step steps[] = {
        {"paste at the start", [&] { ed->SetSel(0.03, rowMid(60), true); ed->Einfügen_Click(); }, 2u * n},
        {"paste again", [&] { ed->Einfügen_Click(); }, 3u * n},
        {"velocity of all", [&] {
             ed->MarkAll();
             ed->Lautstärke->setText("64");
             emit ed->Lautstärke->textEdited("64");
         }, 3u * n},
        {"start of all", [&] {
             ed->Startzeit->setText("5");
             emit ed->Startzeit->textEdited("5");
         }, 3u * n},
    };
    for (const Step& s : steps) {
        const auto before = work();
        s.act();
        const auto after = work();
        EXPECT_EQ(ed->noteCol.size(), s.notes) << s.what;
        EXPECT_LE(after.first - before.first, 1u) << s.what;
        EXPECT_LT(after.second - before.second, size_t(n)) << s.what;  // no entry moved note by note
    }
    EXPECT_EQ(track->eventsCol.back()->Starttime, 5);
    EXPECT_EQ(ed->scene().views[ed->labelsUsed() - 1].left, 5 / ed->faktor);
}

// The canvas reaches past the track's last event at every zoom (433.41 cm stay the least width), and the
// scroll bar's range and handle follow the zoom.
TEST_F(NoteEditorFollows, TheWholeTrackCanBeReachedAtEveryZoom) {
    show({});
    EXPECT_DOUBLE_EQ(ed->canvasWidth(), NotenObj::kPicWidth);
    track->eventsCol.clear();
    show({note(0, 96, 60), note(90242, 200, 62)});
    const double vpW = ed->canvasWidget()->width() / ed->pxPerCmX();
    // The scroll bar reaches a place where the track's end is in view.
    auto endReachable = [&] {
        const double endCm = ed->CalcXPos(90242 + 200);
        ed->scroll->setValue(std::min(ed->scroll->maximum(), int(endCm)));
        const double endPx = ed->canvasToWidget(endCm, 0).x();
        return endPx > NotenObj::kKlavierWidth * ed->pxPerCmX() && endPx < ed->canvasWidget()->width();
    };
    for (int step = 0; step < 8; ++step) {
        const bool in = step < 3;  // 200 -> 50, then out to 500
        if (step == 3) ed->faktor = 50;
        in ? ed->Vergrößern() : ed->Verkleinern();
        SCOPED_TRACE(ed->faktor);
        EXPECT_GE(ed->canvasWidth(), NotenObj::kPicWidth);
        EXPECT_GE(ed->canvasWidth(), (90242 + 200) / ed->faktor);
        EXPECT_EQ(ed->scroll->maximum(), std::max(0L, std::lround(ed->canvasWidth() - vpW)));
        EXPECT_EQ(ed->scroll->pageStep(), int(vpW));
        EXPECT_TRUE(endReachable());
    }
    // Notes written past the end make the canvas grow.
    ed->faktor = 50;
    ed->DrawNotes(track);
    const double before = ed->canvasWidth();
    ed->scroll->setValue(ed->scroll->maximum());
    ed->SetSel(before - 0.5, rowMid(60), true);
    for (int i = 0; i < 10; ++i) key(Qt::Key_6, "6");  // ten whole notes
    EXPECT_GT(ed->canvasWidth(), before + 10 * 768 / 50.0 - 1);
    EXPECT_GT(ed->SelXPos(), before);
}

// Clicking and placing the cursor never scroll; keys scroll only to keep the cursor in view.
TEST_F(NoteEditorFollows, PlacingTheCursorNeverScrolls) {
    show({note(4000, 96, 60), note(8000, 96, 40)});
    ed->scroll->setValue(15);
    ed->VScroll->setValue(20);
    const int h = ed->hScrollValue(), v = ed->vScrollValue();
    const double vpW = ed->canvasWidget()->width() / ed->pxPerCmX();
    const double vpH = ed->canvasWidget()->height() / ed->pxPerCmY();
    const double left = -ed->canvasLeft() + NotenObj::kKlavierWidth, top = -ed->canvasTop();
    struct Spot { double x, y; };
    // Clicks anywhere, also on a row only partly in view.
    for (Spot s : {Spot{left + 0.2, top + 0.05}, Spot{left + vpW / 2, top + vpH / 2}, Spot{left + vpW - 1.2, top + vpH - 0.05}}) {
        press(s.x, s.y);
        release(s.x, s.y);
        EXPECT_EQ(ed->hScrollValue(), h) << s.x << " " << s.y;
        EXPECT_EQ(ed->vScrollValue(), v) << s.x << " " << s.y;
        EXPECT_EQ(ed->selNote(), ed->CalcNote(s.y));
        EXPECT_EQ(ticksIn(ed->statusText(3)), QString::number(std::lround(s.x * ed->faktor)));
    }
    // The cursor placed in view, and moved by keys within the view.
    for (Spot s : {Spot{left + 1, top + 1}, Spot{left + vpW / 2, top + vpH / 2}, Spot{left + vpW - 2, top + vpH - 1}}) {
        ed->SetSel(s.x, s.y, true);
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        EXPECT_EQ(ed->hScrollValue(), h) << s.x << " " << s.y;
        EXPECT_EQ(ed->vScrollValue(), v) << s.x << " " << s.y;
    }
    // Walking out of the view brings the view along.
    ed->SetSel(left + vpW - 3.05, top + vpH / 2, true);
    for (int i = 0; i < 40; ++i) key(Qt::Key_Right);
    const double x = ed->canvasToWidget(ed->SelXPos(), 0).x();
    EXPECT_GT(ed->hScrollValue(), h);
    EXPECT_GT(x, NotenObj::kKlavierWidth * ed->pxPerCmX());
    EXPECT_LT(x, ed->canvasWidget()->width());
}

bool rowInView(const NotenObj& e, int pitch) {
    const double y = e.canvasToWidget(0, e.CalcYPos(pitch)).y();
    return y >= 0 && y + 1 < e.canvasWidget()->height();
}

bool tickInView(const NotenObj& e, double ticks) {
    const double x = e.canvasToWidget(e.CalcXPos(ticks), 0).x();
    return x >= NotenObj::kKlavierWidth * e.pxPerCmX() && x < e.canvasWidget()->width();
}

// A track drawn before the editor has its size (a window being built) opens at its notes, not at the top
// of the canvas (G10), and the cursor is in view.
TEST_F(NoteEditorFollows, ATrackDrawnBeforeTheEditorIsShownOpensAtItsNotes) {
    NotenObj hidden;
    hidden.setDocument(doc.get());
    track->eventsCol = {note(30000, 96, 36), note(30200, 96, 43)};
    hidden.DrawNotes(track);
    hidden.resize(1000, 520);
    hidden.show();
    QApplication::processEvents();
    EXPECT_TRUE(rowInView(hidden, 36));
    EXPECT_TRUE(rowInView(hidden, 43));
    EXPECT_TRUE(tickInView(hidden, 30000));
    EXPECT_TRUE(tickInView(hidden, hidden.SelXPos() * hidden.faktor));
    EXPECT_TRUE(rowInView(hidden, hidden.selNote()));
}

// The file window shows a song's first track at its notes, and its lengths are those of the song.
TEST_F(NoteEditorFollows, AFileWindowOpensItsTrackAtItsNotesWithTheSongsLengths) {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    auto t = std::make_shared<Track>();
    t->eventsCol = {note(0, 480, 28), note(480, 480, 31)};
    f->trackCol = {t};
    f->fileNameOut = "test.mid";
    f->progressValue = 100;
    SongDocument* d = showSong(f);
    FileForm* w = fileFormOf(d);
    ASSERT_TRUE(w);
    w->resize(1100, 700);
    w->show();
    w->selectTab("Noten");
    QApplication::processEvents();
    NotenObj* e = w->noteEditor();
    EXPECT_TRUE(rowInView(*e, 28));
    EXPECT_TRUE(rowInView(*e, 31));
    e->SetSel(3.0, e->CalcYPos(30), true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(e->canvasWidget(), &enter);
    ASSERT_EQ(t->eventsCol.size(), 3u);
    EXPECT_EQ(t->eventsCol.back()->Length, 60);  // a 1/32 of a 480-tick song
    // The counts follow the editor's edit and its undo.
    EXPECT_EQ(w->NotenAnzahl->text(), "3");
    d->undo();
    EXPECT_EQ(w->NotenAnzahl->text(), "2");
    EXPECT_EQ(e->noteCol.size(), 2u);
    closeSong(d);
}

// The default length follows the song's resolution, also when it changes after the buttons were set up.
TEST_F(NoteEditorFollows, TheDefaultLengthFollowsTheSongsResolution) {
    song.auflösung = 480;  // the song was read after the editor started with 192
    song.trackCol = {track};
    show({});
    EXPECT_EQ(ed->defaultLength(), 60);
    EXPECT_EQ(ed->LengthL[3]->toolTip(), "[480] Ticks");
    cursorAt(0, 60);
    key(Qt::Key_Return, "\r");
    ASSERT_EQ(track->eventsCol.size(), 1u);
    EXPECT_EQ(track->eventsCol[0]->Length, 60);
    doc->edit("Auflösung", [](SongEdit& e) { e.setAuflösung(96); });
    EXPECT_EQ(ed->defaultLength(), 12);
    EXPECT_EQ(ed->LengthL[3]->toolTip(), "[96] Ticks");
    doc->undo();
    EXPECT_EQ(ed->defaultLength(), 60);
    EXPECT_EQ(ed->LengthL[5]->toolTip(), "[1920] Ticks");
}

// The details, the cursor and pointer read-outs never show a deleted note, another track's note or an
// old position.
TEST_F(NoteEditorFollows, ReadOutsNeverShowWhatIsGone) {
    song.trackCol = {track};
    show({note(200, 192, 60, 90), note(1000, 192, 62, 90)});
    cursorAt(0, 60);
    press(1.0 + 0.4, rowMid(60));  // a click on note 0 shows it
    release(1.0 + 0.4, rowMid(60));
    ASSERT_EQ(ed->Startzeit->text(), "200");
    // Changed elsewhere (the event list, undo): the details show the new values.
    doc->edit("Anderswo", [&](SongEdit& e) {
        EventO v = *track->eventsCol[0];
        v.Starttime = 300;
        v.value2 = 70;
        e.setEvent(track, track->eventsCol[0], v);
    });
    EXPECT_EQ(ed->Startzeit->text(), "300");
    EXPECT_EQ(ed->Lautstärke->text(), "70");
    doc->undo();
    EXPECT_EQ(ed->Startzeit->text(), "200");
    EXPECT_DOUBLE_EQ(ed->scene().views[0].left, 1.0);
    // Deleted: the details are empty; its undo brings the note, not a stale text.
    key(Qt::Key_Delete);
    ASSERT_EQ(track->eventsCol.size(), 1u);
    EXPECT_TRUE(ed->Startzeit->text().isEmpty());
    EXPECT_TRUE(ed->Länge->text().isEmpty());
    doc->undo();
    EXPECT_EQ(ed->noteCol.size(), 2u);
    // Another track: no details, no pointer read-out of the old one.
    press(1.0 + 0.4, rowMid(60));
    release(1.0 + 0.4, rowMid(60));
    mouse(QEvent::MouseMove, 3.0, rowMid(61), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ed->statusText(1), "Takt 1:4:024 (600)");
    EXPECT_EQ(ed->statusText(2), "C#5");
    auto other = std::make_shared<Track>();
    other->eventsCol = {note(0, 96, 62)};
    ed->DrawNotes(other);
    EXPECT_TRUE(ed->Startzeit->text().isEmpty());
    EXPECT_TRUE(ed->statusText(1).isEmpty());
    // After a zoom the cursor keeps its tick, also where that is out of view now, and the pointer read-out
    // is not the old one.
    for (double x : {2.0, 20.0}) {
        ed->faktor = 200;
        ed->DrawNotes(other);
        ed->SetSel(x, rowMid(62), true);
        const QString tick = QString::number(std::lround(x * 200));
        ASSERT_EQ(ticksIn(ed->statusText(3)), tick);
        mouse(QEvent::MouseMove, 3.0, rowMid(61), Qt::NoButton, Qt::NoButton);
        ed->Vergrößern();
        EXPECT_EQ(ticksIn(ed->statusText(3)), tick);
        EXPECT_DOUBLE_EQ(ed->SelXPos() * ed->faktor, x * 200);
        EXPECT_TRUE(ed->statusText(1).isEmpty());
    }
    // Leaving the canvas clears the pointer read-out.
    mouse(QEvent::MouseMove, 3.0, rowMid(61), Qt::NoButton, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ed->canvasWidget(), &leave);
    EXPECT_TRUE(ed->statusText(1).isEmpty());
}

}  // namespace
