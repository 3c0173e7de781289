// Klangora's main window started as a process of its own for the recovery tests: the start-up and end of
// main() with the recovery window, driven by a script of steps given on the command line, answering
// dialogs from queues (the dialogs seam) and reporting what happens on stdout, one line each. The tests
// kill it with SIGKILL and start it again.
//
//   klangora_recovery_child [--delay MS] [--answer-input T] [--answer-file P] [--answer-message yes|no|ok|cancel]
//                           [--do STEP]... [FILE]
//
// Steps, run in order: recover | later | discard (the recovery window: Enter, "Später", "Verwerfen"), welcome
// (closes the welcome window), then
// once the main window shows: new, open:PATH, edit:NAME, password:NAME:PW, wait-copy:NAME, save:NAME, close:NAME,
// sync (waits for the copy writer), print, quit (a normal end), hang (stay until killed).
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <deque>
#include <set>

#include "app/appstate.h"
#include "app/mainform.h"
#include "app/recoveryform.h"
#include "app/recoverykeeper.h"
#include "core/recovery.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "model/model.h"
#include "settings/welcomescreen.h"
#include "support/fakedialogs.h"
#include "support/recoverytest.h"

namespace {

// Turns any newline into " / " so that each report stays on one stdout line. It flushes at once
// because a line still sitting in the stdio buffer is lost when the parent kills the process with
// SIGKILL.
void say(const QString& line) {
    QString l = line;
    l.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    std::printf("%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// Reports each message, input and save-file prompt as a "prompt" line before FakeDialogs answers
// it from its queues. Message and input lines carry the title and the text; save lines carry only
// the title.
struct PrintingDialogs : FakeDialogs {
    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                      const std::string& details) override {
        say(QStringLiteral("prompt message|%1|%2").arg(QString::fromStdString(title), QString::fromStdString(text)));
        return FakeDialogs::message(text, title, icon, buttons, details);
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title, const std::string& d,
                                     char c) override {
        say(QStringLiteral("prompt input|%1|%2").arg(QString::fromStdString(title), QString::fromStdString(prompt)));
        return FakeDialogs::input(prompt, title, d, c);
    }
    std::string saveFileName(const std::string& title, const std::string& f, const std::string& s) override {
        say(QStringLiteral("prompt save|%1|").arg(QString::fromStdString(title)));
        return FakeDialogs::saveFileName(title, f, s);
    }
};

// Returns the first registered document whose display name matches, or nullptr when none does. A
// null result makes edit, password and wait-copy retry on a later tick, and makes save and close
// report failure.
SongDocument* songNamed(const QString& name) {
    for (const auto& d : songRegistry().documents())
        if (d->displayName() == name) return d.get();
    return nullptr;
}

// Returns the first visible top-level widget of type W. Hidden instances are skipped, so a window
// that has been closed but not yet deleted does not count.
template <class W>
W* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Same search as shownWindow, for the recovery window.
RecoveryForm* recoveryWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<RecoveryForm*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Runs the step queue from a 20 ms timer, one step per tick. A step that cannot run yet stays at
// the front and is tried again on the next tick. It also tracks which documents have had a copy
// written since their last change.
class Driver : public QObject {
public:
    Driver(std::deque<QString> steps, RecoveryKeeper& keeper) : steps_(std::move(steps)), keeper_(keeper) {
        // A successful copy marks the document as copied. A failed one is only reported with its
        // error and leaves the mark as it was.
        connect(&keeper_, &RecoveryKeeper::copyWritten, this, [this](SongDocument* d, bool ok, const QString& error) {
            if (ok) copied_.insert(d);
            else say(QStringLiteral("copy-failed ") + d->displayName() + QLatin1Char(' ') + error);
        });
        // Any change to a song removes its mark, so wait-copy only goes on once a copy has been
        // written after that change.
        connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d) { copied_.erase(d); });
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(20);
    }
    // Set by main once showAndOpen returns. Until then only the recovery and welcome steps can
    // run; every other step waits.
    bool started = false;

private:
    // A step can spin the event loop through a dialog, the pump hook or the sync step. busy_ keeps
    // a timer tick fired inside that loop from running the front step again inside itself. The
    // step is popped only when run returns true.
    void tick() {
        if (busy_ || steps_.empty()) return;
        busy_ = true;
        if (run(steps_.front())) steps_.pop_front();
        busy_ = false;
    }
    // One step; false when it cannot run yet.
    bool run(const QString& step) {
        // For a non-empty step, split always gives at least one field, so p[0] exists; the second
        // field, when there is one, names the song.
        const QStringList p = step.split(QLatin1Char(':'));
        const QString what = p[0];
        // These steps wait until the recovery window is visible. They first report its row count
        // and the four columns of each row, then act as the user would.
        if (what == QLatin1String("recover") || what == QLatin1String("later") || what == QLatin1String("discard")) {
            RecoveryForm* f = recoveryWindow();
            if (!f) return false;
            say(QStringLiteral("recovery-window %1").arg(f->CopiesLst->topLevelItemCount()));
            for (int i = 0; i < f->CopiesLst->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* it = f->CopiesLst->topLevelItem(i);
                say(QStringLiteral("row %1|%2|%3|%4").arg(it->text(0), it->text(1), it->text(2), it->text(3)));
            }
            if (what == QLatin1String("recover")) {
                // recover sends a Return key press to the form itself rather than clicking a
                // button, as a user pressing Enter would.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(f, &enter);
            } else if (what == QLatin1String("later")) {
                f->LaterCb->click();
            } else {
                f->DiscardCb->click();
            }
            return true;
        }
        if (what == QLatin1String("welcome")) {
            WelcomeScreen* w = shownWindow<WelcomeScreen>();
            if (!w) return false;
            say(QStringLiteral("welcome-window"));
            // reject dismisses the welcome window the way closing it without a choice would.
            w->reject();
            return true;
        }
        if (!started) return false;
        // With a second field the named song is used, otherwise the current song. For example,
        // "save" saves currentSong() while "save:Lied.mid" saves the song displayed as Lied.mid.
        SongDocument* d = p.size() > 1 ? songNamed(p[1]) : currentSong();
        if (what == QLatin1String("new")) {
            newSong();
        } else if (what == QLatin1String("open")) {
            // mid(5) takes everything after "open:", so a path containing ':' stays whole where
            // p[1] would cut it. For example, "open:/tmp/a:b.mid" gives "/tmp/a:b.mid".
            const QString path = step.mid(5);
            openSong(path, QFileInfo(path).fileName());
        } else if (what == QLatin1String("edit")) {
            if (!d) return false;
            d->edit(QStringLiteral("Testnote"), [](SongEdit& e) { addRecoveryTestNote(e); });
        } else if (what == QLatin1String("password")) {
            if (!d) return false;
            // value(2) gives an empty string when the third field is missing, so "password:NAME"
            // sets an empty password.
            const std::string pw = p.value(2).toStdString();
            d->edit(QStringLiteral("Passwort"), [&](SongEdit& e) { e.setPassword(pw); });
        } else if (what == QLatin1String("wait-copy")) {
            // Retries until a successful copy has been written since the song last changed, then
            // reports the copy path the keeper gives for it.
            if (!d || !copied_.count(d)) return false;
            say(QStringLiteral("copy %1 %2").arg(d->displayName(), QString::fromStdString(keeper_.copyPath(d))));
        } else if (what == QLatin1String("save")) {
            // save and close never wait. Without a song they report an empty name and 0, since the
            // && skips the call.
            const QString name = d ? d->displayName() : QString();
            const bool ok = d && saveSong(d);
            say(QStringLiteral("saved %1 %2").arg(name).arg(int(ok)));
        } else if (what == QLatin1String("close")) {
            const QString name = d ? d->displayName() : QString();
            const bool ok = d && closeSongAsking(d);
            say(QStringLiteral("closed %1 %2").arg(name).arg(int(ok)));
        } else if (what == QLatin1String("sync")) {
            // Delivers pending events first so that changes still queued reach the keeper before
            // flush writes the copies.
            QApplication::processEvents();
            keeper_.flush();
            say(QStringLiteral("synced"));
        } else if (what == QLatin1String("print")) {
            // Prints one line per open document with its name, caption, output path and file name,
            // then untitled, modified (as 0 or 1) and password.
            for (const auto& doc : songRegistry().documents()) {
                const File& f = doc->song();
                say(QStringLiteral("song %1|%2|%3|untitled=%4|modified=%5|pass=%6")
                        .arg(doc->displayName(), doc->caption(),
                             QString::fromStdString(f.filePathOut + f.fileNameOut))
                        .arg(int(doc->untitled))
                        .arg(int(doc->isModified()))
                        .arg(QString::fromLatin1(f.pass.c_str())));
            }
        } else if (what == QLatin1String("quit")) {
            // Closes the main window, the normal way out of app.exec().
            mainForm()->close();
        } else if (what == QLatin1String("hang")) {
            // Empties the queue and returns false, so nothing is popped and later ticks find no
            // steps. The process idles until it is killed.
            say(QStringLiteral("hanging"));
            steps_.clear();
            return false;
        } else {
            // An unknown step is reported and dropped, so it does not block the queue.
            say(QStringLiteral("unknown-step ") + step);
        }
        return true;
    }

