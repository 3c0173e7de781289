// What the tools' windows share.
#include "tools/toolform.h"

#include "core/dialogs.h"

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
