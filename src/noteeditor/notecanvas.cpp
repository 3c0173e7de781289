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

#include "core/settings.h"
#include "noteeditor/notekeys.h"
#include "noteeditor/notemouse.h"
#include "noteeditor/notenobj.h"

using namespace notegeo;

namespace {

QColor vbColour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool darkColour(const QColor& c) { return qGray(c.rgb()) < 128; }

}  // namespace

NoteCanvas::NoteCanvas(NotenObj* owner) : QWidget(owner), o_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double NoteCanvas::X(double cm) const { return (o_->scene_.canvasLeft + cm) * o_->pxPerCmX(); }
double NoteCanvas::Y(double cm) const { return (o_->scene_.canvasTop + cm) * o_->pxPerCmY(); }

void NoteCanvas::updateCursor() {
    const NoteScene& s = o_->scene_;
    const double top = Y(std::min(s.selY1, s.selY2)), bottom = Y(std::max(s.selY1, s.selY2));
    update(QRectF(X(s.selX) - 3, top - 2, 6, bottom - top + 4).toAlignedRect());
}

void NoteCanvas::keyPressEvent(QKeyEvent* e) {
    o_->keys_->keyDown(e);
    o_->keys_->keyPress(e);
}
void NoteCanvas::keyReleaseEvent(QKeyEvent* e) { o_->keys_->keyUp(e); }
void NoteCanvas::mousePressEvent(QMouseEvent* e) { o_->mouse_->press(e); }
void NoteCanvas::mouseMoveEvent(QMouseEvent* e) { o_->mouse_->move(e); }
void NoteCanvas::mouseReleaseEvent(QMouseEvent* e) { o_->mouse_->release(e); }
void NoteCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPointF c = o_->toCanvas(e->position());
    if (e->button() == Qt::LeftButton && o_->hitNote(c.x(), c.y()) < 0) o_->UnmarkAll();
    o_->mouse_->press(e);
}
void NoteCanvas::leaveEvent(QEvent*) { o_->clearPointerInfo(); }
void NoteCanvas::focusInEvent(QFocusEvent*) {
    o_->activate();
    if (!o_->Timer2->isActive()) o_->Timer2->start();
}
void NoteCanvas::wheelEvent(QWheelEvent* e) {
    int steps = e->angleDelta().y() / 120;
    if (steps == 0) steps = e->angleDelta().x() / 120;
    QScrollBar* bar = (e->modifiers() & Qt::ShiftModifier) ? o_->scroll : o_->VScroll;
    bar->setValue(bar->value() - steps);
    e->accept();
}
bool NoteCanvas::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) return o_->mouse_->toolTip(static_cast<QHelpEvent*>(e));
    return QWidget::event(e);
}

QFont NoteCanvas::rowFont() const {
    QFont f = o_->font();
    f.setPointSize(o_->noteFontSize_);
    const double rowPx = kRow * o_->pxPerCmY();
    if (QFontMetricsF(f, this).height() > rowPx + 1) f.setPixelSize(std::max(6, static_cast<int>(rowPx) - 1));
    return f;
}

