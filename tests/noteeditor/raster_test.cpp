// The note editor in bars and beats: clicks, typed notes, drags and pulled ends on the "Raster", "Q",
// the read-outs, the ruler's geometry, the zooms and where a track opens.
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

#include "editorfixture.h"
#include "noteeditor/notecanvas.h"

namespace {

EventPtr takt(int32_t start, int num, int den) {
    auto e = std::make_shared<EventO>();
    e->description = "Takt;";
    e->Starttime = start;
    e->value1 = static_cast<uint8_t>(num);
    e->value2 = static_cast<uint8_t>(den);
    return e;
}

class RasterEditor : public NoteEditor {
protected:
    // A song of 384 ticks a quarter in 4/4 (or the signature given), its track shown, raster chosen.
    void songAt384(const char* raster, std::vector<EventPtr> notes = {}, EventPtr signature = {}) {
        song.auflösung = 384;
        song.trackCol.clear();
        if (signature) song.trackCol.push_back(std::make_shared<Track>(Track{{signature}}));
        track = std::make_shared<Track>();
        track->eventsCol = std::move(notes);
        song.trackCol.push_back(track);
        ed->setDocument(doc.get());
        ed->setRaster(*rasterFromName(raster));
        ed->DrawNotes(track);
        ed->faktor = 200;
    }
    int64_t cursorTick() const { return std::llround(ed->SelXPos() * ed->faktor); }
    void click(double ticks, int pitch, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const double x = ticks / ed->faktor;
        mouse(QEvent::MouseButtonPress, x, rowMid(pitch), Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, x, rowMid(pitch), Qt::LeftButton, Qt::NoButton, mods);
    }
    void type(const QString& letters) {
        for (QChar c : letters) key(Qt::Key_A + (c.toLower().unicode() - 'a'), QString(c));
    }
    void hoverLength(int i) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(ed->LengthL[i], &enter);
    }
    int steps() const { return doc->history()->count(); }
};

