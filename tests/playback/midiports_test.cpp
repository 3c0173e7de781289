// MIDI ports in the windows, on a JACK server made for the test: the port chooser, playback through a
// chosen output, recording from an input into a new track, step entry, and a port that is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <thread>
#include <QToolButton>

#include "app/appstate.h"
#include "core/midisettings.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"
#include "playback/keyboardinput.h"
#include "playback/midiportsform.h"
#include "playback/playform.h"
#include "playback/portdevice.h"
#include "support/fakedialogs.h"
#include "support/jackserver.h"
#include "support/songbuild.h"

using Bytes = std::vector<unsigned char>;

namespace {

// Lets the window thread run (arrivals are handed to it) until done or ms have passed.
void pumpUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
void wait(int ms) {
    pumpUntil([] { return false; }, ms);
}

class MidiPortsWindow : public ::testing::Test {
protected:
    FakeDialogs fake;
    // A desktop's usual period (256 frames, 5.3 ms): a late cycle still takes All Notes Off's 32 messages.
    jacktest::Server server{256};
    std::unique_ptr<jacktest::Recorder> synth;   // an external synthesiser
    std::unique_ptr<jacktest::Sender> keyboard;  // a MIDI keyboard

    void SetUp() override {
        setDialogs(&fake);
        if (!server.ready()) return;
        synth = std::make_unique<jacktest::Recorder>("synth");
        keyboard = std::make_unique<jacktest::Sender>("keyboard");
    }
    void TearDown() override {
        keyboardInput().stopRecording();
        stopPlayback();
        keyboardInput().close();
        playForm().releasePort();
        midiOutputPort.clear();
        midiInputPort.clear();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        activeEditor = nullptr;
        keyboard.reset();
        synth.reset();
    }
    // Tempo 120, resolution 192 (a quarter is half a second): two notes, the song lasts one second.
    FileForm* openSong() {
        auto f = std::make_shared<File>();
        f->auflösung = 192;
        f->fileNameOut = "lied.mid";
        f->progressValue = 100;
        f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Dirigent"),
                       trk({ev("NoteOn", 0, 1, 60, 100, 192), ev("NoteOn", 192, 1, 64, 90, 192)}, 0, "Klavier")};
        FileForm* w = fileFormOf(showSong(f));
        w->resize(1000, 700);
        w->show();
        return w;
    }
    std::vector<Bytes> notesAtSynth() const {
        std::vector<Bytes> out;
        for (const auto& a : synth->arrivals())
            if ((a.bytes[0] & 0xF0) == 0x90 && a.bytes[2] > 0) out.push_back(a.bytes);
        return out;
    }
};

