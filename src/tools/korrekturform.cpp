/*
 * Builds the auto-align window and turns its fields into one autoAlign run on the chosen track.
 * SongTrackChoice keeps Combo1 and Combo2 in step with the open songs and their tracks. The radio
 * buttons pick start times or note lengths, RoundTxt gives the grid and EffectOnLst the checked
 * event types. OkCb_Click gathers these into AlignParams and runs them as one undo step. It closes
 * the window only when that step succeeded.
 */
#include "tools/korrekturform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "tools/align.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {
// The text is only marked for translation here; the constant itself holds the German text.
constexpr const char* kExplanation = QT_TRANSLATE_NOOP(
    "ToolText",
    "Mit Hilfe dieses Fensters können Sie die eingespielten Events automatisch ausrichten lassen und somit "
    "kleinere Fehler ausbessern. Sollte z.B. eine Note etwas zu früh, bzw. zu spät angeschlagen worden sein, so "
    "können Sie, anstatt jede Note einzeln editieren zu müssen, diese Aufgabe dem Assistenten überlassen. Es "
    "lassen sich so neben Startzeiten auch Notenlängen korriegeren. Letztere Beziehen sich nur auf NoteOn-Events.");
}  // namespace

KorrekturForm::KorrekturForm(QWidget* parent)
    : ToolWindow("KorrekturForm", T(kAlignTitle), {560, 520}, Kind::Tool, parent) {
    QGroupBox* source = sourceBox(this, Combo1, Combo2);

    auto* what = new QGroupBox(tr("Anwenden auf"), this);
    auto* whatLay = new QGridLayout(what);
    NotenlängenOB = new QRadioButton(tr("Notenlängen"), what);
    StartzeitenOB = new QRadioButton(tr("Startzeiten"), what);
    NotenlängenOB->setObjectName(U("NotenlängenOB"));
    StartzeitenOB->setObjectName(QStringLiteral("StartzeitenOB"));
    // Both radio buttons share the parent what, so Qt keeps them mutually exclusive; note lengths
    // is the default.
    NotenlängenOB->setChecked(true);
    RoundTxt = new QLineEdit(what);
    RoundTxt->setObjectName(QStringLiteral("RoundTxt"));
    whatLay->addWidget(NotenlängenOB, 0, 0, 1, 2);
    whatLay->addWidget(StartzeitenOB, 1, 0, 1, 2);
    whatLay->addWidget(new QLabel(tr("Runden auf:"), what), 2, 0);
    whatLay->addWidget(RoundTxt, 2, 1);
    whatLay->setRowStretch(3, 1);

    auto* types = new QGroupBox(tr("Anwenden auf"), this);
    auto* typesLay = new QVBoxLayout(types);
    EffectOnLst = new QListWidget(types);
    EffectOnLst->setObjectName(QStringLiteral("EffectOnLst"));
    // Two columns of types, filled top to bottom.
    EffectOnLst->setFlow(QListView::TopToBottom);
    EffectOnLst->setWrapping(true);
    EffectOnLst->setResizeMode(QListView::Adjust);
    EffectOnLst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The types are keys of the song's events: each item shows its type translated and keeps the key as data.
    [[maybe_unused]] static const char* const kTypeNames[] = {QT_TR_NOOP("Tonart"), QT_TR_NOOP("Takt"),
                                                              QT_TR_NOOP("Instrumentenbeschreibung")};
    for (const std::string& t : alignTypes()) {
        // tr() finds a translation only for keys marked for extraction, such as the ones in
        // kTypeNames.
        auto* item = new QListWidgetItem(tr(t.c_str()), EffectOnLst);
        // The untranslated key rides along in Qt::UserRole, and OkCb_Click sends that key, never
        // the shown text.
        item->setData(Qt::UserRole, U(t.c_str()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Eight rows high, so the sixteen types wrap into the two columns.
    EffectOnLst->setFixedHeight((EffectOnLst->sizeHintForRow(0) + 1) * 8 + 2 * EffectOnLst->frameWidth() + 4);
    typesLay->addWidget(EffectOnLst);
    typesLay->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(what, 1);
    middle->addWidget(types, 2);

    OkCb = new QPushButton(tr("Ok"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(explanationLabel(kExplanation, this));
    lay->addWidget(source);
    lay->addLayout(middle, 1);
    lay->addLayout(buttonRow({OkCb, AbbrechenCb}));

    connect(OkCb, &QPushButton::clicked, this, [this] { OkCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(OkCb, AbbrechenCb);

    source_ = new SongTrackChoice(this, Combo1, Combo2);
    source_->start();
}

void KorrekturForm::OkCb_Click() {
    SongDocument* doc = document();
    const TrackPtr track = source_->track();
    // track() is null when no track is chosen or the chosen one has left the song, so the click
    // then does nothing.
    if (!doc || !track) return;
    AlignParams params;
    // The grid text goes over as bytes and is not checked here.
    params.grid = bytesOf(RoundTxt->text());
    params.what = StartzeitenOB->isChecked() ? AlignWhat::Startzeiten : AlignWhat::Notenlängen;
    for (int i = 0; i < EffectOnLst->count(); ++i)
        if (EffectOnLst->item(i)->checkState() == Qt::Checked)
            params.types.push_back(EffectOnLst->item(i)->data(Qt::UserRole).toString().toStdString());
    statusBusy(T(kAlignJob), 0);
    const bool done = runToolStep(doc, U(kAlignTitle), [&](SongEdit& e) { return autoAlign(e, track, params); });
    statusIdle();
    // statusIdle runs whatever the outcome; a refused or failed step keeps the window open for
    // another try.
    if (done) closeWindow();
}
