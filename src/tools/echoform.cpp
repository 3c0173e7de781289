// The echo wizard: pages, their checks and buttons, the instrument audition and the echo as one undo step.
#include "tools/echoform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dialogs.h"
#include "core/numbers.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "playback/auditionforms.h"
#include "tools/beats.h"
#include "tools/echo.h"
#include "tools/toolform.h"

namespace {

// The wizard frame shows this above every page; it is marked for translation here and translated
// where it is shown.
const char* const kIntro = QT_TRANSLATE_NOOP(
    "ToolText",
    "Dieser Assistent hilft Ihnen beim Erstellen eines Echos von einem Track. Bitte folgen Sie den unten "
    "aufgeführten Anweisungen.");
// The name of the undo step that holds the whole echo; runToolStep receives it as UTF-8.
const char* const kStepName = QT_TRANSLATE_NOOP("UndoStep", "Echo erstellen");

struct PageText {
    const char* heading;
    const char* text;
};
// Indexed by page number and sized by kPages, so each page added to the wizard needs its own
// heading and text here.
const PageText kPageTexts[EchoForm::kPages] = {
    {QT_TRANSLATE_NOOP("ToolText", "Track angeben"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Wählen Sie die Datei aus, in der sich der Track befindet, von dem Sie ein Echo erstellen möchten. "
         "Anschließend wählen Sie im zweiten Kombinationsfeld den gewünschten Track aus.")},
    {QT_TRANSLATE_NOOP("ToolText", "Echo - Einstellungen"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Bitte geben Sie die Verzögerung des Echos gegenüber dem Quelltrack an. Die Verzögerung gibt an, wieviele "
         "Ticks nach dem Ertönen des Tons auf dem Quelltrack das Echo desselben Tons einsetzt. Geben Sie ebenfalls "
         "das Instrument an, mit dem das Echo gespielt werden soll, sowie die Lautstärke prozentual zur Lautstärke "
         "der Originaltöne.")},
    {QT_TRANSLATE_NOOP("ToolText", "Echo-Erstellung abschließen"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Der Assistent wird nun einen Echo-Track mit den von Ihnen gemachten Einstellungen erstellen. Wenn Sie "
         "möchten, können Sie diesem Track eine  Bezeichnung (Header) vergeben. Um die Echo-Erstellung "
         "abzuschließen, klicken Sie auf \"Fertig stellen\".")},
};

// The delay and volume boxes hold 0..5000.
constexpr int kBoxLimit = 5000;

}  // namespace

using namespace tooltext;

