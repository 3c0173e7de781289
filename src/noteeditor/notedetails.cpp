/*
 * Builds and runs the note editor's detail panel: two group boxes whose fields show one note or
 * the values a set of marked notes share, and whose edits change the marked notes as undo steps
 * through the owner's editing_ object. show, showNotes and clear fill the fields with suppress_
 * set, so that combo box signals caused by filling are not taken as edits. songChanged calls them
 * again after each change, except while applying_ marks the panel's own edit. fieldEdited checks
 * typed values, restoring before_ (the last accepted texts) on error, and keystrokes in one field
 * share typingKey_ so they join one undo step until endTyping. The six length buttons insert notes
 * and, through the event filter, highlight the one under the mouse.
 */
#include "noteeditor/notedetails.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "noteeditor/notenobj.h"
#include "tools/velocitychange.h"

namespace {

// The pitch class name of n, as fillNoteNames lists it and showNoteName finds it with findText.
QString pitchName(int n) { return QString::fromLatin1(pitchClassName(n).c_str()); }

// A simple note symbol for the length buttons: 0 = 1/32 ... 5 = 1/1.
QIcon noteIcon(int i) {
    // 22 by 28 pixels, the same size the length buttons give setIconSize.
    QPixmap pm(22, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    // The head is drawn around its own centre after the translate, so the -20 degree rotation
    // tilts it in place.
    const QRectF head(4, 19, 8, 6);
    p.save();
    p.translate(head.center());
    p.rotate(-20);
    // Indices 4 and 5 (1/2 and 1/1) get a hollow head; shorter values get a filled one.
    p.setBrush(i >= 4 ? Qt::NoBrush : QBrush(Qt::black));
    p.drawEllipse(QRectF(-4, -2.8, 8, 5.6));
    p.restore();
    // Only the whole note (5) has no stem.
    if (i < 5) {
        p.drawLine(QPointF(11.5, 21), QPointF(11.5, 3));
        // Worked values: i = 0 gives 3 flags, i = 1 gives 2, i = 2 gives 1, and i = 3 (1/4) or
        // more gives none.
        const int flags = i <= 2 ? 3 - i : 0;  // 1/32: 3 flags, 1/16: 2, 1/8: 1
        for (int f = 0; f < flags; ++f) {
            // Each further flag starts 4 pixels lower on the stem.
            QPainterPath path(QPointF(11.5, 3 + f * 4));
            path.cubicTo(QPointF(15, 6 + f * 4), QPointF(18, 8 + f * 4), QPointF(16, 13 + f * 4));
            // No brush, so the curve stays a line and is not filled.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    }
    return QIcon(pm);
}

}  // namespace

// The widgets are children of the two group boxes, which are parented to the owner; the owner
// places the boxes.
NoteDetails::NoteDetails(NotenObj* owner) : QObject(owner), o_(owner) {
    detailsBox = new QGroupBox(tr("Notendetails"), owner);
    auto* dl = new QVBoxLayout(detailsBox);
    dl->setContentsMargins(4, 2, 4, 4);
    dl->setSpacing(1);
    auto addField = [&](const QString& cap, QWidget* w) {
        dl->addWidget(new QLabel(cap, detailsBox));
        dl->addWidget(w);
    };
    // Only digits pass, so no minus sign can be typed; empty text passes too and fieldEdited
    // decides what it means.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    Startzeit = new QLineEdit(detailsBox);
    Länge = new QLineEdit(detailsBox);
    Lautstärke = new QLineEdit(detailsBox);
    for (QLineEdit* f : {Startzeit, Länge, Lautstärke}) {
        f->setValidator(digits);
        // textEdited fires for user typing only, not for setText, so the panel filling itself
        // never starts an edit.
        connect(f, &QLineEdit::textEdited, this, [this, f] { fieldEdited(f); });
        // Enter or leaving the field ends the joined undo step, so the next keystroke opens a new
        // one.
        connect(f, &QLineEdit::editingFinished, this, [this] { endTyping(); });
    }
    Notenwert = new QComboBox(detailsBox);
    Oktave = new QComboBox(detailsBox);
    KanalCmb = new QComboBox(detailsBox);
    addField(tr("Startzeit"), Startzeit);
    TaktLbl = new QLabel(detailsBox);
    TaktLbl->setWordWrap(true);
    // Two lines are kept free so the layout does not jump when the label wraps.
    TaktLbl->setMinimumHeight(2 * TaktLbl->fontMetrics().lineSpacing());  // "Takt 12:3:096" and "(16992)" below
    dl->addWidget(TaktLbl);
    // Whatever fills or types the start, its bar and beat follow.
    connect(Startzeit, &QLineEdit::textChanged, this, [this](const QString& t) {
        // textChanged also fires on setText, so the label follows filled and typed starts alike;
        // an empty field empties the label.
        TaktLbl->setText(t.isEmpty() ? QString() : o_->positionText(t.toLongLong()));
    });
    addField(tr("Länge"), Länge);
    addField(tr("Lautstärke"), Lautstärke);
    LautstärkeRelativ = new QLineEdit(detailsBox);
    LautstärkeRelativ->setPlaceholderText("+10, -10, *0.8, 80%");
    LautstärkeRelativ->setToolTip(tr("Ändert die Lautstärke der markierten Noten: +10, -10, *0.8 oder 80%, mit Enter"));
    connect(LautstärkeRelativ, &QLineEdit::returnPressed, this, [this] { applyRelativeVelocity(); });
    addField(tr("Lautstärke ändern"), LautstärkeRelativ);
    addField(tr("Notenwert"), Notenwert);
    addField(tr("Oktave"), Oktave);
    addField(tr("Kanal"), KanalCmb);

    lengthsBox = new QGroupBox(tr("Noten einfügen"), owner);
    auto* al = new QGridLayout(lengthsBox);
    al->setContentsMargins(4, 2, 4, 4);
    al->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(lengthsBox);
        b->setIcon(noteIcon(i));
        b->setIconSize(QSize(22, 28));
        b->setAutoFillBackground(true);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // Each button inserts a note of its own length index at the selection; the -1 and false
        // are passed to NewNoteAtSel as they stand.
        connect(b, &QToolButton::clicked, this, [this, i] { o_->NewNoteAtSel(o_->NoteLength(i), -1, false); });
        LengthL[i] = b;
        // Two rows of three: i = 4 goes to row 1, column 1.
        al->addWidget(b, i / 3, i % 3);
    }

    // User choices act on the marked notes, also when the shown entry is chosen again.
    connect(KanalCmb, &QComboBox::activated, this, [this](int pos) { channelChosen(pos); });
    connect(Notenwert, &QComboBox::activated, this, [this](int) {
        if (!suppress_) applyNoteValue();
    });
    // currentIndexChanged also fires for programmatic changes, so the name list is refilled even
    // while the panel fills itself; only activated applies the value.
    connect(Oktave, &QComboBox::currentIndexChanged, this, [this](int pos) { octaveChosen(pos); });
    connect(Oktave, &QComboBox::activated, this, [this](int) {
        if (!suppress_) applyNoteValue();
    });
}

// Signals are blocked while filling, so adding the entries does not reach channelChosen or
// octaveChosen. No octave is chosen until a note is shown. fillNoteNames(0, {}) lists octave 0's
// names with none selected.
void NoteDetails::fillLists() {
    KanalCmb->blockSignals(true);
    for (int k = 1; k <= 16; ++k) KanalCmb->addItem(QString::number(k));
    KanalCmb->setCurrentIndex(0);
    KanalCmb->blockSignals(false);
    Oktave->blockSignals(true);
    for (int o = 0; o <= 10; ++o) Oktave->addItem(QString::number(o));
    Oktave->setCurrentIndex(-1);
    Oktave->blockSignals(false);
    fillNoteNames(0, {});
}

// ---------------------------------------------------------------- what the panel shows

void NoteDetails::show(const EventPtr& note) {
    // A null note is ignored and the panel keeps what it shows.
    if (!note) return;
    // Showing another note or leaving group mode ends the typing step; the same note shown again
    // keeps it.
    if (note != shown_ || group_) endTyping();
    shown_ = note;
    group_ = false;
    suppress_ = true;
    // The low 7 bits are the pitch, 0 to 127.
    const int n = note->value1 & 0x7F;
    Startzeit->setText(QString::number(note->Starttime));
    showNoteName(n);
    Lautstärke->setText(QString::number(note->value2));
    Länge->setText(QString::number(note->Length));
    // A channel of 0 is written back as 1 on the note itself, outside any undo step; other values
    // are clamped to 1 to 16 for the list index.
    if (note->Kanal == 0) note->Kanal = 1;
    KanalCmb->setCurrentIndex(std::clamp<int>(note->Kanal, 1, 16) - 1);
    // These texts are what fieldEdited restores when a later entry is rejected.
    before_[0] = Startzeit->text();
    before_[1] = Länge->text();
    before_[2] = Lautstärke->text();
    suppress_ = false;
}

void NoteDetails::showNotes(const std::vector<EventPtr>& notes) {
    // Zero or one note goes to clear or show, so group mode always means two or more notes.
    if (notes.size() <= 1) {
        if (notes.empty()) clear();
        else show(notes.front());
        return;
    }
    endTyping();
    shown_.reset();
    group_ = true;
    // Returns the value every note shares, or nullopt. Example: starts 0, 0 and 480 give nullopt,
    // so the field stays empty.
    auto common = [&](auto value) -> std::optional<long long> {
        const long long first = value(*notes.front());
        for (const EventPtr& n : notes)
            if (value(*n) != first) return std::nullopt;
        return first;
    };
    auto text = [](std::optional<long long> v) { return v ? QString::number(*v) : QString(); };
    suppress_ = true;
    Startzeit->setText(text(common([](const EventO& e) { return e.Starttime; })));
    Länge->setText(text(common([](const EventO& e) { return e.Length; })));
    Lautstärke->setText(text(common([](const EventO& e) { return e.value2; })));
    const auto pitch = common([](const EventO& e) { return e.value1 & 0x7F; });
    // The octave can be shared when pitches differ. Example: pitches 60 and 64 both give octave 5,
    // so octave 5 and its names are shown with no name selected.
    const auto octave = common([](const EventO& e) { return (e.value1 & 0x7F) / 12; });
    if (pitch) {
        showNoteName(int(*pitch));
    } else {
        // Setting the octave also reaches octaveChosen through currentIndexChanged; the
        // fillNoteNames after it sets the list to this octave with no name selected.
        Oktave->setCurrentIndex(octave ? int(*octave) : -1);
        fillNoteNames(octave ? int(*octave) : 0, {});
        Notenwert->setCurrentIndex(-1);
    }
    // Clamped first, so channels 0 and 1 count as the same.
    const auto channel = common([](const EventO& e) { return std::clamp<int>(e.Kanal, 1, 16); });
    KanalCmb->setCurrentIndex(channel ? int(*channel) - 1 : -1);
    before_[0] = Startzeit->text();
    before_[1] = Länge->text();
    before_[2] = Lautstärke->text();
    suppress_ = false;
}

// Ends typing and forgets the note and group, so a later keystroke starts a new undo step.
void NoteDetails::clear() {
    endTyping();
    shown_.reset();
    group_ = false;
    suppress_ = true;
    for (QLineEdit* f : {Startzeit, Länge, Lautstärke}) f->clear();
    for (QString& b : before_) b.clear();
    Oktave->setCurrentIndex(-1);
    Notenwert->setCurrentIndex(-1);
    suppress_ = false;
}

// When showing a group, the panel's own edit leaves the fields alone. Otherwise the marked notes
// are shown anew, and the typing key survives the endTyping inside showNotes. If fewer than two
// notes remain marked, showNotes switches to one note or none and typing stays ended.
void NoteDetails::songChanged(const ChangeNotice& n, bool stillShown) {
    if (group_) {
        if (applying_) return;
        const int typing = typingKey_;
        showNotes(o_->markedNotes());
        if (group_) typingKey_ = typing;  // still the same notes
        return;
    }
    if (!shown_) return;
    // The note left the track or another track is shown, so the panel empties.
    if (!stillShown) return clear();
    if (applying_) return;  // the field being typed in stays as the user typed it
    show(shown_);           // the note's values as they are now, also where another edit left other texts
}

// The octave first, so that the name list it refills holds the name.
void NoteDetails::showNoteName(int n) {
    // Example: pitch 60 gives octave index 5 and its name in octave 5's list.
    Oktave->setCurrentIndex(n / 12);
    fillNoteNames(n / 12, pitchName(n));
}

void NoteDetails::showStart(int64_t ticks) {
    Startzeit->setText(QString::number(ticks));
    // The start the user may revert to, so a rejected entry brings back this value.
    before_[0] = Startzeit->text();
}

// before_ is left unchanged, so a rejected entry still reverts to the last accepted start, not the
// dragged place.
void NoteDetails::showPlace(int64_t ticks, int note) {
    Startzeit->setText(QString::number(ticks));
    suppress_ = true;
    showNoteName(note);
    suppress_ = false;
}

// ---------------------------------------------------------------- length buttons

void NoteDetails::updateLengthTips() {
    for (int i = 0; i < 6; ++i) LengthL[i]->setToolTip(o_->NoteLengthTip(i));
}

void NoteDetails::initLengths() {
    updateLengthTips();
    hoverLength(0);
}

void NoteDetails::hoverLength(int i) {
    // lengthIndex_ follows every hover, while the palettes are only rewritten when the highlighted
    // button changes; highlighted_ starts at -1, so the first call paints all six.
    lengthIndex_ = i;
    if (highlighted_ == i) return;
    highlighted_ = i;
    for (int k = 0; k < 6; ++k) {
        QPalette pal = LengthL[k]->palette();
        // Both palette and style sheet are set, so the hovered button shows white under styles
        // that ignore the palette.
        pal.setColor(QPalette::Button, k == i ? QColor(Qt::white) : o_->palette().color(QPalette::Button));
        LengthL[k]->setPalette(pal);
        LengthL[k]->setStyleSheet(k == i ? "QToolButton { background: white; }" : QString());
    }
}

// Entering or moving over a length button highlights it; the event then goes on to the base filter
// unchanged.
bool NoteDetails::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 6; ++i)
        if (o == LengthL[i] && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)) hoverLength(i);
    return QObject::eventFilter(o, e);
}

