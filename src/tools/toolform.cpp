// What the tools' windows share.
#include "tools/toolform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/toolwindow.h"

void showRefusal(const ToolOutcome& outcome) {
    // A message box appears only for a refusal; a done outcome shows nothing.
    if (!outcome.ok()) dialogs().message(outcome.message, outcome.title, MsgIcon::Warning, MsgButtons::Ok);
}

bool runToolStep(SongDocument* doc, const QString& step, const std::function<ToolOutcome(SongEdit&)>& fn) {
    if (!doc) return false;
    ToolOutcome outcome;
    // When the document will not start the edit, the outcome becomes the busy message under the
    // title "Klangora". That title also passes through uiText, as every refusal does.
    if (!doc->edit(step, [&](SongEdit& e) { outcome = fn(e); }))
        outcome = ToolOutcome::refused(
            "Klangora", QCoreApplication::translate("ToolText",
                                                    "Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. "
                                                    "Bitte versuchen Sie es gleich noch einmal.")
                            .toStdString());
    showRefusal(outcome);
    // True only when the edit ran and fn returned a done outcome.
    return outcome.ok();
}

// ---------------------------------------------------------------- wizards

namespace {
const char* const kNext = QT_TRANSLATE_NOOP("WizardFrame", "Weiter >");
const char* const kFinish = QT_TRANSLATE_NOOP("WizardFrame", "Fertig stellen");
}  // namespace

WizardFrame::WizardFrame(QWidget* window, const char* introText) {
    intro = explanationLabel(introText, window);
    pages = new QStackedWidget(window);
    back = new QPushButton(tr("< Zurück"), window);
    next = new QPushButton(tr(kNext), window);
    next->setDefault(true);
    cancel = new QPushButton(tr("Abbrechen"), window);
    // Enter on a button presses that button; elsewhere it goes on.
    for (QPushButton* b : {back, next, cancel}) b->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(next);
    buttons->addSpacing(12);
    buttons->addWidget(cancel);
    auto* lay = new QVBoxLayout(window);
    lay->addWidget(intro);
    lay->addWidget(pages, 1);
    lay->addLayout(buttons);
    // Called before any page exists, show(0) leaves currentIndex at -1 and count at 0. onLastPage
    // is then true and Next reads "Fertig stellen", so a wizard must call show again after adding
    // its pages.
    show(0);
}

QVBoxLayout* WizardFrame::addPage(const char* heading, const char* text) {
    auto* page = new QWidget(pages);
    auto* body = new QVBoxLayout(page);
    // Headings are looked up in the "ToolText" context, so a heading must be marked for
    // translation there.
    auto* h = new QLabel(QCoreApplication::translate("ToolText", heading), page);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    body->addWidget(h);
    body->addWidget(explanationLabel(text, page));
    // Page numbers follow the order of addPage calls, starting at 0; show(nr) uses that order.
    pages->addWidget(page);
    return body;
}

void WizardFrame::show(int nr) {
    pages->setCurrentIndex(nr);
    back->setEnabled(nr > 0);
    // The label is recomputed on every show. For example, with three pages, show(2) reads "Fertig
    // stellen" and show(1) reads "Weiter >".
    next->setText(tr(onLastPage() ? kFinish : kNext));
}

int WizardFrame::page() const { return pages->currentIndex(); }

bool WizardFrame::onLastPage() const { return pages->currentIndex() == pages->count() - 1; }

bool WizardFrame::confirmCancel(const char* windowWord) {
    const QString question =
        tr("Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das %1-Fenster wird dann geschlossen.")
            .arg(QCoreApplication::translate("ToolText", windowWord));
    // Only Yes gives true; any other answer gives false.
    return dialogs().message(question.toStdString(), tr("Assistenten beenden?").toStdString(), MsgIcon::Warning,
                             MsgButtons::YesNo) == MsgResult::Yes;
}
