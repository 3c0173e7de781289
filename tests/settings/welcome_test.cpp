// The welcome, about and support windows: the welcome window follows showWelcome and stores its check box
// however it is left; the about window goes with any click or key; the support window's links reach the
// desktop's open service encoded, and the missing manual is said so.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/shell.h"
#include "settings/settingswindows.h"
#include "settings/welcomescreen.h"
#include "support/fakedialogs.h"

// Receives what the windows hand to the desktop's open service.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order.
    QList<QUrl> urls;
public slots:
    // The slot name must match the "open" passed to setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

namespace {

FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

// Runs act on the modal window that shows next (or notes that none did).
struct ModalWatch {
    // objectName of the modal window that was found; stays empty if none showed.
    QString seen;
    explicit ModalWatch(std::function<void(QWidget*)> act) {
        // The check runs 50 ms later, inside the modal window's own event loop. The watch must
        // outlive that timer, because the lambda captures this.
        QTimer::singleShot(50, qApp, [this, act] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                seen = w->objectName();
                act(w);
            }
        });
    }
};

class Welcome : public ::testing::Test {
protected:
    // showWelcome is saved for TearDown, and welcomeShown is cleared so the next hook call counts
    // as the first in this run.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        registerSettingsWindows();
        keep_ = showWelcome;
        welcomeShown = false;
    }
    void TearDown() override {
        showWelcome = keep_;
        // Handlers are removed here as well, for tests that stop before their own unset.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    bool keep_ = true;
};

TEST_F(Welcome, SuppressedBySettingAndItsBoxStoredHoweverLeft) {
    showWelcome = false;
    {
        // The events keep running for 100 ms, so a window that did open would still be seen and
        // closed.
        ModalWatch watch([](QWidget* w) { w->close(); });
        welcomeWindowHook();
        QApplication::processEvents();
        QTimer wait;
        wait.start(100);
        while (wait.remainingTime() > 0) QApplication::processEvents();
        EXPECT_TRUE(watch.seen.isEmpty());
    }
    EXPECT_FALSE(welcomeShown);

    // Shown at start-up: the box ticked and the window closed by its close box.
    showWelcome = true;
    // Ticking ShowNextTime and closing by the close box must set showWelcome to false.
    ModalWatch tick([](QWidget* w) {
        auto* s = qobject_cast<WelcomeScreen*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->windowTitle(), "Willkommen!");
        EXPECT_EQ(s->VersionLbl->text(), versionText());
        EXPECT_TRUE(s->VersionLbl->text().startsWith("Version "));
        s->ShowNextTime->setChecked(true);
        s->close();
    });
    // The hook returns only after the modal window has closed.
    welcomeWindowHook();
    EXPECT_EQ(tick.seen, "WelcomeScreen");
    EXPECT_TRUE(welcomeShown);
    EXPECT_FALSE(showWelcome);
    // Closing by the close box also wrote the box to user.ini.
    EXPECT_EQ(userIniText().at(2), '0');  // "help;welcome;..."

    // Not again at start-up in this run; "?" -> "Startdialog" shows it, and leaving by Escape stores the box too.
    showWelcome = true;
    {
        // welcomeShown is now set, so the hook stays silent even with showWelcome true.
        ModalWatch none([](QWidget* w) { w->close(); });
        welcomeWindowHook();
        QTimer wait;
        wait.start(100);
        while (wait.remainingTime() > 0) QApplication::processEvents();
        EXPECT_TRUE(none.seen.isEmpty());
    }
    ModalWatch escape([](QWidget* w) {
        auto* s = qobject_cast<WelcomeScreen*>(w);
        // The box opens unticked while showWelcome is true.
        EXPECT_FALSE(s->ShowNextTime->isChecked());
        s->ShowNextTime->setChecked(true);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(s, &esc);
    });
    // Leaving by Escape stores the ticked box as well, so showWelcome is false again.
    EXPECT_TRUE(runWindowOpener(QStringLiteral("WelcomeForm")));
    EXPECT_EQ(escape.seen, "WelcomeScreen");
    EXPECT_FALSE(showWelcome);
}

TEST_F(Welcome, AboutClosesOnAnyClickOrKey) {
    // how 0 presses a key, 1 clicks the form, 2 clicks the version label; each must close it as
    // Accepted.
    for (int how = 0; how < 3; ++how) {
        AboutForm w;
        w.show();
        EXPECT_EQ(w.lblProductName->text(), "Klangora");
        EXPECT_EQ(w.lblVersion->text(), versionText());
        if (how == 0) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(&w, &key);
        } else {
            QWidget* target = how == 1 ? static_cast<QWidget*>(&w) : w.lblVersion;
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &click);
        }
        EXPECT_FALSE(w.isVisible()) << how;
        EXPECT_EQ(w.result(), QDialog::Accepted) << how;
    }
}

TEST_F(Welcome, MailLinkIsEncodedAndReachesTheMailProgram) {
    const QUrl url = SupportForm::mailLink();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), QString::fromUtf8(kSupportAddress));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Klangora: Support/Bugfix-Meldung");
    const QString sent = url.toString(QUrl::FullyEncoded);
    // Full encoding turns the space into %20, as the end of the string shows.
    EXPECT_FALSE(sent.contains(' '));
    EXPECT_TRUE(sent.endsWith("?subject=Klangora:%20Support/Bugfix-Meldung")) << sent.toStdString();

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    SupportForm w;
    w.show();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), w.Label4->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A release on Label4 hands the same link to the mailto handler without any message.
    QApplication::sendEvent(w.Label4, &release);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], url);
    EXPECT_EQ(fake().count("message"), 0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

TEST_F(Welcome, DocumentationLinkSaysSoWithoutTheFileAndOpensItWhenThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string home = programDir();
    setProgramDir(QDir(dir.path()).absolutePath().toStdString() + "/");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    SupportForm w;

    // The directory is empty, so a message names the file and nothing is handed on.
    w.Label7_Click();
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_EQ(fake().count("message"), 1);
    EXPECT_NE(fake().last()->text.find("Dokumentation.pdf"), std::string::npos);
    EXPECT_NE(fake().last()->text.find("nicht gefunden"), std::string::npos);

    QFile pdf(dir.filePath("Dokumentation.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    w.Label7_Click();
    // Restored before the assertions, so a failure leaves no changed program directory.
    setProgramDir(home);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(dir.filePath("Dokumentation.pdf")));
    // Still one: the second click opened the file without a new message.
    EXPECT_EQ(fake().count("message"), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

}  // namespace

#include "welcome_test.moc"