// ---------------------------------------------------------------- edits

void NoteDetails::fillNoteNames(int octave, const QString& keep) {
    // Signals are blocked while the list is cleared and refilled.
    Notenwert->blockSignals(true);
    Notenwert->clear();
    const int count = octave == 10 ? 8 : 12;  // only C to G exist in octave 10
    for (int n = 0; n < count; ++n) Notenwert->addItem(pitchName(n));
    // With no name to keep, the list shows no choice for octaves 0 and up. A name that the new
    // list lacks also gives -1: "A" kept when going to octave 10 leaves no name selected.
    Notenwert->setCurrentIndex(keep.isEmpty() ? (octave < 0 ? 0 : -1) : Notenwert->findText(keep));
    Notenwert->blockSignals(false);
}

// A cleared octave list (-1) is ignored.
void NoteDetails::octaveChosen(int pos) {
    if (pos < 0) return;
    // lastOctaveChoice_ holds pos + 1, so 0 means no choice yet; the names are refilled only when
    // the octave really changes, keeping the current name where it exists.
    if (pos + 1 != lastOctaveChoice_) {
        lastOctaveChoice_ = pos + 1;
        fillNoteNames(pos, Notenwert->currentText());
    }
}

void NoteDetails::channelChosen(int pos) {
    // Channel choices made while the panel fills itself, or a cleared list, are no edits.
    if (suppress_ || pos < 0) return;
    // While applying_ is set, songChanged leaves the fields as they are.
    applying_ = true;
    const char* step = QT_TRANSLATE_NOOP("UndoStep", "Kanal ändern");
    const bool ok = o_->editing_.change(step, o_->currTrack, o_->markedNotes(),
                                        [pos](EventO& e) { e.Kanal = static_cast<uint8_t>(pos + 1); });
    applying_ = false;
    // change returns false when no notes are marked, and then nothing is reported as edited.
    if (ok) o_->edited();
}

