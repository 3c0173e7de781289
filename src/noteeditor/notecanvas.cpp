/*
 * The piano roll's drawing surface and its ruler: both widgets hold only their owner NotenObj and
 * read its scene_, zoom and grid. NoteCanvas passes keys to the owner's keys_ and the mouse to its
 * mouse_, and maps scene centimetres to pixels through X and Y. In each paint it draws background,
 * grid, other tracks, loop, notes, drag and band outlines, cursor, play line and keyboard strip,
 * in that order. NoteRuler passes its mouse to loop_ and draws bar and beat marks with the same
 * tick-to-pixel mapping.
 */
#include "noteeditor/notecanvas.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/barruler.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "noteeditor/notekeys.h"
#include "noteeditor/notemouse.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/noteplayline.h"
#include "noteeditor/notenobj.h"

using namespace notegeo;

namespace {

// The colour value holds red in its lowest byte, green in the next and blue in the third; 0x0000FF
// gives pure red.
QColor vbColour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Decides whether captions on that fill are drawn in white.
bool darkColour(const QColor& c) { return qGray(c.rgb()) < 128; }

}  // namespace

// StrongFocus lets the canvas take key input. Mouse tracking delivers moves with no button held.
// The opaque attribute matches paintEvent, which covers every pixel of the clip.
NoteCanvas::NoteCanvas(NotenObj* owner) : QWidget(owner), o_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Scene cm are shifted by the canvas origin and then scaled: canvasLeft 2, cm 3 and 40 px/cm give
// 200 px.
double NoteCanvas::X(double cm) const { return (o_->scene_.canvasLeft + cm) * o_->pxPerCmX(); }
double NoteCanvas::Y(double cm) const { return (o_->scene_.canvasTop + cm) * o_->pxPerCmY(); }

void NoteCanvas::updateCursor() {
    const NoteScene& s = o_->scene_;
    const double top = Y(std::min(s.selY1, s.selY2)), bottom = Y(std::max(s.selY1, s.selY2));
    // Only a strip around the cursor line is repainted: 3 px either side of it and 2 px beyond
    // each end.
    update(QRectF(X(s.selX) - 3, top - 2, 6, bottom - top + 4).toAlignedRect());
}

void NoteCanvas::keyPressEvent(QKeyEvent* e) {
    // Each press goes to keyDown first and then to keyPress.
    o_->keys_->keyDown(e);
    o_->keys_->keyPress(e);
}
void NoteCanvas::keyReleaseEvent(QKeyEvent* e) { o_->keys_->keyUp(e); }
void NoteCanvas::mousePressEvent(QMouseEvent* e) { o_->mouse_->press(e); }
void NoteCanvas::mouseMoveEvent(QMouseEvent* e) { o_->mouse_->move(e); }
void NoteCanvas::mouseReleaseEvent(QMouseEvent* e) { o_->mouse_->release(e); }
void NoteCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPointF c = o_->toCanvas(e->position());
    // A left double-click on empty space clears all marks before it is handled as a press.
    if (e->button() == Qt::LeftButton && o_->hitNote(c.x(), c.y()) < 0) o_->UnmarkAll();
    o_->mouse_->press(e);
}
void NoteCanvas::leaveEvent(QEvent*) { o_->clearPointerInfo(); }
void NoteCanvas::focusInEvent(QFocusEvent*) {
    o_->activate();
    if (!o_->Timer2->isActive()) o_->Timer2->start();
}
// A notch is 120 units, and the horizontal delta is used when there is no vertical one. Partial
// notches truncate to 0 steps and are ignored, but the event is still accepted.
void NoteCanvas::wheelEvent(QWheelEvent* e) {
    int steps = e->angleDelta().y() / 120;
    if (steps == 0) steps = e->angleDelta().x() / 120;
    const Qt::KeyboardModifiers mods = e->modifiers();
    e->accept();
    if (steps == 0) return;
    // Ctrl: time zoom, Ctrl+Shift: row height, each around the pointer; otherwise scrolling.
    if (mods & Qt::ControlModifier) {
        // Two notches give 1.25^2 = 1.5625. Since faktor is ticks per cm, dividing it stretches
        // time on screen when the wheel turns forward.
        const double by = std::pow(1.25, steps);
        if (mods & Qt::ShiftModifier) o_->setPitchZoom(o_->pitchZoom() * by, e->position().y());
        else o_->zoomTimeAt(o_->faktor / by, e->position().x());
        return;
    }
    QScrollBar* bar = (mods & Qt::ShiftModifier) ? o_->scroll : o_->VScroll;
    // A forward turn (positive steps) lowers the scroll bar value.
    bar->setValue(bar->value() - steps);
}
bool NoteCanvas::event(QEvent* e) {
    // Tooltips go to the mouse helper, whose return value tells Qt whether the event was handled.
    if (e->type() == QEvent::ToolTip) return o_->mouse_->toolTip(static_cast<QHelpEvent*>(e));
    return QWidget::event(e);
}

