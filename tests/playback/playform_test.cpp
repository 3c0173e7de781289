// The playback window's watch with a recording device: end, loop, stop, device error, and the
// play files the song window writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "playback/audition.h"
#include "playback/playform.h"
#include "playtest.h"
#include "support/fakedialogs.h"

namespace {
// Builds a path under the folder named by KLANGORA_TEST_FIXTURES; if the variable is unset, the
// path simply starts with "/playback/".
QString fixture(const char* name) {
    return QString::fromLocal8Bit(qgetenv("KLANGORA_TEST_FIXTURES")) + "/playback/" + name;
}

// Each test gets its own recording device, fake dialogs and temporary folder. The playback window
// is reached through playForm() and is not rebuilt here, so SetUp and TearDown reset its loop
// flag, song and device around every test.
class PlayFormTest : public ::testing::Test {
protected:
    FakeDialogs fake;
    RecordingDevice dev;
    QTemporaryDir dir;
    // Song numbers reported by songRegistry() for each playbackEnded emission, one entry per
    // emission, so a double signal shows up as a second entry.
    std::vector<int> ended;
    // Kept so that TearDown can disconnect the lambda before the test object it captures is
    // destroyed.
    QMetaObject::Connection conn;

    void SetUp() override {
        setDialogs(&fake);
        playForm().setDevice(&dev);
        playForm().endless = false;
        playForm().song = nullptr;
        conn = QObject::connect(&playForm(), &PlayForm::playbackEnded,
                                [this](SongDocument* d) { ended.push_back(songRegistry().numberOf(d)); });
    }
    void TearDown() override {
        QObject::disconnect(conn);
        playForm().endless = false;
        // Stops whatever play a test left running, with looping already off, before the device,
        // which is a member of this object, is detached.
        playForm().EndPlay();
        playForm().setDevice(nullptr);
        clearSongs();
    }
    // Always removes song number 1: numbering starts at 1 and, as the renumbering test shows, the
    // remaining songs move up after each removal.
    static void clearSongs() {
        while (!songRegistry().empty()) songRegistry().remove(songRegistry().at(1));
    }
    // Copies the two-second scale fixture into the temporary folder and returns its path.
    // QFile::copy does not overwrite, so if the name already exists the old file stays in place.
    QString playFile(const QString& name = "Lied.mid.kgp") {
        const QString path = dir.filePath(name);
        QFile::copy(fixture("scale-2s.mid"), path);
        return path;
    }
    // Registers a three-track song whose output is Lied.mid in folder; callers pass the folder
    // with a trailing '/'. The returned model is the same one the registered document holds, so
    // tests can read it after playing.
    FilePtr addSong(const std::string& folder) {
        auto song = threeTrackSong();
        song->filePathOut = folder;
        song->fileNameOut = "Lied.mid";
        songRegistry().add(std::make_shared<SongDocument>(song));
        return song;
    }
};
}  // namespace

