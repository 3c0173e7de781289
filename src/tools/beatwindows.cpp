// Opening the beat tools' windows from the menus.
#include "tools/beatwindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

#include "core/shell.h"
#include "tools/beatform.h"
#include "tools/presetkonvertierenform.h"

void showToolWindow(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QSize wanted = w->size();
    addChildWindow(w);
    // In the main window's area: the window's own size where there is room, in the middle.
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!frame || !frame->mdiArea()) return;
    const QSize area = frame->mdiArea()->viewport()->size();
    const QSize border = frame->size() - w->size();
    const QSize size = (wanted + border).boundedTo(area).expandedTo(frame->minimumSizeHint());
    frame->resize(size);
    frame->move(std::max(0, (area.width() - size.width()) / 2), std::max(0, (area.height() - size.height()) / 2));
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