QFont NoteCanvas::rowFont() const {
    QFont f = o_->font();
    f.setPointSize(o_->noteFontSize_);
    const double rowPx = kRow * o_->pxPerCmY();
    // If the configured point size is taller than a row plus 1 px, a pixel size of row height
    // minus 1 (at least 6) is used instead.
    if (QFontMetricsF(f, this).height() > rowPx + 1) f.setPixelSize(std::max(6, static_cast<int>(rowPx) - 1));
    return f;
}

// Captions are drawn once per note name, font and text colour and then copied.
const QImage& NoteCanvas::caption(int note, bool whiteText, const QFont& f) {
    // A change of font makes every cached caption stale, so all are dropped. Each note has two
    // slots: index note*2 for black text and note*2+1 for white.
    if (captionFont_ != f) {
        captionFont_ = f;
        for (auto& c : captionCache_) c = QImage();
    }
    QImage& img = captionCache_[note * 2 + (whiteText ? 1 : 0)];
    if (img.isNull()) {
        const QFontMetricsF fm(f, this);
        const QString t = QString::fromLatin1(noteName(note).c_str());
        // The image is the text advance rounded up plus 1 px wide and the font height rounded up
        // high, with the text on its baseline at ascent.
        img = QImage(QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(t))) + 1, static_cast<int>(std::ceil(fm.height()))),
                     QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        ip.setFont(f);
        ip.setPen(whiteText ? QColor(Qt::white) : QColor(Qt::black));
        ip.drawText(QPointF(0, fm.ascent()), t);
    }
    return img;
}

void NoteCanvas::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    const QRect clip = ev->rect();
    const NoteScene& s = o_->scene_;
    const double px = o_->pxPerCmX(), py = o_->pxPerCmY();
    // Every pixel once: white canvas, grey around it.
    const QRect canvasPx = QRectF(X(0), Y(0), s.canvasWidth * px, kPicHeight * py).toAlignedRect();
    p.fillRect(canvasPx.intersected(clip), Qt::white);
    for (const QRect& r : QRegion(clip).subtracted(QRegion(canvasPx))) p.fillRect(r, QColor(0x80, 0x80, 0x80));
    // While the scene is being rebuilt, only the background is painted.
    if (s.drawing) return;

    // Visible part of the canvas, in cm.
    const double xLo = std::max(0.0, clip.left() / px - s.canvasLeft);
    const double xHi = std::min(s.canvasWidth, (clip.right() + 1) / px - s.canvasLeft);
    const double yLo = clip.top() / py - s.canvasTop, yHi = (clip.bottom() + 1) / py - s.canvasTop;
    // Rows are numbered upward from the bottom, so the clip's top edge gives the highest visible
    // row. Both bounds are clamped to 0..127.
    const int rowHi = std::clamp(static_cast<int>(std::floor((kPicHeight - yLo) / kRow)), 0, 127);
    const int rowLo = std::clamp(static_cast<int>(std::floor((kPicHeight - yHi) / kRow)), 0, 127);

    paintGrid(p, xLo, xHi, yLo, yHi, rowLo, rowHi);
    if (o_->otherTracksShown_) paintOtherTracks(p, xLo, xHi, rowLo, rowHi);
    o_->loop_->paintCanvas(p, clip);
    paintNotes(p, xLo, xHi, rowLo, rowHi);
    const double rowPx = kRow * py;
    // The drag outline is drawn only while dragView indexes a used label; it is at least 2 px
    // wide.
    if (s.dragView >= 0 && s.dragView < s.labelsUsed) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(X(s.dragLeft), Y(s.dragTop), std::max(2.0, s.views[s.dragView].width * px), rowPx));
    }
    if (s.bandVisible) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(X(s.bandL), Y(s.bandT), s.bandW * px, s.bandH * py));
    }
    if (s.selVisible) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(X(s.selX), Y(s.selY1)), QPointF(X(s.selX), Y(s.selY2)));
    }
    o_->playLine_->paintCanvas(p, clip);
    paintKeyboard(p, clip, rowLo, rowHi);
}

