// Opening the beat tools' windows from the menus.
#include "tools/beatwindows.h"

#include <QWidget>

#include "core/shell.h"
#include "tools/beatform.h"
#include "tools/presetkonvertierenform.h"

void showToolWindow(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    addChildWindowCentered(w);
}

namespace {
template <class Form>
void openToolWindow() {
    if (focusOpenTool()) return;  // one tool window at a time
    showToolWindow(new Form);
}
}  // namespace

void registerBeatWindows() {
    registerWindowOpener(QStringLiteral("BeatForm"), [] { openToolWindow<BeatForm>(); });
    registerWindowOpener(QStringLiteral("PresetKonvertierenForm"), [] { openToolWindow<PresetKonvertierenForm>(); });
}
