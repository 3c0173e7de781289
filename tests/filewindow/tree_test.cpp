// The opened-files tree: its nodes follow the open songs, its commands are undo steps on the songs they
// change, and it refuses what would leave a song without tracks. Offscreen, with scripted dialogs.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "filewindow/geoeffnetedateien.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One FakeDialogs shared by every test in this file; SetUp overwrites it with a fresh one and
// installs it, so scripted answers and recorded prompts never carry over from one test to the
// next.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

class Tree : public ::testing::Test {
protected:
    // The track clipboard is cleared here and in TearDown, so a track cut or copied in one test is
    // never there to paste in the next.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        trackClipboard.reset();
    }
    // The tool pointer is cleared before the songs are closed, because the tree's song-changing
    // buttons do nothing while it is set; then every open song is closed, the tree window deleted
    // if it exists, and the editor and clipboard cleared.
    void TearDown() override {
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        if (auto* t = GeöffneteDateien::instance()) delete t;
        activeEditor = nullptr;
        trackClipboard.reset();
    }
    // Builds one track per header, track n holding a single NoteOn at 96*n ticks on channel 1, key
    // 60, velocity 100, length 48, so {"Bass","Drums"} gives notes at 96 and 192 whatever the
    // resolution; the song is then opened in its window and its general information loaded.
    static SongDocument* open(const std::string& name, std::vector<std::string> headers, int32_t res = 96) {
        auto f = std::make_shared<File>();
        f->auflösung = res;
        f->fileNameOut = name;
        f->progressValue = 100;
        int n = 0;
        for (const auto& h : headers) f->trackCol.push_back(trk({ev("NoteOn", 96 * ++n, 1, 60, 100, 48)}, 0, h));
        SongDocument* d = showSong(f);
        fileFormOf(d)->LadeGeneralInformation();
        return d;
    }
    // Events are processed after showing, so the nodes exist before a test reads them.
    static GeöffneteDateien* tree() {
        GeöffneteDateien* t = GeöffneteDateien::showWindow();
        QApplication::processEvents();
        return t;
    }
    // Every node as "key=text", songs with their tracks.
    static QStringList nodes(GeöffneteDateien* t) {
        QStringList out;
        // The iterator visits items in display order, so each song's key comes right before its
        // tracks' keys; the key is read from column 0's UserRole and the shown text from column 0.
        for (QTreeWidgetItemIterator it(t->TreeView1); *it; ++it)
            out << (*it)->data(0, Qt::UserRole).toString() + u'=' + (*it)->text(0);
        return out;
    }
    // Headers in track order are what the move and delete tests compare.
    static std::vector<std::string> headers(SongDocument* d) {
        std::vector<std::string> out;
        for (const auto& t : d->song().trackCol) out.push_back(t->header);
        return out;
    }
    // Processing events after the click lets any queued reaction to it finish before the test
    // checks the songs.
    static void click(QAbstractButton* b) {
        b->click();
        QApplication::processEvents();
    }
    using Names = std::vector<std::string>;
};

}  // namespace

// Keys number songs and tracks from 1 in open order, and a track's text is "Track n# header", so
// an empty header leaves "Track 1# ".
TEST_F(Tree, NodesNameEverySongAndTrackAndFollowChanges) {
    SongDocument* a = open("a.mid", {"Bass", "Drums"});
    open("b.mid", {""});
    GeöffneteDateien* t = tree();
    EXPECT_EQ(nodes(t), (QStringList{"File 1=a.mid", "Track 1.1=Track 1# Bass", "Track 1.2=Track 2# Drums",
                                     "File 2=b.mid", "Track 2.1=Track 1# "}));

    // A track added in the song's window, renamed, and the first song closed: the tree follows by itself.
    TrackPtr extra = trk({}, 0, "Neu");
    // Both changes go through edit as undo steps, and the tree follows them without being
    // refreshed.
    a->edit(QStringLiteral("Track hinzufügen"), [&](SongEdit& e) { e.appendTrack(extra); });
    a->edit(QStringLiteral("Track umbenennen"), [&](SongEdit& e) { e.setHeader(a->song().trackCol[0], "Kontrabass"); });
    EXPECT_EQ(nodes(t), (QStringList{"File 1=a.mid", "Track 1.1=Track 1# Kontrabass", "Track 1.2=Track 2# Drums",
                                     "Track 1.3=Track 3# Neu", "File 2=b.mid", "Track 2.1=Track 1# "}));
    // Two undos take back the rename and the added track, leaving five nodes again.
    a->undo();
    a->undo();
    EXPECT_EQ(nodes(t).size(), 5);
    // A direct change still shows after RefreshTreeView.
    a->song().fileNameOut = "umbenannt.mid";
    RefreshTreeView();
    EXPECT_EQ(nodes(t)[0], QStringLiteral("File 1=umbenannt.mid"));

    ASSERT_TRUE(t->selectNode(QStringLiteral("Track 1.2")));
    EXPECT_EQ(t->treeFileNr(), 1);
    EXPECT_EQ(t->treeTrackNr(), 2);
    EXPECT_EQ(songRegistry().current(), a);  // picking a node makes its song current
    // Closing song 1 renumbers the remaining song, so b becomes "File 1".
    closeSong(a);
    EXPECT_EQ(nodes(t), (QStringList{"File 1=b.mid", "Track 1.1=Track 1# "}));
}

