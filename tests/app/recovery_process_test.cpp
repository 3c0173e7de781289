// Recovery after a crash, with real processes: Klangora's main window runs as a child process
// (tests/support/recovery_child.cpp), edits a song, waits for its copy and is killed with SIGKILL; the next
// start offers the song again, and so on. Each test has a program directory of its own, so the recovery
// folder lies there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <unistd.h>

#include "core/recovery.h"
#include "core/songedit.h"
#include "model/convert.h"
#include "model/songio.h"
#include "support/recoverytest.h"

namespace fs = std::filesystem;

namespace {


// The song of path with the edit the child makes, count times, as its file would hold it.
std::string editedDump(const std::string& path, int count) {
    // Loads the song of path and gives it count edits, each through its own SongEdit, as the child
    // makes one per edit step. It then saves the song to bytes, and dumpOf turns them into a form
    // two songs can be compared in.
    File f;
    f.doNotCheckFirstTrack = true;
    EXPECT_TRUE(f.loadFromBytes(readWholeFile(path)));
    for (int i = 0; i < count; ++i) {
        SongEdit e(f);
        addRecoveryTestNote(e);
    }
    return dumpOf(savedBytes(f));
}

class Child {
public:
    // The child's program folder, home, and XDG state and config folders all lie inside the test's
    // folder, so a run only uses files there. The offscreen platform lets the window run without a
    // display.
    Child(const fs::path& home, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KLANGORA_HOME"), QString::fromStdString((home / "prog").string()));
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
        env.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString((home / "state").string()));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p_.setProcessEnvironment(env);
        // stderr goes straight to the test's output; stdout is kept and read as lines by read().
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/klangora_recovery_child"), args);
        EXPECT_TRUE(p_.waitForStarted(10000));
    }
    // Kills a child that is still running when the test ends early, for example after a failed
    // ASSERT.
    ~Child() {
        if (p_.state() != QProcess::NotRunning) kill();
    }
    // The first line from here on that starts with prefix ("" after 20 s or when the process ended).
    QString line(const QString& prefix) {
        // Lines are consumed in order: next_ moves past every line looked at. Lines skipped while
        // waiting for one prefix are not seen by a later call, and asking for the same prefix
        // twice finds two successive lines. Polls for up to 20000 ms in 50 ms steps.
        for (int waited = 0; waited < 20000; waited += 50) {
            read();
            for (; next_ < lines_.size(); ++next_)
                if (lines_[next_].startsWith(prefix)) return lines_[next_++];
            if (p_.state() == QProcess::NotRunning) break;
            p_.waitForReadyRead(50);
        }
        // A last read catches output that arrived as the process ended, after the loop's last
        // look.
        read();
        for (; next_ < lines_.size(); ++next_)
            if (lines_[next_].startsWith(prefix)) return lines_[next_++];
        ADD_FAILURE() << "no line \"" << prefix.toStdString() << "\"; got:\n" << lines_.join('\n').toStdString();
        return {};
    }
    // Everything said so far (for checks that something did not happen).
    QStringList said() {
        // Unlike line(), this ignores next_ and returns every complete line.
        read();
        return lines_;
    }
    // Waits for a normal end; its exit code.
    int end() {
        EXPECT_TRUE(p_.waitForFinished(20000));
        read();
        // -1 marks an end that was not normal, such as a kill or a crash.
        return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    }
    // SIGKILL: no chance to clean up.
    void kill() {
        p_.kill();
        p_.waitForFinished(10000);
        read();
    }

private:
    // Only complete lines are moved into lines_; a part without its newline waits in buffer_ for
    // the rest.
    void read() {
        buffer_ += QString::fromUtf8(p_.readAllStandardOutput());
        int nl;
        while ((nl = buffer_.indexOf(QLatin1Char('\n'))) >= 0) {
            lines_ << buffer_.left(nl);
            buffer_.remove(0, nl + 1);
        }
    }
    QProcess p_;
    QString buffer_;
    QStringList lines_;
    // Index of the first line that line() has not looked at yet.
    qsizetype next_ = 0;
};

class RecoveryProcesses : public ::testing::Test {
protected:
    fs::path home;
    std::string song;      // the song the children open
    std::string original;  // its bytes before any run

