// Klangora start-up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/appstate.h"
#include "app/mainform.h"
#include "app/qtdialogs.h"
#include "app/recoverykeeper.h"
#include "app/translations.h"
#include "core/dialogs.h"
#include "core/recovery.h"
#include "core/settings.h"
#include "filewindow/inputdialog.h"
#include "model/model.h"

namespace {
void installModelHooks() {
    ModelHooks& h = modelHooks();
    h.askYesNo = [](const std::string& text) {
        return dialogs().message(text, "Klangora", MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
    };
    h.warn = [](const std::string& text) { dialogs().message(text, "Klangora", MsgIcon::Warning); };
    h.askPassword = [](const std::string& prompt, const std::string& title) {
        InputBoxArgs a;
        a.Prompt = QString::fromStdString(prompt);
        a.Title = QString::fromStdString(title);
        a.PasswordChar = QStringLiteral("*");
        // Passwords are stored as 8-bit characters (the password window takes Latin-1 only).
        return ShowInputBox(a).toLatin1().toStdString();
    };
    h.pump = [] { QCoreApplication::processEvents(); };
}
}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klangora"));
    // The language is set before the first window is built: user.ini's "Sprache" is read this early.
    loadUserIniFile();
    const UiLanguage language = chooseLanguage(languageSetting);
    if (!installTranslations(language) && language == UiLanguage::English) {
        std::fprintf(stderr, "klangora: translations/klangora_en.qm not found, the interface stays German.\n");
        installGermanTranslations();
    }

    QStringList args = QApplication::arguments().mid(1);
    const bool measure = args.removeAll(QStringLiteral("--measure-startup")) > 0;

    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    installAppShell();
    installModelHooks();

    MainForm main;
    if (!main.startUp()) return 1;
    if (measure) {
        // Time to a visible main window holding an empty song; nothing is written.
        main.quietExit = true;
        main.showMaximized();
        newSong();
        while (!(main.windowHandle() && main.windowHandle()->isExposed()) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        std::printf("Start bis sichtbares Hauptfenster mit leerem Song: %lld ms\n", (long long)clock.elapsed());
        return 0;
    }
    // Unsaved work is kept in copies from here on; a normal end removes them again.
    RecoveryKeeper keeper(recoveryRoot());
    main.showAndOpen(args);
    const int result = app.exec();
    keeper.shutdown();
    return result;
}
