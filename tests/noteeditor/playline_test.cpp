// The play line over the note editor: drawn where the music is, repainting only its strips, turning the
// page when it leaves the view, and no longer after a scroll by hand; the looped range dragged on the
// ruler; where "Ab Cursor abspielen" and "Bereich in Schleife" start.
#include <QImage>
#include <QScrollBar>

#include "noteeditor/editorfixture.h"
#include "noteeditor/notecanvas.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/noteplayline.h"

namespace {

class PlayLine : public NoteEditor {
protected:
    // Paint events of the canvas since the last call, by their rectangles.
    struct PaintSpy : QObject {
        std::vector<QRect> rects;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } spy;
    void paint() {
        spy.rects.clear();
        QApplication::processEvents();
    }
    int lineX(int64_t tick) const { return int(std::round(ed->ruler()->xOfTick(double(tick)))); }
    static bool isLine(QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; }
    void rulerMouse(QEvent::Type t, double x, Qt::MouseButtons held) {
        const QPointF p(x, ed->ruler()->height() / 2.0);
        QMouseEvent e(t, p, ed->ruler()->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(ed->ruler(), &e);
    }
};

TEST_F(PlayLine, IsDrawnAtThePositionAndRepaintsOnlyItsStrips) {
    show({note(0, 192, 60), note(960, 192, 62)});
    ed->canvasWidget()->installEventFilter(&spy);
    paint();
    ed->setPlayPosition(480);
    paint();
    const QImage shot = ed->canvasWidget()->grab().toImage();
    const int x = lineX(480);
    for (int y : {5, shot.height() / 2, shot.height() - 5}) {
        EXPECT_TRUE(isLine(shot.pixel(x, y)) || isLine(shot.pixel(x - 1, y))) << "y " << y;
        EXPECT_FALSE(isLine(shot.pixel(x + 6, y))) << "y " << y;
    }
    // A move repaints the old and the new strip, never the whole canvas.
    ed->setPlayPosition(500);
    paint();
    ASSERT_FALSE(spy.rects.empty());
    for (const QRect& r : spy.rects) EXPECT_LE(r.width(), 3 * (NotePlayLine::kWidth + 4)) << r.x();
    QRect both;
    for (const QRect& r : spy.rects) both |= r;
    EXPECT_TRUE(both.contains(QPoint(x, 10)));
    EXPECT_TRUE(both.contains(QPoint(lineX(500), 10)));
    // The same pixel again: nothing to repaint.
    paint();
    ed->setPlayPosition(500);
    paint();
    EXPECT_TRUE(spy.rects.empty());
    ed->setPlayPosition(-1);
    paint();
    EXPECT_FALSE(isLine(ed->canvasWidget()->grab().toImage().pixel(lineX(500), 5)));
}

TEST_F(PlayLine, PagesWhenTheLineLeavesTheViewUnlessScrolledByHand) {
    show({note(0, 192, 60)});
    const int width = ed->canvasWidget()->width();
    const double ticksInView = width / ed->pxPerCmX() * ed->faktor;
    ASSERT_EQ(ed->hScrollValue(), 0);
    ed->setPlayPosition(int64_t(ticksInView / 2));
    EXPECT_EQ(ed->hScrollValue(), 0) << "inside the view: no page turned";
    const int64_t beyond = int64_t(ticksInView * 1.2);
    ed->setPlayPosition(beyond);
    EXPECT_GT(ed->hScrollValue(), 0);
    // The new page starts at the line: it stands at the left edge, right of the keyboard strip.
    const double keys = NotenObj::kKlavierWidth * ed->pxPerCmX();
    EXPECT_GE(lineX(beyond), keys - 1);
    EXPECT_LT(lineX(beyond), keys + ed->pxPerCmX() + 1);
    paint();
    EXPECT_TRUE(isLine(ed->canvasWidget()->grab().toImage().pixel(lineX(beyond), 20)));

    // A scroll by hand stops following: the line leaves the view and the view stays.
    ed->scroll->setValue(0);
    ed->setPlayPosition(int64_t(ticksInView * 3));
    EXPECT_EQ(ed->hScrollValue(), 0);
    // Bringing the line back into view by hand makes the view follow again.
    ed->scroll->setValue(int(std::floor(ticksInView * 3 / ed->faktor)) - 2);
    ed->setPlayPosition(int64_t(ticksInView * 3) + 10);
    const int at = ed->hScrollValue();
    ed->setPlayPosition(int64_t(ticksInView * 5));
    EXPECT_GT(ed->hScrollValue(), at);

    // Playback from the start again follows from the start; "Mitlaufen" off never turns a page.
    ed->setPlayPosition(-1);
    ed->scroll->setValue(0);
    ed->playLine().follow.enabled = false;
    ed->setPlayPosition(int64_t(ticksInView * 2));
    EXPECT_EQ(ed->hScrollValue(), 0);
}

TEST_F(PlayLine, TheLoopedRangeIsDraggedOnTheRulerAndElseTheMarkedNotesSpan) {
    track->Startzeit = 100;  // the range is in song ticks: the track plays 100 ticks later
    show({note(384, 192, 60), note(960, 96, 64), note(1500, 100, 67)});
    // Without a range or marks there is nothing to loop; "Ab Cursor" starts at the cursor.
    EXPECT_FALSE(ed->loopSpan());
    cursorAt(288, 60);
    EXPECT_EQ(ed->playStartTick(), 288 + 100);

    // Marked notes: their span, and the first of them is where playback from the cursor starts.
    ed->setNoteMarked(1, true);
    ed->setNoteMarked(2, true);
    ASSERT_TRUE(ed->loopSpan());
    EXPECT_EQ(*ed->loopSpan(), (std::pair<int64_t, int64_t>{960 + 100, 1600 + 100}));
    EXPECT_EQ(ed->playStartTick(), 960 + 100);

    // A drag on the ruler (either way) marks the range, and it wins over the marks.
    const double from = ed->ruler()->xOfTick(192), to = ed->ruler()->xOfTick(768);
    rulerMouse(QEvent::MouseButtonPress, to, Qt::LeftButton);
    rulerMouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    rulerMouse(QEvent::MouseButtonRelease, from, Qt::NoButton);
    ASSERT_TRUE(ed->loopRange().range());
    const auto [a, b] = *ed->loopRange().range();
    EXPECT_NEAR(double(a), 192 + 100, ed->faktor / ed->pxPerCmX());
    EXPECT_NEAR(double(b), 768 + 100, ed->faktor / ed->pxPerCmX());
    EXPECT_EQ(ed->loopSpan(), ed->loopRange().range());
    // Shaded over the canvas, inside the range only.
    paint();
    const QImage shot = ed->canvasWidget()->grab().toImage();
    const int y = ed->canvasWidget()->height() / 2;
    const QRgb inside = shot.pixel(int((from + to) / 2), y), outside = shot.pixel(int(to) + 20, y);
    EXPECT_NE(inside, outside);
    EXPECT_GT(qBlue(inside), qRed(inside));

    // A click on the ruler takes it away again.
    rulerMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    rulerMouse(QEvent::MouseButtonRelease, from + 1, Qt::NoButton);
    EXPECT_FALSE(ed->loopRange().range());
}

}  // namespace
