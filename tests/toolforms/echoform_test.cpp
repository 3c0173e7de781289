// The echo wizard as a user drives it: the pages and their messages, the boxes' keys, the echo as one undo
// step that undo takes back exactly, cancelling, and the songs it follows.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <QFileInfo>
#include <filesystem>
#include <unistd.h>

#include "core/helptexts.h"
#include "core/progdir.h"
#include "playback/playform.h"
#include "playback/playtest.h"
#include "tools/echoform.h"
#include "toolforms/generatorforms.h"

using namespace generatorforms;

namespace {

// A piano on channel 1 with a program, a controller and two notes, and a track that uses channels 2..9 and
// 11: the echo's free channel is 12.
FilePtr echoSong(const std::string& name = "lied.mid") {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = name;
    f->progressValue = 100;
    std::vector<EventPtr> rest;
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 11}) rest.push_back(ev("ControlChange", 0, k, 10, 64));
    f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Dirigent"),
                   trk({ev("ProgramChange", 0, 1, 0), ev("ControlChange", 0, 1, 7, 100),
                        ev("NoteOn", 0, 1, 60, 101, 240), ev("NoteOn", 480, 1, 62, 100, 240)},
                       96, "Klavier"),
                   trk(rest, 0, "Rest")};
    return f;
}

using Events = std::vector<std::tuple<std::string, int, int, int, int>>;  // type, start, channel, v1, v2
Events eventsOf(const Track& t) {
    Events out;
    for (const auto& e : t.eventsCol) out.emplace_back(e->description, e->Starttime, e->Kanal, e->value1, e->value2);
    return out;
}

class EchoWindow : public GeneratorWindow<EchoForm> {
protected:
    EchoForm* openEcho() { return openWindow("EchoForm"); }
    std::string next() {
        return messageOf([this] { form->WeiterCb->click(); });
    }
    // Page 1 filled as typed; the instrument by its list position.
    void settings(const QString& delay, const QString& volume, int instrument) {
        form->Verzögerung->clear();
        typeInto(form->Verzögerung, delay);
        form->Lautstärke->clear();
        typeInto(form->Lautstärke, volume);
        form->Combo3->setCurrentIndex(instrument);
    }
};

}  // namespace