TEST_F(RasterEditor, AClickPutsTheCursorOnTheNearestLineOfEachRasterAndShiftPlacesFreely) {
    struct Row {
        const char* raster;
        double tick;
        int64_t cursor;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    const Row rows[] = {
        {"1/16", 1493, 1536}, {"1/32", 1493, 1488}, {"1/8", 1493, 1536},  {"1/4", 1493, 1536},
        {"1/2", 1000, 768},   {"1/1", 1000, 1536},  {"1/4T", 1000, 1024}, {"1/8T", 200, 256},
        {"1/16T", 200, 192},  {"Aus", 1493, 1493},  {"1/16", 1493, 1493, Qt::ShiftModifier},
    };
    for (const Row& r : rows) {
        songAt384(r.raster);
        click(r.tick, 60, r.mods);
        EXPECT_EQ(cursorTick(), r.cursor) << r.raster << " at " << r.tick;
        EXPECT_EQ(ed->selNote(), 60);
    }
}

TEST_F(RasterEditor, TypedNotesFollowEachOtherWithoutAGapOneStepEach) {
    songAt384("1/16");
    hoverLength(1);  // 1/16
    click(10, 48);
    type("cdef");
    ASSERT_EQ(track->eventsCol.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(track->eventsCol[i]->Starttime, 96 * i) << i;
        EXPECT_EQ(track->eventsCol[i]->Length, 96) << i;
    }
    EXPECT_EQ(track->eventsCol[3]->value1, 48 + 5);
    EXPECT_EQ(cursorTick(), 384);
    EXPECT_EQ(steps(), 4);
    doc->undo();
    EXPECT_EQ(track->eventsCol.size(), 3u);
    // Enter after a click off the raster: the note starts on the raster, the next one at its end.
    click(1000, 60);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(track->eventsCol.size(), 5u);
    EXPECT_EQ(track->eventsCol[3]->Starttime, 960);
    EXPECT_EQ(track->eventsCol[4]->Starttime, 1056);
    // "Aus" keeps the five ticks between typed notes.
    ed->setRaster(*rasterFromName("Aus"));
    key(Qt::Key_Return);
    EXPECT_EQ(cursorTick(), 1152 + 96 + 5);
}

TEST_F(RasterEditor, ADraggedNoteLandsOnTheRasterAndTheMarkedOnesKeepTheirOffsets) {
    struct Row {
        const char* raster;
        Qt::KeyboardModifiers mods;
        int32_t start, other;
    };
    // Dropped with its start at 3645 ticks: on 1/16 at 3648, the other marked note 3248 later too.
    const Row rows[] = {{"1/16", Qt::NoModifier, 3648, 4248},
                        {"1/8T", Qt::NoModifier, 3584, 4184},
                        {"1/16", Qt::ShiftModifier, 3645, 4245},
                        {"Aus", Qt::NoModifier, 3645, 4245}};
    for (const Row& r : rows) {
        songAt384(r.raster, {note(400, 192, 60), note(1000, 96, 64), note(2000, 96, 67)});
        cursorAt(0, 62);
        ed->setNoteMarked(0, true);
        ed->setNoteMarked(1, true);
        ctrlHover(20, rowMid(10));
        const double grab = 0.4;  // cm right of the note's start
        press(2.0 + grab, rowMid(60));
        drag(5.0, rowMid(60));
        const double x = 3645.0 / 200 + grab;
        mouse(QEvent::MouseMove, x, rowMid(60), Qt::NoButton, Qt::LeftButton, r.mods);
        mouse(QEvent::MouseButtonRelease, x, rowMid(60), Qt::LeftButton, Qt::NoButton, r.mods);
        EXPECT_EQ(track->eventsCol[0]->Starttime, r.start) << r.raster;
        EXPECT_EQ(track->eventsCol[1]->Starttime, r.other) << r.raster;
        EXPECT_EQ(track->eventsCol[2]->Starttime, 2000) << r.raster;
        EXPECT_EQ(steps(), 1) << r.raster;
        doc->history()->clear();
    }
}

TEST_F(RasterEditor, APulledEndLandsOnTheRasterAndKeepsAtLeastOneStep) {
    struct Row {
        const char* raster;
        bool left;
        double to;  // ticks where the end is let go
        Qt::KeyboardModifiers mods;
        int32_t start, len, other;
    };
    // The note starts at 1536, 200 long; the other marked note is 300 long.
    const Row rows[] = {
        {"1/16", false, 1536 + 500, Qt::NoModifier, 1536, 480, 580},   // end at 2036 -> 2016
        {"1/16", false, 1536 + 20, Qt::NoModifier, 1536, 96, 196},     // never shorter than a step
        {"1/8T", false, 1536 + 500, Qt::NoModifier, 1536, 512, 612},   // 1536 + 4 x 128
        {"1/16", false, 1536 + 500.5, Qt::ShiftModifier, 1536, 500, 600},
        // A pulled left end changes the other marked notes the other way.
        {"1/16", true, 1400, Qt::NoModifier, 1440, 296, 204},          // the start to 1440, the end stays
        {"1/16", true, 1700, Qt::NoModifier, 1632, 104, 396},          // one step before the end at most
        {"1/4", true, 1300, Qt::NoModifier, 1152, 584, 0},
    };
    for (const Row& r : rows) {
        songAt384(r.raster, {note(1536, 200, 60), note(0, 300, 64)});
        cursorAt(1536, 60);
        ed->MarkAll();
        const double start = 1536.0 / 200, end = 1736.0 / 200;
        const double grab = r.left ? start + 1e-6 : end - 0.03;
        mouse(QEvent::MouseMove, grab, rowMid(60), Qt::NoButton, Qt::NoButton);
        press(grab, rowMid(60));
        const double to = r.to / 200 + (r.left ? 1e-6 : 0);
        drag((grab + to) / 2, rowMid(60));
        mouse(QEvent::MouseMove, to, rowMid(60), Qt::NoButton, Qt::LeftButton, r.mods);
        mouse(QEvent::MouseButtonRelease, to, rowMid(60), Qt::LeftButton, Qt::NoButton, r.mods);
        EXPECT_EQ(track->eventsCol[0]->Starttime, r.start) << r.raster << (r.left ? " left " : " right ") << r.to;
        EXPECT_EQ(track->eventsCol[0]->Length, r.len) << r.raster << (r.left ? " left " : " right ") << r.to;
        EXPECT_EQ(track->eventsCol[1]->Length, r.other) << r.raster << (r.left ? " left " : " right ") << r.to;
        EXPECT_EQ(steps(), 1);
        doc->history()->clear();
    }
}

TEST_F(RasterEditor, QMovesTheMarkedNotesStartsToTheRasterInOneStep) {
    songAt384("1/16", {note(3645, 96, 60), note(1493, 96, 62), note(1500, 96, 64), note(2000, 96, 65)});
    ed->setNoteMarked(0, true);
    ed->setNoteMarked(1, true);
    ed->setNoteMarked(3, true);
    key(Qt::Key_Q, "Q", Qt::ShiftModifier);
    EXPECT_EQ(track->eventsCol[0]->Starttime, 3648);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1536);
    EXPECT_EQ(track->eventsCol[2]->Starttime, 1500);  // not marked
    EXPECT_EQ(track->eventsCol[3]->Starttime, 2016);
    EXPECT_EQ(track->eventsCol[0]->Length, 96);
    EXPECT_EQ(track->eventsCol.size(), 4u);  // "Q" is no note
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(doc->undoText(), "Noten quantisieren");
    EXPECT_TRUE(ed->isNoteMarked(0));
    doc->undo();
    EXPECT_EQ(track->eventsCol[0]->Starttime, 3645);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1493);
    // The context menu's item does the same; with "Aus" it is off and "Q" changes nothing.
    ed->actQuantisieren->trigger();
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1536);
    ed->setRaster(*rasterFromName("Aus"));
    EXPECT_FALSE(ed->actQuantisieren->isEnabled());
    doc->undo();
    key(Qt::Key_Q, "Q", Qt::ShiftModifier);
    EXPECT_EQ(track->eventsCol[1]->Starttime, 1493);
    EXPECT_EQ(track->eventsCol.size(), 4u);
}

