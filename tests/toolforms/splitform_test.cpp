// "Track aufspalten": the split as one undo step (new tracks in order, the source deleted when asked), the
// label that toggles its box, and the tracks without channel events.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "tools/split.h"
#include "tools/splitform.h"
#include "tracktoolfixture.h"

namespace {

// Each test starts with "lied.mid" open and the split window opened as the menu opens it. Row 1,
// "Gemischt", holds notes on channels 10 and 1 together with tempo and text events and starts at
// 480. Row 2 holds only a meta event, and row 3 holds nothing.
class SplitWindow : public TrackToolWindow {
protected:
    SongDocument* doc = nullptr;
    SplitForm* form = nullptr;

    void SetUp() override {
        TrackToolWindow::SetUp();
        doc = open(song("lied.mid", {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                                     trk({ev("NoteOn", 0, 10, 36, 90, 10), ev("Tempo;100", 5),
                                          ev("NoteOn", 10, 1, 60, 90, 10), ev("Text;Hallo", 20)},
                                         480, "Gemischt"),
                                     trk({ev("Text;nur Meta", 0)}, 0, "Meta"), trk({}, 0, "Leer")}));
        form = openWindow<SplitForm>("SplitForm");
    }
    // Sends a whole press and release at a point inside Label2, so the label's own mouse handling
    // has to tick DelSource. The test then expects the box checked without setting it directly.
    void clickLabel() {
        const QPoint p(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, p, form->Label2->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, form->Label2->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->Label2, &press);
        QApplication::sendEvent(form->Label2, &release);
    }
};

TEST_F(SplitWindow, SplitsIntoNewTracksAsOneUndoStep) {
    // The same split runs twice on one song. Each pass ends with an undo, so the second pass
    // starts from the same track list as the first.
    for (bool del : {false, true}) {
        SCOPED_TRACE(del ? "source deleted" : "source kept");
        if (!openToolForm) form = openWindow<SplitForm>("SplitForm");
        const std::string before = snapshot(doc->song());
        form->Combo2->setCurrentIndex(1);
        if (del) clickLabel();
        EXPECT_EQ(form->DelSource->isChecked(), del);
        form->OkCb->click();
        // The four tracks stay first, then comes the copy of the non-channel events, then one
        // track per channel with channel 1 before channel 10. Deleting the source removes only
        // index 1, "Gemischt".
        std::vector<std::string> want = {"Dirigent", "Gemischt", "Meta", "Leer", "Nicht Kanalbezogene Events-Track",
                                         "Trackextrakt Kanal 1", "Trackextrakt Kanal 10"};
        if (del) want.erase(want.begin() + 1);
        EXPECT_EQ(headersOf(doc->song()), want);
        const auto& col = doc->song().trackCol;
        // The last track is the channel 10 extract. It takes over the source's Startzeit of 480
        // and holds only that channel's single NoteOn.
        EXPECT_EQ(col.back()->Startzeit, 480);
        EXPECT_EQ(col.back()->eventsCol.size(), 1u);
        EXPECT_EQ(messages(), 0);
        EXPECT_FALSE(windowOpen());
        // The new tracks and the optional deletion count as one history entry, and one undo
        // restores the snapshot, the same track and event objects included.
        EXPECT_EQ(doc->history()->count(), 1);
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(snapshot(doc->song()), before);
    }
}

TEST_F(SplitWindow, TracksWithoutChannelEventsKeepTheSourceAndTheWindow) {
    const struct {
        int row;
        bool del;
        const char* message;
        size_t added;
    } cases[] = {{2, true, kSplitNoChannelKeptMessage, 1}, {3, false, kSplitNoChannelMessage, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string before = snapshot(doc->song());
        const size_t tracks = doc->song().trackCol.size();
        form->Combo2->setCurrentIndex(c.row);
        form->DelSource->setChecked(c.del);
        form->OkCb->click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_TRUE(windowOpen());
        // A meta-only track still gets its non-channel copy; the source stays where it was.
        EXPECT_EQ(doc->song().trackCol.size(), tracks + c.added);
        // The copy is undone here so that the snapshot comparison and the next case both start
        // from the song as it was.
        if (c.added) {
            EXPECT_EQ(doc->song().trackCol.back()->header, kSplitNonChannelHeader);
            ASSERT_TRUE(doc->undo());
        }
        EXPECT_EQ(snapshot(doc->song()), before);
        // The track list shows the song as it is: the copy was taken back again.
        EXPECT_EQ(form->Combo2->count(), int(doc->song().trackCol.size()));
    }
}

}  // namespace
