// Editing notes as musicians do, driven by real keys and mouse events: moving the marked notes by keys, the
// selection rules, the relative velocity, the velocity and controller lane, and the other tracks behind.
// Each change is one step of the song's history whose undo gives back the song's bytes.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QUndoStack>
#include <algorithm>
#include <tuple>

#include "core/helpers.h"
#include "editorfixture.h"
#include "model/songio.h"
#include "noteeditor/notelane.h"

namespace {

// Serialises the song with default options. Tests compare these bytes before an edit and after its
// undo, so equal bytes mean the whole song came back, and any error text fails the test.
std::string bytesOf(const File& song) {
    std::string error;
    std::string b = buildSongBytes(song, WriteOptions{}, error);
    EXPECT_EQ(error, "");
    return b;
}

// A note reduced to its start tick and pitch. The defaulted == lets EXPECT_EQ compare whole
// vectors of spots.
struct Spot {
    int32_t start;
    int pitch;
    bool operator==(const Spot&) const = default;
};

class MusicianEdit : public NoteEditor {
protected:
    // Puts the fixture's track into the song so document edits reach it and bytesOf includes it.
    void SetUp() override {
        NoteEditor::SetUp();
        song.trackCol = {track};
    }
    // Replaces the track's events with 96-tick notes and places the cursor at tick 0 on pitch 60,
    // so each case starts from the same cursor.
    void showNotes(const std::vector<Spot>& spots, int vel = 100) {
        track->eventsCol.clear();
        for (const Spot& s : spots) track->eventsCol.push_back(note(s.start, 96, s.pitch, vel));
        ed->DrawNotes(track);
        cursorAt(0, 60);
    }
    // Only NoteOn events, in the track's order, so controller or pitch-wheel events never shift
    // the comparison.
    std::vector<Spot> spots() const {
        std::vector<Spot> v;
        for (const EventPtr& e : track->eventsCol)
            if (e->description == "NoteOn") v.push_back({e->Starttime, e->value1});
        return v;
    }
    std::vector<int> velocities() const {
        std::vector<int> v;
        for (const EventPtr& e : track->eventsCol)
            if (e->description == "NoteOn") v.push_back(e->value2);
        return v;
    }
    // Unmarks everything first, so the given view indices become the complete marked set. An empty
    // vector leaves nothing marked.
    void mark(const std::vector<int>& views) {
        ed->UnmarkAll();
        for (int i : views) ed->setNoteMarked(i, true);
    }
    // Tests clear the history after drawing, so this counts only the steps their input recorded.
    int steps() const { return doc->history()->count(); }
    // A note's middle on the canvas.
    double midX(int view) const { return ed->scene().views[view].left + ed->scene().views[view].width / 2; }
    void laneMouse(QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons held,
                   Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // p is in lane pixels, and the event goes to the lane widget rather than the canvas.
        QMouseEvent e(t, p, ed->lane()->mapToGlobal(p), b, held, mods);
        QApplication::sendEvent(ed->lane(), &e);
    }
    // A stroke through the lane from (tick, value) to (tick, value), by way of the points between.
    void laneStroke(std::vector<std::pair<double, double>> points, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // pointOf maps a tick and a value to lane pixels. The stroke presses at the first point,
        // sends one held-left move per later point, and releases at the last, so points needs at
        // least one entry.
        NoteLane* l = ed->lane();
        laneMouse(QEvent::MouseButtonPress, l->pointOf(points[0].first, points[0].second), Qt::LeftButton,
                  Qt::LeftButton, mods);
        for (size_t i = 1; i < points.size(); ++i)
            laneMouse(QEvent::MouseMove, l->pointOf(points[i].first, points[i].second), Qt::NoButton, Qt::LeftButton,
                      mods);
        laneMouse(QEvent::MouseButtonRelease, l->pointOf(points.back().first, points.back().second), Qt::LeftButton,
                  Qt::NoButton, mods);
    }
};

TEST_F(MusicianEdit, CtrlAndTheCursorKeysMoveTheMarkedNotesOneStepPerPress) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, octave = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        const char* what;
        std::vector<Spot> notes;
        std::vector<int> marked;
        int key;
        Qt::KeyboardModifiers mods;
        const char* raster;
        std::vector<Spot> after;  // empty: nothing changes and no step is recorded
    };
    // At 192 ticks per quarter without raster a sixteenth is 48 ticks, so 200 becomes 248. With
    // the 1/8 raster the step is 96 (192 to 288), and with 1/4 it is 192 (384 to 192, 500 to 308).
    // A group that hits a limit moves only as far as its outermost note allows: 125 can rise by 2,
    // so 120 becomes 122 and 60 becomes 62, and 20 can go left by 20, so 100 becomes 80.
    const Case cases[] = {
        {"semitone up", {{200, 60}, {400, 64}, {1000, 70}}, {0, 1}, Qt::Key_Up, ctrl, "Aus",
         {{200, 61}, {400, 65}, {1000, 70}}},
        {"semitone down", {{200, 60}, {400, 64}}, {0}, Qt::Key_Down, ctrl, "Aus", {{200, 59}, {400, 64}}},
        {"octave up", {{200, 60}, {400, 64}, {1000, 70}}, {0, 1}, Qt::Key_Up, octave, "1/8",
         {{200, 72}, {400, 76}, {1000, 70}}},
        {"octave down", {{200, 60}, {1000, 70}}, {1}, Qt::Key_Down, octave, "1/8", {{200, 60}, {1000, 58}}},
        {"sixteenth right without raster", {{200, 60}, {400, 64}, {1000, 70}}, {0, 2}, Qt::Key_Right, ctrl, "Aus",
         {{248, 60}, {400, 64}, {1048, 70}}},
        {"sixteenth left without raster", {{200, 60}, {400, 64}}, {1}, Qt::Key_Left, ctrl, "Aus",
         {{200, 60}, {352, 64}}},
        {"raster step right", {{192, 60}, {400, 64}}, {0, 1}, Qt::Key_Right, ctrl, "1/8", {{288, 60}, {496, 64}}},
        {"raster step left from a line", {{384, 60}, {500, 64}}, {0, 1}, Qt::Key_Left, ctrl, "1/4",
         {{192, 60}, {308, 64}}},
        {"group stops at 127 keeping its shape", {{0, 120}, {96, 125}, {500, 60}}, {0, 1, 2}, Qt::Key_Up, octave,
         "Aus", {{0, 122}, {96, 127}, {500, 62}}},
        {"group stops at 0", {{0, 3}, {96, 10}}, {0, 1}, Qt::Key_Down, octave, "Aus", {{0, 0}, {96, 7}}},
        {"group stops at tick 0", {{20, 60}, {100, 62}}, {0, 1}, Qt::Key_Left, ctrl, "Aus", {{0, 60}, {80, 62}}},
        {"already at 127", {{0, 127}, {96, 100}}, {0, 1}, Qt::Key_Up, ctrl, "Aus", {}},
        {"already at tick 0", {{0, 60}, {96, 62}}, {0, 1}, Qt::Key_Left, ctrl, "1/8", {}},
        {"no marks", {{200, 60}, {400, 64}}, {}, Qt::Key_Up, ctrl, "Aus", {}},
        {"without Ctrl the cursor moves", {{200, 60}, {400, 64}}, {0, 1}, Qt::Key_Up, Qt::NoModifier, "Aus", {}},
        {"Ctrl+Shift+Right is no move", {{200, 60}}, {0}, Qt::Key_Right, octave, "Aus", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The raster is set before the notes are drawn.
        ed->setRaster(*rasterFromName(c.raster));
        showNotes(c.notes);
        // Cleared after drawing so that steps() counts only the key press.
        doc->history()->clear();
        mark(c.marked);
        const std::string before = bytesOf(song);
        // In the case without Ctrl, Up moves the cursor one row up, so the expected note is this
        // one plus 1.
        const int cursorNote = ed->selNote();
        key(c.key, {}, c.mods);
        EXPECT_EQ(spots(), c.after.empty() ? c.notes : c.after);
        EXPECT_EQ(steps(), c.after.empty() ? 0 : 1);
        EXPECT_EQ(markedViews(), c.marked);  // the moved notes stay marked
        if (c.mods == Qt::NoModifier) EXPECT_EQ(ed->selNote(), cursorNote + 1);
        // Unchanged cases recorded no step, so there is nothing to undo.
        if (c.after.empty()) continue;
        const std::string after = bytesOf(song);
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(bytesOf(song), before);
        EXPECT_EQ(markedViews(), c.marked);  // and after undo and redo too
        ASSERT_TRUE(doc->redo());
        EXPECT_EQ(bytesOf(song), after);
        EXPECT_EQ(markedViews(), c.marked);
    }
}