    void SetUp() override {
        // The folder name joins the process id and the test name, so each test gets a folder of
        // its own; a leftover from an earlier run is removed first.
        home = fs::temp_directory_path() / ("klangora-recovery-proc-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        makeTestProgramDir(home);
        // No welcome window in the way.
        ASSERT_TRUE(writeWholeFile((home / "prog" / "user.ini").string(), "0;0;255;16711680;10"));
        song = (home / "lied.mid").string();
        fs::copy_file(recoveryTestSong(), song);
        original = readWholeFile(song);
    }
    void TearDown() override { fs::remove_all(home); }

    fs::path root() const { return home / "prog" / "recovery"; }
    QString q(const std::string& s) const { return QString::fromStdString(s); }
    // The process folders under the recovery root.
    std::vector<fs::path> folders() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With an error_code the loop ends quietly when the recovery root does not exist, which
        // gives an empty list.
        for (fs::directory_iterator it(root(), ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory()) out.push_back(it->path());
        return out;
    }
    // True only when a line starting with what comes before any line starting with before.
    static bool saidBefore(const QStringList& lines, const QString& what, const QString& before) {
        for (const QString& l : lines) {
            if (l.startsWith(before)) return false;
            if (l.startsWith(what)) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(RecoveryProcesses, AKilledProcessesSongComesBackAndSavesAsItWasEdited) {
    std::string copy;
    {
        // Child a makes two edits, waits until its recovery copy exists, reports it and hangs, so
        // the kill catches it with unsaved changes.
        Child a(home, {"--do", "edit:lied.mid", "--do", "edit:lied.mid", "--do", "wait-copy:lied.mid", "--do", "hang", q(song)});
        const QString line = a.line("copy lied.mid ");
        // The copy's path is what follows the prefix; the other tests make the same cut as
        // mid(14), the length of "copy lied.mid ".
        copy = line.mid(QStringLiteral("copy lied.mid ").size()).toStdString();
        ASSERT_TRUE(fs::exists(copy)) << copy;
        a.line("hanging");
        a.kill();
    }
    ASSERT_TRUE(fs::exists(copy)) << "a killed process leaves its copy";
    // The song itself is untouched; only the copy holds the edits.
    EXPECT_EQ(readWholeFile(song), original);

    // Child b accepts the recovery, prints its songs, saves, prints again and quits.
    Child b(home, {"--do", "recover", "--do", "print", "--do", "save:lied.mid", "--do", "print", "--do", "quit"});
    EXPECT_EQ(b.line("recovery-window"), QStringLiteral("recovery-window 1"));
    const QString row = b.line("row ");
    EXPECT_TRUE(row.startsWith(QStringLiteral("row lied.mid|") + q(song) + QStringLiteral("|"))) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral("|vollständig"))) << row.toStdString();
    // Under its own name and path, changed, and offered before the main window starts.
    EXPECT_EQ(b.line("song "), QStringLiteral("song lied.mid|lied.mid*|") + q(song) + QStringLiteral("|untitled=0|modified=1|pass="));
    // The recovery window must come before the main window reports that it started.
    EXPECT_TRUE(saidBefore(b.said(), QStringLiteral("recovery-window"), QStringLiteral("started")));
    EXPECT_EQ(b.line("saved "), QStringLiteral("saved lied.mid 1"));
    EXPECT_EQ(b.line("song "), QStringLiteral("song lied.mid|lied.mid|") + q(song) + QStringLiteral("|untitled=0|modified=0|pass="));
    EXPECT_EQ(b.end(), 0);

    // The saved song must equal the original with the child's two edits, built from the .bak,
    // which holds the original bytes.
    EXPECT_EQ(dumpOf(readWholeFile(song)), editedDump(song + ".bak", 2));
    EXPECT_EQ(readWholeFile(song + ".bak"), original) << "the first save of the run kept the file it replaced";
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(folders().empty()) << "a normal end leaves no folder";
}

TEST_F(RecoveryProcesses, APasswordSongsCopyIsScrambledAndAsksForThePassword) {
    {
        Child a(home, {"--do", "password:lied.mid:geheim", "--do", "edit:lied.mid", "--do", "wait-copy:lied.mid", "--do",
                       "hang", q(song)});
        const QString line = a.line("copy lied.mid ");
        // The copy must contain neither the MIDI header "MThd" nor the password in readable form.
        const std::string raw = readWholeFile(line.mid(14).toStdString());
        ASSERT_FALSE(raw.empty());
        EXPECT_EQ(raw.find("MThd"), std::string::npos) << "the copy holds the song in the clear";
        EXPECT_EQ(raw.find("geheim"), std::string::npos);
        a.kill();
    }
    // A wrong password first, then the right one; at the end the changes are not saved ("Nein").
    Child b(home, {"--answer-input", "falsch", "--answer-input", "geheim", "--answer-message", "ok", "--answer-message",
                   "no", "--do", "recover", "--do", "print", "--do", "quit"});
    // Answers are used in order: "falsch" at the first prompt, "ok" for the wrong-password
    // message, "geheim" at the second prompt and "no" at quit. section(…, 3) keeps the row from
    // its fourth |-separated field on, where the copy's state is.
    EXPECT_EQ(b.line("row ").section(QLatin1Char('|'), 3), QStringLiteral("vollständig, passwortgeschützt"));
    const QString ask = QStringLiteral(
        "prompt input|Passwort eingeben|Die Wiederherstellungskopie von 'lied.mid' ist mit einem Passwort geschützt.");
    EXPECT_TRUE(b.line("prompt input").startsWith(ask));
    EXPECT_TRUE(b.line("prompt message").contains(QStringLiteral("Das von Ihnen eingegebene Passwort war falsch")));
    EXPECT_TRUE(b.line("prompt input").startsWith(ask));
    EXPECT_EQ(b.line("song "), QStringLiteral("song lied.mid|lied.mid*|") + q(song) + QStringLiteral("|untitled=0|modified=1|pass=geheim"));
    EXPECT_EQ(b.end(), 0);
    // The song file keeps its original bytes, because the changes were not saved.
    EXPECT_EQ(readWholeFile(song), original);
    EXPECT_TRUE(folders().empty());
}

TEST_F(RecoveryProcesses, SavingAndClosingDeleteTheCopies) {
    const std::string other = (home / "zwei.mid").string();
    fs::copy_file(recoveryTestSong(), other);
    std::string first, second;
    {
        // Each sync is awaited before checking, so the deletions the save and the close cause have
        // happened. The "no" answers the question when the changed zwei.mid is closed.
        Child a(home, {"--do", "open:" + q(other), "--do", "edit:lied.mid", "--do", "wait-copy:lied.mid", "--do",
                       "save:lied.mid", "--do", "sync", "--do", "edit:zwei.mid", "--do", "wait-copy:zwei.mid",
                       "--answer-message", "no", "--do", "close:zwei.mid", "--do", "sync", "--do", "hang", q(song)});
        first = a.line("copy lied.mid ").mid(14).toStdString();
        a.line("synced");
        second = a.line("copy zwei.mid ").mid(14).toStdString();
        EXPECT_EQ(a.line("closed "), QStringLiteral("closed zwei.mid 1"));
        a.line("synced");
        EXPECT_FALSE(fs::exists(first)) << "saved";
        EXPECT_FALSE(fs::exists(second)) << "closed";
        ASSERT_EQ(folders().size(), 1u) << "the running process keeps its folder";
        a.kill();
    }
    // Nothing to recover: no window, and the dead process's empty folder goes.
    Child b(home, {"--do", "quit"});
    b.line("started");
    EXPECT_EQ(b.end(), 0);
    EXPECT_FALSE(b.said().join('\n').contains(QStringLiteral("recovery-window")));
    EXPECT_TRUE(folders().empty());
}

TEST_F(RecoveryProcesses, ARunningProcessesCopiesAreNotOfferedUntilItIsGone) {
    Child a(home, {"--do", "edit:lied.mid", "--do", "wait-copy:lied.mid", "--do", "hang", q(song)});
    const std::string copy = a.line("copy lied.mid ").mid(14).toStdString();
    a.line("hanging");
    {
        // b starts while a still runs, and must neither offer a's copy nor delete it.
        Child b(home, {"--do", "print", "--do", "quit"});
        b.line("started");
        EXPECT_EQ(b.end(), 0);
        EXPECT_FALSE(b.said().join('\n').contains(QStringLiteral("recovery-window"))) << "offered a running process's copy";
        EXPECT_TRUE(fs::exists(copy));
    }
    a.kill();
    {
        // "Später" keeps the copy for the next start; the welcome window comes after the recovery window.
        ASSERT_TRUE(writeWholeFile((home / "prog" / "user.ini").string(), "0;1;255;16711680;10"));
        Child c(home, {"--do", "later", "--do", "welcome", "--do", "print", "--do", "quit"});
        EXPECT_EQ(c.line("recovery-window"), QStringLiteral("recovery-window 1"));
        c.line("welcome-window");
        c.line("started");
        EXPECT_EQ(c.end(), 0);
        EXPECT_FALSE(c.said().join('\n').contains(QStringLiteral("song "))) << "nothing recovered";
        EXPECT_TRUE(fs::exists(copy));
    }
    // "Verwerfen" deletes it after the question.
    ASSERT_TRUE(writeWholeFile((home / "prog" / "user.ini").string(), "0;0;255;16711680;10"));
    // Back to the line without the welcome window.
    Child d(home, {"--do", "discard", "--do", "quit"});
    EXPECT_EQ(d.line("recovery-window"), QStringLiteral("recovery-window 1"));
    EXPECT_TRUE(d.line("prompt message|Wiederherstellen|").contains(QStringLiteral("gelöscht werden?")));
    EXPECT_EQ(d.end(), 0);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(folders().empty());
}

TEST_F(RecoveryProcesses, DamagedCopiesAreOfferedWithTheirDamageAndTheStartGoesOn) {
    // What a process killed in the middle of a disk failure might leave: a copy cut short, one without its head.
    const fs::path dead = root() / "p1-abcdef";
    fs::create_directories(dead);
    ASSERT_TRUE(writeWholeFile((dead / "lock").string(), ""));
    File f;
    ASSERT_TRUE(f.loadFromBytes(original));
    WriteOptions o;
    std::string error;
    // whole is a complete recovery copy of the original song; song1 is the same copy without its
    // last 40 bytes.
    const std::string whole =
        recoveryCopyBytes({home.string() + "/", "lied.mid", f.auflösung, false, false, 1765670000}, buildSongBytes(f, o, error));
    ASSERT_TRUE(writeWholeFile((dead / "song1.kgr").string(), whole.substr(0, whole.size() - 40)));
    // The explicit length 12 keeps the leading NUL byte, which would otherwise end the string.
    ASSERT_TRUE(writeWholeFile((dead / "song2.kgr").string(), std::string("\x00\x01 kein Kopf", 12)));

    Child b(home, {"--answer-message", "ok", "--answer-message", "ok", "--answer-message", "no", "--do", "recover",
                   "--do", "print", "--do", "quit"});
    // Both copies are offered, and the headless one's row comes first.
    EXPECT_EQ(b.line("recovery-window"), QStringLiteral("recovery-window 2"));
    const QString headless = b.line("row ");
    const QString cut = b.line("row ");
    EXPECT_TRUE(headless.startsWith(QStringLiteral("row song2.kgr|"))) << headless.toStdString();
    EXPECT_TRUE(headless.endsWith(QStringLiteral("|Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.")));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("row lied.mid|"))) << cut.toStdString();
    // The body's size is what follows the blank line that ends the head: whole.size() minus the
    // position of "\n\n" minus its 2 bytes. 40 of those bytes are missing.
    EXPECT_TRUE(cut.endsWith(QStringLiteral("|Die Wiederherstellungskopie ist unvollständig: es fehlen 40 von ") +
                             QString::number(whole.size() - whole.find("\n\n") - 2) + QStringLiteral(" Bytes.")))
        << cut.toStdString();
    // The two "ok" answers go to this failure message and to the incomplete-copy warning; the "no"
    // goes to the question at quit.
    EXPECT_TRUE(b.line("prompt message|Wiederherstellen|Der Song 'song2.kgr' konnte nicht wiederhergestellt werden.")
                    .contains(QStringLiteral("bleibt erhalten")));
    const QString warned = b.line("prompt message|Wiederherstellen|Die Wiederherstellungskopie von 'lied.mid' ist nicht vollständig.");
    EXPECT_TRUE(warned.contains(QStringLiteral("Die Datei ist beschädigt oder unvollständig"))) << warned.toStdString();
    EXPECT_EQ(b.line("song "), QStringLiteral("song lied.mid|lied.mid*|") + q(song) + QStringLiteral("|untitled=0|modified=1|pass="));
    EXPECT_EQ(b.end(), 0);
    // The unreadable copy is kept, while the recovered one is deleted.
    EXPECT_TRUE(fs::exists(dead / "song2.kgr")) << "a copy that could not be opened stays";
    EXPECT_FALSE(fs::exists(dead / "song1.kgr"));
}

