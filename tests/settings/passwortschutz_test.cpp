// "Mididateien mit Passwörtern schützen": the password is typed twice, stored as one undo step, scrambles the
// saved file so that it opens again only with it, and the lock of each file window shows what its song stores.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/shell.h"
#include "filewindow/fileform.h"
#include "model/convert.h"
#include "model/songio.h"
#include "settings/passwortschutzform.h"
#include "settings/settingswindows.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One fake dialog provider for the whole process, reset by SetUp before each test so prompts and
// answers from one test never reach the next.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

class Password : public ::testing::Test {
protected:
    // Registering the settings windows lets runWindowOpener find PasswortschutzForm by name.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        registerSettingsWindows();
    }
    // Deletes any open tool window and closes every song, so each test starts with an empty
    // registry.
    void TearDown() override {
        if (openToolForm) delete openToolForm.data();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        // The hook set in RoundTripThroughSaveAndOpen captures that test's locals by reference, so
        // it is dropped here before those locals are gone.
        modelHooks().askPassword = nullptr;
    }
    // A song of resolution 96 with a tempo track and one piano note, optionally already protected
    // by pass. Its file window is shown so the lock widget's visibility can be checked.
    SongDocument* open(const std::string& name, const std::string& pass = "") {
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = name;
        f->progressValue = 100;
        f->pass = pass;
        f->trackCol = {trk({ev("Tempo;120", 0)}, 0, "Dirigent"), trk({ev("NoteOn", 0, 1, 60, 100, 96)}, 0, "Klavier")};
        SongDocument* d = showSong(f);
        fileFormOf(d)->show();
        return d;
    }
    PasswortschutzForm* form() {
        EXPECT_TRUE(runWindowOpener(QStringLiteral("PasswortschutzForm")));
        auto* w = qobject_cast<PasswortschutzForm*>(openToolForm.data());
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The lock counts as shown when the file window's Protected widget is not hidden.
    static bool locked(SongDocument* d) { return !fileFormOf(d)->Protected->isHidden(); }
    static void type(PasswortschutzForm* w, const QString& a, const QString& b) {
        w->Text1->setText(a);
        w->Text2->setText(b);
    }
};

TEST_F(Password, LockShownAndHiddenWithTheStoredPasswordEachOneStep) {
    SongDocument* d = open("lied.mid");
    EXPECT_FALSE(locked(d));
    PasswortschutzForm* w = form();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    // The switch-off button is disabled while the boxes are empty, since there is no password to
    // remove.
    EXPECT_FALSE(w->PasswortSchutzDeaktivieren->isEnabled());

    type(w, "geheim", "geheim");
    EXPECT_TRUE(w->PasswortSchutzDeaktivieren->isEnabled());
    // A confirmed password closes the window, stores the password, shows the lock and adds one
    // undo step.
    EXPECT_TRUE(w->Ok_Click());
    EXPECT_EQ(openToolForm, nullptr);
    EXPECT_EQ(d->song().pass, "geheim");
    EXPECT_TRUE(locked(d));
    EXPECT_EQ(d->undoText(), "Passwortschutz setzen");

    // Switched off and cancelled: nothing changes.
    w = form();
    EXPECT_EQ(w->Text1->text(), "geheim");
    // Switching off empties the boxes, which disables the button again. Nothing is stored until
    // Ok.
    w->PasswortSchutzDeaktivieren_Click();
    EXPECT_FALSE(w->PasswortSchutzDeaktivieren->isEnabled());
    w->Abbrechen->click();
    EXPECT_EQ(d->song().pass, "geheim");
    EXPECT_TRUE(locked(d));

    // Switched off and confirmed.
    w = form();
    w->PasswortSchutzDeaktivieren_Click();
    EXPECT_TRUE(w->Ok_Click());
    EXPECT_EQ(d->song().pass, "");
    EXPECT_FALSE(locked(d));
    // Setting and removing the password are two separate undo steps, and the cancelled attempt
    // added none.
    EXPECT_EQ(d->history()->count(), 2);

    d->undo();
    EXPECT_EQ(d->song().pass, "geheim");
    EXPECT_TRUE(locked(d));
    d->undo();
    EXPECT_FALSE(locked(d));
}

// Both password boxes show every typed character as "*".
TEST_F(Password, TheBoxesEchoEveryCharacterAsAStar) {
    open("a.mid", "geheim");
    PasswortschutzForm* w = form();
    w->Text2->setText(QStringLiteral("geheim"));
    EXPECT_EQ(w->Text1->displayText(), QStringLiteral("******"));
    EXPECT_EQ(w->Text2->displayText(), QStringLiteral("******"));
}

