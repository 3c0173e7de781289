// The beat wizard as a user drives it: page checks and buttons, presets, auditions, the generation as one
// undo step, and the songs it follows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QUndoStack>
#include <filesystem>
#include <fstream>

#include "app/appstate.h"
#include "core/progdir.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"
#include "playback/playform.h"
#include "playback/playtest.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "tools/beatform.h"
#include "tools/beats.h"
#include "tools/toolwindows.h"
#include "tools/presets.h"

namespace fs = std::filesystem;

namespace {

// A song of 480 ticks per quarter: a master track and a piano on channel 1, so the free channel is 2.
FilePtr pianoSong(const std::string& name = "Lied.mid") {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = name;
    f->progressValue = 100;
    // The master track holds 4/4 time and tempo 120. The piano notes at 240 and 1920 are what
    // "Angleichen an" later gives as first and last beat.
    f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"),
                   trk({ev("NoteOn", 240, 1, 60, 100, 240), ev("NoteOn", 1920, 1, 64, 100, 240)}, 0, "Klavier")};
    return f;
}

// A drum pattern on channel 10: bass drum, hi-hat, snare, hi-hat.
FilePtr drumSong() {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = "Rock.mid";
    // SetUp saves this song as the preset "Rock", whose pattern is therefore these four notes.
    f->trackCol = {trk({ev("Tempo;120", 0)}, 0, "Master"),
                   trk({ev("NoteOn", 0, 10, 36, 110, 120), ev("NoteOn", 240, 10, 42, 80, 120),
                        ev("NoteOn", 480, 10, 38, 100, 120), ev("NoteOn", 720, 10, 42, 80, 120)},
                       0, "Schlagzeug")};
    return f;
}

// Each test gets its own temporary program folder with a Presets folder and a redirected
// XDG_DATA_HOME. It also gets fake dialogs and a recording play device, and everything global is
// restored afterwards.
class BeatWizard : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and remove_all clears anything left by an
        // earlier run.
        root = fs::temp_directory_path() / ("klangora_beatform_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prog" / "Presets");
        // The old value is kept so that TearDown can put it back, or unset the variable if there
        // was none.
        if (const char* x = std::getenv("XDG_DATA_HOME")) oldXdg = x;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setProgramDir((root / "prog").string() + "/");
        overrideProgramDirWritable(true);
        setDialogs(&fake);
        playForm().setDevice(&dev);
        playForm().endless = false;
        modelHooks().warn = [](const std::string&) {};
        // Alongside "Rock", the file "Kaputt" holds bytes that are not MIDI, for the tests of an
        // unreadable preset.
        ASSERT_TRUE(writePreset(*drumSong(), "Rock").ok());
        std::ofstream(root / "prog" / "Presets" / "Kaputt", std::ios::binary) << "kein MIDI";
    }
    void TearDown() override {
        // The QPointer is null once a closed wizard has deleted itself, and deleting null does
        // nothing.
        delete wizard.data();
        openToolForm = nullptr;
        activeEditor = nullptr;
        playForm().endless = false;
        // Playback stops and the device is detached before dev, a fixture member, is destroyed.
        playForm().EndPlay();
        playForm().setDevice(nullptr);
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        // Warnings are silenced only for the duration of the test.
        modelHooks().warn = nullptr;
        overrideProgramDirWritable(std::nullopt);
        setProgramDir("");
        if (oldXdg) ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }

    BeatForm* open() {
        // The wizard deletes itself when it closes, which turns the QPointer null.
        wizard = new BeatForm;
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->show();
        return wizard;
    }
    // Weiter on the current page; the message it showed, "" when none.
    std::string next() {
        // Comparing the prompt count before and after the click keeps an older prompt from being
        // taken as this page's message.
        const size_t before = fake.prompts.size();
        wizard->WeiterCb->click();
        return fake.prompts.size() > before ? fake.prompts.back().text : std::string();
    }
    void choosePreset(const QString& name) {
        const int i = wizard->PresetCmb->findText(name);
        // An ASSERT in a helper returns only from the helper, so the test goes on after a missing
        // name.
        ASSERT_GE(i, 0) << name.toStdString();
        wizard->PresetCmb->setCurrentIndex(i);
    }
    void type(QWidget* w, const QString& keys) {
        for (QChar c : keys) {
            // The events carry key 0 and the character as text, so each character passes the
            // field's key handling, where the digits-only rule applies. setText would bypass that
            // handling.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // Fields of page 1 and a valid instrument: the wizard then stands on page 3.
    void toPatternPage(const char* first, const char* last, const char* interval, int instrument = 5) {
        // Steps from page 0 to 1 with the song chosen by default, fills page 1 and moves to 2,
        // then picks the instrument (index 5 unless given) and moves to 3. Each step asserts that
        // no message appeared.
        ASSERT_EQ(next(), "");
        wizard->ErsterBeat->setText(first);
        wizard->LetzterBeat->setText(last);
        wizard->Interval->setText(interval);
        ASSERT_EQ(next(), "");
        wizard->Combo2->setCurrentIndex(instrument);
        ASSERT_EQ(next(), "");
        ASSERT_EQ(wizard->pageNr, 3);
    }
    // A note drawn like a user: the cursor on a tick and a pitch, then Enter.
    void drawNote(int tick, int pitch) {
        NotenObj* ed = wizard->NotenObj1;
        // Places the cursor half a row height below the pitch's y position at the tick's x
        // position, then Enter on the canvas adds the note there.
        ed->SetSel(ed->CalcXPos(tick), ed->CalcYPos(pitch) + NotenObj::rowHeight() / 2, true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ed->canvasWidget(), &press);
    }
    // The shell closes no song while a tool window is open; the windows follow the list of songs all the same.
    static void closeUnderTool(SongDocument* d) {
        // Hides the tool window from the shell for the close only. The QPointer restores null if
        // the tool was deleted meanwhile.
        const QPointer<QWidget> tool = openToolForm;
        openToolForm = nullptr;
        closeSong(d);
        openToolForm = tool;
    }
    static std::vector<std::tuple<std::string, int, int, int>> events(const Track& t) {
        std::vector<std::tuple<std::string, int, int, int>> out;  // description, Starttime, Kanal, value1
        // One tuple per event lets a test compare a whole track with a single EXPECT_EQ.
        for (const auto& e : t.eventsCol) out.emplace_back(e->description, e->Starttime, e->Kanal, e->value1);
        return out;
    }

    fs::path root;
    std::optional<std::string> oldXdg;
    FakeDialogs fake;
    RecordingDevice dev;
    QPointer<BeatForm> wizard;
};

}  // namespace