void NoteDetails::applyNoteValue() {
    // Both a name and an octave must be chosen before the pitch can be found.
    if (Notenwert->currentText().isEmpty() || Oktave->currentText().isEmpty()) return;
    // The index of "name octave" in the owner's NoteCmb list is taken as the pitch; anything not
    // found or outside 0 to 127 is dropped.
    const int n = o_->NoteCmb.indexOf(Notenwert->currentText() + " " + Oktave->currentText());
    if (n < 0 || n > 127) return;
    // Targets are the marked notes plus the active note (activeNote_ counts from 1, 0 for none)
    // when that one is not marked already, so no note is changed twice.
    const std::vector<int> marked = o_->markedViews();
    std::vector<EventPtr> targets;
    for (int i : marked) targets.push_back(o_->noteCol[i]);
    const int active = o_->activeNote_;
    if (active > 0 && active <= o_->shownCount() && !o_->scene_.views[active - 1].marked)
        targets.push_back(o_->noteCol[active - 1]);
    applying_ = true;
    const bool ok = o_->editing_.change(QT_TRANSLATE_NOOP("UndoStep", "Notenwert ändern"), o_->currTrack, targets,
                                        [n](EventO& e) { e.value1 = static_cast<uint8_t>(n); });
    applying_ = false;
    if (!ok) return;
    // The cursor visits each changed note and stays on the last.
    for (int i : marked) o_->SetSel(o_->scene_.views[i].left, o_->scene_.views[i].top, false);
    o_->edited();
}