TEST_F(EchoWindow, MakesTheEchoTrackAsOneUndoStep) {
    SongDocument* doc = open(echoSong());
    const std::string before = snapshot(doc->song());
    openEcho();
    EXPECT_EQ(form->windowTitle(), "Echo erstellen");
    EXPECT_EQ(form->objectName(), "EchoForm");
    // Its help text tells what the wizard does: a new track, not notes added to the source.
    fillHelpTexts();
    EXPECT_TRUE(helpText(QStringLiteral("EchoForm")).contains(QString::fromUtf8("einen neuen Track")));
    EXPECT_FALSE(form->ZurückCb->isEnabled());
    EXPECT_TRUE(form->WeiterCb->isDefault());
    EXPECT_EQ(form->Combo1->currentText(), "lied.mid");
    ASSERT_EQ(form->Combo2->count(), 3);
    EXPECT_EQ(form->Combo2->itemText(1), "2# Klavier");
    ASSERT_EQ(form->Combo3->count(), 128);
    EXPECT_EQ(form->Combo3->currentIndex(), 0);

    // Choosing the piano proposes its echo's name and 80 percent.
    form->Lautstärke->setText("33");
    form->Combo2->setCurrentIndex(1);
    EXPECT_EQ(form->Bezeichnung->text(), "Echo des Tracks 2 Klavier");
    EXPECT_EQ(form->Lautstärke->text(), "80");

    EXPECT_EQ(next(), "");
    EXPECT_EQ(form->pageNr, 1);
    EXPECT_TRUE(form->ZurückCb->isEnabled());
    EXPECT_EQ(form->WeiterCb->text(), "Weiter >");
    settings("240", "50", 5);
    pressKey(form->Lautstärke, Qt::Key_Return);
    EXPECT_TRUE(fake.prompts.empty());
    EXPECT_EQ(form->pageNr, 2);
    EXPECT_EQ(form->WeiterCb->text(), "Fertig stellen");
    // Back and forth keeps the fields.
    form->ZurückCb->click();
    EXPECT_EQ(form->pageNr, 1);
    EXPECT_EQ(form->WeiterCb->text(), "Weiter >");
    EXPECT_EQ(form->Verzögerung->text(), "240");
    EXPECT_EQ(next(), "");
    form->Bezeichnung->setText("Hall");
    // Enter in the name box presses "Fertig stellen"; on page 1 Enter in a box goes on as well.
    pressKey(form->Bezeichnung, Qt::Key_Return);
    EXPECT_TRUE(fake.prompts.empty());
    EXPECT_TRUE(closed()) << "the wizard closes when the echo is made";
    EXPECT_EQ(openToolForm, nullptr);

    const File& song = doc->song();
    ASSERT_EQ(song.trackCol.size(), 4u);
    const Track& echo = *song.trackCol[3];
    EXPECT_EQ(echo.header, "Hall");
    EXPECT_EQ(echo.Startzeit, 96 + 240);
    // Channel 12, the chosen instrument at the start instead of the source's program, 101 at 50 % = 50.
    EXPECT_EQ(eventsOf(echo), (Events{{"ProgramChange", 0, 12, 5, 0},
                                      {"ControlChange", 0, 12, 7, 100},
                                      {"NoteOn", 0, 12, 60, 50},
                                      {"NoteOn", 480, 12, 62, 50}}));
    // The song's window shows the new track at once.
    EXPECT_EQ(fileFormOf(doc)->TrackCmb->count(), 4);

    // One step, and undo gives the song back exactly.
    EXPECT_EQ(doc->history()->count(), 1);
    EXPECT_EQ(doc->undoText(), "Echo erstellen");
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(fileFormOf(doc)->TrackCmb->count(), 3);
}

TEST_F(EchoWindow, PagesRefuseWithTheirMessagesAndChangeNothing) {
    // No song open: page 0 refuses.
    openEcho();
    EXPECT_EQ(next(), "Bitte geben Sie den Quelltrack zur Erstellung eines Echos ein");
    EXPECT_EQ(fake.last()->title, "Fehler");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    EXPECT_EQ(form->pageNr, 0);

    // The song opened now is chosen at once.
    SongDocument* doc = open(echoSong());
    EXPECT_EQ(form->Combo1->currentText(), "lied.mid");
    const std::string before = snapshot(doc->song());
    form->Combo2->setCurrentIndex(1);
    ASSERT_EQ(next(), "");

    const char* volumeMessage =
        "Bitte geben Sie einen gültigen Wert für die Lautstärke an. Die Lautstärkeangabe ist prozentual zur "
        "Originallautstärke des jeweiligen Tons. Nur positive Ganzzahlen sind gültig.";
    const char* delayMessage =
        "Bitte geben Sie einen gültigen Wert für die Verzögerung ein. Gültige Werte sind positive Ganzzahlen.";
    const char* instrumentMessage = "Bitte wählen Sie ein Instrument, mit dem das Echo gespielt werden soll.";
    struct Case {
        const char* delay;
        const char* volume;
        int instrument;
        const char* message;
    } cases[] = {
        {"100", "0", 0, volumeMessage},
        {"100", "", 0, volumeMessage},
        {"", "0", -1, volumeMessage},  // the volume comes first
        {"100", "80", -1, instrumentMessage},
        {"", "80", 0, delayMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + " / " + c.volume + " / " + std::to_string(c.instrument));
        settings(c.delay, c.volume, c.instrument);
        EXPECT_EQ(next(), c.message);
        EXPECT_EQ(fake.last()->title, "Fehler");
        EXPECT_EQ(form->pageNr, 1);
    }
    // A delay of 0 is accepted: the echo starts with its source.
    settings("0", "80", 0);
    EXPECT_EQ(next(), "");
    EXPECT_EQ(form->pageNr, 2);
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(doc->history()->count(), 0);
}

