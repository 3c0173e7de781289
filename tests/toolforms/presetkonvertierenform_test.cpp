// The preset conversion window: the name it proposes, the names it refuses, the overwrite question, the
// completion message, and the song left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUndoStack>
#include <filesystem>
#include <fstream>

#include "app/appstate.h"
#include "core/helpers.h"
#include "core/progdir.h"
#include "core/songdocument.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "tools/beatform.h"
#include "tools/presetkonvertierenform.h"
#include "tools/presets.h"

namespace fs = std::filesystem;

namespace {

// Builds a 480-tick song with a master track holding a Takt and a Tempo event, followed by a
// "Schlagzeug" track with the given events.
FilePtr song(const std::string& name, std::vector<EventPtr> drums) {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = name;
    f->progressValue = 100;
    f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"),
                   trk(std::move(drums), 0, "Schlagzeug")};
    return f;
}

// Fixture for the preset conversion window. It sends the program folder and XDG_DATA_HOME into a
// temporary folder, opens two songs with rock as the current one, and shows the window on the
// current song.
class PresetConversion : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and remove_all clears leftovers from an
        // earlier run with the same id.
        root = fs::temp_directory_path() / ("klangora_presetform_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prog");
        // The earlier XDG_DATA_HOME is saved so TearDown can put it back or remove it.
        if (const char* x = std::getenv("XDG_DATA_HOME")) oldXdg = x;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        // Presets are written below this folder, in prog/Presets, which is where preset() and
        // presetCount() look.
        setProgramDir((root / "prog").string() + "/");
        // The program folder is treated as writable here, so the conversion takes its normal write
        // path.
        overrideProgramDirWritable(true);
        // Message boxes and questions go to the fake, which records each prompt and answers from
        // messageAnswers.
        setDialogs(&fake);
        // As the application: the writer's notices are message boxes.
        modelHooks().warn = [this](const std::string& text) { fake.message(text, "Klangora", MsgIcon::Warning, MsgButtons::Ok); };
        // Rock: a control change and two notes on channel 10, the first two events at tick 0.
        rock = showSong(song("Rock.mid", {ev("ControlChange", 0, 10, 7, 100), ev("NoteOn", 0, 10, 36, 110, 120),
                                          ev("NoteOn", 480, 10, 38, 100, 120)}));
        // The upper-case ".MID" checks that the proposed name drops the extension whatever its
        // case.
        shuffle = showSong(song("Shuffle.MID", {ev("NoteOn", 0, 10, 42, 90, 60), ev("NoteOn", 320, 10, 42, 70, 60),
                                                ev("NoteOn", 480, 10, 38, 100, 60)}));
        // The user works on the rock song: the window starts there.
        songRegistry().setCurrent(rock);
        // The window is built after setCurrent so it starts on rock. WA_DeleteOnClose deletes it
        // when it closes, which sets the QPointer w to null.
        w = new PresetKonvertierenForm;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    void TearDown() override {
        // w is null if the window was already deleted, and deleting a null pointer does nothing,
        // so this covers both cases.
        delete w.data();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        modelHooks().warn = nullptr;
        // The overrides are undone after the songs are closed, and XDG_DATA_HOME is restored last
        // before the folder is removed.
        overrideProgramDirWritable(std::nullopt);
        setProgramDir("");
        if (oldXdg) ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }
    // The shell closes no song while a tool window is open; the window follows the list of songs all the same.
    static void closeUnderTool(SongDocument* d) {
        // Saved in a QPointer, so restoring it gives null if the tool window was deleted
        // meanwhile.
        const QPointer<QWidget> tool = openToolForm;
        openToolForm = nullptr;
        closeSong(d);
        openToolForm = tool;
    }
    void choose(int nr) {
        // The index is given from 1. The click handler is then called directly, so the proposed
        // name is refreshed as a user's click would refresh it.
        w->Combo1->setCurrentIndex(nr - 1);
        w->Combo1_Click();
    }
    // Raw bytes of the preset file, or whatever readWholeFile gives for a missing one, used to see
    // whether it was replaced.
    std::string preset(const char* name) { return readWholeFile((root / "prog" / "Presets" / name).string()); }
    size_t presetCount() {
        std::error_code ec;
        size_t n = 0;
        // The error_code form means a Presets folder that does not exist yet counts as 0 files
        // instead of throwing.
        for (fs::directory_iterator it(root / "prog" / "Presets", ec), end; !ec && it != end; it.increment(ec)) ++n;
        return n;
    }

    fs::path root;
    std::optional<std::string> oldXdg;
    FakeDialogs fake;
    SongDocument* rock = nullptr;
    SongDocument* shuffle = nullptr;
    QPointer<PresetKonvertierenForm> w;
};

}  // namespace

