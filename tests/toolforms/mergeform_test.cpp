// "Tracks zusammenschreiben": within one song one undo step; across two songs one step on each, so each
// song's undo takes back exactly its part; the refusals (nothing checked, the target checked, a source song
// that would lose its last track) leave both songs and their histories alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "tools/merge.h"
#include "tools/mergeform.h"
#include "tracktoolfixture.h"

namespace {

// Fixture with one song: "Dirigent" (tempo), "A" with notes at 50 and 60, "B" with a note at 0,
// and "C" with no events. The merge window opens on that song.
class MergeWindow : public TrackToolWindow {
protected:
    SongDocument* doc = nullptr;
    TracksZusammenfassenForm* form = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        doc = open(song("lied.mid", {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                                     trk({ev("NoteOn", 50, 1, 60, 90, 10), ev("NoteOn", 60, 1, 62, 90, 10)}, 0, "A"),
                                     trk({ev("NoteOn", 0, 2, 40, 90, 10)}, 0, "B"), trk({}, 0, "C")}));
        form = openWindow<TracksZusammenfassenForm>("TracksZusammenfassenForm");
    }
    // Rows are given from 1, as shown in the list, and converted to the widget's 0-based index.
    void checkRows(std::initializer_list<int> rows) {
        for (int r : rows) form->InFileLst->item(r - 1)->setCheckState(Qt::Checked);
    }
    // Start times of one track in stored order, used to see how the merged events were appended.
    static std::vector<int> starts(const Track& t) {
        std::vector<int> s;
        for (const auto& e : t.eventsCol) s.push_back(e->Starttime);
        return s;
    }
};

TEST_F(MergeWindow, OpensWithRowsAndTheExistingTrackChosen) {
    ASSERT_EQ(form->InFileLst->count(), 4);
    EXPECT_EQ(form->InFileLst->item(1)->text(), QString::fromUtf8("2# A (2 Events)"));
    // Opt[0] (existing target track) enables the track combo. Opt[1] (new track) enables the
    // header box instead.
    EXPECT_TRUE(form->Opt[0]->isChecked());
    EXPECT_TRUE(form->OutTrackCmb->isEnabled());
    EXPECT_FALSE(form->OutTrackHeaderTxt->isEnabled());
    form->Opt[1]->setChecked(true);
    EXPECT_FALSE(form->OutTrackCmb->isEnabled());
    EXPECT_TRUE(form->OutTrackHeaderTxt->isEnabled());
}

TEST_F(MergeWindow, IntoANewTrackDeletingTheSourcesIsOneUndoStep) {
    const std::string before = snapshot(doc->song());
    // Rows 2 and 3 are A and B, merged into a new track "Drums" with the sources removed.
    checkRows({2, 3});
    form->Opt[1]->setChecked(true);
    form->OutTrackHeaderTxt->setText("Drums");
    form->DeleteChk->setChecked(true);
    form->OkCb->click();
    // A and B are removed and the new track is appended last, after C.
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Dirigent", "C", "Drums"}));
    // Track after track, not interleaved by time.
    EXPECT_EQ(starts(*doc->song().trackCol.back()), (std::vector<int>{50, 60, 0}));
    // A successful run closes the window, and the whole merge with its deletions is one history
    // entry.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(doc->history()->count(), 1);
    EXPECT_EQ(doc->undoText(), QString::fromUtf8("Tracks zusammenschreiben"));
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), before);
}

