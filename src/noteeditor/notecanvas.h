#pragma once
// Painting of the note editor: the viewport with keyboard strip, grid, the other tracks' notes, note bars,
// cursor, rubber band and the outline of a dragged note (NoteCanvas), and the time ruler above it (NoteRuler). Both paint only
// what lies in view, from the editor's scene. Input on the viewport goes to the editor's key and mouse
// handlers.

#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "noteeditor/notegrid.h"
#include "noteeditor/othertracks.h"

class NotenObj;
class QPainter;

class NoteCanvas : public QWidget {
public:
    explicit NoteCanvas(NotenObj* owner);
    // Repaints the cursor's strip only (blinking).
    void updateCursor();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;

private:
    void paintGrid(QPainter& p, double xLo, double xHi, double yLo, double yHi, int rowLo, int rowHi);
    void paintNotes(QPainter& p, double xLo, double xHi, int rowLo, int rowHi);
    void paintOtherTracks(QPainter& p, double xLo, double xHi, int rowLo, int rowHi);
    void paintKeyboard(QPainter& p, const QRect& clip, int rowLo, int rowHi);
    QFont rowFont() const;  // the note size, smaller where a row is too low for it
    const QImage& caption(int note, bool whiteText, const QFont& f);
    double X(double cm) const;
    double Y(double cm) const;

    NotenObj* o_;
    QFont captionFont_;
    std::array<QImage, 256> captionCache_;  // note * 2 + white text
    std::vector<NoteGrid::Line> lines_;     // of the last paint, kept for its memory
    std::vector<OtherTracks::Note> others_;  // the same
};

// The time ruler above the canvas, in bars and beats of the shown track's song. It scrolls with the canvas;
// xOfTick and tickAtX map the track's ticks to its pixels and back.
class NoteRuler : public QWidget {
public:
    explicit NoteRuler(NotenObj* owner);
    double xOfTick(double ticks) const;
    double tickAtX(double x) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    // A drag marks the looped range.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    NotenObj* o_;
};
