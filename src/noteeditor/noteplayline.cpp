/*
 * Draws the red play line over the canvas and the ruler and moves it as playback goes on. The song
 * tick from setPosition is shifted into track ticks by the grid's offset, then turned into canvas
 * pixels by the ruler's xOfTick. Each move repaints only the strips at the old and the new x. When
 * `follow` asks for a page turn, the horizontal scroll bar is set under the `paging_` flag, so
 * that scrolled() does not treat that scroll as a scroll by hand.
 */
#include "noteeditor/noteplayline.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "noteeditor/notecanvas.h"
#include "noteeditor/notenobj.h"

namespace {
const QColor kLineColour(215, 30, 30);
}

bool NotePlayLine::xPx(double& x) const {
    if (tick_ < 0) return false;
    // A song tick before the track's start has no line: with offset 1920 and tick 1000 this gives
    // -920 and false.
    const double trackTick = double(tick_ - o_->grid().offset);
    if (trackTick < 0) return false;
    x = std::round(o_->ruler()->xOfTick(trackTick));
    return true;
}

void NotePlayLine::repaintAt(double x) const {
    if (x < 0) return;
    // The strip reaches 2 px past the line on each side, to cover rounding. At x 100 it covers 98
    // up to 104, 6 px wide.
    const int left = int(x) - 2, width = kWidth + 4;
    o_->canvasWidget()->update(QRect(left, 0, width, o_->canvasWidget()->height()));
    o_->ruler()->update(QRect(left, 0, width, o_->ruler()->height()));
}

void NotePlayLine::setPosition(int64_t songTick) {
    // `follow` restarts only when playback begins after a stop, not on every position.
    if (songTick >= 0 && tick_ < 0) follow.restart();
    tick_ = songTick;
    double x = -1;
    if (!xPx(x)) x = -1;
    if (x >= 0) {
        const double px = o_->pxPerCmX();
        const double left = NotenObj::kKlavierWidth * px;
        if (follow.pageTo(x, left, o_->canvasWidget()->width())) {
            // The page starts at the line: the scroll bar counts whole centimetres of canvas.
            const double cm = double(tick_ - o_->grid().offset) / o_->faktor;
            paging_ = true;
            // With offset 0, tick 4000 and faktor 200 this gives 20 cm, so the scroll value is 20,
            // clamped to the bar's range.
            o_->scroll->setValue(std::clamp(int(std::floor(cm)), 0, o_->scroll->maximum()));
            paging_ = false;
            // The scroll moved the canvas, so x is read again for shownX_.
            xPx(x);
            shownX_ = x;
            return;  // the scroll repainted everything
        }
    }
    // An unchanged x repaints nothing; this includes staying at -1 while nothing plays.
    if (x == shownX_) return;
    repaintAt(shownX_);
    repaintAt(x);
    shownX_ = x;
}

void NotePlayLine::scrolled() {
    if (paging_ || tick_ < 0) return;
    follow.scrolledByHand();
    // The line stands elsewhere in the viewport now; the scroll repaints all of it.
    double x = -1;
    shownX_ = xPx(x) ? x : -1;
}

void NotePlayLine::paintCanvas(QPainter& p, const QRect& clip) const {
    double x = 0;
    if (!xPx(x)) return;
    const double keys = NotenObj::kKlavierWidth * o_->pxPerCmX();
    // No line is drawn over the keyboard strip, or where it misses the clip rectangle.
    if (x < keys || x + kWidth < clip.left() || x > clip.right()) return;
    p.fillRect(QRectF(x - kWidth / 2.0, clip.top(), kWidth, clip.height()), kLineColour);
}

void NotePlayLine::paintRuler(QPainter& p, int height) const {
    double x = 0;
    if (!xPx(x)) return;
    p.fillRect(QRectF(x - kWidth / 2.0, 0, kWidth, height), kLineColour);
}