TEST_F(PresetConversion, ProposesTheSongsNameAndWritesItsChannelEvents) {
    EXPECT_EQ(w->windowTitle(), "Presetkonvertierung");
    // An open conversion window registers itself as the open tool window.
    EXPECT_EQ(openToolForm, w);
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), "Rock.mid");
    EXPECT_EQ(w->txtRhythmusName->text(), "Rock");
    choose(2);
    EXPECT_EQ(w->txtRhythmusName->text(), "Shuffle") << "the extension goes whatever its case";
    choose(1);

    w->bttKonvertieren->click();
    // Exactly one prompt, so the warn hook routed to the fake in SetUp was not called.
    ASSERT_EQ(fake.prompts.size(), 1u) << "the completion message alone, no notice of the writer";
    EXPECT_EQ(fake.last()->text,
              "Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen 'Rock' zur Verfügung.");
    EXPECT_EQ(fake.last()->buttons, MsgButtons::Ok);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible()) << "the window stays for the next preset";
    // Read back at 480 ticks. The three events are the drum track's control change and two notes;
    // the master track's Takt and Tempo are not among them.
    const PatternRead read = readPreset("Rock", 480);
    ASSERT_TRUE(read.outcome.ok());
    EXPECT_EQ(read.pattern->eventsCol.size(), 3u);
    // The song is read, not changed.
    EXPECT_EQ(rock->history()->count(), 0);
    EXPECT_FALSE(rock->isModified());
    EXPECT_FALSE(rock->isBusy());

    // The beat window offers it.
    delete w.data();
    BeatForm beat;
    EXPECT_GE(beat.PresetCmb->findText("Rock"), 1);
}

TEST_F(PresetConversion, RefusedNamesWriteNothing) {
    const std::string chars = kPresetNameCharsMessage;
    const std::string reserved =
        "Der Name '(kein Preset)' ist für Klangora reserviert. Bitte wählen Sie einen anderen Rhythmusnamen.";
    const std::string dots =
        "Der Rhythmusname darf nicht mit einem Punkt beginnen und nicht mit einem Punkt oder Leerzeichen enden.";
    const struct {
        const char* name;
        std::string message;
    } cases[] = {
        {"Ro:ck", chars},   {"a/b", chars},      {"x\"y", chars},
        {"", "Bitte geben Sie einen Rhythmusnamen ein."}, {"   ", "Bitte geben Sie einen Rhythmusnamen ein."},
        {"..", dots},       {"Rock.", dots},     {"Rock ", dots},
        {"(kein Preset)", reserved},
        {"Ro\tck", "Der Rhythmusname darf keine Steuerzeichen enthalten."},
    };
    // The prompts are cleared per case, so each refused name must give exactly one warning and
    // write no file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.prompts.clear();
        w->txtRhythmusName->setText(QString::fromUtf8(c.name));
        // Konvertieren_Click returns false for a refusal, and the Presets folder stays empty.
        EXPECT_FALSE(w->Konvertieren_Click());
        ASSERT_EQ(fake.prompts.size(), 1u);
        EXPECT_EQ(fake.last()->text, c.message);
        EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
        EXPECT_EQ(presetCount(), 0u);
    }
    EXPECT_EQ(rock->history()->count(), 0);
}

TEST_F(PresetConversion, AnExistingPresetIsReplacedOnlyWhenTheUserSaysYes) {
    // The first run writes "Rock" from the rock song without asking, since no preset of that name
    // exists yet.
    ASSERT_TRUE(w->Konvertieren_Click());
    const std::string rockBytes = preset("Rock");
    ASSERT_FALSE(rockBytes.empty());

    // The shuffle song is chosen and given the existing name, so the overwrite question must come
    // up.
    choose(2);
    w->txtRhythmusName->setText("Rock");
    fake.prompts.clear();
    fake.messageAnswers = {MsgResult::No};
    // Answering No returns false and leaves the old file's bytes untouched.
    EXPECT_FALSE(w->Konvertieren_Click());
    ASSERT_EQ(fake.prompts.size(), 1u);
    EXPECT_EQ(fake.last()->text, kPresetOverwriteQuestion);
    EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNo);
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    EXPECT_EQ(preset("Rock"), rockBytes);

    fake.prompts.clear();
    fake.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(w->Konvertieren_Click());
    // Two prompts: the question answered Yes, then the completion message.
    ASSERT_EQ(fake.prompts.size(), 2u);
    EXPECT_EQ(fake.last()->text,
              "Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen 'Rock' zur Verfügung.");
    EXPECT_NE(preset("Rock"), rockBytes);
    const PatternRead read = readPreset("Rock", 480);
    ASSERT_TRUE(read.outcome.ok());
    ASSERT_EQ(read.pattern->eventsCol.size(), 3u);
    // Shuffle's second note starts at 320 where rock had 480, so the file now holds shuffle's
    // events.
    EXPECT_EQ(read.pattern->eventsCol[1]->Starttime, 320) << "the shuffle's notes now";
    EXPECT_EQ(presetCount(), 1u) << "no temporary file left beside it";
}

TEST_F(PresetConversion, FollowsTheOpenSongs) {
    // Closing rock moves the window to shuffle and updates the proposed name.
    closeUnderTool(rock);
    ASSERT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->song, shuffle);
    EXPECT_EQ(w->txtRhythmusName->text(), "Shuffle");
    closeUnderTool(shuffle);
    EXPECT_EQ(w->Combo1->count(), 0);
    w->txtRhythmusName->setText("Leer");
    // With no song left the conversion is refused and writes nothing, even with a valid name.
    EXPECT_FALSE(w->Konvertieren_Click());
    EXPECT_EQ(presetCount(), 0u);
}
