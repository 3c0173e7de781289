// The lead-in and fade-out window: source, kind, degree and range; each run is one undo step.
#include "tools/leadinoutform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/numbers.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "model/timing.h"
#include "tools/fade.h"
#include "tools/toolform.h"

using namespace tooltext;

LeadInOutForm::LeadInOutForm(QWidget* parent)
    : ToolWindow("LeadInOutForm", tr("LeadIn & -Out"), {460, 420}, Kind::Tool, parent) {
    // sourceBox has to give the frame a layout, since Check1 is appended to it.
    QGroupBox* sourceFrame = sourceBox(this, Combo1, Combo2);
    Check1 = new QCheckBox(tr("Auf ganze Datei anwenden"), sourceFrame);
    sourceFrame->layout()->addWidget(Check1);

    auto* kindFrame = new QGroupBox(tr("LeadIn- oder FadeOut"), this);
    Option1 = new QRadioButton(tr("LeadIn"), kindFrame);
    Option2 = new QRadioButton(tr("FadeOut"), kindFrame);
    Option1->setChecked(true);
    auto* kindLay = new QVBoxLayout(kindFrame);
    kindLay->addWidget(Option1);
    kindLay->addWidget(Option2);

    auto* degreeFrame = new QGroupBox(tr("Effektgrad"), this);
    // Button ids 0 to 3 follow degreeTexts and index byId in bttOk_Click. None starts checked, so
    // checkedId can be -1.
    degrees_ = new QButtonGroup(this);
    const char* degreeTexts[4] = {QT_TR_NOOP("Individuell..."), QT_TR_NOOP("stark"), QT_TR_NOOP("mittel"),
                                  QT_TR_NOOP("schwach")};
    for (int i = 0; i < 4; ++i) {
        Opt[i] = new QRadioButton(tr(degreeTexts[i]), degreeFrame);
        degrees_->addButton(Opt[i], i);
    }
    txtValue = new QLineEdit(degreeFrame);
    // Usable only while Individuell is checked; the idToggled handler below switches it.
    txtValue->setEnabled(false);
    auto* degreeLay = new QGridLayout(degreeFrame);
    // Shown in reverse order with schwach on top, so Individuell sits in the last row beside
    // txtValue.
    degreeLay->addWidget(Opt[3], 0, 0);
    degreeLay->addWidget(Opt[2], 1, 0);
    degreeLay->addWidget(Opt[1], 2, 0);
    degreeLay->addWidget(Opt[0], 3, 0);
    degreeLay->addWidget(txtValue, 3, 1);

    auto* rangeFrame = new QGroupBox(tr("Anweden auf..."), this);
    txtTicks = new QLineEdit(QStringLiteral("0"), rangeFrame);
    // The window's eventFilter turns Up and Down in this field into steps of one tick.
    txtTicks->installEventFilter(this);
    lblLead = new QLabel(tr("erste Ticks"), rangeFrame);
    lblTime = new QLabel(rangeFrame);
    auto* rangeLay = new QGridLayout(rangeFrame);
    rangeLay->addWidget(txtTicks, 0, 0);
    rangeLay->addWidget(lblLead, 0, 1);
    rangeLay->addWidget(lblTime, 1, 0, 1, 2);

    bttOk = new QPushButton(tr("Ok"), this);
    bttOk->setDefault(true);
    bttCancel = new QPushButton(tr("Abbrechen"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(sourceFrame, 0, 0, 1, 2);
    grid->addWidget(kindFrame, 1, 0);
    grid->addWidget(degreeFrame, 1, 1);
    grid->addWidget(rangeFrame, 2, 0, 1, 2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addStretch(1);
    lay->addLayout(buttonRow({bttOk, bttCancel}));

    // Applying to the whole file makes the track choice irrelevant, so Combo2 is disabled.
    // trackChosen then recomputes endTime_ with the new flag.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Combo2->setEnabled(!on);
        // The time label follows what the run will use.
        trackChosen();
    });
    // toggled also fires on unchecking, so choosing FadeOut reaches here with leadIn false.
    connect(Option1, &QRadioButton::toggled, this, [this](bool leadIn) {
        lblLead->setText(leadIn ? tr("erste Ticks") : tr("letzte Ticks"));
        showTime();
    });
    connect(degrees_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Only id 0 matters: checking it enables txtValue, and checking another button unchecks 0,
        // which disables it again.
        if (id == 0) txtValue->setEnabled(on);
    });
    connect(txtTicks, &QLineEdit::textChanged, this, [this] { showTime(); });
    connect(bttOk, &QPushButton::clicked, this, [this] { bttOk_Click(); });
    connect(bttCancel, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(bttOk, bttCancel);

    source_ = new SongTrackChoice(this, Combo1, Combo2);
    // Set before start, so the first song and track choice already reach the window.
    source_->songChosen = [this] { songChosen(); };
    source_->trackChosen = [this] { trackChosen(); };
    source_->start();
}

SongDocument* LeadInOutForm::document() const { return source_->document(); }
long long LeadInOutForm::trackNr() const { return source_->trackNr(); }

void LeadInOutForm::songChosen() {
    if (const SongDocument* d = document()) buildTempoList(d->song());
}

void LeadInOutForm::trackChosen() {
    const SongDocument* d = document();
    // Without a song endTime_ is 0. Otherwise it is computed from the track number and Check1's
    // whole-file flag.
    endTime_ = d ? fadeEndTime(d->song(), trackNr(), Check1->isChecked()) : 0;
    showTime();
}

void LeadInOutForm::showTime() {
    const SongDocument* d = document();
    if (!d) {
        lblTime->clear();
        return;
    }
    // The tempo list is the program's one: another window may have built it for another song since.
    buildTempoList(d->song());
    const FadeKind kind = Option1->isChecked() ? FadeKind::LeadIn : FadeKind::FadeOut;
    lblTime->setText(QString::fromStdString(fadeTimeText(d->song(), kind, endTime_, bytesOf(txtTicks->text()))));
}

void LeadInOutForm::bttOk_Click() {
    FadeSettings s;
    s.kind = Option1->isChecked() ? FadeKind::LeadIn : FadeKind::FadeOut;
    // Indexed by button id, so the order has to match degreeTexts.
    static const FadeDegree byId[4] = {FadeDegree::Individuell, FadeDegree::Stark, FadeDegree::Mittel,
                                       FadeDegree::Schwach};
    const int chosen = degrees_->checkedId();
    s.degree = chosen >= 0 ? byId[chosen] : FadeDegree::None;
    s.individual = bytesOf(txtValue->text());
    s.ticks = bytesOf(txtTicks->text());
    s.wholeFile = Check1->isChecked();
    s.track = trackNr();
    SongDocument* doc = document();
    if (!doc) {
        // Without a song only the degree can be missing.
        if (s.degree == FadeDegree::None) {
            // applyFade runs on a throwaway empty File only to produce the refusal for a missing
            // degree. With a degree chosen, nothing is shown.
            File none;
            SongEdit edit(none);
            showRefusal(applyFade(edit, s));
        }
        return;
    }
    // The status text names what is searched and is cleared after the step whatever the outcome.
    // The window stays open.
    statusBusy(s.wholeFile ? tr("Datei durchsuchen") : tr("Track durchsuchen"), 0);
    const QString step = s.kind == FadeKind::LeadIn ? QStringLiteral("LeadIn") : QStringLiteral("FadeOut");
    runToolStep(doc, step, [&](SongEdit& e) { return applyFade(e, s); });
    statusIdle();
}

bool LeadInOutForm::eventFilter(QObject* watched, QEvent* e) {
    // Only key presses on txtTicks are handled here; everything else goes on to ToolWindow.
    if (watched != txtTicks || e->type() != QEvent::KeyPress) return ToolWindow::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Other keys return false, so the line edit still handles typing.
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int64_t v = roundEven(readNumber(bytesOf(txtTicks->text())));
    // Up stops at INT64_MAX and Down stops at 0: with v at 0, Down leaves the text as it is.
    if (key == Qt::Key_Up) txtTicks->setText(QString::number(v < INT64_MAX ? v + 1 : v));
    else if (v > 0) txtTicks->setText(QString::number(v - 1));
    // Consuming the arrow keys keeps them from reaching the line edit.
    return true;
}