// Widgets are created page by page, and source_ comes last because its trackChosen callback writes
// into Bezeichnung and Lautstärke, which must exist by then. showPage(0) runs before
// source_->start() fills the song and track lists.
EchoForm::EchoForm(QWidget* parent)
    : ToolWindow("EchoForm", tr("Echo erstellen"), {620, 400}, Kind::Tool, parent), wizard_(this, kIntro) {
    pages = wizard_.pages;
    ZurückCb = wizard_.back;
    WeiterCb = wizard_.next;
    AbbrechenCb = wizard_.cancel;
    // One form per page, in page order; only page 0 wraps its form in a group box.
    QFormLayout* forms[kPages] = {};
    for (int i = 0; i < kPages; ++i) {
        QVBoxLayout* body = wizard_.addPage(kPageTexts[i].heading, kPageTexts[i].text);
        forms[i] = new QFormLayout;
        if (i == 0) {
            auto* frame = new QGroupBox(tr("Quelle angeben"), pages->widget(i));
            frame->setLayout(forms[i]);
            body->addWidget(frame);
        } else {
            body->addLayout(forms[i]);
        }
        body->addStretch(1);
    }

    Combo1 = new QComboBox;
    Combo2 = new QComboBox;
    Combo2->setMaxVisibleItems(20);
    forms[0]->addRow(tr("Datei:"), Combo1);
    forms[0]->addRow(tr("Track:"), Combo2);

    Verzögerung = new QLineEdit;
    // 80 percent is the same volume that EchoSettings uses by default and that Combo2_Click
    // restores.
    Lautstärke = new QLineEdit(QStringLiteral("80"));
    for (QLineEdit* box : {Verzögerung, Lautstärke}) {
        // Digits only, also when pasted; the keys are handled in eventFilter.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
        box->installEventFilter(this);
    }
    Combo3 = new QComboBox;
    // The entries are numbered 0..127 in order, so the current index is the program number that
    // CheckPage and CreateEcho pass on as the instrument.
    for (const std::string& e : instrumentEntries()) Combo3->addItem(fromBytes(e));
    Combo3->setCurrentIndex(0);
    Hörprobe = new QPushButton(tr("Hörprobe"));
    auto* instrumentRow = new QHBoxLayout;
    instrumentRow->addWidget(Combo3, 1);
    instrumentRow->addWidget(Hörprobe);
    forms[1]->addRow(tr("Verzögerung:"), Verzögerung);
    forms[1]->addRow(tr("Lautstärke:"), Lautstärke);
    forms[1]->addRow(tr("Instrument:"), instrumentRow);

    Bezeichnung = new QLineEdit;
    forms[2]->addRow(tr("Bezeichnung:"), Bezeichnung);

    Hörprobe->setAutoDefault(true);
    connect(ZurückCb, &QPushButton::clicked, this, [this] { ZurückCb_Click(); });
    connect(WeiterCb, &QPushButton::clicked, this, [this] { WeiterCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { AbbrechenCb_Click(); });
    connect(Hörprobe, &QPushButton::clicked, this, [this] { Hörprobe_Click(); });
    setDialogButtons(WeiterCb, AbbrechenCb);

    source_ = new SongTrackChoice(this, Combo1, Combo2);
    source_->trackChosen = [this] { Combo2_Click(); };
    showPage(0);
    source_->start();
}

SongDocument* EchoForm::document() const { return source_->document(); }
long long EchoForm::trackNr() const { return source_->trackNr(); }

// A track number of 0 means no track is chosen. Each new choice proposes a header and resets the
// volume to 80, which overwrites anything typed on the later pages.
void EchoForm::Combo2_Click() {
    const SongDocument* d = document();
    if (!d || trackNr() == 0) return;
    Bezeichnung->setText(fromBytes(echoDefaultName(d->song(), trackNr())));
    Lautstärke->setText(QStringLiteral("80"));
}

// ---------------------------------------------------------------- pages

void EchoForm::showPage(int nr) {
    pageNr = nr;
    wizard_.show(nr);
    // The page's first field takes the typing.
    QWidget* first[kPages] = {Combo1, Verzögerung, Bezeichnung};
    first[nr]->setFocus();
}

bool EchoForm::CheckPage() {
    ToolOutcome r;
    if (pageNr == 0) {
        // With no song chosen, an empty File makes checkEchoSource give its "choose a source"
        // message.
        static const File none;
        const SongDocument* d = document();
        r = checkEchoSource(d ? d->song() : none, trackNr());
    } else if (pageNr == 1) {
        const auto source = source_->track();
        // The chosen track's offset lets the delay check bound the echo's own offset; with no
        // track, 0 is used.
        r = checkEchoSettings(bytesOf(Lautstärke->text()), Combo3->currentIndex(), bytesOf(Verzögerung->text()),
                              source ? source->Startzeit : 0);
    }
    if (r.ok()) return true;
    showRefusal(r);
    return false;
}

void EchoForm::WeiterCb_Click() {
    // Clicks are ignored while CreateEcho has the button disabled. On the last page the window
    // closes only if the echo was actually added; after a refusal it stays open with its fields.
    if (!WeiterCb->isEnabled() || !CheckPage()) return;
    if (wizard_.onLastPage()) {
        if (CreateEcho()) closeWindow();
        return;
    }
    showPage(pageNr + 1);
}

void EchoForm::ZurückCb_Click() {
    // Going back runs no check, so values on the current page are kept even when they are invalid.
    if (pageNr > 0) showPage(pageNr - 1);
}

void EchoForm::AbbrechenCb_Click() {
    if (WizardFrame::confirmCancel(QT_TRANSLATE_NOOP("ToolText", "Echo"))) closeWindow();
}

void EchoForm::Hörprobe_Click() {
    // A current index of -1 means no entry is chosen, and then nothing is played.
    if (Combo3->currentIndex() >= 0) playHörprobe(Combo3->currentIndex(), 60);
}

// ---------------------------------------------------------------- the echo

bool EchoForm::CreateEcho() {
    SongDocument* doc = document();
    EchoSettings s;
    s.track = trackNr();
    s.delay = bytesOf(Verzögerung->text());
    s.volume = bytesOf(Lautstärke->text());
    s.instrument = Combo3->currentIndex();
    s.name = bytesOf(Bezeichnung->text());
    // The same message as page 0 is shown if the song or track went away after that page was
    // passed.
    if (!doc || s.track == 0) {
        static const File none;
        showRefusal(checkEchoSource(none, 0));
        return false;
    }
    // The button is disabled while the step runs, so the isEnabled test in WeiterCb_Click drops a
    // second click.
    WeiterCb->setEnabled(false);
    statusBusy(tr("Track erstellen..."), 0);
    // createEcho runs its checks again inside the step; when it refuses, done is false and the
    // window stays open.
    const bool done = runToolStep(doc, QString::fromUtf8(kStepName), [&](SongEdit& e) { return createEcho(e, s); });
    statusIdle();
    WeiterCb->setEnabled(true);
    return done;
}

// ---------------------------------------------------------------- window

bool EchoForm::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (e->type() != QEvent::KeyPress || (box != Verzögerung && box != Lautstärke))
        return ToolWindow::eventFilter(watched, e);
    const auto* key = static_cast<QKeyEvent*>(e);
    // Applied after each typed digit. For example, "800" plus "9" reads 8009 and is clamped to
    // "5000", and "0" plus "7" reads 7 and is rewritten as "7", without the leading zero. An empty
    // box is left empty.
    const auto limit = [box] {
        if (box->text().isEmpty()) return;
        const int64_t v = std::clamp<int64_t>(roundEven(readNumber(bytesOf(box->text()))), 0, kBoxLimit);
        if (box->text() != QString::number(v)) box->setText(QString::number(v));
    };
    // Up and Down step the value by one and keep it within 0..5000: "5000" with Up gives 5001,
    // which is clamped back to 5000, and "0" with Down gives -1, which becomes 0.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        // Limited before the step: a pasted number may be far beyond 64 bits.
        const int64_t v = std::clamp<int64_t>(roundEven(readNumber(bytesOf(box->text()))), -1, kBoxLimit + 1) +
                          (key->key() == Qt::Key_Up ? 1 : -1);
        box->setText(QString::number(std::clamp<int64_t>(v, 0, kBoxLimit)));
        return true;
    }
    const QString text = key->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    // Only digits and Backspace; other characters are dropped. Moving, Enter and the rest go their usual way.
    if (!digit && key->key() != Qt::Key_Backspace)
        return !text.isEmpty() && text.at(0).isPrint();
    // The digit is delivered directly, so the text already holds it when limit runs; returning
    // true then stops Qt from delivering the key a second time.
    box->event(e);
    limit();
    return true;
}
