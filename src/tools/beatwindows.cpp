// Opening the beat tools' windows from the menus.
#include "tools/beatwindows.h"

#include <QWidget>

#include "app/appstate.h"
#include "core/shell.h"
#include "tools/beatform.h"
#include "tools/presetkonvertierenform.h"

namespace {
template <class Form>
void openToolWindow() {
    if (focusOpenTool()) return;  // one tool window at a time
    auto* w = new Form;
    w->setAttribute(Qt::WA_DeleteOnClose);
    addChildWindow(w);
}
}  // namespace

void registerBeatWindows() {
    registerWindowOpener(QStringLiteral("BeatForm"), [] { openToolWindow<BeatForm>(); });
    registerWindowOpener(QStringLiteral("PresetKonvertierenForm"), [] { openToolWindow<PresetKonvertierenForm>(); });
}
