// "Tracksynchronisation": bars placed by Startzeit and zoom, a bar dragged with the mouse (the pressed track
// moves, never below 0) as one undo step, the typed Startzeit as one step per committed value, and the time
// shown for it.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <cmath>

#include "tools/tracksyncform.h"
#include "tracktoolfixture.h"

namespace {

class SyncWindow : public TrackToolWindow {
protected:
    SongDocument* doc = nullptr;
    KanalSynchronisationForm* form = nullptr;
    TrackSyncView* view = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        // 192 ticks per quarter, no tempo event: 120 beats per minute. Track 2 is empty.
        doc = open(song("lied.mid",
                        {trk({ev("NoteOn", 0, 1, 60, 90, 1000)}, 0, "Eins"), trk({}, 0, "Leer"),
                         trk({ev("NoteOn", 0, 2, 60, 90, 2000)}, 3840, "Drei")},
                        192));
        form = openWindow<KanalSynchronisationForm>("KanalSynchronisationForm");
        form->resize(900, 500);
        QApplication::processEvents();
        view = form->Picture2;
    }
    QWidget* canvas() const { return view->viewport(); }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, canvas()->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
    }
    // Presses on the bar of row at dx pixels into it and lets go at (x, y) of the canvas.
    void drag(int row, int dx, QPoint to) {
        const QRectF r = view->barRect(row);
        const QPoint from(int(r.left()) + dx, int(r.center().y()));
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void key(int k, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(form->Startzeit, &press);
    }
    void type(const QString& s) {
        for (QChar c : s) key(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_X, QString(c));
    }
    int32_t startzeit(int nr) const { return doc->song().trackCol[size_t(nr - 1)]->Startzeit; }
};

TEST_F(SyncWindow, BarsStandForStartzeitAndLengthAtEachZoom) {
    const double ppc = view->pixelsPerCm();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tracksynchronisation"));
    EXPECT_EQ(form->zoom(), 1.0);
    // The window starts at the track the song's file window shows.
    EXPECT_EQ(form->selectedTrack(), 0);
    EXPECT_EQ(form->Combo2->currentIndex(), 0);
    EXPECT_NEAR(view->barRect(2).left() / ppc, 3.84, 0.01);
    EXPECT_NEAR(view->barRect(2).width() / ppc, 2.0, 0.01);
    // The empty track shows no caption; the track after it still shows its own.
    EXPECT_EQ(view->bars()[1].caption, "");
    EXPECT_EQ(view->bars()[2].caption, "Drei");
    form->VerkleinernAction->trigger();
    EXPECT_NEAR(form->zoom(), 1.1, 1e-9);
    EXPECT_NEAR(view->barRect(2).left() / ppc, 3.49, 0.01);
    for (int i = 0; i < 7; ++i) form->VergrößernAction->trigger();
    // From 1.1 six steps reach 0.5 (slightly above, in double arithmetic), one more 0.4; then no further.
    EXPECT_NEAR(form->zoom(), 0.4, 1e-9);
}