void NoteCanvas::paintGrid(QPainter& p, double xLo, double xHi, double yLo, double yHi, int rowLo, int rowHi) {
    const NoteScene& s = o_->scene_;
    if (s.hGridFaktor != 0) {
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        for (int n = rowLo; n <= rowHi; ++n) {
            // Each row's lower edge is rounded to a pixel and moved by half a pixel, so the 1 px
            // line falls on one pixel row.
            const double y = std::round(Y(o_->CalcYPos(n) + kRow)) - 0.5;
            p.drawLine(QPointF(X(xLo), y), QPointF(X(xHi), y));
        }
    }
    if (s.vGridFaktor != 0) {
        // Bars strong, beats lighter, raster lines lightest; lines closer than 4 pixels are left out.
        const double f = o_->faktor;
        // Four pixels expressed in ticks: at 40 px/cm and faktor 100, lines closer than 10 ticks
        // are dropped.
        const double minTicks = 4.0 / o_->pxPerCmX() * f;
        lines_.clear();
        o_->grid().lines(static_cast<int64_t>(std::floor(xLo * f)), static_cast<int64_t>(std::ceil(xHi * f)), minTicks,
                         lines_);
        const double top = Y(std::max(0.0, yLo)), bottom = Y(std::min(kPicHeight, yHi));
        static const QColor colour[3] = {QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xE4, 0xE4, 0xE4)};
        // Kinds go from 2 down to 0, so bar lines are drawn last and lie over beat and raster
        // lines.
        for (int kind = 2; kind >= 0; --kind) {
            p.setPen(colour[kind]);
            for (const NoteGrid::Line& l : lines_) {
                if (static_cast<int>(l.kind) != kind) continue;
                const double xp = std::round(X(l.tick / f)) + 0.5;
                p.drawLine(QPointF(xp, top), QPointF(xp, bottom));
            }
        }
    }
}

// Each other track in a pale colour of its own, without outlines or captions: they are there to be seen,
// not to be taken for the track's own notes.
void NoteCanvas::paintOtherTracks(QPainter& p, double xLo, double xHi, int rowLo, int rowHi) {
    const SongDocument* doc = o_->document();
    if (!doc || !o_->currTrack) return;
    // The view's cm range is turned into song ticks by scaling with faktor and adding the current
    // track's Startzeit, which is subtracted again when the rectangles are placed.
    const double f = o_->faktor, offset = o_->currTrack->Startzeit;
    o_->otherTracks_.notesIn(doc->song(), o_->currTrack.get(), xLo * f + offset, xHi * f + offset, rowLo, rowHi,
                             others_);
    const double px = o_->pxPerCmX(), rowPx = kRow * o_->pxPerCmY();
    p.setPen(Qt::NoPen);
    std::vector<QRectF> rects;
    // Runs of consecutive notes from one track are drawn with a single drawRects call. A track
    // whose notes are not adjacent gets several runs in the same colour.
    for (size_t i = 0; i < others_.size();) {
        const int track = others_[i].track;
        rects.clear();
        for (; i < others_.size() && others_[i].track == track; ++i) {
            const OtherTracks::Note& n = others_[i];
            rects.emplace_back(X((n.start - offset) / f), Y(o_->CalcYPos(n.pitch)), std::max(1.0, n.length / f * px),
                               rowPx);
        }
        // Hues a golden angle apart, so that neighbouring tracks differ.
        p.setBrush(QColor::fromHsvF(std::fmod(track * 0.381966, 1.0), 0.28, 0.97));
        // Hue track*0.381966 mod 1: track 1 gives 0.382, track 2 gives 0.764, track 3 gives 0.146.
        p.drawRects(rects.data(), static_cast<int>(rects.size()));
    }
    p.setBrush(Qt::NoBrush);  // the note outlines are drawn with drawRect
}