TEST_F(RasterEditor, ReadOutsAndDetailsSpeakBarsAndBeatsAndFollowTheSignatures) {
    songAt384("1/16", {note(16992, 96, 60)}, takt(0, 3, 4));
    cursorAt(0, 60);
    mouse(QEvent::MouseMove, 16992.0 / 200, rowMid(60), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ed->statusText(1), "Takt 15:3:096 (16992)");
    ed->SetNote(track->eventsCol[0]);
    EXPECT_EQ(ed->TaktLbl->text(), "Takt 15:3:096 (16992)");
    // A 4/4 signature in place of the 3/4: the read-outs follow, and undo brings the 3/4 back.
    doc->edit("Takt", [&](SongEdit& e) {
        EventO v = *song.trackCol[0]->eventsCol[0];
        v.value1 = 4;
        e.setEvent(song.trackCol[0], song.trackCol[0]->eventsCol[0], v);
    });
    EXPECT_EQ(ed->positionText(16992), "Takt 12:1:096 (16992)");
    doc->undo();
    EXPECT_EQ(ed->positionText(16992), "Takt 15:3:096 (16992)");
    // The track's Startzeit: its notes play later, their bars with them.
    doc->edit("Startzeit", [&](SongEdit& e) { e.setStartzeit(track, 384); });
    EXPECT_EQ(ed->positionText(0), "Takt 1:2:000 (0)");
    // The ruler maps the track's ticks to its pixels and back.
    NoteRuler* r = ed->ruler();
    EXPECT_NEAR(r->tickAtX(r->xOfTick(5000)), 5000, 1e-6);
    EXPECT_NEAR(r->xOfTick(1000) - r->xOfTick(0), 1000 / ed->faktor * ed->pxPerCmX(), 1e-6);
}