TEST_F(MusicianEdit, AHeldKeyIsOneStepPerPress) {
    showNotes({{200, 60}, {400, 64}});
    doc->history()->clear();
    mark({0, 1});
    keyDown(Qt::Key_Up, {}, Qt::ControlModifier);
    // The first press and three auto-repeat presses each move the marked notes a semitone and each
    // record a step: 60 goes to 64 and 64 to 68 in four steps. One undo takes back only the last,
    // giving 63 and 67.
    for (int i = 0; i < 3; ++i) keyDown(Qt::Key_Up, {}, Qt::ControlModifier, true);
    keyUp(Qt::Key_Up, {}, Qt::ControlModifier);
    EXPECT_EQ(spots(), (std::vector<Spot>{{200, 64}, {400, 68}}));
    EXPECT_EQ(steps(), 4);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(spots(), (std::vector<Spot>{{200, 63}, {400, 67}}));
}

TEST_F(MusicianEdit, SelectionRulesByMouse) {
    // A at 200, B at 1000, C at 2000 (faktor 200: 1, 5 and 10 cm).
    showNotes({{200, 60}, {1000, 62}, {2000, 64}});
    doc->history()->clear();
    auto bandAround = [&](int view, Qt::KeyboardModifiers mods) {
        // The band runs from 0.2 cm left of the note to 0.2 cm past its end, and from one row
        // height above the row's middle to one below, so it encloses this note alone.
        const double x0 = ed->scene().views[view].left - 0.2, x1 = x0 + ed->scene().views[view].width + 0.4;
        const double y = rowMid(ed->scene().views[view].note);
        mouse(QEvent::MouseButtonPress, x0, y - B, Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseMove, x1, y + B, Qt::NoButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, x1, y + B, Qt::LeftButton, Qt::NoButton, mods);
    };
    auto ctrlClick = [&](int view) {
        const double x = midX(view), y = rowMid(ed->scene().views[view].note);
        mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    };
    // A band marks A; a band with Shift adds B; a plain band then replaces the marks.
    bandAround(0, Qt::NoModifier);
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));
    bandAround(1, Qt::ShiftModifier);
    EXPECT_EQ(markedViews(), (std::vector<int>{0, 1}));
    // Ctrl+click adds C and takes A away again; nothing moves.
    ctrlClick(2);
    EXPECT_EQ(markedViews(), (std::vector<int>{0, 1, 2}));
    ctrlClick(0);
    EXPECT_EQ(markedViews(), (std::vector<int>{1, 2}));
    EXPECT_EQ(spots(), (std::vector<Spot>{{200, 60}, {1000, 62}, {2000, 64}}));
    EXPECT_EQ(steps(), 0);
    // Pressing a marked note drags every marked note: B and C go 1 cm (200 ticks) right and two rows up.
    const std::string before = bytesOf(song);
    // At faktor 200, dragging the middle of B 1 cm right and two rows up moves every marked note
    // by 200 ticks and 2 pitches: 1000/62 becomes 1200/64, and 2000/64 becomes 2200/66.
    press(midX(1), rowMid(62));
    drag(midX(1) + 0.5, rowMid(63));
    drag(midX(1) + 1.0, rowMid(64));
    release(midX(1) + 1.0, rowMid(64));
    EXPECT_EQ(spots(), (std::vector<Spot>{{200, 60}, {1200, 64}, {2200, 66}}));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(markedViews(), (std::vector<int>{1, 2}));
    // Pressing an unmarked note marks it alone and drags it alone.
    press(midX(0), rowMid(60));
    // Checked at the press, before any move, because the marks change on press.
    EXPECT_EQ(markedViews(), (std::vector<int>{0}));
    drag(midX(0) + 0.5, rowMid(60));
    // 2 cm is 400 ticks, so A goes from 200 to 600 and one row down to 59.
    drag(midX(0) + 2.0, rowMid(59));
    release(midX(0) + 2.0, rowMid(59));
    EXPECT_EQ(spots(), (std::vector<Spot>{{600, 59}, {1200, 64}, {2200, 66}}));
    EXPECT_EQ(steps(), 2);
    // Undo brings back each move and the marks of the notes that are still there.
    mark({1, 2});
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(spots(), (std::vector<Spot>{{200, 60}, {1200, 64}, {2200, 66}}));
    EXPECT_EQ(markedViews(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_EQ(markedViews(), (std::vector<int>{1, 2}));
    // A plain click on the empty canvas unmarks all.
    press(15.0, rowMid(40));
    release(15.0, rowMid(40));
    EXPECT_TRUE(markedViews().empty());
}

TEST_F(MusicianEdit, RelativeVelocityChangesTheMarkedNotesInOneStep) {
    struct Case {
        const char* text;
        std::vector<int> after;  // empty: refused
    };
    // Only the first three notes are marked, so the fourth stays 100 in each case. In the
    // expectations, +10 clamps 127, -10 leaves 5 at 1, *0.8 turns 127 into 102, and *1,5 accepts a
    // decimal comma (5 becomes 8, 100 is capped at 127). 50% gives 2 for 5 and 64 for 127. A bare
    // number, text that is not a number, and empty input are each refused with one prompt.
    const Case cases[] = {
        {"+10", {110, 15, 127, 100}}, {"-10", {90, 1, 117, 100}},   {"*0.8", {80, 4, 102, 100}},
        {"80%", {80, 4, 102, 100}},   {"*1,5", {127, 8, 127, 100}}, {"50%", {50, 2, 64, 100}},
        {"10", {}},                   {"+x", {}},                   {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        track->eventsCol = {note(0, 96, 60, 100), note(200, 96, 62, 5), note(400, 96, 64, 127), note(600, 96, 65, 100)};
        ed->DrawNotes(track);
        doc->history()->clear();
        fake.prompts.clear();
        mark({0, 1, 2});
        // Shows note 0 in the details, so the Lautstärke field must reflect its new velocity after
        // the change.
        ed->SetNote(track->eventsCol[0]);
        const std::string before = bytesOf(song);
        // Focus is given before Enter is sent to the field, as a user typing there would.
        ed->LautstärkeRelativ->setFocus();
        ed->LautstärkeRelativ->setText(c.text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ed->LautstärkeRelativ, &enter);
        if (c.after.empty()) {
            EXPECT_EQ(velocities(), (std::vector<int>{100, 5, 127, 100}));
            EXPECT_EQ(steps(), 0);
            ASSERT_EQ(fake.prompts.size(), 1u);
            EXPECT_EQ(fake.prompts[0].text, "Bitte geben Sie eine Änderung der Lautstärke wie +10, -10, *0.8 oder 80% ein.");
            continue;
        }
        EXPECT_TRUE(fake.prompts.empty());
        EXPECT_EQ(velocities(), c.after);
        EXPECT_EQ(steps(), 1);
        EXPECT_EQ(ed->Lautstärke->text(), QString::number(c.after[0]));  // the note shown, as it is now
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(bytesOf(song), before);
    }
    // A change that leaves every marked note as it was is no step.
    mark({2});
    ed->LautstärkeRelativ->setText("+10");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ed->LautstärkeRelativ, &enter);
    EXPECT_EQ(steps(), 0);
}

TEST_F(MusicianEdit, AStrokeInTheVelocityLaneSetsTheNotesUnderIt) {
    ed->setRaster(*rasterFromName("Aus"));
    showNotes({{200, 60}, {400, 62}, {600, 64}, {800, 65}});
    doc->history()->clear();
    ASSERT_TRUE(ed->lane()->isVisible());
    ASSERT_EQ(ed->lane()->source(), NoteLane::kVelocity);
    // With notes marked only they change.
    mark({1, 2});
    std::string before = bytesOf(song);
    // The flat stroke crosses all four notes, but only the marked 1 and 2 become 30.
    laneStroke({{100, 30}, {500, 30}, {900, 30}});
    EXPECT_EQ(velocities(), (std::vector<int>{100, 30, 30, 100}));
    EXPECT_EQ(steps(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(bytesOf(song), before);
    // Without marks a freehand stroke sets every note it passes, to its height there.
    mark({});
    // The note at 600 lies three quarters of the way from the point at 450 (20) to the point at
    // 650 (80), so it gets 20 + 0.75 * 60 = 65. The note at 800 is past the stroke's end at 700.
    laneStroke({{150, 20}, {450, 20}, {650, 80}, {700, 80}});
    EXPECT_EQ(velocities()[0], 20);
    EXPECT_EQ(velocities()[1], 20);
    EXPECT_EQ(velocities()[2], 65);  // three quarters of the way from 20 to 80
    EXPECT_EQ(velocities()[3], 100);  // the stroke ended before it
    EXPECT_EQ(steps(), 1);
    // A line with Shift gives a ramp over the notes it spans.
    before = bytesOf(song);
    // With Shift only the first and last points count, and the middle point at 127 is ignored. The
    // line from 20 at tick 200 to 120 at tick 800 gives about 53 at 400 and 87 at 600. There are
    // two steps because the freehand stroke was not undone.
    laneStroke({{200, 20}, {500, 127}, {800, 120}}, Qt::ShiftModifier);
    const std::vector<int> v = velocities();
    EXPECT_NEAR(v[0], 20, 1);
    EXPECT_NEAR(v[1], 53, 1);
    EXPECT_NEAR(v[2], 87, 1);
    EXPECT_NEAR(v[3], 120, 1);
    EXPECT_EQ(steps(), 2);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(bytesOf(song), before);
}

TEST_F(MusicianEdit, AControllerStrokeReplacesItsEventsInTheStrokesRangeAtTheRastersSpacing) {
    auto cc = [](int32_t t, int kanal, int nr, int v) {
        auto e = std::make_shared<EventO>();
        e->description = "ControlChange";
        e->Starttime = t;
        e->Kanal = static_cast<uint8_t>(kanal);
        e->value1 = static_cast<uint8_t>(nr);
        e->value2 = static_cast<uint8_t>(v);
        return e;
    };
    // The raster sets the spacing of the controller events a stroke writes.
    ed->setRaster(*rasterFromName("1/8"));  // 96 ticks
    track->eventsCol = {note(0, 96, 60), cc(0, 3, 7, 100), cc(500, 3, 7, 50), cc(600, 3, 10, 20),
                        cc(700, 4, 7, 30),  cc(2000, 3, 7, 90)};
    ed->DrawNotes(track);
    doc->history()->clear();
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // test emits it itself.
    ed->LaneCmb->setCurrentIndex(ed->LaneCmb->findText("Lautstärke (CC 7)"));
    emit ed->LaneCmb->activated(ed->LaneCmb->currentIndex());
    ASSERT_EQ(ed->lane()->source(), 7);
    const std::string before = bytesOf(song);
    // In the expectations, the stroke from 300 to 900 writes CC 7 at every multiple of 96 inside
    // that range (384 to 864) and removes the channel-3 CC 7 at 500. CC 10 at 600, channel 4 at
    // 700, and the events at 0 and 2000 outside the range stay.
    laneStroke({{300, 64}, {600, 64}, {900, 64}});
    std::vector<std::tuple<int32_t, int, int, int>> events;  // start, channel, controller, value
    for (const EventPtr& e : track->eventsCol)
        if (e->description == "ControlChange") events.emplace_back(e->Starttime, e->Kanal, e->value1, e->value2);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::tuple<int32_t, int, int, int>>{{0, 3, 7, 100},
                                                                       {384, 3, 7, 64},
                                                                       {480, 3, 7, 64},
                                                                       {576, 3, 7, 64},
                                                                       {600, 3, 10, 20},
                                                                       {672, 3, 7, 64},
                                                                       {700, 4, 7, 30},
                                                                       {768, 3, 7, 64},
                                                                       {864, 3, 7, 64},
                                                                       {2000, 3, 7, 90}}));
    EXPECT_EQ(steps(), 1);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(bytesOf(song), before);
    // The pitch wheel, a line with Shift from the bottom to the top: a ramp from -8192 to 8191.
    ed->lane()->setSource(kPitchWheel);
    // From 0 to 384 at 96-tick spacing this gives five events, at 0, 96, 192, 288 and 384.
    // pitchFromBytes joins value1 and value2 into the signed wheel value.
    laneStroke({{0, -8192}, {384, 8191}}, Qt::ShiftModifier);
    std::vector<std::pair<int32_t, int>> bends;
    for (const EventPtr& e : track->eventsCol)
        if (e->description == "PitchWheel") bends.emplace_back(e->Starttime, pitchFromBytes(e->value1, e->value2));
    std::sort(bends.begin(), bends.end());
    ASSERT_EQ(bends.size(), 5u);
    EXPECT_EQ(bends.front(), (std::pair<int32_t, int>{0, -8192}));
    EXPECT_EQ(bends[2].first, 192);
    EXPECT_NEAR(bends[2].second, 0, 40);
    EXPECT_EQ(bends.back(), (std::pair<int32_t, int>{384, 8191}));
    // "Controller..." asks for a number.
    fake.inputAnswers.push_back("74");
    emit ed->LaneCmb->activated(ed->LaneCmb->findText("Controller..."));
    EXPECT_EQ(ed->lane()->source(), 74);
    EXPECT_EQ(ed->LaneCmb->currentText(), "Controller 74");
    fake.inputAnswers.push_back("128");
    emit ed->LaneCmb->activated(ed->LaneCmb->findText("Controller..."));
    // 128 is out of range, so the source stays at 74 and a prompt is shown.
    EXPECT_EQ(ed->lane()->source(), 74);
    EXPECT_EQ(fake.prompts.back().text, "Bitte geben Sie eine Controllernummer von 0 bis 127 ein.");
}

TEST_F(MusicianEdit, TheLaneScrollsAndZoomsWithTheCanvasAndItsHeightIsPulledOrHidden) {
    showNotes({{200, 60}, {4000, 62}});
    NoteLane* lane = ed->lane();
    auto sameX = [&](double tick) {
        // The lane and the canvas must place a tick at the same x within 0.01 px. This is checked
        // again after scrolling and after zooming.
        return std::abs(lane->pointOf(tick, 64).x() - ed->canvasToWidget(tick / ed->faktor, 0).x()) < 0.01;
    };
    EXPECT_TRUE(sameX(200));
    ed->scroll->setValue(ed->scroll->value() + 7);
    EXPECT_TRUE(sameX(4000));
    ed->zoomTimeAt(100, 300);
    EXPECT_TRUE(sameX(4000));
    // The top edge pulled 40 pixels up makes it 40 pixels higher and the canvas lower.
    const int h = lane->height(), canvasH = ed->canvasWidget()->height();
    // A point 2 px below the lane's top edge, where pulling resizes the lane.
    const QPointF grip(200, 2);
    laneMouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    laneMouse(QEvent::MouseMove, grip - QPointF(0, 40), Qt::NoButton, Qt::LeftButton);
    laneMouse(QEvent::MouseButtonRelease, grip - QPointF(0, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(lane->height(), h + 40);
    EXPECT_EQ(ed->canvasWidget()->height(), canvasH - 40);
    ed->LaneChk->click();
    EXPECT_FALSE(lane->isVisible());
    EXPECT_EQ(ed->laneHeight(), 0);
    // The canvas was canvasH - 40 and now gains the whole lane of h + 40, so it becomes canvasH +
    // h.
    EXPECT_EQ(ed->canvasWidget()->height(), canvasH + h);
    ed->LaneChk->click();
    EXPECT_TRUE(lane->isVisible());
    // Showing the lane again restores the pulled height, not the height from before the pull.
    EXPECT_EQ(lane->height(), h + 40);
}

TEST_F(MusicianEdit, OtherTracksAreDrawnFaintlyBehindAndCannotBeClicked) {
    auto other = std::make_shared<Track>();
    other->eventsCol = {note(0, 400, 62)};
    auto third = std::make_shared<Track>();
    third->eventsCol = {note(0, 400, 66)};
    third->Startzeit = 200;  // plays 200 ticks later than its Starttime says
    song.trackCol = {track, other, third};
    track->eventsCol = {note(1000, 960, 60)};
    ed->DrawNotes(track);
    cursorAt(0, 60);
    // Grabs the canvas as an image and samples the pixel in the middle of the pitch's row at the
    // given tick.
    auto colourAt = [&](double tick, int pitch) {
        const QImage img = ed->canvasWidget()->grab().toImage();
        return img.pixelColor(ed->canvasToWidget(tick / ed->faktor, rowMid(pitch)).toPoint());
    };
    EXPECT_EQ(colourAt(300, 62), QColor(Qt::white));
    // Tick 1800 lies inside the own note, which spans 1000 to 1960.
    const QColor own = colourAt(1800, 60);  // inside the shown track's note, right of its caption
    ed->AndereTracksChk->click();
    ASSERT_TRUE(ed->otherTracksShown());
    EXPECT_EQ(colourAt(1800, 60), own);  // the track's own notes look as before
    const QColor pale = colourAt(300, 62);
    EXPECT_NE(pale, QColor(Qt::white));
    EXPECT_GT(pale.lightness(), 200);  // faint
    EXPECT_EQ(colourAt(100, 66), QColor(Qt::white));  // the third track's note starts at 200
    const QColor pale3 = colourAt(500, 66);
    EXPECT_NE(pale3, QColor(Qt::white));
    EXPECT_NE(pale3, pale);  // each track its own colour
    // A click there marks nothing and moves nothing: it is the empty canvas.
    press(300 / ed->faktor, rowMid(62));
    drag(600 / ed->faktor, rowMid(62));
    release(600 / ed->faktor, rowMid(62));
    EXPECT_TRUE(markedViews().empty());
    EXPECT_EQ(other->eventsCol[0]->Starttime, 0);
    // The other tracks follow their changes, undo included.
    doc->edit("x", [&](SongEdit& e) {
        EventO v = *other->eventsCol[0];
        v.value1 = 70;
        e.setEvent(other, other->eventsCol[0], v);
    });
    EXPECT_EQ(colourAt(300, 62), QColor(Qt::white));
    // The faint note now appears on row 70 in the same colour as before.
    EXPECT_EQ(colourAt(300, 70), pale);
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(colourAt(300, 62), pale);
    ed->AndereTracksChk->click();
    EXPECT_EQ(colourAt(300, 62), QColor(Qt::white));
}

}  // namespace