TEST_F(Tree, MovesTracksWithinAndAcrossSongsAsUndoSteps) {
    SongDocument* a = open("a.mid", {"Bass", "Drums"});
    SongDocument* b = open("b.mid", {"Geige", "Cello"});
    GeöffneteDateien* t = tree();

    // Up on the first track of song 2 has no place in song 2, so it moves the track to the end of
    // song 1; both songs record a step of the same name.
    t->selectNode(QStringLiteral("Track 2.1"));
    click(t->UpCb);
    EXPECT_EQ(headers(a), (Names{"Bass", "Drums", "Geige"}));
    EXPECT_EQ(headers(b), (Names{"Cello"}));
    EXPECT_EQ(t->selectedKey(), QStringLiteral("Track 1.3"));
    EXPECT_EQ(a->undoText(), QStringLiteral("Track verschieben"));
    EXPECT_EQ(b->undoText(), QStringLiteral("Track verschieben"));
    // The moved track is the target song's own.
    EXPECT_EQ(a->song().trackCol[2]->eventsCol.size(), 1u);

    click(t->DownCb);  // back to the front of song 2
    EXPECT_EQ(headers(a), (Names{"Bass", "Drums"}));
    EXPECT_EQ(headers(b), (Names{"Geige", "Cello"}));
    EXPECT_EQ(t->selectedKey(), QStringLiteral("Track 2.1"));
    click(t->DownCb);  // within the song
    // Down on Geige, now first in song 2, swaps it with Cello inside the song, one step on b only.
    EXPECT_EQ(headers(b), (Names{"Cello", "Geige"}));
    EXPECT_EQ(t->selectedKey(), QStringLiteral("Track 2.2"));

    // Each song takes back its own side.
    b->undo();
    EXPECT_EQ(headers(b), (Names{"Geige", "Cello"}));
    // b's next undo and a's first undo together take back the Down across songs, leaving Geige at
    // the end of song 1 again.
    b->undo();
    a->undo();
    EXPECT_EQ(headers(a), (Names{"Bass", "Drums", "Geige"}));
    EXPECT_EQ(headers(b), (Names{"Cello"}));
    // The last pair takes back the very first move, after which neither song has a step left.
    a->undo();
    b->undo();
    EXPECT_EQ(headers(a), (Names{"Bass", "Drums"}));
    EXPECT_EQ(headers(b), (Names{"Geige", "Cello"}));
    EXPECT_FALSE(a->canUndo());
    EXPECT_FALSE(b->canUndo());

    // The ends: nothing happens.
    for (const char* key : {"Track 1.1", "Track 2.2"}) {
        // key[6] is the file digit of "Track n.m": Up on the first track of song 1 and Down on the
        // last of song 2 have nowhere to go and record no step.
        t->selectNode(QString::fromLatin1(key));
        click(key[6] == '1' ? t->UpCb : t->DownCb);
    }
    EXPECT_FALSE(a->canUndo());
    EXPECT_FALSE(b->canUndo());
}

