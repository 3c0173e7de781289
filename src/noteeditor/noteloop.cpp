/*
 * Holds the note editor's looped range as a pair of song ticks and turns mouse strokes on the
 * ruler into it. press records the pressed pixel and its tick as the anchor. move spans from the
 * anchor to the pointer once the pointer is at least the click distance away. release either
 * clears the range (a click) or takes the last position. Ticks are snapped by the editor's grid
 * and then shifted by its offset. Painting subtracts that offset again to find pixels, and every
 * change repaints both the canvas and the ruler.
 */
#include "noteeditor/noteloop.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "noteeditor/notecanvas.h"
#include "noteeditor/notenobj.h"

namespace {
const QColor kShade(60, 120, 220, 45);
const QColor kEdge(60, 120, 220, 200);
// In pixels along x only; vertical movement is ignored, so a press moved 2 px sideways still
// counts as a click.
constexpr double kClickPx = 3;  // a press that moves less is a click: it takes the range away
}  // namespace

std::optional<std::pair<int64_t, int64_t>> NoteLoopRange::range() const {
    // An empty or inverted pair counts as no range, matching the from_ == to_ state left by
    // clear().
    if (to_ <= from_) return std::nullopt;
    return std::pair{from_, to_};
}

void NoteLoopRange::setRange(int64_t from, int64_t to) {
    // The ends are ordered and kept at 0 or above, so setRange(500, 200) stores [200, 500) and
    // setRange(-50, 100) stores [0, 100).
    from_ = std::max<int64_t>(0, std::min(from, to));
    to_ = std::max<int64_t>(0, std::max(from, to));
    repaint();
}

void NoteLoopRange::clear() {
    from_ = to_ = 0;
    repaint();
}

int64_t NoteLoopRange::songTickAt(double x) const {
    // The ruler works in the shown track's ticks; negative positions left of tick 0 are held at 0
    // before snapping.
    const int64_t track = std::max<int64_t>(0, std::llround(o_->ruler()->tickAtX(x)));
    // The offset is added after snapping, so the raster lines are those of the track and the
    // stored value is a song tick.
    return o_->grid().snap(track) + o_->grid().offset;
}

void NoteLoopRange::press(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    pressX_ = e->position().x();
    anchor_ = songTickAt(pressX_);
}

void NoteLoopRange::move(QMouseEvent* e) {
    // Before the pointer leaves the click distance nothing changes, so a shaky click does not
    // flash a tiny range.
    if (!dragging_ || std::abs(e->position().x() - pressX_) < kClickPx) return;
    const int64_t at = songTickAt(e->position().x());
    from_ = std::min(anchor_, at);
    to_ = std::max(anchor_, at);
    repaint();
}

void NoteLoopRange::release(QMouseEvent* e) {
    if (!dragging_) return;
    if (std::abs(e->position().x() - pressX_) < kClickPx) clear();
    else move(e);
    dragging_ = false;
}

void NoteLoopRange::repaint() const {
    o_->canvasWidget()->update();
    o_->ruler()->update();
}

void NoteLoopRange::paintCanvas(QPainter& p, const QRect& clip) const {
    if (to_ <= from_) return;
    const int64_t offset = o_->grid().offset;
    const double keys = NotenObj::kKlavierWidth * o_->pxPerCmX();
    // The shade starts no further left than the right side of the keyboard strip, so the keys are
    // never covered.
    const double l = std::max(keys, o_->ruler()->xOfTick(double(from_ - offset)));
    const double r = o_->ruler()->xOfTick(double(to_ - offset));
    if (r <= l) return;
    const QRectF shade(l, clip.top(), r - l, clip.height());
    p.fillRect(shade.intersected(QRectF(clip)), kShade);
    p.setPen(kEdge);
    // Only the ends that lie right of the keys and inside the clip (one pixel of slack) get an
    // edge line; the half pixel puts the 1 px line on a whole pixel.
    for (double x : {l, r})
        if (x >= keys && x >= clip.left() - 1 && x <= clip.right() + 1)
            p.drawLine(QPointF(std::round(x) + 0.5, clip.top()), QPointF(std::round(x) + 0.5, clip.bottom() + 1));
}

void NoteLoopRange::paintRuler(QPainter& p, int height) const {
    if (to_ <= from_) return;
    const int64_t offset = o_->grid().offset;
    const double l = o_->ruler()->xOfTick(double(from_ - offset));
    const double r = o_->ruler()->xOfTick(double(to_ - offset));
    p.fillRect(QRectF(l, 0, r - l, height), QColor(60, 120, 220, 110));
}