// Captions are drawn once per note name, font and text colour and then copied.
const QImage& NoteCanvas::caption(int note, bool whiteText, const QFont& f) {
    if (captionFont_ != f) {
        captionFont_ = f;
        for (auto& c : captionCache_) c = QImage();
    }
    QImage& img = captionCache_[note * 2 + (whiteText ? 1 : 0)];
    if (img.isNull()) {
        const QFontMetricsF fm(f, this);
        const QString t = QString::fromLatin1(noteName(note).c_str());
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
    if (s.drawing) return;

    // Visible part of the canvas, in cm.
    const double xLo = std::max(0.0, clip.left() / px - s.canvasLeft);
    const double xHi = std::min(s.canvasWidth, (clip.right() + 1) / px - s.canvasLeft);
    const double yLo = clip.top() / py - s.canvasTop, yHi = (clip.bottom() + 1) / py - s.canvasTop;
    const int rowHi = std::clamp(static_cast<int>(std::floor((kPicHeight - yLo) / kRow)), 0, 127);
    const int rowLo = std::clamp(static_cast<int>(std::floor((kPicHeight - yHi) / kRow)), 0, 127);

    paintGrid(p, xLo, xHi, yLo, yHi, rowLo, rowHi);
    paintNotes(p, xLo, xHi, rowLo, rowHi);
    const double rowPx = kRow * py;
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
    paintKeyboard(p, clip, rowLo, rowHi);
}

void NoteCanvas::paintGrid(QPainter& p, double xLo, double xHi, double yLo, double yHi, int rowLo, int rowHi) {
    const NoteScene& s = o_->scene_;
    if (s.hGridFaktor != 0) {
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        for (int n = rowLo; n <= rowHi; ++n) {
            const double y = std::round(Y(o_->CalcYPos(n) + kRow)) - 0.5;
            p.drawLine(QPointF(X(xLo), y), QPointF(X(xHi), y));
        }
    }
    if (s.vGridFaktor != 0) {
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        const double step = 100.0 / s.vGridFaktor;  // a line every 100 ticks
        const int64_t kLo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(xLo / step)));
        const double top = Y(std::max(0.0, yLo)), bottom = Y(std::min(kPicHeight, yHi));
        for (int64_t k = kLo;; ++k) {
            const double x = k * step;
            if (x > xHi) break;
            const double xp = std::round(X(x)) + 0.5;
            p.drawLine(QPointF(xp, top), QPointF(xp, bottom));
        }
    }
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
    for (int k : s.index.overlapping(rowLo, rowHi, xLo, xHi)) {
        if (k >= shown) continue;
        const NoteView& v = s.views[k];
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
    if (clip.left() >= stripPx) return;
    p.fillRect(QRectF(0, clip.top(), stripPx, clip.height()), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRectF(0, Y(0), stripPx, kPicHeight * py), Qt::white);
    const QFont kf = rowFont();
    const QFontMetricsF kfm(kf, this);
    const double rowPx = kRow * py;
    p.setFont(kf);
    for (int n = rowLo; n <= rowHi; ++n) {
        const QString name = QString::fromLatin1(pitchClassName(n).c_str());
        const double top = Y(o_->CalcYPos(n)), bottom = Y(o_->CalcYPos(n) + kRow);
        if (name.contains('#')) p.fillRect(QRectF(0, top, stripPx / 2, bottom - top), Qt::black);
        p.setPen(Qt::black);
        p.drawLine(QPointF(0, std::round(bottom) - 0.5), QPointF(stripPx, std::round(bottom) - 0.5));
        if (name == "C") {
            const QString t = "C" + QString::number(n / 12);
            const double w = kfm.horizontalAdvance(t);
            p.drawText(QPointF((stripPx - w) / 2, top + (rowPx - kfm.height()) / 2.3 + kfm.ascent()), t);
        }
    }
    p.setPen(Qt::black);
    p.drawLine(QPointF(stripPx - 0.5, clip.top()), QPointF(stripPx - 0.5, clip.bottom() + 1));
}

NoteRuler::NoteRuler(NotenObj* owner) : QWidget(owner), o_(owner) {}

void NoteRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const NoteScene& s = o_->scene_;
    if (s.rulerFaktor <= 0) return;
    QFont f = o_->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    p.setFont(f);
    const QFontMetrics fm(f);
    const double px = o_->pxPerCmX();
    const double origin = s.canvasLeft;  // canvas left, cm, relative to this strip
    const double visLo = -origin - 2, visHi = -origin + width() / px + 2;
    const int64_t cLo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(visLo * s.rulerFaktor / 500)) * 500);
    const double cMax = s.canvasWidth * s.rulerFaktor;  // a label every 500 ticks up to the canvas end
    p.setPen(palette().windowText().color());
    double lastRight = -1e9;
    for (int64_t c = cLo; c <= cMax; c += 500) {
        const double x = (origin + c / s.rulerFaktor) * px;
        if (x > visHi * px) break;
        const QString t = QString::number(c);
        const double w = fm.horizontalAdvance(t);
        if (x - w / 2 > lastRight + 4) {  // numbers that would overlap keep only their tick
            p.drawText(QPointF(x - w / 2, fm.ascent()), t);
            lastRight = x + w / 2;
        }
        p.drawLine(QPointF(x, height() - 3), QPointF(x, height()));
    }
}
