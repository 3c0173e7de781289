// "Kanalimport": a file read into a private song, tracks moved both ways with the four buttons, each move one
// undo step on the receiving song that undo takes back exactly, a song's only track kept, a failed read that
// changes nothing, and the window opened for the song the user points at.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "model/songio.h"
#include "tools/importform.h"
#include "tracktoolfixture.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the import window. It writes a three-track song at 384 ticks per quarter to a
// temporary folder, together with a file "kaputt.mid" that cannot be read as a song. It then opens
// the one-track song "Eigen" at 480 ticks per quarter and opens the window, so List1 is empty and
// List2 shows the song's track.
class ImportWindow : public TrackToolWindow {
protected:
    fs::path dir;
    std::string importPath;
    SongDocument* doc = nullptr;
    ImportForm* form = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        // The process id in the folder name keeps parallel test runs apart, and remove_all clears
        // what an earlier run with the same id may have left behind.
        dir = fs::temp_directory_path() / ("klangora_importform_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Three tracks at 384 ticks per quarter; the song receiving them has 480.
        auto other = song("drei.mid", {trk({ev("Tempo;120", 0)}, 0, "Tempo"),
                                       trk({ev("NoteOn", 384, 1, 60, 90, 192)}, 0, "Klavier"),
                                       trk({ev("NoteOn", 768, 2, 40, 90, 384)}, 0, "Bass")},
                          384);
        importPath = (dir / "drei.mid").string();
        std::string error;
        // An ASSERT in SetUp ends the test before any of its steps run, so no test works on a
        // missing import file.
        ASSERT_TRUE(writeSongFile(*other, importPath, WriteOptions{}, error)) << error;
        // The file starts like a song header but has no valid content, so reading it must fail.
        std::ofstream(dir / "kaputt.mid", std::ios::binary) << "MThd kein MIDI";
        doc = open(song("lied.mid", {trk({ev("NoteOn", 0, 1, 60, 90, 480)}, 0, "Eigen")}, 480));
        form = openWindow<ImportForm>("ImportForm");
    }
    void TearDown() override {
        TrackToolWindow::TearDown();
        fs::remove_all(dir);
    }
    // Queues the path as the fake file dialog's answer and then clicks the open button. An empty
    // path plays the part of a cancelled dialog.
    void readFile(const std::string& path) {
        fake.fileAnswers.push_back(path);
        form->OpenImportFile->click();
    }
    // Collects the visible row texts, such as "2# Klavier (1 Events)", in list order.
    QStringList rows(QListWidget* l) const {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
};

TEST_F(ImportWindow, AllTracksInFileOrderAtTheSongsResolutionAsOneStep) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Kanalimport"));
    EXPECT_EQ(form->dealingSong(), doc);
    const std::string before = snapshot(doc->song());
    readFile(importPath);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("drei.mid"));
    // Rows are numbered from 1 in file order and show each track's header and event count.
    EXPECT_EQ(rows(form->List1), (QStringList{"1# Tempo (1 Events)", "2# Klavier (1 Events)", "3# Bass (1 Events)"}));
    form->TransferAll->click();
    // "->>" empties the import list and appends the tracks behind the song's own track, so Bass
    // becomes row 4.
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Eigen", "Tempo", "Klavier", "Bass"}));
    EXPECT_EQ(rows(form->List2).last(), QStringLiteral("4# Bass (1 Events)"));
    // The same musical positions at 480 ticks per quarter.
    const EventO& bass = *doc->song().trackCol[3]->eventsCol[0];
    // The bass note sat at 768 of 384 ticks, which is two quarters, so it becomes 2 × 480 = 960.
    // Its length of 384 is one quarter and becomes 480.
    EXPECT_EQ(bass.Starttime, 960);
    EXPECT_EQ(bass.Length, 480);
    // All three tracks arrive in a single history entry, so one undo removes them all.
    EXPECT_EQ(doc->history()->count(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
    // After undo the song list shows only "Eigen" again, so the list follows the song and not the
    // clicks.
    EXPECT_EQ(form->List2->count(), 1);
}

TEST_F(ImportWindow, SingleMovesBothWaysEachOneStep) {
    const std::string before = snapshot(doc->song());
    // Without an import file "<-" has nowhere to put the track.
    form->List2->setCurrentRow(0);
    form->TransferBack->click();
    form->TransferBackAll->click();
    EXPECT_EQ(snapshot(doc->song()), before);
    readFile(importPath);
    // No row chosen: nothing moves.
    form->List1->clearSelection();
    form->Transfer->click();
    EXPECT_EQ(doc->history()->count(), 0);

    // Klavier (row 1) is moved before Tempo (row 0), and each is appended in click order, not in
    // file order.
    form->List1->setCurrentRow(1);
    form->Transfer->click();
    form->List1->setCurrentRow(0);
    form->Transfer->click();
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Eigen", "Klavier", "Tempo"}));
    // The remaining Bass is renumbered to 1# in the import list.
    EXPECT_EQ(rows(form->List1), (QStringList{"3# Bass (1 Events)"}));
    EXPECT_EQ(doc->history()->count(), 2);

    // "Eigen" is moved back. The song can give it up because it still holds two tracks, and it is
    // appended to the import list as row 2.
    form->List2->setCurrentRow(0);
    form->TransferBack->click();
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Klavier", "Tempo"}));
    EXPECT_EQ(rows(form->List1), (QStringList{"1# Bass (1 Events)", "2# Eigen (1 Events)"}));
    EXPECT_EQ(doc->history()->count(), 3);
    while (doc->canUndo()) ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
}

TEST_F(ImportWindow, TheSongsLastTrackStays) {
    // After this move the song holds Eigen, Tempo, Klavier and Bass, and that is the state
    // restored at the end.
    readFile(importPath);
    form->TransferAll->click();
    const int steps = doc->history()->index();
    const std::string before = snapshot(doc->song());
    // "<<-" moves every track but the last one. It shows the last-track message and still records
    // one step for the three tracks it did move.
    form->TransferBackAll->click();
    EXPECT_EQ(lastMessage(), kImportLastTrackMessage);
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Bass"}));
    EXPECT_EQ(form->List1->count(), 3);
    EXPECT_EQ(doc->history()->index(), steps + 1);
    const int n = messages();
    // Moving the one remaining track back by itself is refused with another message and adds no
    // step.
    form->List2->setCurrentRow(0);
    form->TransferBack->click();
    EXPECT_EQ(messages(), n + 1);
    EXPECT_EQ(doc->history()->index(), steps + 1);
    // One undo takes back the whole partial "<<-" and restores all four tracks.
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
}

TEST_F(ImportWindow, AFailedReadKeepsWhatWasThere) {
    readFile(importPath);
    const QStringList listed = rows(form->List1);
    // A failed read shows a warning and keeps the earlier file's name and rows.
    readFile((dir / "kaputt.mid").string());
    EXPECT_EQ(fake.last()->kind, "message");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("drei.mid"));
    EXPECT_EQ(rows(form->List1), listed);
    // Cancelling the file dialog does nothing.
    const int n = int(fake.prompts.size());
    readFile("");
    // A cancel records only the dialog itself, with no warning after it.
    EXPECT_EQ(int(fake.prompts.size()), n + 1);
    // No history entry, since reading a file never edits the song.
    EXPECT_EQ(doc->history()->count(), 0);
}