TEST_F(EchoWindow, TheBoxesTakeDigitsWithinZeroTo5000) {
    open(echoSong());
    openEcho();
    ASSERT_EQ(next(), "");
    QLineEdit* delay = form->Verzögerung;
    delay->clear();
    typeInto(delay, "-5a.");
    EXPECT_EQ(delay->text(), "5");
    typeInto(delay, "0000");
    EXPECT_EQ(delay->text(), "5000");
    pressKey(delay, Qt::Key_Up);
    EXPECT_EQ(delay->text(), "5000");
    pressKey(delay, Qt::Key_Down);
    EXPECT_EQ(delay->text(), "4999");
    delay->setText("0");
    pressKey(delay, Qt::Key_Down);
    EXPECT_EQ(delay->text(), "0");
    pressKey(delay, Qt::Key_Up);
    EXPECT_EQ(delay->text(), "1");
    // A pasted number beyond 64 bits steps from the box's limit.
    delay->setText("99999999999999999999");
    pressKey(delay, Qt::Key_Up);
    EXPECT_EQ(delay->text(), "5000");
    delay->setText("1");
    // Backspace empties the box; an empty delay is refused on "Weiter >".
    pressKey(delay, Qt::Key_End);
    pressKey(delay, Qt::Key_Backspace);
    EXPECT_EQ(delay->text(), "");
    QLineEdit* volume = form->Lautstärke;
    volume->clear();
    typeInto(volume, "70000");
    EXPECT_EQ(volume->text(), "5000");
}

TEST_F(EchoWindow, CancelAsksAndFollowsTheOpenSongs) {
    SongDocument* first = open(echoSong("erstes.mid"));
    openEcho();
    // One tool window at a time: the others' menu entries bring the open one forward.
    EXPECT_TRUE(runWindowOpener(QStringLiteral("LeadInOutForm")));
    EXPECT_TRUE(runWindowOpener(QStringLiteral("EffekteForm")));
    EXPECT_EQ(openToolForm, form);
    SongDocument* second = open(echoSong("zweites.mid"));
    ASSERT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->Combo1->currentText(), "erstes.mid");
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->document(), second);
    EXPECT_EQ(form->trackNr(), 1);
    EXPECT_EQ(form->Bezeichnung->text(), "Echo des Tracks 1 Dirigent");
    closeUnderTool(second);
    EXPECT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->document(), first);

    // "Nein" keeps the wizard, "Ja" closes it; the song stays as it was.
    fake.messageAnswers = {MsgResult::No};
    EXPECT_EQ(messageOf([this] { form->AbbrechenCb->click(); }),
              "Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das Echo-Fenster wird dann "
              "geschlossen.");
    EXPECT_EQ(fake.last()->title, "Assistenten beenden?");
    EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNo);
    ASSERT_FALSE(closed());
    form->AbbrechenCb->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(first->history()->count(), 0);
    EXPECT_EQ(first->song().trackCol.size(), 3u);
}

TEST_F(EchoWindow, HörprobePlaysTheChosenInstrument) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("klangora_echoform_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    setProgramDir(dir.string() + "/");
    overrideProgramDirWritable(true);
    RecordingDevice dev;
    playForm().setDevice(&dev);
    open(echoSong());
    openEcho();
    ASSERT_EQ(next(), "");
    form->Combo3->setCurrentIndex(19);
    form->Hörprobe->click();
    EXPECT_EQ(QFileInfo(dev.fileName).fileName(), "hörprobe.mid");
    EXPECT_EQ(readSmf(dev.openedBytes).programs, (std::vector<std::pair<int, int>>{{1, 19}}));
    playForm().EndPlay();
    playForm().setDevice(nullptr);
    overrideProgramDirWritable(std::nullopt);
    setProgramDir("");
    fs::remove_all(dir);
}
