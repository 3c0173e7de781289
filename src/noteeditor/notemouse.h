#pragma once
// The mouse on the note editor's canvas: the rubber band that marks notes, pulling a note's end to
// resize it (and the other marked notes with it, one step per drag), dragging notes to another time and
// pitch, the context menu, the pointer read-out and the velocity tooltip. On a raster clicks, drags and
// pulled ends land on its lines; Shift places freely.
// Marks: pressing an unmarked note marks it alone (it alone moves or changes its length), pressing a marked
// one takes all marked notes along; Ctrl+click adds or removes one note; a band with Shift adds to the marks.

#include <QPointF>
#include <QString>
#include <Qt>
#include <vector>

class NotenObj;
class QMouseEvent;
class QHelpEvent;

class NoteMouse {
public:
    explicit NoteMouse(NotenObj* owner) : o_(owner) {}

    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);
    bool toolTip(QHelpEvent* e);

private:
    enum class Mode { None, Band, Resize, Drag };

    bool inEdgeZone(int view, double xRel) const;
    void overNote(int view, double xRel, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void resizeTo(int view, double xRel, bool free);
    void overCanvas(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void markBand();
    void dragOverNote(int view, double xRel);
    void dragOverCanvas(double x, double y, bool free);
    double dropLeft(double x, bool free) const;
    void drop(double x, double y, bool onNote, bool free);
    void resetDrag();
    void showPointer(double x, double y);
    void showContextMenu(const QPoint& globalPos);

    NotenObj* o_;
    Mode mode_ = Mode::None;
    int pressedView_ = -1;       // view under a left press (resize or drag source)
    QPointF pressPos_;           // viewport px of that press
    bool dragStarted_ = false;   // moved beyond the drag distance
    bool dragHandled_ = false;
    double grabOffset_ = 0;      // cm from the dragged note's left end to the grab point
    bool resizeArmed_ = false;
    QString resizeEdge_;         // "left" or "right"
    double anchorX_ = 0, anchorY_ = 0;  // rubber band anchor, canvas cm
    std::vector<int> bandMarked_;       // views the band marked on its last move
};