TEST_F(ImportWindow, OpensForThePointedSongAndClosesWithoutTouchingTheFile) {
    form->closeWindow();
    // Lets queued events run so the closed window is gone before a new one opens.
    QApplication::processEvents();
    SongDocument* second = open(song("zwei.mid", {trk({}, 0, "Z")}, 480));
    // The tree makes the right-clicked song current before it opens the window.
    songRegistry().setCurrent(doc);
    form = openWindow<ImportForm>("ImportForm");
    EXPECT_EQ(form->dealingSong(), doc);
    // Combo1 index 1 is the second song, and switching it refills List2 with that song's tracks.
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->dealingSong(), second);
    EXPECT_EQ(rows(form->List2), (QStringList{"1# Z (0 Events)"}));
    const auto size = fs::file_size(importPath);
    readFile(importPath);
    // Row 2 of the import list is Bass, which goes to the end of "zwei.mid".
    form->List1->setCurrentRow(2);
    form->Transfer->click();
    form->closeWindow();
    QApplication::processEvents();
    // The window is closed, so the pointer is cleared rather than left pointing at it.
    form = nullptr;
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(headersOf(second->song()), (std::vector<std::string>{"Z", "Bass"}));
    // The file size is unchanged, so moving tracks out of the private song never rewrites the
    // imported file.
    EXPECT_EQ(fs::file_size(importPath), size);
    // With no song open there is nothing to import into.
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    runWindowOpener(QStringLiteral("ImportForm"));
    EXPECT_FALSE(windowOpen());
}

}  // namespace