TEST_F(RasterEditor, WheelZoomsTimeAroundThePointerAndRowsBetweenOneAndTenOctaves) {
    songAt384("1/16", {note(2000, 96, 60)});
    auto wheel = [&](double x, double y, int notches, Qt::KeyboardModifiers mods) {
        QPointF p = ed->canvasToWidget(x, y);
        QWheelEvent e(p, ed->canvasWidget()->mapToGlobal(p), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(ed->canvasWidget(), &e);
    };
    cursorAt(2000, 60);
    const double x = 2000.0 / ed->faktor;
    const double px = ed->canvasToWidget(x, 0).x();
    wheel(x, rowMid(60), 1, Qt::ControlModifier);
    EXPECT_NEAR(ed->faktor, 160, 1e-9);
    // The tick that was under the pointer is still there, within the scroll bar's whole centimetre.
    EXPECT_NEAR(ed->canvasToWidget(2000.0 / ed->faktor, 0).x(), px, 0.5 * ed->pxPerCmX() + 1);
    for (int i = 0; i < 20; ++i) wheel(x, rowMid(60), 1, Qt::ControlModifier);
    EXPECT_EQ(ed->faktor, NotenObj::kMinFaktor);
    for (int i = 0; i < 20; ++i) wheel(x, rowMid(60), -1, Qt::ControlModifier);
    EXPECT_EQ(ed->faktor, NotenObj::kMaxFaktor);

    auto rowsInView = [&] { return ed->canvasWidget()->height() / (B * ed->pxPerCmY()); };
    for (int i = 0; i < 30; ++i) wheel(1, rowMid(60), 1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(rowsInView(), 12, 0.01);  // one octave fills the view
    for (int i = 0; i < 30; ++i) ed->rowsLower();
    EXPECT_GE(rowsInView(), 120 - 0.01);  // ten octaves fit
    ed->rowsHigher();
    EXPECT_LT(rowsInView(), 120);
    // Clicks still land on the row under the pointer.
    cursorAt(2000, 72);
    click(2000, 72);
    EXPECT_EQ(ed->selNote(), 72);
}

TEST_F(RasterEditor, EachTrackOpensAtItsNotes) {
    songAt384("1/16", {note(50000, 96, 30), note(50200, 96, 34)});
    TrackPtr other = std::make_shared<Track>(Track{{note(100, 96, 100)}});
    song.trackCol.push_back(other);
    for (int i = 0; i < 2; ++i) {
        ed->DrawNotes(other);
        EXPECT_EQ(ed->hScrollValue(), 0);
        ed->DrawNotes(track);
        // The bar of the first note (bar 33 starts at 49152) at the left, the notes' rows in the middle.
        EXPECT_EQ(ed->hScrollValue(), static_cast<int>(std::floor(49152.0 / ed->faktor)));
        const double mid = ed->canvasToWidget(0, ed->CalcYPos(32)).y();
        EXPECT_NEAR(mid, ed->canvasWidget()->height() / 2.0, ed->pxPerCmY());
    }
}

TEST_F(RasterEditor, TheChosenRasterIsKeptInTheUserSettings) {
    songAt384("1/8T");
    EXPECT_EQ(rasterName(noteRaster), "1/8T");
    readUserIni("1;0;255;16711680;10");
    EXPECT_EQ(noteRaster, kDefaultRaster);
    readUserIni("1;0;255;16711680;10;;;1/4T");
    EXPECT_EQ(rasterName(noteRaster), "1/4T");
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10;;;1/4T");
    NotenObj fresh;
    EXPECT_EQ(fresh.RasterCmb->currentText(), "1/4T");
    EXPECT_EQ(rasterName(fresh.raster()), "1/4T");
    noteRaster = kDefaultRaster;
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10");
}

}  // namespace