void NoteDetails::fieldEdited(QLineEdit* field) {
    // Slot 0 is the start, 1 the length and 2 the velocity, matching before_.
    const int slot = field == Startzeit ? 0 : field == Länge ? 1 : 2;
    const QString t = field->text().trimmed();
    if (slot == 2 && t.isEmpty()) return;  // still typing a velocity
    bool ok = false;
    // An empty start or length counts as 0.
    qlonglong v = t.isEmpty() ? 0 : t.toLongLong(&ok);
    // Digits too long for a long long become the largest value, so the range check below rejects
    // them.
    if (!t.isEmpty() && !ok) v = std::numeric_limits<qlonglong>::max();
    QString error;
    // What a file can store.
    if (slot == 0 && v > kLastFileTick) error = tr("Die Startzeit ist zu groß. Erlaubt sind 0 bis 268435455 Ticks.");
    if (slot == 1 && v > kLastFileTick) error = tr("Die Länge ist zu groß. Erlaubt sind 0 bis 268435455 Ticks.");
    // Example: "0" or "128" as velocity is rejected, and the field shows its last accepted text
    // again.
    if (slot == 2 && (v < 1 || v > 127)) error = tr("Die Lautstärke muss zwischen 1 und 127 liegen.");
    if (!error.isEmpty()) {
        field->setText(before_[slot]);
        dialogs().message(error.toStdString(), tr("Notendetails").toStdString(), MsgIcon::Warning);
        return;
    }
    // Accepted: this text becomes the one a later error restores.
    before_[slot] = field->text();
    // A new join key is taken when no step is open or another field is typed in. Typing "1", "12",
    // "120" in Länge is one undo step; moving on to Lautstärke starts another.
    if (typingKey_ == 0 || typingSlot_ != slot) {
        typingKey_ = SongDocument::newJoinKey();
        typingSlot_ = slot;
    }
    // Set around the edit so that songChanged does not overwrite the field being typed in.
    applying_ = true;
    const bool changed = o_->editing_.change(
        QT_TRANSLATE_NOOP("UndoStep", "Notendetails ändern"), o_->currTrack, o_->markedNotes(),
        [&](EventO& e) {
            // The casts follow the range checks above, so the value fits the field it goes to.
            if (slot == 0)
                e.Starttime = static_cast<int32_t>(v);
            else if (slot == 1)
                e.Length = static_cast<int32_t>(v);
            else
                e.value2 = static_cast<uint8_t>(v);
        },
        typingKey_);
    applying_ = false;
    if (changed) o_->edited();
}

void NoteDetails::applyRelativeVelocity() {
    // The text is parsed by the velocity tool; text that does not parse shows that tool's message
    // and changes nothing.
    const auto change = parseVelocityChange(LautstärkeRelativ->text().toStdString());
    if (!change) {
        dialogs().message(uiText("Tools", kVelocityChangeMessage), tr("Notendetails").toStdString(), MsgIcon::Warning);
        return;
    }
    endTyping();  // its own step, never joined to typing in the fields
    const bool changed = o_->editing_.change(QT_TRANSLATE_NOOP("UndoStep", "Lautstärke ändern"), o_->currTrack,
                                             o_->markedNotes(), [&](EventO& e) { e.value2 = change->apply(e.value2); });
    if (!changed) return;
    LautstärkeRelativ->selectAll();  // a second Enter changes them again; typing replaces the change
    o_->edited();
}
