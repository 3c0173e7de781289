// Recovery copies inside one process: the keeper that writes and deletes them as songs change, are saved
// and closed; the recovery window's buttons; the .bak of the first save; the settings that switch both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <filesystem>
#include <unistd.h>

#include "app/appstate.h"
#include "app/mainform.h"
#include "app/recoveryform.h"
#include "app/recoverykeeper.h"
#include "core/progdir.h"
#include "core/recovery.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "model/convert.h"
#include "model/songio.h"
#include "settings/userpropertiesform.h"
#include "support/fakedialogs.h"
#include "support/recoverytest.h"

namespace fs = std::filesystem;

namespace {



// Runs the event loop until done() or ten seconds are over (a loaded machine, a sanitizer build).
template <class F>
bool waitFor(F done) {
    // The deadline is measured from here, and each pass gives the event loop at most 10 ms, so a
    // met condition is noticed within about that time.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // done() is asked once more after the loop, so a condition that became true during the last
    // pass counts as met rather than as a timeout.
    return done();
}

// Each test gets its own program directory, a started MainForm and a RecoveryKeeper. The globals
// recoveryInterval and keepBackupFile are set in SetUp and reset again in TearDown, so a test that
// changes them cannot affect the next one.
class RecoveryInProcess : public ::testing::Test {
protected:
    fs::path dir;
    FakeDialogs fake;
    MainForm* main = nullptr;
    std::unique_ptr<RecoveryKeeper> keeper;