    std::deque<QString> steps_;
    RecoveryKeeper& keeper_;
    // The pointers are only compared here, never dereferenced.
    std::set<SongDocument*> copied_;
    QTimer timer_;
    bool busy_ = false;
};

// Anything other than no, cancel or ok counts as Yes, including "yes" itself and a misspelt
// answer.
MsgResult answerOf(const QString& s) {
    if (s == QLatin1String("no")) return MsgResult::No;
    if (s == QLatin1String("cancel")) return MsgResult::Cancel;
    if (s == QLatin1String("ok")) return MsgResult::Ok;
    return MsgResult::Yes;
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, since the platform plugin is chosen then. It
    // lets the process run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintingDialogs dialogs;
    std::deque<QString> steps;
    QStringList files;
    int delay = 100;
    // Options that take a value consume the next argument, and a trailing option with no value
    // gets an empty string. Anything else is a file to open. For example, "--delay 50 a.mid" gives
    // a delay of 50 and files [a.mid]. A non-numeric delay gives 0 through toInt.
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--delay")) delay = v.toInt(), ++i;
        else if (a == QLatin1String("--do")) steps.push_back(v), ++i;
        else if (a == QLatin1String("--answer-input")) dialogs.inputAnswers.push_back(v.toStdString()), ++i;
        else if (a == QLatin1String("--answer-file")) dialogs.fileAnswers.push_back(v.toStdString()), ++i;
        else if (a == QLatin1String("--answer-message")) dialogs.messageAnswers.push_back(answerOf(v)), ++i;
        else files << a;
    }
    // The dialogs are installed before the shell and start-up, so every prompt from then on is
    // answered from the command-line queues.
    setDialogs(&dialogs);
    installAppShell();
    ModelHooks& h = modelHooks();
    // Model-level questions take the same path: the answer counts as yes only for Yes, warnings
    // show a warning message, and a cancelled password input becomes an empty string.
    h.askYesNo = [](const std::string& text) {
        return ::dialogs().message(text, "Klangora", MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
    };
    h.warn = [](const std::string& text) { ::dialogs().message(text, "Klangora", MsgIcon::Warning); };
    h.askPassword = [](const std::string& prompt, const std::string& title) {
        return ::dialogs().input(prompt, title, {}, '*').value_or(std::string());
    };
    // Lets model code that waits keep the event loop, and with it the Driver's timer, running.
    h.pump = [] { QCoreApplication::processEvents(); };

    MainForm main;
    // A failed start-up ends the process with 1 before "started" is printed.
    if (!main.startUp()) return 1;
    // The copy delay comes from --delay, 100 by default.
    RecoveryKeeper keeper(recoveryRoot());
    keeper.setDelayOverride(delay);
    // Created before showAndOpen, so the timer already runs in any event loop entered during that
    // call. This lets the recovery and welcome steps act on windows shown there, while started is
    // still false.
    Driver driver(std::move(steps), keeper);
    main.showAndOpen(files);
    driver.started = true;
    say(QStringLiteral("started"));
    const int result = app.exec();
    // Shutting the keeper down comes before "ended", so a parent that reads "ended" knows the
    // keeper has finished.
    keeper.shutdown();
    say(QStringLiteral("ended"));
    return result;
}
