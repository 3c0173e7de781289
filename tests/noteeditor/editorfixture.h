/*
 * Provides a gtest fixture that builds a note editor at a fixed size, binds it to a song document
 * and drives it with synthesised Qt key and mouse events sent straight to its canvas widget. SetUp
 * first resets the editor's global settings (note names, hot keys, colours, clipboard, raster,
 * dialogs) and only then creates the editor, so every test starts from the same state. Tests add
 * notes with note() and show(), place the cursor by tick and pitch, send input, then read back
 * marks and status read-outs. Mouse helpers take canvas centimetres and let the editor convert
 * them to widget pixels.
 */
#pragma once
// The note editor driven like a user: synthesised keys and mouse on the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "core/settings.h"
#include "noteeditor/notenobj.h"
#include "support/fakedialogs.h"

// Each test file gets its own copy.
namespace {

// Height of one pitch row in canvas centimetres: the canvas height divided into 128 rows, one per
// pitch 0 to 127. Adding B / 2 to a row's top gives its middle.
constexpr double B = NotenObj::kPicHeight / 128.0;

// Builds a NoteOn on Kanal 3 with start and length in ticks. Pitch and velocity are narrowed to
// uint8_t, and the velocity defaults to 100.
EventPtr note(int32_t start, int32_t len, int pitch, int vel = 100) {
    auto e = std::make_shared<EventO>();
    e->description = "NoteOn";
    e->Kanal = 3;
    e->Starttime = start;
    e->Length = len;
    e->value1 = static_cast<uint8_t>(pitch);
    e->value2 = static_cast<uint8_t>(vel);
    return e;
}

class NoteEditor : public ::testing::Test {
protected:
    void SetUp() override {
        noteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
        hotKeys.clear();
        growthSpeed = 10;
        markedNoteColour = 0x0000FF;
        unmarkedNoteColour = 0xFF0000;
        eventClipboard.reset();
        closingSong = false;
        noteRaster = Raster{0, false};  // "Aus": the geometry of the clicks and drags below, tick for tick
        // Installed before the editor is created, so any prompt the editor raises goes to the
        // fake, which the tests can inspect.
        setDialogs(&fake);
        ed = std::make_unique<NotenObj>();
        ed->resize(1000, 520);
        ed->show();
        // The resolution is set before InitLength so the length buttons are derived from 192 ticks
        // per quarter.
        ed->auflösung = 192;
        ed->InitLength();
        // doc already wraps songPtr because members are initialised before SetUp runs.
        ed->setDocument(doc.get());
        // The track is not added to song.trackCol here; fixtures that need it in the song add it
        // themselves.
        track = std::make_shared<Track>();
    }
    void TearDown() override {
        // The editor is destroyed first, then the global activeEditor is cleared, so no later test
        // sees a pointer to it.
        ed.reset();
        activeEditor = nullptr;
    }

    // Appends to the track's existing events rather than replacing them, then redraws the whole
    // track.
    void show(std::initializer_list<EventPtr> notes) {
        for (auto& n : notes) track->eventsCol.push_back(n);
        ed->DrawNotes(track);
    }
    // Cursor at a tick on the row of a note.
    void cursorAt(double ticks, int pitch) {
        // Ticks are divided by faktor to get centimetres. At faktor 200, tick 400 is 2 cm. y is
        // the middle of the pitch's row.
        ed->SetSel(ticks / ed->faktor, ed->CalcYPos(pitch) + B / 2, true);
    }
    // Pass text for keys that type a character, such as "6" or "\r", because the editor reads it
    // from the event.
    void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        keyDown(k, text, mods);
        keyUp(k, text, mods);
    }
    void keyDown(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 bool repeat = false) {
        // repeat marks an auto-repeat press, as a held key produces.
        QKeyEvent e(QEvent::KeyPress, k, mods, text, repeat);
        QApplication::sendEvent(ed->canvasWidget(), &e);
    }
    void keyUp(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
               bool repeat = false) {
        QKeyEvent e(QEvent::KeyRelease, k, mods, text, repeat);
        QApplication::sendEvent(ed->canvasWidget(), &e);
    }
    // Lets the editor see that no press follows a release of the space bar.
    void settle() {
        // Spins the event loop in slices of at most 10 ms until at least 60 ms have passed.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Mouse at canvas centimetres.
    void mouse(QEvent::Type t, double x, double y, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QPointF p = ed->canvasToWidget(x, y);
        // The global position is mapped from the canvas widget so that it matches the local point
        // p.
        QMouseEvent e(t, p, ed->canvasWidget()->mapToGlobal(p), b, held, mods);
        QApplication::sendEvent(ed->canvasWidget(), &e);
    }
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, x, y, b, b); }
    // Following Qt's convention, a move event has no triggering button and reports the left button
    // in the held set.
    void drag(double x, double y) { mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void release(double x, double y) { mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }
    void ctrlHover(double x, double y) {
        mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    }
    double rowMid(int pitch) const { return ed->CalcYPos(pitch) + B / 2; }
    // The ticks of a read-out "Takt 1:2:061 (253)".
    static QString ticksIn(const QString& readOut) {
        // The last parentheses are used, so earlier ones in the text do not matter. Missing or
        // reversed parentheses give an empty string, for example "Takt 1:2:061 (253)" gives "253".
        const qsizetype open = readOut.lastIndexOf('('), close = readOut.lastIndexOf(')');
        return open < 0 || close < open ? QString() : readOut.mid(open + 1, close - open - 1);
    }
    // Returns marked view indices in ascending order, out of the views 0 to labelsUsed() - 1.
    std::vector<int> markedViews() const {
        std::vector<int> v;
        for (int i = 0; i < ed->labelsUsed(); ++i)
            if (ed->isNoteMarked(i)) v.push_back(i);
        return v;
    }

    FakeDialogs fake;
    FilePtr songPtr = std::make_shared<File>();
    // Declaration order matters: song binds to *songPtr and doc takes songPtr, so both must come
    // after songPtr.
    File& song = *songPtr;
    std::shared_ptr<SongDocument> doc = std::make_shared<SongDocument>(songPtr);
    TrackPtr track;
    std::unique_ptr<NotenObj> ed;
};

}  // namespace
