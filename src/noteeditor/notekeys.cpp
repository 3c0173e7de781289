#include "noteeditor/notekeys.h"

#include <QKeyEvent>
#include <QTimer>

#include "core/settings.h"
#include "noteeditor/notecanvas.h"
#include "noteeditor/notenobj.h"

using namespace notegeo;

NoteKeys::NoteKeys(NotenObj* owner) : o_(owner) {
    // Some X servers repeat a held key as release and press pairs that Qt does not flag as repeats;
    // the release of the bar counts once no press follows within a moment.
    spaceRelease_ = new QTimer(owner);
    spaceRelease_->setSingleShot(true);
    spaceRelease_->setInterval(30);
    QObject::connect(spaceRelease_, &QTimer::timeout, owner, [this] { released(); });
}

void NoteKeys::keyDown(QKeyEvent* e) {
    if (spaceRelease_->isActive()) {
        spaceRelease_->stop();
        if (e->key() == Qt::Key_Space) return;  // a release and press pair of the held bar
        released();                             // the bar really was released
    }
    if (spaceHeld_) return;  // swallows the space bar's repeat and every other key-down
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e->key();
    // Ctrl with the cursor keys moves the marked notes: a semitone (with Shift an octave) or a raster step.
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const int by = mods & Qt::ShiftModifier ? 12 : 1;
        switch (key) {
            case Qt::Key_Up: o_->moveMarked(by, 0); return;
            case Qt::Key_Down: o_->moveMarked(-by, 0); return;
            case Qt::Key_Left:
                if (by == 1) o_->moveMarked(0, -1);
                return;
            case Qt::Key_Right:
                if (by == 1) o_->moveMarked(0, 1);
                return;
            default: break;
        }
    }
    if (mods == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_A: o_->MarkAll(); break;
            case Qt::Key_C: o_->ClipBoardSet(); break;
            case Qt::Key_V: o_->ClipBoardGet(); break;
            case Qt::Key_X: o_->ClipBoardSet(); o_->DeleteMarked(); break;
            default: break;
        }
        return;
    }
    NoteScene& s = o_->scene_;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: o_->NewNoteAtSel(o_->defaultLength()); return;
        case Qt::Key_Space:
            if (!e->isAutoRepeat() && o_->currTrack) startGrowth();
            return;
        case Qt::Key_Left: s.selX -= 0.1; break;
        case Qt::Key_Right: s.selX += 0.1; break;
        case Qt::Key_Up:
            if (o_->selNote() < 127) {
                s.selY1 -= kRow;
                s.selY2 -= kRow;
            }
            break;
        case Qt::Key_Down:
            if (o_->selNote() > 0) {
                s.selY1 += kRow;
                s.selY2 += kRow;
            }
            break;
        case Qt::Key_Delete: o_->DeleteMarked(); return;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_6 && !(e->modifiers() & Qt::KeypadModifier))
                o_->NewNoteAtSel(o_->NoteLength(key - Qt::Key_1));
            return;
    }
    o_->ClampSel();
    o_->ShowSelInfo();
    o_->ScrollToSel(true);
    o_->Picture1->update();
}

// The whole growth of the note, from the press to the release, is one step.
bool NoteKeys::startGrowth() {
    if (!o_->editing_.begin(QT_TRANSLATE_NOOP("UndoStep", "Note verlängern"))) return false;
    spaceHeld_ = true;
    const int k = o_->FirstMarked();
    if (k >= 0) {
        o_->activeNote_ = k + 1;
    } else {
        EventPtr n = o_->noteAtSel(0, -1);
        n->value2 = o_->noteCol.empty() ? 100 : o_->noteCol.front()->value2;
        o_->editing_.appendInStep(o_->currTrack, n);
        o_->activeNote_ = static_cast<int>(o_->noteCol.size());
        o_->ScrollToSel(true);
        o_->edited();
    }
    o_->Timer1->start(50);
    return true;
}

void NoteKeys::growStep() {
    if (o_->activeNote_ == 0 || o_->activeNote_ > static_cast<int>(o_->noteCol.size())) return;
    const EventPtr e = o_->noteCol[o_->activeNote_ - 1];
    o_->editing_.growInStep(o_->currTrack, e, growthSpeed);
    o_->SetNote(e);
    o_->edited();
}

void NoteKeys::keyPress(QKeyEvent* e) {
    const QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32) return;  // control characters (Ctrl+letter, Enter)
    if (e->modifiers() & Qt::ControlModifier && !(e->modifiers() & Qt::AltModifier)) return;
    static const QString letters = "cCdDefFgGaAh";
    const QChar ch = t.at(0);
    if (ch == 'Q') {  // upper case: the lower-case q is a shipped hotkey
        o_->Quantisieren();
        return;
    }
    const int semitone = letters.indexOf(ch);
    int note = -1;
    if (semitone >= 0) {
        note = semitone + 12 * (o_->selNote() / 12);
        if (note >= 128) return;
    } else {
        for (const HotKey& h : hotKeys)
            if (h.key == ch.unicode()) {
                note = h.note;
                break;
            }
        if (note < 0 || note > 127) return;
    }
    o_->NewNoteAtSel(o_->defaultLength(), note);
}

void NoteKeys::keyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;  // a held key's repeat is not a release
    if (e->key() == Qt::Key_Space && spaceHeld_) {
        spaceRelease_->start();
        return;
    }
    if (spaceRelease_->isActive()) spaceRelease_->stop();
    released();
}

void NoteKeys::released() {
    o_->Timer1->stop();
    const bool held = spaceHeld_;
    spaceHeld_ = false;  // never left set, or the editor would take no more keys
    if (held) o_->editing_.end();
    int& active = o_->activeNote_;
    if (active == 0) return;
    if (held && active <= static_cast<int>(o_->noteCol.size())) {
        const EventPtr& n = o_->noteCol[active - 1];
        o_->scene_.selX = o_->CalcXPos(static_cast<double>(n->Starttime) + n->Length + (o_->grid_.snapping() ? 0 : 5));
        o_->ShowSelInfo();
    }
    active = 0;
    o_->UnmarkAll();
}