TEST_F(BeatWizard, PagesRefuseWhatTheyCannotUseAndTheButtonsFollowThePage) {
    // No song open: page 0 stays.
    open();
    // Opening registers the wizard as the one open tool window.
    EXPECT_EQ(openToolForm, wizard);
    EXPECT_EQ(wizard->windowTitle(), "Beat erstellen");
    EXPECT_FALSE(wizard->ZurückCb->isEnabled());
    EXPECT_EQ(wizard->WeiterCb->text(), "Weiter >");
    EXPECT_TRUE(wizard->WeiterCb->isDefault());
    EXPECT_EQ(next(), "Bitte wählen Sie eine Datei aus, in der der Beat erstellt werden soll.");
    EXPECT_EQ(fake.last()->title, "Fehler");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    EXPECT_EQ(wizard->pageNr, 0);

    // The song opened now is chosen at once; track 1 has no notes, so both beats are 0.
    SongDocument* doc = showSong(pianoSong());
    // A song shown while the wizard is open appears in its song list and becomes its choice.
    EXPECT_EQ(wizard->Combo1->currentText(), "Lied.mid");
    ASSERT_EQ(wizard->Combo3->count(), 2);
    EXPECT_EQ(wizard->Combo3->itemText(1), "2# Klavier");
    EXPECT_EQ(wizard->ErsterBeat->text(), "0");
    EXPECT_EQ(wizard->LetzterBeat->text(), "0");
    EXPECT_EQ(next(), "");
    EXPECT_EQ(wizard->pageNr, 1);
    EXPECT_TRUE(wizard->ZurückCb->isEnabled());

    // "Angleichen an" the piano: its first and last note.
    wizard->Combo3->setCurrentIndex(1);
    // Calls the handler after setting the index, as a user's choice in the list would.
    wizard->Combo3_Click();
    EXPECT_EQ(wizard->ErsterBeat->text(), "240");
    EXPECT_EQ(wizard->LetzterBeat->text(), "1920");

    // The first beat takes digits only.
    wizard->ErsterBeat->clear();
    // Of "-1a2." only the digits 1 and 2 reach the field.
    type(wizard->ErsterBeat, "-1a2.");
    EXPECT_EQ(wizard->ErsterBeat->text(), "12");
    // "Beat fortlaufend wiederholen" switches the interval off and on.
    wizard->EndlessChk->click();
    EXPECT_FALSE(wizard->Interval->isEnabled());
    wizard->EndlessChk->click();
    EXPECT_TRUE(wizard->Interval->isEnabled());

    const std::string interval =
        "Bitte geben Sie ein gültiges Interval ein. Ein gültiges Interval ist eine positive Ganzzahl.";
    const std::string first = "Bitte geben Sie einen gültigen ersten Beat ein. Ein gültiger erster Beat ist eine "
                              "positive Ganzzahl oder Null.";
    const std::string last = "Bitte geben Sie einen gültigen letzten Beat ein. Ein gültiger letzter Beat ist eine "
                             "positive Ganzzahl größer als Null.";
    // Each row fills all of page 1, clicks Weiter and expects either the message with page 1 kept,
    // or no message and page 2.
    const struct {
        const char *first, *last, *interval;
        bool endless;
        std::string message;
    } times[] = {
        {"0", "0", "480", false, last},  // "Angleichen an" a track without notes
        {"0", "1000", "0", false, interval},
        {"0", "1000", "0.4", false, interval},  // rounds to 0: the beat would never move on
        {"0", "1000", "-480", false, interval},
        {"", "1000", "480", false, first},
        {"0", "zehn", "480", false, last},
        {"500", "500", "480", false, "Der letzte Beat muss größer sein als der erste Beat."},
        {"0", "1000", "", true, ""},  // back to back: the interval does not count
        {"0", "1000", "480", false, ""},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last + " " + c.interval);
        wizard->ErsterBeat->setText(c.first);
        wizard->LetzterBeat->setText(c.last);
        wizard->Interval->setText(c.interval);
        wizard->EndlessChk->setChecked(c.endless);
        EXPECT_EQ(next(), c.message);
        EXPECT_EQ(wizard->pageNr, c.message.empty() ? 2 : 1);
        // After a row that passes, Zurück returns to page 1 so that the next row starts there.
        if (wizard->pageNr == 2) wizard->ZurückCb->click();
    }
    wizard->EndlessChk->setChecked(false);
    // Enter in a field goes on, as "Weiter >" does.
    key(wizard->LetzterBeat, Qt::Key_Return);
    // The fields still hold the last row's valid values, so Enter in LetzterBeat passes page 1.
    ASSERT_EQ(wizard->pageNr, 2);

    // Page 2: an instrument, unless a preset brings its own.
    EXPECT_EQ(wizard->Combo2->count(), 128);
    // No instrument is chosen beforehand, so Weiter refuses until one is picked.
    EXPECT_EQ(wizard->Combo2->currentIndex(), -1);
    EXPECT_EQ(wizard->PresetCmb->itemText(0), "(kein Preset)");
    EXPECT_EQ(next(), "Bitte wählen Sie ein Instrument aus, mit dem der Beat gespielt werden soll.");
    EXPECT_EQ(wizard->pageNr, 2);
    // A preset locks the instrument list and puts its name into the header field. "(kein Preset)"
    // undoes both.
    choosePreset("Rock");
    EXPECT_FALSE(wizard->Combo2->isEnabled());
    EXPECT_EQ(wizard->txtHeader->text(), "Rock");
    choosePreset("(kein Preset)");
    EXPECT_TRUE(wizard->Combo2->isEnabled());
    EXPECT_EQ(wizard->txtHeader->text(), "");
    wizard->Combo2->setCurrentIndex(0);
    EXPECT_EQ(next(), "");

    // Page 3: the last one, and it wants notes.
    EXPECT_EQ(wizard->pageNr, 3);
    // On page 3 the Weiter button becomes "Fertig stellen", and the pattern editor becomes the
    // active editor.
    EXPECT_EQ(wizard->WeiterCb->text(), "Fertig stellen");
    EXPECT_EQ(activeEditor, wizard->NotenObj1);
    EXPECT_EQ(next(), "Bitte erstellen Sie in dem hierfür vorgesehenen Feld Noten, bevor Sie einen Beat erstellen");
    EXPECT_TRUE(wizard->isVisible());

    // Zurück walks from page 3 back to 0, and the stacked pages follow pageNr each time.
    for (int page : {2, 1, 0}) {
        wizard->ZurückCb->click();
        EXPECT_EQ(wizard->pageNr, page);
        EXPECT_EQ(wizard->DlgPic->currentIndex(), page);
        EXPECT_EQ(wizard->WeiterCb->text(), "Weiter >");
    }
    EXPECT_FALSE(wizard->ZurückCb->isEnabled());

    // "Abbrechen" asks; No keeps the wizard, Yes closes it.
    fake.messageAnswers = {MsgResult::No, MsgResult::Yes};
    // The queue holds the answer for Escape (No) and then for Abbrechen (Yes).
    key(wizard->Combo1, Qt::Key_Escape);  // as "Abbrechen"
    EXPECT_EQ(fake.last()->text, kBeatCancelQuestion);
    EXPECT_EQ(fake.last()->title, kBeatCancelTitle);
    EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNo);
    EXPECT_TRUE(wizard->isVisible());
    wizard->AbbrechenCb->click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(openToolForm, nullptr);
    // Refusals changed nothing.
    EXPECT_EQ(doc->history()->count(), 0);
    // An empty history and two tracks show that the refusals and the cancel left the song as it
    // was.
    EXPECT_EQ(doc->song().trackCol.size(), 2u);
}

