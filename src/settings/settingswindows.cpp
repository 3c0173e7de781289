/*
 * Registers the named openers of the settings, song property, password, user settings, welcome,
 * about and support windows, and installs the start-up welcome hook. The two song-bound windows
 * first call focusOpenTool and stop when it returns true; otherwise they refuse to open, with a
 * warning, while the song registry is empty. The user settings window is kept through one guarded
 * pointer, and the about and support dialogs are built on the stack and run modally over the main
 * window.
 */
#include "settings/settingswindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "core/toolwindow.h"
#include "settings/passwortschutzform.h"
#include "settings/propertyform.h"
#include "settings/userpropertiesform.h"
#include "settings/welcomescreen.h"

namespace {
// A QPointer turns null once its window is destroyed, so a closed user settings window is never
// reached through a dangling pointer.
QPointer<UserPropertiesForm> g_userProperties;

// Returns the first top-level QMainWindow, or null when there is none, as the parent of the modal
// about and support dialogs.
QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}
}  // namespace

void registerSettingsWindows() {
    registerWindowOpener(QStringLiteral("PropertyForm"), [] {
        if (focusOpenTool()) return;
        // Checked before the window is built, so the property form never starts without a song to
        // show.
        if (songRegistry().empty()) {
            dialogs().message(QCoreApplication::translate("PropertyForm",
                                                          "Es sind keine Dateien geöffnet. Erst nach dem "
                                                          "Öffnen einer Datei sind Sie in der Lage, die Eigenschaften "
                                                          "dieser Datei zu betrachten oder zu editieren.")
                                  .toStdString(),
                              "", MsgIcon::Warning);
            return;
        }
        openToolWindow<PropertyForm>();
    });
    registerWindowOpener(QStringLiteral("PasswortschutzForm"), [] {
        if (focusOpenTool()) return;
        if (songRegistry().empty()) {
            dialogs().message(QCoreApplication::translate("PasswortschutzForm",
                                                          "Es sind keine Dateien geöffnet. Erst "
                                                          "nach dem Öffnen einer Datei können Sie sie mit einem "
                                                          "Passwort schützen.")
                                  .toStdString(),
                              "", MsgIcon::Warning);
            return;
        }
        openToolWindow<PasswortschutzForm>();
    });
    registerWindowOpener(QStringLiteral("UserPropertiesForm"), [] { showSingleWindow(g_userProperties); });
    // At start-up once, when the user wants it; "?" -> "Startdialog" sets showWelcome first and shows it again.
    welcomeWindowHook = [] {
        // The WelcomeScreen constructor sets welcomeShown, so once the dialog has been built this
        // hook does not run it again.
        if (!welcomeShown) runWelcomeScreen();
    };
    registerWindowOpener(QStringLiteral("WelcomeForm"), [] { runWelcomeScreen(); });
    registerWindowOpener(QStringLiteral("AboutForm"), [] {
        // Built on the stack and run with exec, so the dialog is modal and is destroyed as soon as
        // it closes.
        AboutForm w(mainWindow());
        w.exec();
    });
    registerWindowOpener(QStringLiteral("SupportForm"), [] {
        SupportForm w(mainWindow());
        w.exec();
    });
}
