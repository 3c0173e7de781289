#include "noteeditor/notemouse.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/settings.h"
#include "noteeditor/notecanvas.h"
#include "noteeditor/notedetails.h"
#include "noteeditor/notenobj.h"

using namespace notegeo;

namespace {

int32_t clampTicks(double v) { return clampFileTick(int64_t(std::clamp(v, 0.0, double(kLastFileTick)))); }

// Shift places freely, off the raster.
bool freely(Qt::KeyboardModifiers mods) { return mods & Qt::ShiftModifier; }

}  // namespace

bool NoteMouse::inEdgeZone(int k, double xRel) const {
    return xRel <= kEdge || xRel >= o_->scene_.views[k].width - kEdge;
}

void NoteMouse::press(QMouseEvent* e) {
    o_->activate();
    const QPointF c = o_->toCanvas(e->position());
    if (e->position().x() < kKlavierWidth * o_->pxPerCmX()) return;  // the keyboard strip
    if (e->button() == Qt::RightButton) {
        showContextMenu(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    const int k = o_->hitNote(c.x(), c.y());
    if (k >= 0) {
        const double xRel = c.x() - o_->scene_.views[k].left;
        if (e->modifiers() & Qt::ControlModifier) {  // Ctrl+click adds or removes one note, nothing moves
            o_->setNoteMarked(k, !o_->isNoteMarked(k));
            if (o_->isNoteMarked(k)) o_->SetNote(o_->noteCol[k]);
            return;
        }
        // An unmarked note is marked alone and moves alone; a marked one takes every marked note along.
        if (!o_->isNoteMarked(k)) {
            o_->UnmarkAll();
            o_->setNoteMarked(k, true);
        }
        overNote(k, xRel, Qt::NoButton, e->modifiers());
        pressedView_ = k;
        pressPos_ = e->position();
        if (inEdgeZone(k, xRel)) {
            resizeArmed_ = true;
            mode_ = Mode::Resize;
            o_->editing_.begin(QT_TRANSLATE_NOOP("UndoStep", "Notenlänge ändern"));
        } else {
            mode_ = Mode::Drag;
            dragStarted_ = false;
            dragOverNote(k, xRel);  // the first drag-over comes from the pressed note itself
        }
        return;
    }
    NoteScene& s = o_->scene_;
    anchorX_ = c.x();
    anchorY_ = c.y();
    s.bandVisible = true;
    s.bandL = c.x();
    s.bandT = c.y();
    s.bandW = s.bandH = 0;
    mode_ = Mode::Band;
    bandMarked_.clear();
    if (!(e->modifiers() & Qt::ShiftModifier)) o_->UnmarkAll();  // Shift: the band adds to the marks
}

void NoteMouse::move(QMouseEvent* e) {
    const QPointF c = o_->toCanvas(e->position());
    const Qt::KeyboardModifiers mods = e->modifiers();
    NoteScene& s = o_->scene_;
    switch (mode_) {
        case Mode::Resize:
            if (pressedView_ >= 0 && pressedView_ < s.labelsUsed)
                overNote(pressedView_, c.x() - s.views[pressedView_].left, e->buttons(), mods);
            return;
        case Mode::Drag: {
            if (!dragStarted_ && (e->position() - pressPos_).manhattanLength() < QApplication::startDragDistance())
                return;
            dragStarted_ = true;
            if (o_->activeNote_ > 0) {
                s.dragView = o_->activeNote_ - 1;
                s.dragLeft = dropLeft(c.x(), freely(mods));
                s.dragTop = o_->CalcYPos(o_->CalcNote(c.y()));
            }
            const int j = o_->hitNote(c.x(), c.y());
            if (j >= 0) dragOverNote(j, c.x() - s.views[j].left);
            else dragOverCanvas(c.x(), c.y(), freely(mods));
            o_->Picture1->update();
            return;
        }
        case Mode::Band: overCanvas(c.x(), c.y(), e->buttons(), mods); return;
        case Mode::None: break;
    }
    const int k = e->position().x() >= kKlavierWidth * o_->pxPerCmX() ? o_->hitNote(c.x(), c.y()) : -1;
    if (k >= 0) {
        overNote(k, c.x() - s.views[k].left, e->buttons(), mods);
        showPointer(c.x(), c.y());
    } else {
        o_->Picture1->setCursor(Qt::ArrowCursor);
        overCanvas(c.x(), c.y(), e->buttons(), mods);
    }
}

void NoteMouse::release(QMouseEvent* e) {
    const QPointF c = o_->toCanvas(e->position());
    const Mode mode = mode_;
    mode_ = Mode::None;
    NoteScene& s = o_->scene_;
    switch (mode) {
        case Mode::Resize:
            resizeArmed_ = false;
            pressedView_ = -1;
            o_->editing_.end();
            return;
        case Mode::Drag: {
            pressedView_ = -1;
            s.dragView = -1;
            if (!dragStarted_) {
                // A click without a move: the note is marked and shown, nothing moves.
                o_->activeNote_ = 0;
                grabOffset_ = 0;
                dragHandled_ = false;
                return;
            }
            dragStarted_ = false;
            const bool inside = o_->Picture1->rect().contains(e->position().toPoint()) &&
                                e->position().x() >= kKlavierWidth * o_->pxPerCmX();
            if (!inside) {
                resetDrag();
                return;
            }
            drop(c.x(), c.y(), o_->hitNote(c.x(), c.y()) >= 0, freely(e->modifiers()));
            return;
        }
        case Mode::Band: {
            if (s.bandVisible) {
                s.bandVisible = false;
                // The fields edit the marked notes, so they show those, not a note the band left out.
                o_->details_->showNotes(o_->markedNotes());
            }
            // The cursor goes to the middle of the band: for a plain click, the click point, on the raster
            // unless Shift is held. No scrolling.
            double x = (c.x() + anchorX_) / 2;
            if (o_->grid_.snapping() && !freely(e->modifiers())) x = o_->CalcXPos(double(o_->snapX(x, false)));
            o_->moveSel(x, (c.y() + anchorY_) / 2, false, true);
            s.bandL = s.bandT = s.bandW = s.bandH = 0;
            o_->Picture1->update();
            return;
        }
        case Mode::None: return;
    }
}

void NoteMouse::overNote(int i, double x, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    const NoteView& v = o_->scene_.views[i];
    if (mode_ == Mode::None) o_->Picture1->setCursor(inEdgeZone(i, x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (x <= kEdge) resizeEdge_ = "left";
    if (x >= v.width - kEdge) resizeEdge_ = "right";
    if (!resizeArmed_ || !(buttons & Qt::LeftButton)) return;
    if (i >= static_cast<int>(o_->noteCol.size()) || !o_->editing_.isOpen()) return;
    resizeTo(i, x, freely(mods));
}

// Pulling an end of note i to x (cm from its left end); the other marked notes change their length too.
// On a raster the end lands on a line and the note keeps at least one step.
void NoteMouse::resizeTo(int i, double x, bool free) {
    const EventPtr e = o_->noteCol[i];
    const NoteView& v = o_->scene_.views[i];
    const NoteGrid& g = o_->grid_;
    const bool snap = g.snapping() && !free;
    EventO nv = *e;
    int d = 0;
    if (resizeEdge_ != "left") {
        if (snap) {
            const int64_t end = g.snap(std::max<int64_t>(0, e->Starttime + o_->tickAt(x)));
            nv.Length = clampTicks(double(std::max(end - e->Starttime, g.step(e->Starttime))));
        } else {
            nv.Length = clampTicks(std::floor(std::abs(x * o_->faktor) + 1e-9));
        }
        d = nv.Length - e->Length;
    } else {
        // The left end stays within the canvas and never passes the right end.
        const double newLeft = std::clamp(v.left + x, 0.0, std::max(0.0, v.left + v.width));
        if (snap) {
            const int64_t end = int64_t(e->Starttime) + e->Length;
            int64_t start = g.snap(o_->tickAt(newLeft));
            while (start > 0 && end - start < g.step(start)) start = std::max<int64_t>(0, g.previous(start));
            nv.Starttime = clampTicks(double(start));
            nv.Length = clampTicks(double(end - start));
        } else {
            nv.Starttime = clampTicks(std::nearbyint(newLeft * o_->faktor));
            nv.Length = clampTicks(std::nearbyint(std::abs((v.left + v.width - newLeft) * o_->faktor)));
        }
        d = e->Length - nv.Length;
    }
    std::vector<EventPtr> others;
    if (d != 0)
        for (int k : o_->markedViews())
            if (k != i) others.push_back(o_->noteCol[k]);
    o_->editing_.resizeInStep(o_->currTrack, e, nv, others, d);
    o_->SetNote(e);  // the details show the note being pulled, not a mix of it and the last one shown
    o_->edited();
}

void NoteMouse::overCanvas(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
    NoteScene& s = o_->scene_;
    if (mode_ == Mode::Band && s.bandVisible && (buttons & Qt::LeftButton)) {
        s.bandL = std::min(anchorX_, x);
        s.bandT = std::min(anchorY_, y);
        s.bandW = std::abs(x - anchorX_);
        s.bandH = std::abs(y - anchorY_);
        markBand();
        o_->Picture1->update();
        o_->updateLane();
    }
    showPointer(x, y);
}

// Every shown note whose centre lies strictly inside the band is marked, and the band's marks replace those
// it made on its last move. The marks from before the band (kept with Shift) stay: the band only adds.
void NoteMouse::markBand() {
    NoteScene& s = o_->scene_;
    for (int k : bandMarked_)
        if (k < s.labelsUsed) s.views[k].marked = false;
    bandMarked_.clear();
    const int rowHi = std::clamp(static_cast<int>(std::floor((kPicHeight - s.bandT) / kRow)), 0, 127);
    const int rowLo = std::clamp(static_cast<int>(std::floor((kPicHeight - s.bandT - s.bandH) / kRow)), 0, 127);
    const int shown = o_->shownCount();
    for (int k : s.index.overlapping(rowLo, rowHi, s.bandL, s.bandL + s.bandW)) {
        if (k >= shown) continue;
        NoteView& v = s.views[k];
        const double cx = v.left + v.width / 2, cy = v.top + kRow / 2;
        if (!v.marked && cx > s.bandL && cx < s.bandL + s.bandW && cy > s.bandT && cy < s.bandT + s.bandH) {
            v.marked = true;
            bandMarked_.push_back(k);
        }
    }
}

void NoteMouse::showPointer(double x, double y) {
    o_->panels_[0]->setText(o_->positionText(std::max<int64_t>(0, o_->tickAt(x))));
    o_->panels_[1]->setText(QString::fromLatin1(noteName(o_->CalcNote(y)).c_str()));
}

// The first drag-over comes from the pressed note: it becomes the dragged one.
void NoteMouse::dragOverNote(int j, double xRel) {
    if (dragHandled_) return;
    dragHandled_ = true;
    o_->setNoteMarked(j, true);
    if (o_->activeNote_ == 0 && j < static_cast<int>(o_->noteCol.size())) {
        o_->SetNote(o_->noteCol[j]);
        o_->activeNote_ = j + 1;
    }
    if (grabOffset_ == 0) grabOffset_ = xRel;
    o_->Picture1->setFocus();
}

// Nothing changes yet: the details show where the note would go.
void NoteMouse::dragOverCanvas(double x, double y, bool free) {
    const double s = std::nearbyint(dropLeft(x, free) * o_->faktor);
    o_->details_->showPlace(s < 0 ? 0 : static_cast<int64_t>(s), o_->CalcNote(y));
}

// Where the dragged note's left end goes with the pointer at x: on the raster unless free.
double NoteMouse::dropLeft(double x, bool free) const {
    const double left = x - grabOffset_;
    if (free || !o_->grid_.snapping()) return left;
    return o_->CalcXPos(double(o_->snapX(left, false)));
}

void NoteMouse::drop(double x, double y, bool onNote, bool free) {
    dragHandled_ = false;
    int& active = o_->activeNote_;
    if (active <= 0 || active > static_cast<int>(o_->noteCol.size())) {
        resetDrag();
        return;
    }
    const EventPtr d = o_->noteCol[active - 1];
    const double s = o_->grid_.snapping() && !free ? double(o_->snapX(x - grabOffset_, false)) : (x - grabOffset_) * o_->faktor;
    const int64_t dTime = static_cast<int64_t>(std::nearbyint(s - d->Starttime));
    std::vector<EventPtr> others;
    for (int k : o_->markedViews())
        if (k != active - 1) others.push_back(o_->noteCol[k]);
    if (!o_->editing_.move(o_->currTrack, d, static_cast<int64_t>(std::nearbyint(s)), o_->CalcNote(y), others, dTime)) {
        resetDrag();
        return;
    }
    o_->details_->showStart(d->Starttime);
    if (!onNote && others.empty()) o_->setNoteMarked(active - 1, false);
    grabOffset_ = 0;
    active = 0;
    o_->edited();
}

void NoteMouse::resetDrag() {
    o_->activeNote_ = 0;
    grabOffset_ = 0;
    dragHandled_ = false;
    dragStarted_ = false;
    o_->scene_.dragView = -1;
    o_->Picture1->update();
}

bool NoteMouse::toolTip(QHelpEvent* e) {
    const QPointF c = o_->toCanvas(e->pos());
    const int k = o_->hitNote(c.x(), c.y());
    if (k < 0) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    QToolTip::showText(e->globalPos(), QString::number(o_->scene_.views[k].velocity), o_->Picture1);
    return true;
}

void NoteMouse::showContextMenu(const QPoint& globalPos) {
    o_->actEinfuegen->setEnabled(eventClipboard.has_value());
    o_->actKopieren->setEnabled(o_->IsMarked());
    o_->actAusschneiden->setEnabled(o_->actKopieren->isEnabled());
    o_->actQuantisieren->setEnabled(o_->IsMarked() && o_->grid_.snapping());
    o_->Events->popup(globalPos);
}
