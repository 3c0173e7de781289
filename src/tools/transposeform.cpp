/*
 * A window that transposes notes. It offers a spin box for semitones (-127..127, starting at 12),
 * three exclusive choices of which notes, a drums check box, and Ok / Abbrechen. refresh runs at
 * construction, on focus, on every registry signal and at the start of Ok. Each time it re-reads
 * the current song, its shown track and the note editor showing that track, so the label and the
 * enabled choices match what Ok will use. OkCb_Click builds TransposeParams from the controls and
 * runs transpose as one tool step, closing the window only when runToolStep returns true.
 */
#include "tools/transposeform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_set>

#include "core/dialogs.h"
#include "core/shell.h"
#include "noteeditor/notenobj.h"
#include "core/songregistry.h"
#include "core/trackrows.h"
#include "tools/toolform.h"
#include "tools/transpose.h"

using namespace tooltext;

TransposeForm::TransposeForm(QWidget* parent)
    : ToolWindow("TransposeForm", T(kTransposeTitle), {460, 360}, Kind::Tool, parent) {
    auto* explanation = new QLabel(
        tr("Verschiebt Noten um eine Anzahl Halbtöne nach oben (positiv) oder unten (negativ). Noten auf Kanal 10 "
           "(Schlagzeug) bleiben, wo sie sind, außer Sie nehmen das Schlagzeug mit."),
        this);
    explanation->setWordWrap(true);
    ZielLbl = new QLabel(this);
    ZielLbl->setWordWrap(true);

    HalbtoeneSpin = new QSpinBox(this);
    HalbtoeneSpin->setRange(-127, 127);
    HalbtoeneSpin->setValue(12);
    auto* amount = new QFormLayout;
    amount->addRow(tr("Halbtöne:"), HalbtoeneSpin);

    auto* which = new QGroupBox(tr("Welche Noten"), this);
    auto* whichLay = new QVBoxLayout(which);
    MarkierteOpt = new QRadioButton(tr("Markierte Noten"), which);
    TrackOpt = new QRadioButton(tr("Angezeigter Track"), which);
    SongOpt = new QRadioButton(tr("Ganzer Song"), which);
    // The group makes the three options exclusive; none is checked until the constructor picks one
    // after refresh.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {MarkierteOpt, TrackOpt, SongOpt}) {
        group->addButton(b);
        whichLay->addWidget(b);
    }
    SchlagzeugChk = new QCheckBox(tr("Schlagzeug mitnehmen"), this);

    OkCb = new QPushButton(tr("Ok"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);
    OkCb->setDefault(true);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(explanation);
    lay->addWidget(ZielLbl);
    lay->addLayout(amount);
    lay->addWidget(which);
    lay->addWidget(SchlagzeugChk);
    lay->addStretch(1);
    lay->addLayout(buttonRow({OkCb, AbbrechenCb}));

    connect(OkCb, &QPushButton::clicked, this, [this] { OkCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(OkCb, AbbrechenCb);
    // Any song opened, closed or edited updates the label and the enabled choices.
    connect(&songRegistry(), &SongRegistry::songsChanged, this, [this] { refresh(); });
    connect(&songRegistry(), &SongRegistry::songChanged, this, [this] { refresh(); });
    // StrongFocus lets the window take focus, and so receive focusInEvent, which refreshes it.
    setFocusPolicy(Qt::StrongFocus);
    // refresh runs before the default choice, so MarkierteOpt's enabled state already tells
    // whether there are marked notes.
    refresh();
    // Marked notes are what the user most likely means when there are some.
    (MarkierteOpt->isEnabled() ? MarkierteOpt : TrackOpt)->setChecked(true);
}

NotenObj* TransposeForm::editorOf(SongDocument* doc, const TrackPtr& track) {
    NotenObj* ed = activeEditor;
    // The active editor counts only when it shows this document and its current track is the given
    // track; otherwise its marked notes belong elsewhere and nullptr is returned.
    return ed && doc && ed->document() == doc && ed->currTrack == track ? ed : nullptr;
}

void TransposeForm::focusInEvent(QFocusEvent* e) {
    refresh();
    ToolWindow::focusInEvent(e);
}

void TransposeForm::refresh() {
    SongDocument* doc = songRegistry().current();
    const TrackPtr track = doc ? shownTrack(doc) : nullptr;
    NotenObj* ed = editorOf(doc, track);
    const size_t marked = ed ? ed->markedNotes().size() : 0;
    QString where = tr("Kein Lied geöffnet.");
    if (doc) {
        where = tr("Lied: ") + doc->displayName();
        if (track) {
            const auto& tracks = doc->song().trackCol;
            const auto it = std::find(tracks.begin(), tracks.end(), track);
            // When the track is not in the song's collection, the track part of the text is left
            // out. The row number shown is the 1-based position, so index 0 shows as track 1.
            if (it != tracks.end())
                where += tr(", Track: ") + fromBytes(trackRowText(size_t(it - tracks.begin()) + 1, *track));
        }
        where += tr(", ") + QString::number(marked) + (marked == 1 ? tr(" markierte Note") : tr(" markierte Noten"));
    }
    ZielLbl->setText(where);
    // "Markierte Noten" is enabled only when at least one note is marked; if it was checked but is
    // now disabled, the check moves to "Angezeigter Track".
    MarkierteOpt->setEnabled(marked > 0);
    TrackOpt->setEnabled(track != nullptr);
    if (!MarkierteOpt->isEnabled() && MarkierteOpt->isChecked()) TrackOpt->setChecked(true);
    // Ok needs only a current song here; the Song scope needs no track.
    OkCb->setEnabled(doc != nullptr);
}

void TransposeForm::OkCb_Click() {
    // Refreshing first makes the choices reflect the song and editor current now, not those at the
    // last focus.
    refresh();
    SongDocument* doc = songRegistry().current();
    if (!doc) return;
    TransposeParams p;
    p.semitones = HalbtoeneSpin->value();
    p.includeDrums = SchlagzeugChk->isChecked();
    p.track = shownTrack(doc);
    // p.marked will point into this local set, so transpose has to use it before this function
    // returns.
    std::unordered_set<const EventO*> marked;
    if (MarkierteOpt->isChecked()) {
        NotenObj* ed = editorOf(doc, p.track);
        if (ed)
            for (const EventPtr& e : ed->markedNotes()) marked.insert(e.get());
        // If "Markierte" is checked but no notes are found (the editor is gone or the notes were
        // unmarked since refresh), a warning is shown and the window stays open.
        if (marked.empty()) {
            dialogs().message(tr("Es sind keine Noten markiert.").toStdString(), T8(kTransposeTitle),
                              MsgIcon::Warning);
            return;
        }
        p.scope = TransposeScope::Marked;
        p.marked = &marked;
    } else {
        p.scope = SongOpt->isChecked() ? TransposeScope::Song : TransposeScope::Track;
    }
    // The Track and Marked scopes need a shown track; without one, Ok returns without a message.
    if (p.scope != TransposeScope::Song && !p.track) return;
    // When runToolStep returns false the window stays open, so the amount or scope can be changed
    // and Ok pressed again.
    if (runToolStep(doc, tr("Transponieren"), [&](SongEdit& e) { return transpose(e, p).outcome; })) closeWindow();
}
