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
    if (!outcome.ok()) dialogs().message(outcome.message, outcome.title, MsgIcon::Warning, MsgButtons::Ok);
}

bool runToolStep(SongDocument* doc, const QString& step, const std::function<ToolOutcome(SongEdit&)>& fn) {
    if (!doc) return false;
    ToolOutcome outcome;
    if (!doc->edit(step, [&](SongEdit& e) { outcome = fn(e); }))
        outcome = ToolOutcome::refused("Klangora", "Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. "
                                                   "Bitte versuchen Sie es gleich noch einmal.");
    showRefusal(outcome);
    return outcome.ok();
}

// ---------------------------------------------------------------- wizards

namespace {
const char* const kNext = "Weiter >";
const char* const kFinish = "Fertig stellen";
}  // namespace

WizardFrame::WizardFrame(QWidget* window, const char* introText) {
    intro = explanationLabel(introText, window);
    pages = new QStackedWidget(window);
    back = new QPushButton(QStringLiteral("< Zurück"), window);
    next = new QPushButton(QString::fromUtf8(kNext), window);
    next->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Abbrechen"), window);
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
    show(0);
}

QVBoxLayout* WizardFrame::addPage(const char* heading, const char* text) {
    auto* page = new QWidget(pages);
    auto* body = new QVBoxLayout(page);
    auto* h = new QLabel(QString::fromUtf8(heading), page);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    body->addWidget(h);
    body->addWidget(explanationLabel(text, page));
    pages->addWidget(page);
    return body;
}

void WizardFrame::show(int nr) {
    pages->setCurrentIndex(nr);
    back->setEnabled(nr > 0);
    next->setText(QString::fromUtf8(onLastPage() ? kFinish : kNext));
}

int WizardFrame::page() const { return pages->currentIndex(); }

bool WizardFrame::onLastPage() const { return pages->currentIndex() == pages->count() - 1; }

bool WizardFrame::confirmCancel(const char* windowWord) {
    const std::string question = "Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das " +
                                 std::string(windowWord) + "-Fenster wird dann geschlossen.";
    return dialogs().message(question, "Assistenten beenden?", MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}