// KLANGORA_SCREENSHOTS=dir keeps a picture of the window as the test left it (docs/).
void keepPicture(QWidget* w, const char* name) {
    const QByteArray dir = qgetenv("KLANGORA_SCREENSHOTS");
    if (!dir.isEmpty()) w->grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

QListWidgetItem* itemNamed(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

TEST_F(MidiPortsWindow, ChooserListsThePortsAndKeepsTheChoice) {
    REQUIRE_JACK(server);
    MidiPortsForm form;
    form.show();
    ASSERT_GE(form.outputList->count(), 2);
    EXPECT_EQ(form.outputList->item(0)->text(), QStringLiteral("Eingebauter Synthesizer (FluidSynth)"));
    EXPECT_EQ(form.outputList->currentRow(), 0) << "the built-in synthesiser is the default";
    EXPECT_EQ(form.inputList->item(0)->text(), QStringLiteral("Kein Eingang"));
    QListWidgetItem* out = itemNamed(form.outputList, QString::fromStdString(synth->portName()));
    QListWidgetItem* in = itemNamed(form.inputList, QString::fromStdString(keyboard->portName()));
    ASSERT_TRUE(out && in);
    form.outputList->setCurrentItem(out);
    form.inputList->setCurrentItem(in);
    keepPicture(&form, "midi-anschluesse.png");
    form.okButton->click();
    EXPECT_EQ(midiOutputPort, synth->portName());
    EXPECT_EQ(midiInputPort, keyboard->portName());
    EXPECT_TRUE(keyboardInput().isOpen());
    const std::string ports = ";" + synth->portName() + ";" + keyboard->portName();
    EXPECT_EQ(userIniText().substr(userIniText().size() - ports.size()), ports) << "kept after the older fields";
    EXPECT_TRUE(fake.prompts.empty());

    // Shown again: the choice is selected; Klangora's own input port is not offered as an output.
    MidiPortsForm again;
    EXPECT_EQ(again.outputList->currentItem()->text(), QString::fromStdString(synth->portName()));
    EXPECT_EQ(again.inputList->currentItem()->text(), QString::fromStdString(keyboard->portName()));
    for (int i = 0; i < again.outputList->count(); ++i)
        EXPECT_FALSE(again.outputList->item(i)->text().startsWith("Klangora"));
}

TEST_F(MidiPortsWindow, PlaybackGoesToTheChosenOutputAndStopSilencesIt) {
    REQUIRE_JACK(server);
    midiOutputPort = synth->portName();
    FileForm* w = openSong();
    w->toolbarCommand(QStringLiteral("Abspielen"));
    ASSERT_NE(playForm().portDevice(), nullptr);
    pumpUntil([&] { return !w->buttons[4]->isEnabled(); }, 5000);
    wait(100);  // the last messages are sent; the server delivers them a cycle or two later
    EXPECT_TRUE(w->buttons[3]->isEnabled()) << "the end of the song enables Abspielen again";
    EXPECT_EQ(notesAtSynth(), (std::vector<Bytes>{{0x90, 60, 100}, {0x90, 64, 90}}));
    const auto played = synth->arrivals();
    ASSERT_GE(played.size(), 32u);
    EXPECT_EQ(played.back().bytes, (Bytes{0xBF, 123, 0})) << "All Notes Off at the end";

    // Stop in the middle: nothing after All Notes Off.
    const size_t before = synth->arrivals().size();
    w->toolbarCommand(QStringLiteral("Abspielen"));
    wait(250);
    w->toolbarCommand(QStringLiteral("Stop"));
    wait(300);
    const auto after = synth->arrivals();
    EXPECT_EQ(after.size() - before, 1u + 32u) << "the first note, then All Notes Off";
    EXPECT_EQ(after.back().bytes, (Bytes{0xBF, 123, 0}));
    EXPECT_TRUE(fake.prompts.empty());
}

TEST_F(MidiPortsWindow, RecordingLandsInANewTrackAtItsTimesAsOneStep) {
    REQUIRE_JACK(server);
    midiOutputPort = synth->portName();
    midiInputPort = keyboard->portName();
    ASSERT_TRUE(keyboardInput().open(midiInputPort));
    FileForm* w = openSong();
    SongDocument* doc = w->document();
    const std::string before = doc->song().buildFileBytes(true, false);
    w->record();
    ASSERT_TRUE(keyboardInput().isRecording());
    EXPECT_TRUE(w->buttons[4]->isEnabled()) << "Stop";
    // At 120 per minute and 192 ticks per quarter a tick is 2.6 ms. A wrong tempo or resolution is off by a
    // hundred ticks and more; the margin of 20 ticks (52 ms) is for a machine busy with other work (the
    // benchmark measures the real timing).
    keyboard->play({{0.25, {0x90, 67, 80}},
                    {0.50, {0x80, 67, 0}},
                    {0.75, {0xB1, 7, 90}},
                    {0.80, {0xC1, 19}},
                    {1.00, {0xE1, 0x00, 0x60}},
                    {1.25, {0x91, 69, 70}},
                    {1.375, {0x91, 69, 0}},
                    {1.50, {0x90, 72, 60}}});  // still held at Stop
    pumpUntil([] { return false; }, 300);
    EXPECT_TRUE(w->buttons[4]->isEnabled()) << "the recording outlasts the song until Stop";
    w->toolbarCommand(QStringLiteral("Stop"));
    ASSERT_FALSE(keyboardInput().isRecording());

    const File& song = doc->song();
    ASSERT_EQ(song.trackCol.size(), 3u);
    const Track& rec = *song.trackCol[2];
    EXPECT_EQ(rec.header, "Aufnahme");
    struct Want {
        const char* description;
        int kanal, v1, v2;
        size_t sent, ended;  // the keyboard's messages that start and end it
    } want[] = {
        {"NoteOn", 1, 67, 80, 0, 1},    {"ControlChange", 2, 7, 90, 2, 2}, {"ProgramChange", 2, 19, 0, 3, 3},
        {"PitchWheel", 2, 0, 0x60, 4, 4}, {"NoteOn", 2, 69, 70, 5, 6},     {"NoteOn", 1, 72, 60, 7, 7},
    };
    ASSERT_EQ(rec.eventsCol.size(), std::size(want));
    // Ticks against the times the keyboard really sent at: the dummy server's frame count, by which it
    // sends, falls behind the clock whenever a cycle runs late.
    const std::vector<int64_t>& sent = keyboard->sentMicros();
    ASSERT_EQ(sent.size(), 8u);
    const auto ticksAfterFirst = [&](size_t k) { return double(sent[k] - sent[0]) * 384 / 1e6; };
    const int offset = rec.eventsCol[0]->Starttime - 96;  // the keyboard starts a few ms late
    EXPECT_LT(std::abs(offset), 25) << "the first key lands near a quarter after the start";
    for (size_t i = 0; i < std::size(want); ++i) {
        const EventO& e = *rec.eventsCol[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.description, want[i].description);
        EXPECT_EQ(e.Kanal, want[i].kanal);
        EXPECT_EQ(e.value1, want[i].v1);
        EXPECT_EQ(e.value2, want[i].v2);
        EXPECT_NEAR(e.Starttime - offset, 96 + ticksAfterFirst(want[i].sent), 20);
        if (want[i].ended != want[i].sent) {
            EXPECT_NEAR(e.Length, ticksAfterFirst(want[i].ended) - ticksAfterFirst(want[i].sent), 20);
        }
    }
    EXPECT_GT(rec.eventsCol.back()->Length, 0) << "a note held at Stop ends there";
    w->TrackCmb->setCurrentIndex(2);
    w->TrackCmb_Click();
    w->selectTab("Noten");
    keepPicture(w, "aufnahme.png");
    EXPECT_EQ(doc->undoText(), QStringLiteral("Aufnahme"));
    doc->undo();
    EXPECT_EQ(doc->song().buildFileBytes(true, false), before);
    EXPECT_TRUE(fake.prompts.empty());
}

TEST_F(MidiPortsWindow, StepEntryPutsThePlayedKeyIntoTheFocusedEditor) {
    REQUIRE_JACK(server);
    midiInputPort = keyboard->portName();
    ASSERT_TRUE(keyboardInput().open(midiInputPort));
    FileForm* w = openSong();
    w->TrackCmb->setCurrentIndex(1);
    w->TrackCmb_Click();
    w->selectTab("Noten");
    NotenObj* ed = w->NotenObj1;
    ed->canvasWidget()->setFocus();
    activeEditor = ed;  // what the main window does when the editor takes the focus
    ASSERT_EQ(activeEditor, ed);
    ed->SetSel(3000 / ed->faktor, ed->CalcYPos(50), true);
    const size_t notes = ed->noteCol.size();
    keyboard->play({{0.0, {0x90, 71, 100}}, {0.1, {0x80, 71, 0}}});
    pumpUntil([&] { return ed->noteCol.size() > notes; }, 2000);
    ASSERT_EQ(ed->noteCol.size(), notes + 1);
    const Track& t = *w->document()->song().trackCol[1];
    const auto it = std::find_if(t.eventsCol.begin(), t.eventsCol.end(),
                                 [](const EventPtr& e) { return e->description == "NoteOn" && e->value1 == 71; });
    ASSERT_NE(it, t.eventsCol.end()) << "the played key, not the cursor's row";
    EXPECT_EQ((*it)->Length, ed->defaultLength());
    EXPECT_EQ(w->document()->undoText().isEmpty(), false);

    // While a song plays the keyboard only plays along.
    midiOutputPort = synth->portName();
    w->toolbarCommand(QStringLiteral("Abspielen"));
    keyboard->play({{0.0, {0x90, 73, 100}}});
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(ed->noteCol.size(), notes + 1);
}

TEST_F(MidiPortsWindow, AGonePortIsSaidAndTheBuiltInSynthesiserPlays) {
    // No server is needed: the port is gone either way.
    midiOutputPort = "weg:in";
    FileForm* w = openSong();
    w->toolbarCommand(QStringLiteral("Abspielen"));
    ASSERT_FALSE(fake.prompts.empty());
    EXPECT_NE(fake.prompts[0].text.find("Der MIDI-Anschluss „weg:in“ ist nicht vorhanden"), std::string::npos)
        << fake.prompts[0].text;
    EXPECT_NE(fake.prompts[0].text.find("eingebauten Synthesizer"), std::string::npos);
    EXPECT_EQ(playForm().portDevice(), nullptr) << "FluidSynth plays";
    w->toolbarCommand(QStringLiteral("Stop"));
    // Said once: playing again does not ask again while the port stays gone.
    const size_t said = std::count_if(fake.prompts.begin(), fake.prompts.end(),
                                      [](const auto& p) { return p.text.find("weg:in") != std::string::npos; });
    w->toolbarCommand(QStringLiteral("Abspielen"));
    w->toolbarCommand(QStringLiteral("Stop"));
    EXPECT_EQ(std::count_if(fake.prompts.begin(), fake.prompts.end(),
                            [](const auto& p) { return p.text.find("weg:in") != std::string::npos; }),
              long(said));
    // Recording without a chosen input says what to do.
    midiInputPort.clear();
    fake.prompts.clear();
    w->record();
    EXPECT_FALSE(keyboardInput().isRecording());
    ASSERT_EQ(fake.prompts.size(), 1u);
    EXPECT_NE(fake.prompts[0].text.find("Es ist kein MIDI-Eingang gewählt"), std::string::npos);
}
