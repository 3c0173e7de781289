// "Benutzereinstellungen": hotkeys must be unique and free, "Ok" checks everything before taking anything over,
// and what it takes over comes back from hotkeys.ini and user.ini.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/appstate.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/shell.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"
#include "settings/userpropertiesform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One FakeDialogs for the whole binary, reset in SetUp.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

class UserSettings : public ::testing::Test {
protected:
    // The globals the form reads and Ok writes are saved, then set to a known state: hotkeys x and
    // y, two different colours, growth 10. TearDown writes the saved values back.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        loadNoteNames();
        keys_ = hotKeys;
        marked_ = markedNoteColour;
        unmarked_ = unmarkedNoteColour;
        growth_ = growthSpeed;
        changed_ = hotKeysChanged;
        hotKeys = {{int('x'), 60}, {int('y'), 62}};
        markedNoteColour = 0x0000FF;
        unmarkedNoteColour = 0xFF0000;
        growthSpeed = 10;
        hotKeysChanged = false;
        // Built after the globals are set, since its lists show the x and y keys set just above.
        w = new UserPropertiesForm;
        w->show();
    }
    void TearDown() override {
        // Deleting w.data() is harmless when the form is already gone, because the pointer is then
        // null.
        delete w.data();
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        hotKeys = keys_;
        markedNoteColour = marked_;
        unmarkedNoteColour = unmarked_;
        growthSpeed = growth_;
        hotKeysChanged = changed_;
    }
    // note is a row of NoteCmb; row 60 shows as "C 5", 62 as "D 5".
    void add(const QString& key, int note) {
        w->HotKeyTxt->setText(key);
        w->NoteCmb->setCurrentIndex(note);
        w->AddCb_Click();
    }
    QStringList keysShown() const {
        QStringList out;
        // The key and note lists are read side by side, so they must keep equal counts.
        for (int i = 0; i < w->HotKeyLst->count(); ++i)
            out << w->HotKeyLst->item(i)->text() + "=" + w->NoteLst->item(i)->text();
        return out;
    }

    QPointer<UserPropertiesForm> w;
    std::vector<HotKey> keys_;
    uint32_t marked_ = 0, unmarked_ = 0;
    int growth_ = 0;
    bool changed_ = false;
};

TEST_F(UserSettings, ReservedEmptyAndDuplicateKeysAreRefused) {
    EXPECT_EQ(keysShown(), (QStringList{"x=C 5", "y=D 5"}));
    struct Case { QString key; const char* message; };
    // Empty input, the reserved characters, € without a Latin-1 code, and the existing x. Each
    // must give exactly one warning with an empty title.
    const Case cases[] = {
        {"", "Bitte geben Sie ein Zeichen in das Feld 'HotKey' ein"},
        {"c", "sind vorreserviert"}, {"H", "sind vorreserviert"}, {"5", "sind vorreserviert"},
        {"6", "sind vorreserviert"}, {" ", "sind vorreserviert"}, {"\t", "sind vorreserviert"},
        {QString(QChar(0x85)), "sind vorreserviert"},
        {QString::fromUtf8("€"), "Latin-1"},
        {"x", "Dem Hotkey 'x' ist schon eine Note zugeordnet. Der HotKey muss eindeutig sein."},
    };
    for (const Case& c : cases) {
        fake().prompts.clear();
        add(c.key, 0);
        ASSERT_EQ(fake().count("message"), 1) << c.key.toStdString();
        EXPECT_NE(fake().last()->text.find(c.message), std::string::npos) << fake().last()->text;
        EXPECT_EQ(fake().last()->icon, MsgIcon::Warning);
        EXPECT_EQ(fake().last()->title, "");
    }
    EXPECT_NE(fake().prompts.empty(), true);
    // All refusals left the two rows as they were.
    EXPECT_EQ(keysShown(), (QStringList{"x=C 5", "y=D 5"}));

    // Free characters, also above 127, are taken.
    fake().prompts.clear();
    // ö has a Latin-1 code and is free; 7 is not among the reserved characters listed above.
    add(QString::fromUtf8("ö"), 64);
    add("7", 65);
    EXPECT_EQ(fake().count("message"), 0);
    EXPECT_EQ(keysShown(), (QStringList{"x=C 5", "y=D 5", QString::fromUtf8("ö=E 5"), "7=F 5"}));

    // Replacing: the selected row may keep its own character; another row's character is refused.
    w->HotKeyLst->setCurrentRow(1);
    // Choosing a key row also chooses the same note row and fills both fields from it.
    EXPECT_EQ(w->NoteLst->currentRow(), 1);
    EXPECT_EQ(w->HotKeyTxt->text(), "y");
    EXPECT_EQ(w->NoteCmb->currentIndex(), 62);
    w->NoteCmb->setCurrentIndex(67);
    // Row 1 may keep its own y, so only its note changes, to 67 ("G 5").
    w->ReplaceCb_Click();
    EXPECT_EQ(fake().count("message"), 0);
    w->HotKeyTxt->setText("x");
    // x belongs to row 0 and 6 is reserved, so each attempt adds one warning.
    w->ReplaceCb_Click();
    EXPECT_EQ(fake().count("message"), 1);
    w->HotKeyTxt->setText("6");
    w->ReplaceCb_Click();
    EXPECT_EQ(fake().count("message"), 2);
    EXPECT_EQ(keysShown(), (QStringList{"x=C 5", "y=G 5", QString::fromUtf8("ö=E 5"), "7=F 5"}));
    // Nothing is taken over before "Ok".
    EXPECT_EQ(hotKeys.size(), 2u);
}