TEST_F(MergeWindow, AcrossTwoSongsEachSongGetsItsOwnStep) {
    SongDocument* other = open(song("ziel.mid", {trk({ev("NoteOn", 7, 1, 70, 90, 10)}, 0, "Ziel"),
                                                 trk({ev("Tempo;120", 0)}, 0, "Zwei")}));
    const std::string sourceBefore = snapshot(doc->song()), targetBefore = snapshot(other->song());
    // Rows 2 and 4 are A and the empty C, so only A's two notes reach the target.
    checkRows({2, 4});
    form->OutFileCmb->setCurrentIndex(1);
    // Track 2 of the other song may be the target although row 2 of the source is checked.
    form->OutTrackCmb->setCurrentIndex(1);
    form->DeleteChk->setChecked(true);
    form->OkCb->click();
    // No message, so the target being row 2 of a different song is not treated as a checked
    // target.
    EXPECT_EQ(messages(), 0);
    // Zwei's tempo at 0 comes first and A's notes at 50 and 60 follow it. C adds nothing.
    EXPECT_EQ(starts(*other->song().trackCol[1]), (std::vector<int>{0, 50, 60}));
    // With deletion on, A and C leave the source song, which keeps Dirigent and B.
    EXPECT_EQ(headersOf(doc->song()), (std::vector<std::string>{"Dirigent", "B"}));
    // Each song gets its own entry. Undoing the target first and then the source shows the two are
    // independent.
    EXPECT_EQ(doc->history()->count(), 1);
    EXPECT_EQ(other->history()->count(), 1);
    ASSERT_TRUE(other->undo());
    EXPECT_EQ(snapshot(other->song()), targetBefore);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(snapshot(doc->song()), sourceBefore);
}

TEST_F(MergeWindow, RefusalsLeaveBothSongsAlone) {
    SongDocument* other = open(song("ziel.mid", {trk({ev("NoteOn", 7, 1, 70, 90, 10)}, 0, "Ziel")}));
    const struct {
        const char* what;
        std::vector<int> rows;
        int sourceSong, targetSong, targetTrack;
        bool del;
        const char* message;
    } cases[] = {
        {"nothing checked", {}, 0, 0, 0, false, kMergeNoTrackMessage},
        {"target checked", {1, 2}, 0, 0, 1, false, kMergeTargetCheckedMessage},
        // Deleting the only track of the source song, written into another song.
        {"source song emptied", {1}, 1, 0, 0, true, kMergeLastTrackMessage},
    };
    const std::string a = snapshot(doc->song()), b = snapshot(other->song());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The songs are chosen before the rows are checked, since changing the source song refills
        // InFileLst.
        form->InFileCmb->setCurrentIndex(c.sourceSong);
        form->OutFileCmb->setCurrentIndex(c.targetSong);
        form->OutTrackCmb->setCurrentIndex(c.targetTrack);
        // All rows are cleared before each case's rows are checked, so earlier cases leave no
        // checks behind.
        for (int i = 0; i < form->InFileLst->count(); ++i) form->InFileLst->item(i)->setCheckState(Qt::Unchecked);
        for (int r : c.rows) form->InFileLst->item(r - 1)->setCheckState(Qt::Checked);
        form->DeleteChk->setChecked(c.del);
        const int n = messages();
        form->OkCb->click();
        ASSERT_EQ(messages(), n + 1);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_TRUE(windowOpen());
        EXPECT_EQ(snapshot(doc->song()), a);
        EXPECT_EQ(snapshot(other->song()), b);
        // A zero sum shows that neither song received a history entry.
        EXPECT_EQ(doc->history()->count() + other->history()->count(), 0);
    }
}

TEST_F(MergeWindow, ChecksFollowTheirTracksWhenTheSongChangesElsewhere) {
    checkRows({3});
    // Another window removes track 2: "B" is now row 2 and still checked.
    doc->edit(QStringLiteral("Track löschen"), [&](SongEdit& e) { e.removeTrack(doc->song().trackCol[1]); });
    ASSERT_EQ(form->InFileLst->count(), 3);
    // The check stays with track B when it moves from row 3 to row 2, so it is not tied to a row
    // index.
    EXPECT_EQ(form->InFileLst->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(form->InFileLst->item(1)->text(), QString::fromUtf8("2# B (1 Events)"));
}

}  // namespace