TEST_F(Tree, TrackMovedToASongOfAnotherResolutionIsConverted) {
    SongDocument* a = open("a.mid", {"Bass"}, 96);
    SongDocument* b = open("b.mid", {"Geige", "Cello"}, 480);
    GeöffneteDateien* t = tree();
    b->song().trackCol[0]->Startzeit = 960;
    t->selectNode(QStringLiteral("Track 2.1"));
    // Moving from resolution 480 to 96 divides ticks by 5: Startzeit 960 becomes 192, the note at
    // 96 becomes 19.2 and its length 48 becomes 9.6, and the expected 19 and 10 match rounding to
    // the nearest tick.
    click(t->UpCb);
    ASSERT_EQ(a->song().trackCol.size(), 2u);
    const Track& moved = *a->song().trackCol[1];
    EXPECT_EQ(moved.header, "Geige");
    EXPECT_EQ(moved.Startzeit, 192);
    EXPECT_EQ(moved.eventsCol[0]->Starttime, 19);  // 96 ticks at 480 are 19.2 at 96
    EXPECT_EQ(moved.eventsCol[0]->Length, 10);
}

TEST_F(Tree, DeleteSelectsTheTrackThatTookItsPlace) {
    SongDocument* a = open("a.mid", {"Eins", "Zwei", "Drei"});
    GeöffneteDateien* t = tree();
    t->selectNode(QStringLiteral("Track 1.3"));
    // Deleting the last track selects the one now last, Track 1.2, and needs no confirmation.
    click(t->Löschen);
    EXPECT_EQ(headers(a), (Names{"Eins", "Zwei"}));
    EXPECT_EQ(t->selectedKey(), QStringLiteral("Track 1.2"));
    EXPECT_EQ(a->undoText(), QStringLiteral("Track löschen"));

    t->selectNode(QStringLiteral("Track 1.1"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key sent to the tree does what the button does; Zwei moves up to position 1 and
    // becomes the selected node.
    QApplication::sendEvent(t->TreeView1, &del);
    EXPECT_EQ(headers(a), (Names{"Zwei"}));
    EXPECT_EQ(t->selectedKey(), QStringLiteral("Track 1.1"));
    EXPECT_EQ(t->TreeView1->currentItem()->text(0), QStringLiteral("Track 1# Zwei"));
    // Two undos restore both deleted tracks in their old places.
    a->undo();
    a->undo();
    EXPECT_EQ(headers(a), (Names{"Eins", "Zwei", "Drei"}));
    EXPECT_EQ(fake().count("message"), 0);  // no question asked
}

TEST_F(Tree, RefusesToEmptyASongAndWaitsForToolsAndBusySongs) {
    SongDocument* a = open("a.mid", {"Bass"});
    SongDocument* b = open("b.mid", {"Geige", "Cello"});
    GeöffneteDateien* t = tree();

    struct Case {
        const char* key;
        QAbstractButton* button;
        const char* message;
    } cases[] = {
        {"Track 1.1", t->Löschen, "Sie können den letzten Track einer Datei nicht löschen."},
        {"Track 1.1", t->DownCb,
         "Sie können den letzten Track einer Datei nicht verschieben. Eine Datei braucht mindestens einen Track."},
    };
    // Each refused action shows exactly one warning and leaves both track counts as they were;
    // Down on song 1's only track would move it into song 2 and leave song 1 empty.
    for (const auto& c : cases) {
        fake().prompts.clear();
        t->selectNode(QString::fromLatin1(c.key));
        click(c.button);
        ASSERT_EQ(fake().count("message"), 1) << c.message;
        EXPECT_EQ(fake().last()->text, c.message);
        EXPECT_EQ(fake().last()->icon, MsgIcon::Warning);
        EXPECT_EQ(a->song().trackCol.size(), 1u);
        EXPECT_EQ(b->song().trackCol.size(), 2u);
    }

    // While a tool window is open, the song-changing buttons do nothing.
    QWidget tool;
    // While openToolForm points at any widget, Delete, Up, Down and Close do nothing: no song is
    // closed and no step is recorded.
    openToolForm = &tool;
    t->selectNode(QStringLiteral("Track 2.1"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{t->Löschen, t->UpCb, t->DownCb, t->Schließen})
        click(button);
    EXPECT_EQ(songRegistry().count(), 2);
    EXPECT_EQ(headers(b), (Names{"Geige", "Cello"}));
    EXPECT_FALSE(a->canUndo() || b->canUndo());
    openToolForm = nullptr;

    // A busy target song: the source keeps its track.
    {
        // Song a stays busy until the guard leaves scope; Up on Track 2.1 would move into a, so
        // nothing moves and b records no step.
        auto busy = a->busy(QStringLiteral("SaveFile"));
        click(t->UpCb);
    }
    EXPECT_EQ(headers(a), (Names{"Bass"}));
    EXPECT_EQ(headers(b), (Names{"Geige", "Cello"}));
    EXPECT_FALSE(b->canUndo());
}

TEST_F(Tree, ShowHideAndCloseActOnTheNodesSong) {
    SongDocument* a = open("a.mid", {"Bass", "Drums"});
    SongDocument* b = open("b.mid", {"Geige"});
    GeöffneteDateien* t = tree();
    FileForm* wa = fileFormOf(a);
    t->selectNode(QStringLiteral("Track 1.2"));
    // Hiding only hides the song's window; the song stays open in the registry.
    click(t->Verstecken);
    EXPECT_FALSE(wa->isVisible());
    EXPECT_TRUE(songRegistry().contains(a));
    click(t->Anzeigen);
    EXPECT_TRUE(wa->isVisible());
    EXPECT_EQ(songRegistry().current(), a);

    // A changed song is not closed without the save question; "Nein" closes it.
    a->edit(QStringLiteral("Track umbenennen"), [&](SongEdit& e) { e.setHeader(a->song().trackCol[0], "x"); });
    // Cancel to the save question keeps the changed song open; the second close is answered No and
    // closes it without saving.
    fake().messageAnswers = {MsgResult::Cancel};
    click(t->Schließen);
    EXPECT_TRUE(songRegistry().contains(a));
    fake().messageAnswers = {MsgResult::No};
    click(t->Schließen);
    EXPECT_FALSE(songRegistry().contains(a));
    EXPECT_EQ(nodes(t), (QStringList{"File 1=b.mid", "Track 1.1=Track 1# Geige"}));

    // An unchanged song closes at once from a track node.
    fake().prompts.clear();
    t->selectNode(QStringLiteral("Track 1.1"));
    click(t->Schließen);
    EXPECT_FALSE(songRegistry().contains(b));
    EXPECT_EQ(fake().count("message"), 0);
    EXPECT_TRUE(nodes(t).isEmpty());
}

TEST_F(Tree, ContextMenuCutsCopiesAndPastesThroughTheTreesPick) {
    SongDocument* a = open("a.mid", {"Bass", "Drums"}, 96);
    SongDocument* b = open("b.mid", {"Geige"}, 192);
    GeöffneteDateien* t = tree();
    // Actions are found by object name among the context menu's children.
    auto action = [&](const char* name) { return t->Kontext->findChild<QAction*>(QString::fromLatin1(name)); };

    t->selectNode(QStringLiteral("File 2"));
    // With a file node picked and the clipboard emptied in SetUp, cut and insert are off while
    // import stays on.
    t->prepareContextMenu();
    EXPECT_FALSE(action("TrackCutFlag")->isEnabled());
    EXPECT_FALSE(action("TrackInsertFlag")->isEnabled());
    EXPECT_TRUE(action("KanalImport")->isEnabled());

    t->selectNode(QStringLiteral("Track 1.2"));
    t->prepareContextMenu();
    ASSERT_TRUE(action("TrackCutFlag")->isEnabled());
    // Cutting Drums from song 1 is one step named "Track ausschneiden".
    action("TrackCutFlag")->trigger();
    EXPECT_EQ(headers(a), (Names{"Bass"}));
    EXPECT_EQ(a->undoText(), QStringLiteral("Track ausschneiden"));

    // Pasted into a song of twice the resolution: twice the ticks.
    t->selectNode(QStringLiteral("File 2"));
    t->prepareContextMenu();
    ASSERT_TRUE(action("TrackInsertFlag")->isEnabled());
    // The scripted answer "1" is the insert position, which puts Drums first; its note at 192
    // ticks and length 48 at resolution 96 become 384 and 96 at 192.
    fake().inputAnswers = {std::string("1")};
    action("TrackInsertFlag")->trigger();
    EXPECT_EQ(headers(b), (Names{"Drums", "Geige"}));
    EXPECT_EQ(b->song().trackCol[0]->eventsCol[0]->Starttime, 2 * 192);
    EXPECT_EQ(b->song().trackCol[0]->eventsCol[0]->Length, 96);
    EXPECT_EQ(b->undoText(), QStringLiteral("Track einfügen"));

    // Minimised, the tree picks nothing: the menus fall back to the current song's window.
    t->showMinimized();
    // A minimised tree has no pick, so the track commands act on the current song.
    songRegistry().setCurrent(a);
    EXPECT_EQ(trackCmdSong(), a);
}