TEST_F(UserSettings, OkRefusesAnEmptyListAndEqualColoursBeforeTakingAnythingOver) {
    // Answers for the colour dialogs, used in order; both buttons get the same colour.
    fake().colourAnswers = {0x00FF00, 0x00FF00};
    w->chooseColour(w->MarkedColCb);
    w->chooseColour(w->UnmarkedColCb);
    add("z", 70);
    // With equal colours Ok returns false. The key z, the changed flag and the colours are not
    // taken over, and the window stays open.
    EXPECT_FALSE(w->OkCb_Click());
    EXPECT_EQ(fake().last()->text, "Die Farbe für markierte Noten darf nicht gleich der Farbe für nicht markierte Noten sein.");
    EXPECT_EQ(hotKeys.size(), 2u);
    EXPECT_FALSE(hotKeysChanged);
    EXPECT_EQ(markedNoteColour, 0x0000FFu);
    EXPECT_TRUE(w->isVisible());

    // A cancelled colour dialog keeps the button's colour.
    w->chooseColour(w->UnmarkedColCb);
    // colourOf reads the colour the button holds, still the last accepted answer.
    EXPECT_EQ(w->colourOf(w->UnmarkedColCb), 0x00FF00u);

    // Three deletions of row 0 remove x, y and z.
    for (int i = 0; i < 3; ++i) {
        w->HotKeyLst->setCurrentRow(0);
        w->DeleteCb_Click();
    }
    EXPECT_EQ(w->HotKeyLst->count(), 0);
    EXPECT_EQ(w->NoteLst->count(), 0);
    // The colours are still equal, yet the empty-list message comes, so the list is checked first.
    EXPECT_FALSE(w->OkCb_Click());
    EXPECT_EQ(fake().last()->text, "Es muss mindestens ein HotKey definiert sein. Es wurden keine Veränderungen gespeichert.");
    EXPECT_EQ(hotKeys.size(), 2u);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(UserSettings, OkTakesOverAndNoteEditorsKeepTheirMarks) {
    auto f = std::make_shared<File>();
    f->auflösung = 96;
    f->fileNameOut = "lied.mid";
    f->progressValue = 100;
    f->trackCol = {trk({ev("Tempo;120", 0)}), trk({ev("NoteOn", 0, 1, 60, 100, 96), ev("NoteOn", 96, 1, 62, 90, 96)})};
    FileForm* ff = fileFormOf(showSong(f));
    ff->resize(1000, 700);
    ff->show();
    ff->TrackCmb->setCurrentIndex(1);
    // Choosing track 2 and calling the click handler fills the editor with its two notes.
    ff->TrackCmb_Click();
    NotenObj* editor = ff->NotenObj1;
    ASSERT_GE(editor->noteCol.size(), 2u);
    // Only the second note is marked, to check that taking over new colours keeps the marks.
    editor->setNoteMarked(1, true);

    add("z", 70);
    fake().colourAnswers = {0x123456, 0x00FF00};
    w->chooseColour(w->MarkedColCb);
    w->chooseColour(w->UnmarkedColCb);
    // The slider value becomes growthSpeed on Ok.
    w->Slider1->setValue(33);
    EXPECT_TRUE(w->OkCb_Click());
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(hotKeys.size(), 3u);
    // The new key is appended after x and y.
    EXPECT_EQ(hotKeys[2].key, int('z'));
    EXPECT_EQ(hotKeys[2].note, 70);
    EXPECT_TRUE(hotKeysChanged);
    EXPECT_EQ(markedNoteColour, 0x123456u);
    EXPECT_EQ(unmarkedNoteColour, 0x00FF00u);
    EXPECT_EQ(growthSpeed, 33);
    // After Ok the editor still has note 0 unmarked and note 1 marked.
    EXPECT_FALSE(editor->isNoteMarked(0));
    EXPECT_TRUE(editor->isNoteMarked(1));
}

TEST_F(UserSettings, HotkeysAndUserIniComeBackAsTakenOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = QString::fromStdString(programDir());
    // The three files are copied to a temporary directory, so saving writes only the copies.
    for (const char* name : {"hotkeys.ini", "user.ini", "lastOpenedFiles.ini"}) {
        const QString from = QString::fromStdString(findFileNoCase(programDir(), name));
        ASSERT_FALSE(from.isEmpty()) << name;
        ASSERT_TRUE(QFile::copy(from, dir.filePath(name)));
    }
    // The program directory points at the copies, ending in a slash, and is forced writable so the
    // settings files are written there.
    setProgramDir(QDir(dir.path()).absolutePath().toStdString() + "/");
    overrideProgramDirWritable(true);

    add(QString::fromUtf8("ß"), 127);
    fake().colourAnswers = {0x010203, 0x0A0B0C};
    w->chooseColour(w->MarkedColCb);
    w->chooseColour(w->UnmarkedColCb);
    w->Slider1->setValue(50);
    ASSERT_TRUE(w->OkCb_Click());
    const std::vector<HotKey> taken = hotKeys;
    // An empty string means the files were saved without error.
    EXPECT_EQ(saveSettingsFiles(), "");

    // Cleared so that the values checked below can only come from the files.
    hotKeys.clear();
    markedNoteColour = unmarkedNoteColour = 0;
    growthSpeed = 0;
    loadHotkeysFile();
    loadUserIniFile();
    // The program directory is restored before any assertion, so a failure cannot leave it
    // pointing at the temporary copies.
    setProgramDir(home.toStdString());
    overrideProgramDirWritable(std::nullopt);

    ASSERT_EQ(hotKeys.size(), taken.size());
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(hotKeys[i].key, taken[i].key);
        EXPECT_EQ(hotKeys[i].note, taken[i].note);
    }
    // ß was stored and read back as 0xDF, its Latin-1 code.
    EXPECT_EQ(hotKeys.back().key, 0xDF);
    EXPECT_EQ(markedNoteColour, 0x010203u);
    EXPECT_EQ(unmarkedNoteColour, 0x0A0B0Cu);
    EXPECT_EQ(growthSpeed, 50);
}

}  // namespace

// The hotkeys a new user starts with must be keys the settings window would take: a reserved key (a note
// letter, a length digit) never reaches the hotkey table in the note editor.
TEST(ShippedHotkeys, AreKeysTheWindowWouldTake) {
    // The shipped data directory comes from the environment. readHotkeys fills the global list, so
    // the list is saved before and restored after.
    const char* data = std::getenv("KLANGORA_TEST_DATA");
    ASSERT_NE(data, nullptr);
    QFile file(QString::fromUtf8(data) + QStringLiteral("/hotkeys.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<HotKey> before = hotKeys;
    readHotkeys(file.readAll().toStdString());
    const std::vector<HotKey> shipped = hotKeys;
    hotKeys = before;
    ASSERT_FALSE(shipped.empty());
    for (const HotKey& h : shipped) {
        SCOPED_TRACE(h.key);
        // Each shipped key must pass the check the window applies, and each note must lie in
        // 0..127.
        EXPECT_FALSE(isReservedHotKey(QChar(h.key)));
        EXPECT_GE(h.note, 0);
        EXPECT_LE(h.note, 127);
    }
}