TEST_F(BeatWizard, FinishingAddsTheBeatAsOneStepThatUndoTakesBack) {
    struct Case {
        const char* what;
        const char* preset;  // "" = draw the pattern
        const char* interval;
        std::vector<std::tuple<std::string, int, int, int>> beat;
        int startzeit;
        const char* header;
    };
    // From 0 to 1000 every 480 ticks, the drawn pattern repeats at 0, 480 and 960, while 1440 lies
    // past 1000. With the preset every 960 ticks, the repeat at 960 keeps only its note at 960,
    // since the others fall past 1000.
    const Case cases[] = {
        // A drawn note at 100 lands on every beat; it and the program change go to the free channel 2.
        {"drawn", "", "480",
         {{"ProgramChange", 0, 2, 5}, {"NoteOn", 0, 2, 38}, {"NoteOn", 480, 2, 38}, {"NoteOn", 960, 2, 38}},
         100, ""},
        // A preset keeps its drums on channel 10 and gets no program change.
        {"preset", "Rock", "960",
         {{"NoteOn", 0, 10, 36}, {"NoteOn", 240, 10, 42}, {"NoteOn", 480, 10, 38}, {"NoteOn", 720, 10, 42},
          {"NoteOn", 960, 10, 36}},
         0, "Rock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SongDocument* doc = showSong(pianoSong());
        FileForm* window = fileFormOf(doc);
        // Bytes of the song before the wizard, to compare with after undo.
        const std::string before = doc->song().buildFileBytes(true, false);
        open();
        if (*c.preset) choosePreset(c.preset);
        toPatternPage("0", "1000", c.interval);
        if (*c.preset) {
            // A chosen preset fills the pattern editor with its notes.
            EXPECT_EQ(wizard->NotenObj1->noteCol.size(), 4u) << "the preset is the pattern";
        } else {
            drawNote(100, 38);
            ASSERT_EQ(wizard->pattern()->eventsCol.size(), 1u);
            // Going back and on again with no preset keeps the drawn pattern.
            wizard->ZurückCb->click();
            // Going back to page 2 and on again with no preset leaves the drawn note in place.
            ASSERT_EQ(next(), "");
            ASSERT_EQ(wizard->pattern()->eventsCol.size(), 1u);
        }
        // On page 3 this is "Fertig stellen", which generates the beat.
        ASSERT_EQ(next(), "");
        // Lets the wizard's deferred close run, after which it is either deleted, which makes the
        // QPointer null, or hidden.
        QApplication::processEvents();
        EXPECT_TRUE(wizard.isNull() || !wizard->isVisible()) << "the wizard closes";
        EXPECT_EQ(openToolForm, nullptr);

        File& song = doc->song();
        ASSERT_EQ(song.trackCol.size(), 3u);
        EXPECT_EQ(events(*song.trackCol[2]), c.beat);
        EXPECT_EQ(song.trackCol[2]->Startzeit, c.startzeit);
        EXPECT_EQ(song.trackCol[2]->header, c.header);
        // The whole generation is one history entry labelled "Beat erstellen".
        EXPECT_EQ(doc->history()->count(), 1);
        EXPECT_EQ(doc->undoText(), "Beat erstellen");
        EXPECT_FALSE(doc->isBusy());
        EXPECT_EQ(window->TrackCmb->count(), 3) << "the song's window shows the new track at once";

        ASSERT_TRUE(doc->undo());
        // Undo restores the song byte for byte, and the song window's track list drops back to
        // two.
        EXPECT_EQ(song.buildFileBytes(true, false), before);
        EXPECT_EQ(window->TrackCmb->count(), 2);
        closeSong(doc);
    }
}

TEST_F(BeatWizard, AnUnreadablePresetIsReportedOnPage2AndTheNextSongOpensAsUsual) {
    showSong(pianoSong());
    open();
    EXPECT_EQ(wizard->PresetCmb->findText("Kaputt"), 1);
    choosePreset("Kaputt");
    // Page 0 to 1, then a last beat of 1000, because both beats default to 0 and page 1 would
    // refuse them.
    ASSERT_EQ(next(), "");
    wizard->LetzterBeat->setText("1000");
    ASSERT_EQ(next(), "");
    // The third Weiter reads the preset on page 2. rfind with position 0 checks that the message
    // starts with the given text.
    const std::string message = next();
    EXPECT_EQ(message.rfind("Der Preset 'Kaputt' kann nicht gelesen werden.", 0), 0u) << message;
    EXPECT_EQ(fake.last()->title, "Fehler");
    EXPECT_EQ(wizard->pageNr, 2);
    EXPECT_TRUE(wizard->WeiterCb->isEnabled());
    // After the failed read the wizard stays on page 2 with an empty pattern and Weiter still
    // usable.
    EXPECT_TRUE(wizard->pattern()->eventsCol.empty());

    // Another preset goes on.
    choosePreset("Rock");
    EXPECT_EQ(next(), "");
    EXPECT_EQ(wizard->pageNr, 3);
    EXPECT_EQ(wizard->NotenObj1->noteCol.size(), 4u);
    wizard->AbbrechenCb->click();
    ASSERT_EQ(openToolForm, nullptr);

    // The next song opened from disk stays open.
    const fs::path path = root / "Zweites.mid";
    // Saves a second song to disk, then checks that opening it after the failed preset keeps it
    // registered beside the first, two in all.
    FilePtr second = pianoSong("Zweites.mid");
    second->filePathOut = root.string() + "/";
    ASSERT_TRUE(second->SaveFile(true, false));
    SongDocument* doc = openSong(QString::fromStdString(path.string()), QStringLiteral("Zweites.mid"));
    ASSERT_NE(doc, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(songRegistry().contains(doc));
    EXPECT_EQ(songRegistry().count(), 2);
}

TEST_F(BeatWizard, TheChosenSongFollowsSongsOpenedAndClosed) {
    SongDocument* first = showSong(pianoSong("Eins.mid"));
    SongDocument* second = showSong(pianoSong("Zwei.mid"));
    open();
    // The wizard starts on the current song, which is the last one shown.
    EXPECT_EQ(wizard->song, second) << "the song the user works on";
    wizard->Combo1->setCurrentIndex(0);
    wizard->Combo1_Click();
    EXPECT_EQ(wizard->song, first);
    SongDocument* third = showSong(pianoSong("Drei.mid"));
    EXPECT_EQ(wizard->Combo1->count(), 3);
    // A third song joins the list without moving the choice.
    EXPECT_EQ(wizard->song, first) << "a song opened elsewhere does not change the choice";
    closeUnderTool(first);
    EXPECT_EQ(wizard->Combo1->count(), 2);
    // Closing the chosen song moves the choice to the current song, here Drei.mid.
    EXPECT_EQ(wizard->song, third) << "the chosen song closed: the song the user works on";
    EXPECT_EQ(wizard->Combo1->currentText(), "Drei.mid");
    while (!songRegistry().empty()) closeUnderTool(songRegistry().at(1));
    // With every song closed the choice is null, and page 0 refuses as it does when no song is
    // open.
    EXPECT_EQ(wizard->song, nullptr);
    EXPECT_EQ(next(), "Bitte wählen Sie eine Datei aus, in der der Beat erstellt werden soll.");
}

TEST_F(BeatWizard, ThePresetAuditionPlaysOnceFromTheTemporaryFolder) {
    showSong(pianoSong());
    open();
    // The audition file goes to the system temporary folder, and nothing is written into Presets.
    const QString played = QDir(QDir::tempPath()).filePath(QStringLiteral("hörprobe.kgp"));
    const fs::path presets = root / "prog" / "Presets";

    // With "(kein Preset)" the device receives nothing, and Kaputt only brings one message.
    wizard->PresetPlayCb->click();  // "(kein Preset)": nothing to hear
    EXPECT_TRUE(dev.sent.isEmpty());

    choosePreset("Kaputt");
    wizard->PresetPlayCb->click();
    ASSERT_EQ(fake.count("message"), 1);
    EXPECT_EQ(fake.last()->text.rfind("Der Preset 'Kaputt' kann nicht gelesen werden.", 0), 0u);
    EXPECT_TRUE(dev.sent.isEmpty());

    choosePreset("Rock");
    // The audition switches the loop off, so the preset plays once.
    playForm().endless = true;  // the song window's loop entry is on
    wizard->PresetPlayCb->click();
    EXPECT_FALSE(playForm().endless);
    EXPECT_EQ(dev.fileName, played);
    EXPECT_EQ(dev.sent, QStringList({"close", "open", "play"}));
    EXPECT_TRUE(wizard->StopCb->isEnabled());
    EXPECT_FALSE(fs::exists(presets / "hörprobe.kgp"));
    const SmfContent smf = readSmf(dev.openedBytes);
    // The opened file has a master track before the preset's two tracks, and all four notes are on
    // channel 10.
    EXPECT_EQ(smf.tracks, 3) << "a master track before the preset's two";
    ASSERT_EQ(smf.notes.size(), 4u);
    for (const auto& n : smf.notes) EXPECT_EQ(n.channel, 10);

    // The end: once, then the file is gone and "Stop" is off.
    dev.pos = dev.len;
    // Moving the device to the end and running both timers finishes the audition. The device then
    // gets "close", the temporary file is removed and Stop is disabled.
    playForm().Timer1_Timer();
    wizard->Timer1_Timer();
    EXPECT_EQ(dev.sent, QStringList({"close", "open", "play", "close"})) << "played once";
    EXPECT_FALSE(QFile::exists(played));
    EXPECT_FALSE(wizard->StopCb->isEnabled());

    // "Stop" ends it at once.
    dev.sent.clear();
    // Stop ends the audition with "stop" and then "close", and also removes the file.
    wizard->PresetPlayCb->click();
    wizard->StopCb->click();
    EXPECT_EQ(dev.sent, QStringList({"close", "open", "play", "stop", "close"}));
    EXPECT_FALSE(QFile::exists(played));
    EXPECT_FALSE(wizard->StopCb->isEnabled());
    // The instrument audition plays the scale of the chosen instrument, once.
    choosePreset("(kein Preset)");
    // The instrument audition plays "hörprobe.mid", holding a program change to 19 on channel 1.
    wizard->Combo2->setCurrentIndex(19);
    playForm().endless = true;
    wizard->HörprobeCb->click();
    EXPECT_FALSE(playForm().endless);
    EXPECT_EQ(QFileInfo(dev.fileName).fileName(), "hörprobe.mid");
    EXPECT_EQ(readSmf(dev.openedBytes).programs, (std::vector<std::pair<int, int>>{{1, 19}}));
}

TEST_F(BeatWizard, TheMenuOpensOneToolWindowAtATime) {
    registerToolWindows();
    showSong(pianoSong());
    // Opening a second tool window while one is open brings the open one to the front and leaves
    // openToolForm unchanged.
    ASSERT_TRUE(runWindowOpener(QStringLiteral("BeatForm")));
    wizard = qobject_cast<BeatForm*>(openToolForm.data());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(runWindowOpener(QStringLiteral("PresetKonvertierenForm")));
    EXPECT_EQ(openToolForm, wizard) << "the open tool window comes to the front instead";
    wizard->close();
    // Runs the deletion deferred by close, so the QPointer becomes null and openToolForm is
    // cleared.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(openToolForm, nullptr);
}