TEST_F(RecoveryProcesses, ANewSongComesBackAsNewAndAsksForItsName) {
    {
        // A song made with new is named Unbenannt.mid and has no path.
        Child a(home, {"--do", "new", "--do", "edit:Unbenannt.mid", "--do", "wait-copy:Unbenannt.mid", "--do", "hang"});
        a.line("copy Unbenannt.mid ");
        a.kill();
    }
    const std::string target = (home / "neu.mid").string();
    // --answer-file supplies target as the path chosen in the save dialog.
    Child b(home, {"--answer-file", q(target), "--do", "recover", "--do", "print", "--do", "save:Unbenannt.mid", "--do",
                   "print", "--do", "quit"});
    EXPECT_TRUE(b.line("row ").startsWith(QStringLiteral("row Unbenannt.mid|(neu, noch nicht gespeichert)|")));
    EXPECT_TRUE(b.line("song ").endsWith(QStringLiteral("|untitled=1|modified=1|pass=")));
    EXPECT_TRUE(b.line("prompt save|Speichern unter|").size() > 0);
    EXPECT_EQ(b.line("saved "), QStringLiteral("saved Unbenannt.mid 1"));
    // After saving, the song takes the chosen file's name and path and is no longer untitled.
    EXPECT_EQ(b.line("song "), QStringLiteral("song neu.mid|neu.mid|") + q(target) + QStringLiteral("|untitled=0|modified=0|pass="));
    EXPECT_EQ(b.end(), 0);
    EXPECT_TRUE(fs::exists(target));
}