TEST_F(SyncWindow, DraggingABarMovesThePressedTrackAsOneUndoStep) {
    const double ppc = view->pixelsPerCm();
    const std::string before = snapshot(doc->song());
    const int dx = int(std::lround(2 * ppc));  // about two centimetres, 2000 ticks at zoom 1
    const QRectF r = view->barRect(2);
    const QPoint from(int(r.left()) + 10, int(r.center().y()));
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + QPoint(dx, 0), Qt::LeftButton);
    const int32_t shown = form->StatusBar1->currentMessage().toInt();
    EXPECT_NEAR(shown, 3840 + dx / ppc * 1000, 1.0);
    mouse(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    EXPECT_EQ(startzeit(3), shown);
    EXPECT_EQ(form->selectedTrack(), 2);
    EXPECT_EQ(form->Combo2->currentIndex(), 2);
    EXPECT_EQ(form->Startzeit->text(), QString::number(shown));
    EXPECT_EQ(doc->history()->count(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("3840"));

    // Let go over another track's bar: still the pressed track moves; far left gives 0, never less.
    drag(2, 10, QPoint(int(view->barRect(0).left()) + 30, int(view->barRect(0).center().y())));
    EXPECT_EQ(startzeit(1), 0);
    EXPECT_LT(startzeit(3), 3840);
    drag(2, 40, QPoint(1, int(view->barRect(2).center().y())));
    EXPECT_EQ(startzeit(3), 0);
    EXPECT_EQ(doc->history()->count(), 2);
    // A click without moving changes nothing.
    const QRectF b = view->barRect(0);
    mouse(QEvent::MouseButtonPress, b.center().toPoint(), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, b.center().toPoint(), Qt::NoButton);
    EXPECT_EQ(doc->history()->count(), 2);
    EXPECT_EQ(form->selectedTrack(), 0);
}

TEST_F(SyncWindow, TypedStartzeitIsOneStepWhenCommitted) {
    const std::string before = snapshot(doc->song());
    form->Combo2->setCurrentIndex(2);
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("3840"));
    form->Startzeit->setFocus();
    form->Startzeit->selectAll();
    type(QStringLiteral("9x6-0"));  // letters and signs are dropped
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("960"));
    // The bar follows every key.
    EXPECT_EQ(startzeit(3), 960);
    EXPECT_NEAR(view->barRect(2).left() / view->pixelsPerCm(), 0.96, 0.01);
    EXPECT_EQ(form->RealTimeLbl->text(), QString::fromUtf8("Tatsächl. Startzeit: 0:02.500"));
    key(Qt::Key_Return);
    EXPECT_EQ(doc->history()->count(), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("961"));
    key(Qt::Key_Return);
    EXPECT_EQ(startzeit(3), 961);
    EXPECT_EQ(doc->history()->count(), 2);
    ASSERT_TRUE(doc->undo());
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("3840"));

    // Down never goes below 0; choosing another track commits what was typed.
    form->Startzeit->setText(QStringLiteral("0"));
    key(Qt::Key_Down);
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("0"));
    form->Combo2->setCurrentIndex(0);
    EXPECT_EQ(startzeit(3), 0);
    EXPECT_EQ(doc->history()->count(), 1);
    EXPECT_EQ(doc->openStep(), nullptr);
}

TEST_F(SyncWindow, AStartzeitBeyondWhatAFileStoresIsRefusedAsItIsTyped) {
    form->Combo2->setCurrentIndex(2);
    form->Startzeit->setFocus();
    form->Startzeit->selectAll();
    type(QStringLiteral("30000000"));
    EXPECT_EQ(startzeit(3), 30000000);
    EXPECT_EQ(messages(), 0);
    // One more digit would be 300000000: the key is refused with the window's message, the track stays.
    type(QStringLiteral("0"));
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage(), "Die Startzeit muss zwischen 0 und 268435455 Ticks liegen; weiter reicht keine MIDI-Datei.");
    EXPECT_EQ(form->Startzeit->text(), QStringLiteral("30000000"));
    EXPECT_EQ(startzeit(3), 30000000);
    key(Qt::Key_Return);
    EXPECT_EQ(doc->history()->count(), 1);
}

TEST_F(SyncWindow, TypingWithNoTrackChosenChangesNothing) {
    form->Combo2->setCurrentIndex(-1);
    EXPECT_EQ(form->selectedTrack(), -1);
    const std::string before = snapshot(doc->song());
    form->RealTimeLbl->setText(QStringLiteral("alt"));
    type(QStringLiteral("500"));
    EXPECT_EQ(form->RealTimeLbl->text(), QString());
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(doc->history()->count(), 0);
}

TEST_F(SyncWindow, FollowsTheSongAndClosesWithTheLastOne) {
    form->Combo2->setCurrentIndex(2);
    // Another window inserts a track at the top: the chosen track keeps its selection, now row 3.
    doc->edit(QStringLiteral("Track einfügen"), [&](SongEdit& e) { e.insertTrack(0, trk({}, 0, "Neu")); });
    EXPECT_EQ(view->bars().size(), 4u);
    EXPECT_EQ(form->selectedTrack(), 3);
    EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8("4# Drei"));
    // Closing a song is the shell's; it refuses while a tool window is open, so the test steps past that.
    QPointer<QWidget> w = openToolForm;
    openToolForm = nullptr;
    ASSERT_TRUE(closeSong(doc));
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

}  // namespace
