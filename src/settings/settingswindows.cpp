#include "settings/settingswindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "settings/passwortschutzform.h"
#include "settings/propertyform.h"

namespace {
// A tool window of the main window's area, at its own size and in view.
void showToolWindow(QWidget* w) {
    const QSize want = w->size();
    addChildWindow(w);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()); frame && frame->mdiArea()) {
        const QSize area = frame->mdiArea()->viewport()->size();
        frame->resize(want.boundedTo(area).expandedTo(frame->minimumSizeHint()));
        frame->move(std::max(0, std::min(40, area.width() - frame->width())), 20);
    }
}
}  // namespace

void registerSettingsWindows() {
    registerWindowOpener(QStringLiteral("PropertyForm"), [] {
        if (focusOpenTool()) return;
        if (songRegistry().empty()) {
            dialogs().message("Es sind keine Dateien geöffnet. Erst nach dem Öffnen einer Datei sind Sie in der Lage, "
                              "die Eigenschaften dieser Datei zu betrachten oder zu editieren.",
                              "", MsgIcon::Warning);
            return;
        }
        showToolWindow(new PropertyForm);
    });
    registerWindowOpener(QStringLiteral("PasswortschutzForm"), [] {
        if (focusOpenTool()) return;
        if (songRegistry().empty()) {
            dialogs().message("Es sind keine Dateien geöffnet. Erst nach dem Öffnen einer Datei können Sie sie mit "
                              "einem Passwort schützen.",
                              "", MsgIcon::Warning);
            return;
        }
        showToolWindow(new PasswortschutzForm);
    });
}
