// Auditions, piano and track export write the files they should.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "core/settings.h"
#include "noteeditor/notenobj.h"
#include "playback/audition.h"
#include "playback/auditionforms.h"
#include "playback/playform.h"
#include "playtest.h"
#include "support/fakedialogs.h"

namespace {
// Each test gets fresh fake dialogs, a recording device standing in for sound output, and a
// temporary directory.
class AuditionTest : public ::testing::Test {
protected:
    FakeDialogs fake;
    RecordingDevice dev;
    QTemporaryDir dir;

    void SetUp() override {
        setDialogs(&fake);
        // playForm hands everything it plays to dev, so each test can read the file bytes it
        // opened and the commands it sent.
        playForm().setDevice(&dev);
        playForm().endless = false;
    }
    void TearDown() override {
        playForm().endless = false;
        // Playback is ended and the device detached before songs are removed, so no test leaves
        // playForm pointing at this fixture's dev.
        playForm().EndPlay();
        playForm().setDevice(nullptr);
        while (!songRegistry().empty()) songRegistry().remove(songRegistry().at(1));
        activeEditor = nullptr;
    }
};
}  // namespace

TEST_F(AuditionTest, EachAuditionWritesItsLittleSong) {
    Instruments instruments;
    NotenForm noten;
    struct Case {
        const char* what;
        std::function<void()> run;
        // Whether the audition turns looping off is checked against loopAfter.
        bool loopOn;           // the song window's loop entry before the audition
        const char* file;
        bool loopAfter;
        std::vector<std::pair<int, int>> programs;
        std::vector<SmfNote> notes;
    } cases[] = {
        {"scale of instrument 0 at height 60", [&] { instruments.Hörprobe(0, 60); }, true, "hörprobe.mid", false,
         {{1, 0}},
         {{1, 56, 127, 60, 70}, {1, 58, 127, 120, 70}, {1, 60, 127, 180, 70}, {1, 61, 127, 240, 70},
          {1, 63, 127, 300, 70}, {1, 65, 127, 360, 70}, {1, 67, 127, 420, 70}}},
        {"scale at the top ends on 127", [&] { instruments.Hörprobe(40, 0); }, false, "hörprobe.mid", false,
         {{1, 40}},
         {{1, 116, 127, 60, 70}, {1, 118, 127, 120, 70}, {1, 120, 127, 180, 70}, {1, 121, 127, 240, 70},
          {1, 123, 127, 300, 70}, {1, 125, 127, 360, 70}, {1, 127, 127, 420, 70}}},
        {"drum entry 0, loop kept", [&] { instruments.Schlagzeughörprobe(0); }, true, "note.mid", true, {},
         {{10, 35, 127, 0, 150}}},
        {"note 60 on instrument 19", [&] { noten.PlayNote(60, 19); }, true, "note.mid", false, {{1, 19}},
         {{1, 60, 100, 0, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing sent lets the "stop", "close" prefix check see only this case's commands.
        dev.sent.clear();
        playForm().endless = c.loopOn;
        c.run();
        EXPECT_EQ(QFileInfo(dev.fileName).fileName(), QString::fromUtf8(c.file));
        // The audition file is recorded as the one to delete once playback ends; the last lines of
        // the test check that deletion.
        EXPECT_EQ(playForm().ToDelFileName, dev.fileName);
        EXPECT_EQ(playForm().endless, c.loopAfter);
        // Before opening its little song, each audition stops and closes whatever the device was
        // playing.
        EXPECT_EQ(dev.sent.mid(0, 2), QStringList({"stop", "close"}));
        const SmfContent smf = readSmf(dev.openedBytes);
        ASSERT_TRUE(smf.ok);
        // Every audition file has division 192 and two tracks. The expected notes show the scale:
        // from height 60 it runs 56, 58, 60, 61, 63, 65, 67, each lasting 70 ticks, 60 ticks
        // apart.
        EXPECT_EQ(smf.division, 192);
        EXPECT_EQ(smf.tracks, 2);
        EXPECT_EQ(smf.programs, c.programs);
        ASSERT_EQ(smf.notes.size(), c.notes.size());
        for (size_t i = 0; i < c.notes.size(); ++i) {
            const SmfNote& got = smf.notes[i];
            const SmfNote& want = c.notes[i];
            // The notes are compared as tuples so one failing field shows the whole note.
            EXPECT_EQ(std::tie(got.channel, got.note, got.velocity, got.start, got.length),
                      std::tie(want.channel, want.note, want.velocity, want.start, want.length))
                << "note " << i;
        }
    }
    playForm().endless = false;
    const QString last = dev.fileName;
    // Moving the position to the length makes the next Timer1_Timer see the end of playback, with
    // looping off, and delete the last audition file.
    dev.pos = dev.len;
    playForm().Timer1_Timer();
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_EQ(fake.count("message"), 0);
}

TEST_F(AuditionTest, InstrumentListsFollowTheChosenSet) {
    // With one drum name set, the drum list shows 47 entries, the first labelled "H 2 :Acoustic
    // Bass Drum". The list is cleared at the end so later tests see no drum names.
    drumNames = {"Acoustic Bass Drum"};
    Instruments w;
    EXPECT_EQ(w.InstrumentenListe->count(), 128);
    EXPECT_TRUE(w.InstrumentenListe->item(5)->text().startsWith("5:"));
    w.InstrSetCmb->setCurrentIndex(1);
    EXPECT_EQ(w.InstrumentenListe->count(), 47);
    EXPECT_EQ(w.InstrumentenListe->item(0)->text(), "H 2 :Acoustic Bass Drum");
    EXPECT_TRUE(w.Frame1->isHidden());
    w.InstrumentenListe->setCurrentRow(-1);
    // With no row selected, the audition click must send nothing to the device.
    w.HörprobeCb_Click();  // nothing chosen: nothing played
    EXPECT_TRUE(dev.sent.isEmpty());
    drumNames.clear();
}

TEST_F(AuditionTest, PianoKeyInsertsHeldNoteIntoActiveEditor) {
    growthSpeed = 10;
    auto track = std::make_shared<Track>();
    // This note gives the track channel 5, and the inserted note is expected to take that channel.
    track->eventsCol.push_back(makeEvent("NoteOn", 5, 40, 90, 0, 96));
    NotenObj editor;
    editor.currTrack = track;
    editor.faktor = 100;
    int changes = 0;
    editor.onChanged = [&] { ++changes; };
    activeEditor = &editor;

    // A QPointer becomes null when the close-on-delete window is destroyed, which the last part of
    // the test relies on.
    QPointer<KlavierForm> piano = new KlavierForm;
    piano->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_EQ(piano->Note.size(), 128u);
    EXPECT_EQ(piano->Note[0]->text(), "C0");
    piano->keyDown(64);
    // Holding a key runs Timer1. After ten ticks the label shows length 90, and the release
    // inserts a note of length 100.
    EXPECT_TRUE(piano->Timer1.isActive());
    for (int i = 0; i < 10; ++i) piano->Timer1_Timer();
    EXPECT_EQ(piano->LengthLbl->text(), "Notenlänge: 90");
    // The expected start is the editor's selection position scaled by faktor and rounded, taken
    // before the release inserts the note.
    const int start = int(std::lround(editor.SelXPos() * editor.faktor));
    piano->keyUp(64);
    EXPECT_FALSE(piano->Timer1.isActive());
    ASSERT_EQ(track->eventsCol.size(), 2u);
    const EventO& e = *track->eventsCol.back();
    EXPECT_EQ(e.description, "NoteOn");
    EXPECT_EQ(e.value1, 64);
    EXPECT_EQ(e.value2, 100);
    EXPECT_EQ(e.Length, 100);
    EXPECT_EQ(e.Kanal, 5);
    EXPECT_EQ(e.Starttime, start);
    EXPECT_TRUE(piano->LengthLbl->text().isEmpty());
    // The new note must be in the editor's note list exactly once, and onChanged must fire once.
    EXPECT_EQ(std::count(editor.noteCol.begin(), editor.noteCol.end(), track->eventsCol.back()), 1);
    EXPECT_EQ(changes, 1);

    // Without sound the key still inserts its note; the device error comes after the release,
    // since a message box during the hold would swallow it.
    dev.failNo = 4;
    dev.failText = "Keine Audioausgabe";
    piano->keyDown(62);
    playForm().Timer1_Timer();
    EXPECT_EQ(fake.count("message"), 0);
    piano->keyUp(62);
    EXPECT_EQ(track->eventsCol.size(), 3u);
    playForm().Timer1_Timer();
    EXPECT_EQ(fake.count("message"), 1);
    dev.failNo = 0;

    // Without a note editor the release closes the piano and inserts nothing.
    activeEditor = nullptr;
    piano->keyDown(60);
    piano->keyUp(60);
    // WA_DeleteOnClose deletes the piano only when deferred deletes are processed, so they are
    // flushed before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(piano.isNull());
    EXPECT_EQ(track->eventsCol.size(), 3u);
}

TEST_F(AuditionTest, ExportWritesOnlyTheTickedTracks) {
    auto song = threeTrackSong();
    // The trailing separator matters: the song directory and file name are joined without one.
    song->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
    song->fileNameOut = "Lied.mid";
    // The deactivated track starts unticked in the list, and closing the window clears every such
    // flag again.
    song->trackCol[1]->deAktiviert = true;  // deactivated before the window opened
    songRegistry().add(std::make_shared<SongDocument>(song));
    auto* w = new KanalForm;
    // Creating the window registers it as openToolForm; deleting it resets that to null.
    EXPECT_EQ(openToolForm, w);
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(1)->text(), "Track 2# Piano (4 Events)");
    EXPECT_EQ(w->List1->item(1)->checkState(), Qt::Unchecked);

    struct Case {
        const char* what;
        std::vector<Qt::CheckState> ticks;
        std::string answer;  // file dialog
        int tracksWritten;   // -1: no file
        int messages;
    } cases[] = {
        {"nothing ticked", {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}, "a.mid", -1, 1},
        {"dialog cancelled", {Qt::Checked, Qt::Unchecked, Qt::Checked}, "", -1, 0},
        {"tracks 1 and 3 of 3", {Qt::Checked, Qt::Unchecked, Qt::Checked}, "a.mid", 2, 0},
        {"no suffix typed", {Qt::Checked, Qt::Checked, Qt::Unchecked}, "b", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.prompts.clear();
        for (int i = 0; i < 3; ++i) w->List1->item(i)->setCheckState(c.ticks[i]);
        // An empty answer stands for a cancelled file dialog.
        const QString target = c.answer.empty() ? QString() : dir.filePath(QString::fromStdString(c.answer));
        fake.fileAnswers.push_back(target.toStdString());
        w->Exportieren_Click();
        fake.fileAnswers.clear();
        EXPECT_EQ(fake.count("message"), c.messages);
        if (c.messages) EXPECT_EQ(fake.last()->text, "Bitte wählen Sie mindestens einen Track aus.");
        // A typed name without the .mid suffix is written with .mid appended, so "b" becomes
        // "b.mid".
        const QString written = target.endsWith(".mid") || target.isEmpty() ? target : target + ".mid";
        if (c.tracksWritten < 0) {
            EXPECT_TRUE(written.isEmpty() || !QFile::exists(written));
        } else {
            EXPECT_EQ(readSmfFile(written).tracks, c.tracksWritten);
        }
        // No case changes the song's track count, file name or path.
        EXPECT_EQ(song->trackCol.size(), 3u);
        EXPECT_EQ(song->fileNameOut, "Lied.mid");
        EXPECT_EQ(song->filePathOut, QFile::encodeName(dir.path() + "/").toStdString());
    }
    w->close();
    delete w;
    EXPECT_EQ(openToolForm, nullptr);
    for (auto& t : song->trackCol) EXPECT_FALSE(t->deAktiviert);
}

TEST_F(AuditionTest, ListeningPlaysOnlyTheTickedTracks) {
    auto song = threeTrackSong();
    song->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
    song->fileNameOut = "Lied.mid";
    songRegistry().add(std::make_shared<SongDocument>(song));
    KanalForm w;
    w.List1->item(1)->setCheckState(Qt::Unchecked);
    playForm().endless = true;
    // Listening writes the ticked tracks to "Lied.mid.kgp" beside the song, turns looping off and
    // marks that file for deletion after playback.
    w.Anhören_Click();
    EXPECT_FALSE(playForm().endless);
    EXPECT_EQ(dev.fileName, dir.filePath("Lied.mid.kgp"));
    EXPECT_EQ(playForm().ToDelFileName, dev.fileName);
    const SmfContent smf = readSmf(dev.openedBytes);
    EXPECT_EQ(smf.tracks, 2);
    for (auto& n : smf.notes) EXPECT_EQ(n.channel, 2);
    // Unticking track 2 sets its deactivated flag at once, and the flag stays set while the window
    // is open.
    EXPECT_TRUE(song->trackCol[1]->deAktiviert) << "the choice stays while the window is open";
    EXPECT_EQ(song->fileNameOut, "Lied.mid");
}

TEST_F(AuditionTest, ADeactivatedFirstTrackStaysOutOfTheFileAndTheSongGainsNoTrack) {
    auto song = threeTrackSong();
    song->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
    song->fileNameOut = "Lied.mid";
    // Track 1 holds notes, as format-0 songs do.
    auto note = std::make_shared<EventO>();
    note->description = "NoteOn";
    note->Kanal = 5;
    note->value1 = 70;
    note->value2 = 100;
    note->Length = 50;
    // The note on channel 5 marks anything from track 1 that reaches the written file.
    song->trackCol[0]->eventsCol.push_back(note);
    songRegistry().add(std::make_shared<SongDocument>(song));
    auto* w = new KanalForm;
    w->List1->item(0)->setCheckState(Qt::Unchecked);
    const QString target = dir.filePath("ohne-eins.mid");
    fake.fileAnswers.push_back(target.toStdString());
    w->Exportieren_Click();
    const SmfContent smf = readSmfFile(target);
    ASSERT_TRUE(smf.ok);
    for (const auto& n : smf.notes) EXPECT_NE(n.channel, 5) << "a note of the unticked track 1";
    // Leaving track 1 out must not add or remove tracks in the open song, and track 1 must keep
    // its note.
    EXPECT_EQ(song->trackCol.size(), 3u) << "the open song gains no track";
    EXPECT_EQ(song->trackCol[0]->eventsCol.back(), note);

    // Listening writes the same choice.
    w->Anhören_Click();
    // Listening after the export must also leave out track 1 and leave the song with three tracks.
    const SmfContent played = readSmf(dev.openedBytes);
    for (const auto& n : played.notes) EXPECT_NE(n.channel, 5);
    EXPECT_EQ(song->trackCol.size(), 3u);
    w->close();
    delete w;
}
