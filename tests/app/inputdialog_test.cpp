// The input dialog: password character, cancelling, length limit, captions, position.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "filewindow/inputdialog.h"

namespace {
// Runs action on the dialog once it is shown modally.
void whenShown(std::function<void(frmInput*)> action) {
    // A zero-delay single shot runs once an event loop turns, which is inside the modal dialog's
    // own loop, so the dialog is the active modal widget by then. The ASSERT returns only from
    // this lambda.
    QTimer::singleShot(0, [action] {
        auto* d = qobject_cast<frmInput*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        action(d);
    });
}

void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Key code 0 with a text: the event carries only the character, which the line edit
        // inserts as typed text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}
}  // namespace

TEST(InputDialog, PasswordCharacterHidesTypedText) {
    QString shown;
    whenShown([&](frmInput* d) {
        // The box is cleared first so the typed text stands alone.
        d->txt->clear();
        type(d->txt, QStringLiteral("abc"));
        shown = d->txt->displayText();
        d->cmdOK->click();
    });
    InputBoxArgs a;
    a.Prompt = QStringLiteral("Passwort?");
    a.PasswordChar = QStringLiteral("*");
    EXPECT_EQ(ShowInputBox(a), QStringLiteral("abc"));
    // The box shows one star per character, while ShowInputBox returns the real text.
    EXPECT_EQ(shown, QStringLiteral("***"));
}

TEST(InputDialog, CancelReturnsEmptyAndKeepsValue) {
    frmInput dlg;
    dlg.Value = QStringLiteral("vorher");
    // Each of the three ways of cancelling must return an empty string, report Cancelled and leave
    // Value as it was, even though "neu" was typed.
    for (int how = 0; how < 3; ++how) {  // button, Esc, close box
        whenShown([how](frmInput* d) {
            d->txt->setText(QStringLiteral("neu"));
            if (how == 0) d->cmdCancel->click();
            else if (how == 1) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(d, &esc);
            } else {
                d->close();
            }
        });
        EXPECT_EQ(dlg.ShowDlg(), QString()) << how;
        EXPECT_TRUE(dlg.Cancelled()) << how;
        EXPECT_EQ(dlg.Value, QStringLiteral("vorher")) << how;
    }
    // After the cancels, OK returns "vorher": Value pre-fills the box, and no cancel wrote "neu"
    // into it.
    whenShown([](frmInput* d) { d->cmdOK->click(); });
    EXPECT_EQ(dlg.ShowDlg(), QStringLiteral("vorher"));
    EXPECT_FALSE(dlg.Cancelled());
}

TEST(InputDialog, MaxLengthCutsDefaultAndRefusesNegative) {
    frmInput dlg;
    EXPECT_TRUE(dlg.setMaxLength(5));
    // A negative limit is refused and leaves the earlier limit of 5 in place.
    EXPECT_FALSE(dlg.setMaxLength(-1));
    EXPECT_EQ(dlg.MaxLength(), 5);
    QString shown;
    int limit = 0;
    whenShown([&](frmInput* d) {
        shown = d->txt->text();
        limit = d->txt->maxLength();
        // The default "abcdefgh" shows cut to "abcde" and selected, so "xyz" replaces it. Of
        // "12345", only "12" fits under the 5-character limit, which gives "xyz12".
        type(d->txt, QStringLiteral("xyz"));  // whole text selected: typing replaces it
        type(d->txt, QStringLiteral("12345"));
        d->cmdOK->click();
    });
    InputBoxArgs a;
    a.Default = QStringLiteral("abcdefgh");
    EXPECT_EQ(dlg.ShowDlg(a), QStringLiteral("xyz12"));
    EXPECT_EQ(shown, QStringLiteral("abcde"));
    EXPECT_EQ(limit, 5);
}

TEST(InputDialog, CaptionsTitleAndHelpButton) {
    // nullopt means no argument was given, so the property is used. An empty argument, or an empty
    // property, falls back to "OK". A non-empty argument beats the property.
    struct Case {
        std::optional<QString> arg;
        QString property, expected;
    } cases[] = {
        {QString(), QString(), QStringLiteral("OK")},                  // empty argument keeps the default
        {std::nullopt, QStringLiteral("Weiter"), QStringLiteral("Weiter")},
        {QStringLiteral("Los"), QStringLiteral("Weiter"), QStringLiteral("Los")},
        {QString(), QStringLiteral("Weiter"), QStringLiteral("OK")},
    };
    for (const auto& c : cases) {
        frmInput dlg;
        dlg.CaptionOK = c.property;
        QString ok, title, prompt;
        bool help = true;
        whenShown([&](frmInput* d) {
            ok = d->cmdOK->text();
            title = d->windowTitle();
            prompt = d->lbl->text();
            help = d->cmdHelp->isVisible();
            d->cmdOK->click();
        });
        InputBoxArgs a;
        a.CaptionOK = c.arg;
        a.Title = QStringLiteral("Titel");
        a.Prompt = QStringLiteral("Frage");
        dlg.ShowDlg(a);
        EXPECT_EQ(ok, c.expected);
        EXPECT_EQ(title, QStringLiteral("Titel"));
        EXPECT_EQ(prompt, QStringLiteral("Frage"));
        // With no HelpFile set, the help button stays hidden in every case.
        EXPECT_FALSE(help);
    }
    frmInput dlg;
    // A help file name with blanks around it still makes the help button visible.
    dlg.HelpFile = QStringLiteral(" hilfe.pdf ");
    bool help = false;
    whenShown([&](frmInput* d) {
        help = d->cmdHelp->isVisible();
        d->cmdOK->click();
    });
    dlg.ShowDlg();
    EXPECT_TRUE(help);
}

TEST(InputDialog, SecondShowOpensWhereTheFirstWasLeft) {
    frmInput dlg;
    EXPECT_FALSE(dlg.XPos.has_value());
    QPoint first;
    whenShown([&](frmInput* d) {
        first = d->pos();
        // The dialog is moved before OK; XPos must have a value afterwards, and the second show
        // must open at 40,50.
        d->move(40, 50);
        d->cmdOK->click();
    });
    dlg.ShowDlg();
    ASSERT_TRUE(dlg.XPos.has_value());
    QPoint second;
    whenShown([&](frmInput* d) {
        second = d->pos();
        d->cmdOK->click();
    });
    dlg.ShowDlg();
    EXPECT_EQ(second, QPoint(40, 50));
    // The first show was centred, so its x lies right of 40; this makes sure the second position
    // came from the move and not from the default.
    EXPECT_GT(first.x(), 40);  // the first one was centred
}