// Notes through the index, in view order: later views lie on top.
void NoteCanvas::paintNotes(QPainter& p, double xLo, double xHi, int rowLo, int rowHi) {
    const NoteScene& s = o_->scene_;
    const int shown = o_->shownCount();
    const QColor marked = vbColour(markedNoteColour), unmarked = vbColour(unmarkedNoteColour);
    // Opaque outlines: blending a translucent pen costs more than the fills.
    const QColor outlineMarked = marked.darker(170), outlineUnmarked = unmarked.darker(170);
    const bool whiteOnMarked = darkColour(marked), whiteOnUnmarked = darkColour(unmarked);
    const QFont f = rowFont();
    const double px = o_->pxPerCmX(), rowPx = kRow * o_->pxPerCmY();
    // The index returns the views overlapping the visible rows and cm range. Views at or past
    // shownCount are skipped.
    for (int k : s.index.overlapping(rowLo, rowHi, xLo, xHi)) {
        if (k >= shown) continue;
        const NoteView& v = s.views[k];
        // Notes are at least 1 px wide. The outline needs 4 px of width, and the caption needs 4
        // px more than its own width.
        const QRectF r(X(v.left), Y(v.top), std::max(1.0, v.width * px), rowPx);
        p.fillRect(r, v.marked ? marked : unmarked);
        if (r.width() >= 4) {
            p.setPen(v.marked ? outlineMarked : outlineUnmarked);
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        const QImage& cap = caption(v.note, v.marked ? whiteOnMarked : whiteOnUnmarked, f);
        if (r.width() > cap.width() + 4)
            p.drawImage(QPointF(std::round(r.left() + 2), std::round(r.top() + (rowPx - cap.height()) / 2)), cap);
    }
}

// The keyboard strip scrolls vertically with the canvas and stays at the left.
void NoteCanvas::paintKeyboard(QPainter& p, const QRect& clip, int rowLo, int rowHi) {
    const double stripPx = kKlavierWidth * o_->pxPerCmX(), py = o_->pxPerCmY();
    // The strip is painted after the notes, over the canvas's left edge. It is skipped when the
    // clip lies wholly to its right.
    if (clip.left() >= stripPx) return;
    // Grey fills the clip's height, and white then covers only the canvas height, so grey shows
    // above and below the keyboard.
    p.fillRect(QRectF(0, clip.top(), stripPx, clip.height()), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRectF(0, Y(0), stripPx, kPicHeight * py), Qt::white);
    const QFont kf = rowFont();
    const QFontMetricsF kfm(kf, this);
    const double rowPx = kRow * py;
    p.setFont(kf);
    for (int n = rowLo; n <= rowHi; ++n) {
        const QString name = QString::fromLatin1(pitchClassName(n).c_str());
        const double top = Y(o_->CalcYPos(n)), bottom = Y(o_->CalcYPos(n) + kRow);
        // Rows whose pitch-class name contains '#' get a black key over the left half of the
        // strip.
        if (name.contains('#')) p.fillRect(QRectF(0, top, stripPx / 2, bottom - top), Qt::black);
        p.setPen(Qt::black);
        p.drawLine(QPointF(0, std::round(bottom) - 0.5), QPointF(stripPx, std::round(bottom) - 0.5));
        if (name == "C") {
            // Only C rows are labelled, with octave n/12: n 60 gives "C5".
            const QString t = "C" + QString::number(n / 12);
            const double w = kfm.horizontalAdvance(t);
            p.drawText(QPointF((stripPx - w) / 2, top + (rowPx - kfm.height()) / 2.3 + kfm.ascent()), t);
        }
    }
    p.setPen(Qt::black);
    // A border line along the strip's right edge separates it from the notes.
    p.drawLine(QPointF(stripPx - 0.5, clip.top()), QPointF(stripPx - 0.5, clip.bottom() + 1));
}

NoteRuler::NoteRuler(NotenObj* owner) : QWidget(owner), o_(owner) {}

void NoteRuler::mousePressEvent(QMouseEvent* e) { o_->loop_->press(e); }
void NoteRuler::mouseMoveEvent(QMouseEvent* e) { o_->loop_->move(e); }
void NoteRuler::mouseReleaseEvent(QMouseEvent* e) { o_->loop_->release(e); }

double NoteRuler::xOfTick(double ticks) const {
    return (o_->scene_.canvasLeft + ticks / o_->faktor) * o_->pxPerCmX();
}

// The inverse of xOfTick: tickAtX(xOfTick(t)) returns t.
double NoteRuler::tickAtX(double x) const { return (x / o_->pxPerCmX() - o_->scene_.canvasLeft) * o_->faktor; }

// Bar numbers where they have room, beats as "12.3" where there is more, short marks for the rest.
void NoteRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const NoteScene& s = o_->scene_;
    // Before the ruler scale is set, only the background is drawn.
    if (s.rulerFaktor <= 0) return;
    o_->loop_->paintRuler(p, height());
    QFont f = o_->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    QFont small = f;
    small.setPointSizeF(std::max(5.0, f.pointSizeF() - 1.5));
    const QFontMetrics fm(f), sm(small);
    const double perTick = o_->pxPerCmX() / o_->faktor;
    // The grid offset turns track ticks into the song ticks barMarks works in; it is subtracted
    // again to place each mark.
    const int64_t offset = o_->grid().offset;
    // Track ticks in view, from the canvas start on; a label starts right of its mark, so one mark left of
    // the view is taken in too.
    const double lo = std::max(0.0, tickAtX(-fm.horizontalAdvance("88888")));
    // The range ends at the canvas end or the widget's right edge, whichever comes first.
    const double hi = std::min(s.canvasWidth * o_->faktor, tickAtX(width()));
    if (hi < lo) return;
    BarRulerScale sc;
    sc.pxPerTick = perTick;
    // The room a label needs is its widest text plus 8 px; barMarks decides from this which marks
    // get labels.
    sc.barLabelPx = fm.horizontalAdvance("8888") + 8;
    sc.beatLabelPx = sm.horizontalAdvance("8888.8") + 8;
    const QColor text = palette().windowText().color();
    QColor faint = text;
    faint.setAlpha(140);
    for (const BarMark& m :
         barMarks(o_->bars(), static_cast<int64_t>(lo) + offset, static_cast<int64_t>(std::ceil(hi)) + offset, sc)) {
        const double x = std::round(xOfTick(static_cast<double>(m.tick - offset))) + 0.5;
        // Beat 1 is a bar start, drawn half the ruler high in the text colour. Other marks are 4
        // px high in the text colour at alpha 140.
        const bool bar = m.beat == 1;
        p.setPen(bar ? text : faint);
        p.drawLine(QPointF(x, bar ? height() / 2.0 : height() - 4.0), QPointF(x, height()));
        // Marks without a label get only their line.
        if (!m.label) continue;
        p.setFont(bar ? f : small);
        p.drawText(QPointF(x + 2, bar ? fm.ascent() : sm.ascent() + 1), QString::fromStdString(m.text));
    }
    o_->playLine_->paintRuler(p, height());
}
