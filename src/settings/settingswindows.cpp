#include "settings/settingswindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "app/appstate.h"
#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "settings/passwortschutzform.h"
#include "settings/propertyform.h"
#include "settings/userpropertiesform.h"
#include "settings/welcomescreen.h"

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

// A window of which one is open at a time: a second call brings it to the front.
template <class W>
void showSingle() {
    static QPointer<W> open;
    if (open) {
        QWidget* frame = open->parentWidget() ? open->parentWidget() : open.data();
        frame->show();
        frame->raise();
        open->activateWindow();
        return;
    }
    open = new W;
    showToolWindow(open);
}

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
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
    registerWindowOpener(QStringLiteral("UserPropertiesForm"), [] { showSingle<UserPropertiesForm>(); });
    // At start-up once, when the user wants it; "?" -> "Startdialog" sets showWelcome first and shows it again.
    welcomeWindowHook = [] {
        if (!welcomeShown) runWelcomeScreen();
    };
    registerWindowOpener(QStringLiteral("WelcomeForm"), [] { runWelcomeScreen(); });
    registerWindowOpener(QStringLiteral("AboutForm"), [] {
        AboutForm w(mainWindow());
        w.exec();
    });
    registerWindowOpener(QStringLiteral("SupportForm"), [] {
        SupportForm w(mainWindow());
        w.exec();
    });
}