// Plays the fixture once per case and ends it in one of four ways. Only a loop that reaches its
// end must keep the file and play it again, and only the device error shows a message.
TEST_F(PlayFormTest, EndLoopStopAndError) {
    enum Ending { EndReached, StopPressed, DeviceError, ProgramEnd };
    struct Case {
        const char* what;
        bool endless;
        Ending ending;
        bool restarted;  // the same file plays again
        int messages;
    } cases[] = {
        {"end reached", false, EndReached, false, 0},
        {"end reached with loop", true, EndReached, true, 0},
        {"stop ends the loop", true, StopPressed, false, 0},
        {"device error, loop on", true, DeviceError, false, 1},
        {"program ends while looping", true, ProgramEnd, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.prompts.clear();
        dev.sent.clear();
        ended.clear();
        // In the error case, the open triggered by playMidiFile fails with number 4. The timer
        // still runs, as checked just below, and the error is reported on a tick.
        dev.failNo = c.ending == DeviceError ? 4 : 0;
        dev.failText = "Keine Audioausgabe";
        PlayForm& p = playForm();
        p.endless = c.endless;
        // The song's output folder is the temporary folder. p.song points at its document, so
        // playbackEnded reports song number 1.
        addSong(QFile::encodeName(dir.path() + "/").toStdString());
        p.song = documentAt(1);
        const QString path = playFile();
        playMidiFile(path);
        EXPECT_EQ(dev.fileName, path);
        EXPECT_TRUE(p.Timer1.isActive());

        // Position 37 of the device's default length of 100, which is mid-song.
        dev.pos = 37;
        if (c.ending != DeviceError) p.Timer1_Timer();  // a tick in the middle changes nothing
        EXPECT_TRUE(p.Timer1.isActive() || c.ending == DeviceError);
        // Clears the command record so that the checks below see only what the ending caused; for
        // a loop, that is close, open, play.
        dev.sent.clear();
        if (c.ending == EndReached) {
            // A position equal to the length means the end, and the next tick ends the pass.
            dev.pos = dev.len;
            p.Timer1_Timer();
        } else if (c.ending == StopPressed) {
            stopPlayback();
        } else if (c.ending == ProgramEnd) {
            shutdownPlayback();
        } else {
            // The first tick after the failed open brings the one message.
            p.Timer1_Timer();
            if (p.Timer1.isActive()) p.Timer1_Timer();  // reported once only
        }

        EXPECT_EQ(fake.count("message"), c.messages);
        if (c.messages)
            EXPECT_EQ(fake.last()->text,
                      "Beim Abspielen ist folgender Fehler aufgetreten:\nFehlernummer:4\nKeine Audioausgabe");
        // The play file survives only while a loop goes on; every other ending deletes it.
        EXPECT_EQ(QFile::exists(path), c.restarted);
        EXPECT_EQ(p.Timer1.isActive(), c.restarted);
        if (c.restarted) {
            // The restart reopens the same file without any playbackEnded signal; the later stop
            // deletes the file and clears endless.
            EXPECT_EQ(dev.sent, QStringList({"close", "open", "play"}));
            EXPECT_TRUE(ended.empty());
            stopPlayback();
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_FALSE(p.endless);
        }
        EXPECT_EQ(dev.sent.last(), "close");
        // Every ending except program shutdown signals playbackEnded exactly once, for song 1.
        EXPECT_EQ(ended, c.ending == ProgramEnd ? std::vector<int>{} : std::vector<int>{1});
        EXPECT_TRUE(p.ToDelFileName.isEmpty());
        clearSongs();
    }
}

// Starting B while A plays deletes A's play file at once; B's file goes when play stops.
TEST_F(PlayFormTest, ANewPlaybackRemovesTheFileOfTheOneItReplaces) {
    const QString first = playFile("A.mid.kgp"), second = playFile("B.mid.kgp");
    playMidiFile(first);
    playMidiFile(second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    stopPlayback();
    EXPECT_FALSE(QFile::exists(second));
}

// "Alle Tracks" and "Diesen Track" from the song window.
TEST_F(PlayFormTest, SongWindowPlaysBesideTheSongAndRestoresIt) {
    // Each case plays either the whole song or one track through playSong. It checks that the song
    // model is left as it was and what the written file holds.
    struct Case {
        const char* what;
        // 0 plays all tracks; n plays trackCol[n-1].
        int trackNr;
        // Number of MTrk chunks the test's reader counts in the played file.
        int tracksPlayed;
        std::vector<int> channels;  // of the notes played
        const char* tempo;          // the song's tempo event, "" = none
        QByteArray tempoBytes;      // microseconds per quarter note in the played file
    } cases[] = {
        {"Alle Tracks", 0, 3, {1, 2}, "Tempo;120", QByteArray("\x07\xa1\x20", 3)},
        {"Diesen Track 2", 2, 2, {1}, "Tempo;90", QByteArray("\x0a\x2c\x2b", 3)},
        {"Diesen Track 3 without tempo", 3, 2, {2}, "", QByteArray("\x07\xa1\x20", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = QFile::encodeName(dir.path() + "/").toStdString();
        auto song = addSong(folder);
        auto& first = song->trackCol[0]->eventsCol;
        // An empty tempo string empties the tempo track, so the expected bytes are the same as in
        // the 120 case.
        if (*c.tempo)
            first[0]->description = c.tempo;
        else
            first.clear();
        // Marked as changed, so the check below proves that writing a play file does not count as
        // a save.
        song->changed = true;
        // A null track plays the whole song; lastError explains any failure.
        ASSERT_TRUE(playSong(documentAt(1), c.trackNr ? song->trackCol[size_t(c.trackNr - 1)] : nullptr)) << song->lastError;
        const QString path = dir.filePath("Lied.mid.kgp");
        EXPECT_EQ(dev.fileName, path);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(song->fileNameOut, "Lied.mid");
        EXPECT_EQ(song->filePathOut, folder);
        EXPECT_TRUE(song->changed) << "a play file is no save";
        EXPECT_EQ(song->trackCol.size(), 3u);
        for (auto& t : song->trackCol) EXPECT_FALSE(t->deAktiviert);

        // Read with playtest.h's own reader, which is independent of the program's writer.
        const SmfContent smf = readSmf(dev.openedBytes);
        ASSERT_TRUE(smf.ok);
        EXPECT_EQ(smf.tracks, c.tracksPlayed);
        // Collects channels in order of first appearance, dropping duplicates.
        std::vector<int> channels;
        for (auto& n : smf.notes)
            if (std::find(channels.begin(), channels.end(), n.channel) == channels.end()) channels.push_back(n.channel);
        EXPECT_EQ(channels, c.channels);
        // A single track carries the song's first tempo, 120 per minute when there is none.
        EXPECT_TRUE(dev.openedBytes.contains(QByteArray("\xff\x51\x03", 3) + c.tempoBytes));

        // Reaching the end removes the play file.
        dev.pos = dev.len;
        playForm().Timer1_Timer();
        EXPECT_FALSE(QFile::exists(path));
        clearSongs();
    }
}

// The song's folder does not exist, so the play file goes to the system temporary folder. The
// song's output path stays unchanged, and no message appears.
TEST_F(PlayFormTest, PlayFileGoesToTheTemporaryFolderWhenTheSongFolderCannotBeWritten) {
    const std::string gone = QFile::encodeName(dir.filePath("gelöscht") + "/").toStdString();
    auto song = addSong(gone);
    ASSERT_TRUE(playSong(documentAt(1))) << song->lastError;
    EXPECT_EQ(QFileInfo(dev.fileName).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(dev.fileName));
    EXPECT_EQ(song->filePathOut, gone);
    const QString played = dev.fileName;
    stopPlayback();
    EXPECT_FALSE(QFile::exists(played));
    EXPECT_EQ(fake.count("message"), 0);
}

// Song b is playing when song a closes, so b is renumbered from 2 to 1. When play ends, the window
// that started it must still get Abspielen enabled and Stop disabled again.
TEST_F(PlayFormTest, TheWindowThatPlayedGetsItsButtonsBackAfterSongsAreRenumbered) {
    auto first = threeTrackSong(), second = threeTrackSong();
    for (auto& s : {first, second}) {
        s->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
        s->fileNameOut = "Lied.mid";
    }
    SongDocument* a = showSong(first);
    SongDocument* b = showSong(second);
    FileForm* w = fileFormOf(b);
    w->toolbarCommand(QStringLiteral("Abspielen"));
    // While playing, button 3 (Abspielen) is disabled and button 4 (Stop) is enabled.
    ASSERT_FALSE(w->buttons[3]->isEnabled());
    ASSERT_TRUE(w->buttons[4]->isEnabled());
    closeSong(a);  // song 2 becomes song 1
    dev.pos = dev.len;
    playForm().Timer1_Timer();
    EXPECT_TRUE(w->buttons[3]->isEnabled()) << "Abspielen";
    EXPECT_FALSE(w->buttons[4]->isEnabled()) << "Stop";
    closeSong(b);
}