    void SetUp() override {
        // The process id and the test name make the directory unique to this test and this run.
        // remove_all clears anything left behind by an earlier run that ended early.
        dir = fs::temp_directory_path() / ("klangora-recovery-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        makeTestProgramDir(dir);
        setProgramDir((dir / "prog").string());
        // The program directory counts as writable for these tests whatever the disk says.
        // TearDown undoes this with std::nullopt.
        overrideProgramDirWritable(true);
        // Every message, file and input question goes to `fake`, which answers from its queues and
        // records each prompt for the checks.
        setDialogs(&fake);
        recoveryInterval = defaultRecoveryInterval;
        keepBackupFile = true;
        main = new MainForm;
        // An ASSERT in SetUp ends the test here if startup fails, before the keeper is built.
        ASSERT_TRUE(main->startUp());
        main->show();
        keeper = std::make_unique<RecoveryKeeper>(recoveryRoot());
        // If the keeper is not active, the test stops and prints the keeper's own error text.
        ASSERT_TRUE(keeper->active()) << keeper->error().toStdString();
        // SwitchedOffNoCopiesAreMade replaces this value with -1.
        keeper->setDelayOverride(30);
        // Tests edit and save a private copy named lied.mid inside the temporary directory, so
        // saves and .bak files never touch the shared test song.
        fs::copy_file(recoveryTestSong(), dir / "lied.mid");
    }
    void TearDown() override {
        while (!songRegistry().empty()) closeSong(documentAt(songRegistry().count()));
        // shutdown() runs before the keeper is destroyed. The first test shows that shutdown
        // removes the keeper's folder.
        if (keeper) keeper->shutdown();
        keeper.reset();
        delete main;
        recoveryInterval = defaultRecoveryInterval;
        keepBackupFile = true;
        setProgramDir(std::getenv("KLANGORA_HOME"));
        overrideProgramDirWritable(std::nullopt);
        fs::remove_all(dir);
    }
    SongDocument* open(const std::string& path) {
        // openSong takes the full path and a display name, here the file's last path component.
        return openSong(QString::fromStdString(path), QString::fromStdString(fs::path(path).filename().string()));
    }
    bool copyOnDisk(SongDocument* d) {
        // An empty path means the keeper holds no copy for d. The exists check also fails when a
        // path is known but its file has gone.
        const std::string p = keeper->copyPath(d);
        return !p.empty() && fs::exists(p);
    }
    // Waits for the copy of d to be written with everything done to d so far.
    bool copied(SongDocument* d) {
        bool done = false;
        // `done` latches: once a successful write for d is seen, a later failure or a signal for
        // another song cannot reset it.
        auto c = QObject::connect(keeper.get(), &RecoveryKeeper::copyWritten,
                                  [&](SongDocument* w, bool ok) { done = done || (w == d && ok); });
        const bool ok = waitFor([&] { return done; });
        // The connection is dropped before returning because the lambda refers to the local `done`
        // by reference.
        QObject::disconnect(c);
        return ok;
    }
};

}  // namespace

TEST_F(RecoveryInProcess, ACopyFollowsChangesAndGoesWhenTheSongIsSavedUndoneOrClosed) {
    SongDocument* d = open((dir / "lied.mid").string());
    ASSERT_TRUE(d);
    QApplication::processEvents();
    // Right after opening, the song matches its file, so no copy may exist yet.
    EXPECT_EQ(keeper->copyPath(d), "") << "no copy of a song as its file holds it";

    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(copied(d));
    const std::string copy = keeper->copyPath(d);
    // The copy must lie inside the keeper's folder: its path starts with folder()->dir().
    EXPECT_EQ(copy.compare(0, keeper->folder()->dir().size(), keeper->folder()->dir()), 0);
    RecoveryCopy c = readRecoveryCopy(copy);
    EXPECT_EQ(c.damage, "");
    // The directory is stored with a trailing separator, and the file name separately.
    EXPECT_EQ(c.info.filePath, dir.string() + "/");
    EXPECT_EQ(c.info.fileName, "lied.mid");
    EXPECT_EQ(c.info.auflösung, d->song().auflösung);
    EXPECT_FALSE(c.info.untitled);
    // The copy's song bytes must equal what a save of the current song would write.
    EXPECT_EQ(dumpOf(c.songBytes), dumpOf(savedBytes(d->song())));

    // A further change gets into the copy too.
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(copied(d));
    EXPECT_EQ(dumpOf(readRecoveryCopy(copy).songBytes), dumpOf(savedBytes(d->song())));

    // Saved: gone.
    ASSERT_TRUE(saveSong(d));
    // After the save, the copy must be gone as soon as flush() returns.
    keeper->flush();
    EXPECT_FALSE(fs::exists(copy));
    // Changed again and undone back to what the file holds: gone.
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(copied(d));
    EXPECT_TRUE(copyOnDisk(d));
    // The new edit after the save makes a fresh copy. Its path is kept so the undo and close steps
    // can check that exact file.
    const std::string second = keeper->copyPath(d);
    ASSERT_TRUE(d->undo());
    // Undo brings the song back to what the file holds, so its copy must be deleted.
    keeper->flush();
    EXPECT_FALSE(fs::exists(second));
    // Changed and closed after the save question ("Nein"): gone.
    ASSERT_TRUE(d->redo());
    ASSERT_TRUE(copied(d));
    // This "Nein" answers the save question that closeSongAsking raises for the redone change.
    fake.messageAnswers.push_back(MsgResult::No);
    ASSERT_TRUE(closeSongAsking(d));
    QApplication::processEvents();
    keeper->flush();
    EXPECT_FALSE(fs::exists(second));
    // A normal end takes the folder with it.
    const std::string folder = keeper->folder()->dir();
    keeper->shutdown();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(RecoveryInProcess, NoCopyIsWrittenWhileAJobHoldsTheSong) {
    SongDocument* d = open((dir / "lied.mid").string());
    ASSERT_TRUE(d);
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    {
        // `job` holds the song until the end of this block. For 300 ms of event processing no copy
        // may appear.
        auto job = d->busy("Werkzeug");
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(copyOnDisk(d)) << "written while the job held the song";
    }
    // Once the job is released, the pending change must reach a copy.
    EXPECT_TRUE(copied(d));
}

TEST_F(RecoveryInProcess, PasswordAndNewSongsRecordWhatTheyNeed) {
    SongDocument* n = newSong();
    ASSERT_TRUE(n);
    n->edit("Passwort", [](SongEdit& e) { e.setPassword("geheim"); });
    ASSERT_TRUE(copied(n));
    // The raw copy file holds no MThd marker, so a password-protected song is not stored there as
    // a plain MIDI file.
    const std::string raw = readWholeFile(keeper->copyPath(n));
    EXPECT_EQ(raw.find("MThd"), std::string::npos);
    const RecoveryCopy c = readRecoveryCopy(keeper->copyPath(n));
    EXPECT_TRUE(c.info.untitled);
    EXPECT_TRUE(c.info.password);
    // An untitled song records the name "Unbenannt.mid" and the untitled and password flags.
    EXPECT_EQ(c.info.fileName, "Unbenannt.mid");
}

TEST_F(RecoveryInProcess, ACopyThatCannotBeWrittenIsSaidOnceInTheStatusStrip) {
    SongDocument* d = open((dir / "lied.mid").string());
    ASSERT_TRUE(d);
    // The folder is gone and a file stands in its place: no copy can be written there.
    std::string folder = keeper->folder()->dir();
    fs::remove_all(folder);
    folder.pop_back();
    ASSERT_TRUE(writeWholeFile(folder, "kein Ordner"));
    bool failed = false;
    // `failed` mirrors the latest copyWritten signal. It is reset by hand before the second edit.
    QObject::connect(keeper.get(), &RecoveryKeeper::copyWritten, [&](SongDocument*, bool ok) { failed = !ok; });
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(waitFor([&] { return failed; }));
    // The failure is reported only in the status strip: no message box appears, and the song stays
    // modified.
    EXPECT_TRUE(main->StatusNote->isVisible());
    EXPECT_TRUE(main->StatusNote->toolTip().startsWith(
        QStringLiteral("Die Wiederherstellungskopie von 'lied.mid' konnte nicht geschrieben werden.")))
        << main->StatusNote->toolTip().toStdString();
    EXPECT_EQ(fake.count("message"), 0);
    EXPECT_TRUE(d->isModified());
    // The same failure again is not said again.
    main->StatusNote->hide();
    failed = false;
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(waitFor([&] { return failed; }));
    EXPECT_FALSE(main->StatusNote->isVisible());
    fs::remove(folder);
}

TEST_F(RecoveryInProcess, SwitchedOffNoCopiesAreMade) {
    // Both switches are off here: the delay override is -1 and the interval is 0. After 200 ms of
    // events and a flush, no copy path may exist.
    keeper->setDelayOverride(-1);
    recoveryInterval = 0;
    SongDocument* d = open((dir / "lied.mid").string());
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
    keeper->flush();
    EXPECT_EQ(keeper->copyPath(d), "");
}

TEST_F(RecoveryInProcess, FirstSaveOfARunKeepsTheFileAsBakWhenSwitchedOn) {
    // The file is read before opening, so the .bak can be compared with the content from before
    // the run.
    const std::string original = readWholeFile((dir / "lied.mid").string());
    SongDocument* d = open((dir / "lied.mid").string());
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(saveSong(d));
    // The first save of the run leaves the previous file content in lied.mid.bak.
    EXPECT_EQ(readWholeFile((dir / "lied.mid.bak").string()), original);
    const std::string first = readWholeFile((dir / "lied.mid").string());
    EXPECT_NE(first, original);
    d->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(saveSong(d));
    // A second save in the same run leaves the .bak alone, so it still holds the original and not
    // the first save.
    EXPECT_EQ(readWholeFile((dir / "lied.mid.bak").string()), original) << "the .bak holds the file before the run";

    // Switched off: no .bak.
    keepBackupFile = false;
    fs::copy_file(recoveryTestSong(), dir / "ohne.mid");
    SongDocument* o = open((dir / "ohne.mid").string());
    o->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    ASSERT_TRUE(saveSong(o));
    EXPECT_FALSE(fs::exists(dir / "ohne.mid.bak"));

    // Where the .bak cannot be written the save still happens, and the status strip says why.
    keepBackupFile = true;
    fs::copy_file(recoveryTestSong(), dir / "gesperrt.mid");
    // A directory at the .bak's name makes writing the .bak impossible.
    fs::create_directory(dir / "gesperrt.mid.bak");
    SongDocument* g = open((dir / "gesperrt.mid").string());
    g->edit("Note", [](SongEdit& e) { addRecoveryTestNote(e); });
    // Prompts are cleared so that the message count below covers only this save.
    fake.prompts.clear();
    ASSERT_TRUE(saveSong(g));
    EXPECT_EQ(fake.count("message"), 0) << "refused quietly";
    EXPECT_TRUE(main->StatusNote->isVisible());
    EXPECT_TRUE(main->StatusNote->toolTip().startsWith(QStringLiteral("Keine Sicherung gesperrt.mid.bak angelegt")))
        << main->StatusNote->toolTip().toStdString();
    // The song itself was saved: it is no longer modified, even though the .bak failed.
    EXPECT_FALSE(g->isModified());
}

TEST(RecoveryWindow, ListsTheCopiesAndItsButtonsDecide) {
    RecoveryCopy whole;
    whole.path = "/x/song1.kgr";
    // The fields are filePath, fileName, auflösung, untitled, password and a time in seconds since
    // the epoch, in that order. The time is shown in column 2.
    whole.info = {"/home/u/Musik/", "Lied.mid", 480, false, false, 1765670000};
    RecoveryCopy fresh;
    fresh.path = "/x/song2.kgr";
    fresh.info = {"/opt/", "Unbenannt.mid", 192, true, true, 1765670100};
    RecoveryCopy broken;
    broken.path = "/x/song3.kgr";
    // A copy with a damage text has no info. Its row shows the copy's own file name and the damage
    // text instead.
    broken.damage = "Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.";
    const std::vector<RecoveryCopy> copies = {whole, fresh, broken};

    FakeDialogs fake;
    setDialogs(&fake);
    {
        RecoveryForm f(copies);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Wiederherstellen"));
        ASSERT_EQ(f.CopiesLst->topLevelItemCount(), 3);
        // row(i, col) is the text of list row i in column col. The columns are name, full path
        // (filePath + fileName), time and state.
        auto row = [&](int i, int col) { return f.CopiesLst->topLevelItem(i)->text(col); };
        EXPECT_EQ(row(0, 0), QStringLiteral("Lied.mid"));
        EXPECT_EQ(row(0, 1), QStringLiteral("/home/u/Musik/Lied.mid"));
        EXPECT_EQ(row(0, 2), QDateTime::fromSecsSinceEpoch(1765670000).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        EXPECT_EQ(row(0, 3), QStringLiteral("vollständig"));
        // An untitled copy shows a placeholder instead of a path, and a password adds
        // "passwortgeschützt" to its state.
        EXPECT_EQ(row(1, 1), QStringLiteral("(neu, noch nicht gespeichert)"));
        EXPECT_EQ(row(1, 3), QStringLiteral("vollständig, passwortgeschützt"));
        EXPECT_EQ(row(2, 0), QStringLiteral("song3.kgr"));
        EXPECT_EQ(row(2, 3), QString::fromStdString(broken.damage));
        // Recover is the default button, which is why Enter in the cases below chooses Recover.
        EXPECT_TRUE(f.RecoverCb->isDefault());
        EXPECT_EQ(f.RecoverCb->text(), QStringLiteral("Wiederherstellen"));
        EXPECT_EQ(f.LaterCb->text(), QStringLiteral("Später"));
        EXPECT_EQ(f.DiscardCb->text(), QStringLiteral("Verwerfen"));
    }
    struct Case {
        const char* what;
        std::optional<MsgResult> answer;  // to the question of "Verwerfen"
        RecoveryForm::Choice choice;
        bool closed;
    };
    const Case cases[] = {
        {"Enter", std::nullopt, RecoveryForm::Recover, true},
        {"Escape", std::nullopt, RecoveryForm::Later, true},
        {"Später", std::nullopt, RecoveryForm::Later, true},
        {"Verwerfen", MsgResult::No, RecoveryForm::Later, false},
        {"Verwerfen", MsgResult::Yes, RecoveryForm::Discard, true},
    };
    // Each case builds a fresh form, so one closed by an earlier case is never reused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecoveryForm f(copies);
        f.show();
        fake.prompts.clear();
        // Only "Verwerfen" asks a question, so an answer is queued only for those cases.
        if (c.answer) fake.messageAnswers.push_back(*c.answer);
        const QString what = QString::fromUtf8(c.what);
        if (what == QLatin1String("Enter") || what == QLatin1String("Escape")) {
            // Keys go to the form itself. Return triggers the default button, and Escape closes
            // the form with Later.
            QKeyEvent key(QEvent::KeyPress, what == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape,
                          Qt::NoModifier);
            QApplication::sendEvent(&f, &key);
        } else if (what == QStringLiteral("Später")) {
            f.LaterCb->click();
        } else {
            f.DiscardCb->click();
            // "Verwerfen" first asks a yes/no question. With No, the form stays open and choice()
            // is Later. With Yes, it closes with Discard.
            ASSERT_EQ(fake.count("message"), 1);
            EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNo);
            EXPECT_EQ(fake.last()->text.rfind("Sollen die Wiederherstellungskopien gelöscht werden?", 0), 0u);
        }
        EXPECT_EQ(f.choice(), c.choice);
        EXPECT_EQ(f.isVisible(), !c.closed);
    }
}

TEST(RecoverySettings, TheSettingsWindowAndUserIniCarryIntervalAndBackup) {
    struct Case {
        const char* line;
        int interval;
        bool backup;
        const char* written;
    };
    // Interval and backup are the ninth and tenth fields. Worked through: 5 is raised to 10, and
    // 9999 is capped at 600. An interval of 0 is kept. The values 30 and 1 are written back as
    // just the five older fields.
    const Case cases[] = {
        {"1;0;255;16711680;10", 30, true, "1;0;255;16711680;10"},
        {"1;0;255;16711680;10;;;;0;1", 0, true, "1;0;255;16711680;10;;;;0;1"},
        {"1;0;255;16711680;10;;;;5;0", 10, false, "1;0;255;16711680;10;;;;10;0"},
        {"1;0;255;16711680;10;a;b;1/4T;9999;1", 600, true, "1;0;255;16711680;10;a;b;1/4T;600;1"},
        {"1;0;255;16711680;10;;;;30;1", 30, true, "1;0;255;16711680;10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // readUserIni sets the globals, and userIniText() writes them back in the form shown in
        // `written`.
        readUserIni(c.line);
        EXPECT_EQ(recoveryInterval, c.interval);
        EXPECT_EQ(keepBackupFile, c.backup);
        EXPECT_EQ(userIniText(), c.written);
    }
    // The default line is restored before the settings window is built, so the window starts from
    // interval 30 with backup on.
    readUserIni("1;0;255;16711680;10");

    FakeDialogs fake;
    setDialogs(&fake);
    auto* w = new UserPropertiesForm;
    // The window reflects the globals: recovery checked, spin at 30 within 10–600, and backup
    // checked.
    EXPECT_TRUE(w->RecoveryChk->isChecked());
    EXPECT_EQ(w->RecoverySpin->value(), 30);
    EXPECT_EQ(w->RecoverySpin->minimum(), 10);
    EXPECT_EQ(w->RecoverySpin->maximum(), 600);
    EXPECT_TRUE(w->BackupChk->isChecked());
    w->RecoverySpin->setValue(120);
    w->BackupChk->setChecked(false);
    // OkCb_Click stores the window's values in the globals. A second window then reads 120 back.
    ASSERT_TRUE(w->OkCb_Click());
    EXPECT_EQ(recoveryInterval, 120);
    EXPECT_FALSE(keepBackupFile);
    w = new UserPropertiesForm;
    EXPECT_EQ(w->RecoverySpin->value(), 120);
    // Unchecking recovery disables the spin box, and OK then stores interval 0, the value that
    // switches copies off.
    w->RecoveryChk->setChecked(false);
    EXPECT_FALSE(w->RecoverySpin->isEnabled());
    ASSERT_TRUE(w->OkCb_Click());
    EXPECT_EQ(recoveryInterval, 0);
    // The default line is restored so the globals do not carry over into other tests.
    readUserIni("1;0;255;16711680;10");
}