TEST_F(Password, ChoosingAnotherSongNeverChangesALock) {
    SongDocument* plain = open("eins.mid");
    SongDocument* guarded = open("zwei.mid", "alt");
    EXPECT_FALSE(locked(plain));
    EXPECT_TRUE(locked(guarded));
    // The window opens on the song the user works on.
    songRegistry().setCurrent(plain);
    PasswortschutzForm* w = form();
    EXPECT_EQ(w->document(), plain);
    type(w, "neu", "neu");
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(w->document(), guarded);
    // Choosing another song fills the boxes with that song's stored password and drops the one
    // typed for the first song.
    EXPECT_EQ(w->Text1->text(), "alt");
    EXPECT_TRUE(w->PasswortSchutzDeaktivieren->isEnabled());
    // The typed password was not stored: the first song stays unlocked.
    EXPECT_FALSE(locked(plain));
    EXPECT_EQ(plain->song().pass, "");
    // Emptied for the second song, then back to the first: the second still shows its lock.
    w->PasswortSchutzDeaktivieren_Click();
    w->Combo1->setCurrentIndex(0);
    EXPECT_TRUE(locked(guarded));
    EXPECT_EQ(guarded->song().pass, "alt");
    // Back on the first song, the boxes show its empty password, so switching off is disabled
    // again.
    EXPECT_FALSE(w->PasswortSchutzDeaktivieren->isEnabled());
}

TEST_F(Password, RefusedPasswordsStoreNothing) {
    SongDocument* d = open("lied.mid");
    PasswortschutzForm* w = form();
    struct Case { QString a, b; const char* message; };
    const Case cases[] = {
        {"geheim", "geheimm", "Die beiden eingegebenen Passwörter stimmen nicht überein."},
        {"geheim", "", "Die beiden eingegebenen Passwörter stimmen nicht überein."},
        {QString::fromUtf8("Schlüssel€"), QString::fromUtf8("Schlüssel€"), "Latin-1"},
        // "MThd" scrambled with it gives "mtHD": the file would look like a plain one and never ask.
        {QString::fromUtf8("  àà"), QString::fromUtf8("  àà"), "nicht als geschützt zu erkennen"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below covers only this attempt.
        fake().prompts.clear();
        type(w, c.a, c.b);
        // Each refused case shows exactly one warning, keeps the window open and stores nothing.
        EXPECT_FALSE(w->Ok_Click());
        ASSERT_EQ(fake().count("message"), 1);
        EXPECT_NE(fake().last()->text.find(c.message), std::string::npos) << fake().last()->text;
        EXPECT_EQ(fake().last()->icon, MsgIcon::Warning);
        EXPECT_EQ(openToolForm, w);
    }
    EXPECT_EQ(d->song().pass, "");
    EXPECT_EQ(d->history()->count(), 0);
    EXPECT_FALSE(locked(d));
}

TEST_F(Password, RoundTripThroughSaveAndOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SongDocument* d = open("geschuetzt.mid");
    d->song().filePathOut = QDir(dir.path()).absolutePath().toStdString() + "/";
    PasswortschutzForm* w = form();
    const QString pass = QString::fromUtf8("Grüße 1");
    type(w, pass, pass);
    ASSERT_TRUE(w->Ok_Click());
    // The password is stored in Latin-1: ü becomes 0xFC and ß becomes 0xDF.
    const std::string latin1 = "Gr\xFC\xDF" "e 1";
    EXPECT_EQ(d->song().pass, latin1);
    ASSERT_TRUE(saveSong(d));

    const std::string path = d->song().filePathOut + d->song().fileNameOut;
    const std::string stored = readWholeFile(path);
    EXPECT_FALSE(startsAsPlainMidi(stored));
    // The saved file is exactly the song's bytes scrambled with the stored password.
    EXPECT_EQ(stored, scrambleText(d->song().buildFileBytes(true, false), latin1));

    // The first answer is wrong, so a count of two shows that opening asked again after the wrong
    // password and then accepted the right one.
    std::vector<std::string> answers = {"falsch", latin1};
    size_t asked = 0;
    modelHooks().askPassword = [&](const std::string&, const std::string&) {
        return asked < answers.size() ? answers[asked++] : std::string();
    };
    // A wrong password warns, and the silent warn hook keeps that from opening a dialog.
    modelHooks().warn = [](const std::string&) {};
    File back;
    back.filePath = d->song().filePathOut;
    // Setting the file name loads the file, which asks for the password.
    ASSERT_TRUE(back.setFileName(d->song().fileNameOut));
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(back.pass, latin1);
    EXPECT_EQ(back.buildFileBytes(true, false), d->song().buildFileBytes(true, false));
    modelHooks().warn = nullptr;
}

}  // namespace
