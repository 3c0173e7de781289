#pragma once
// The looped range of the note editor: dragged on the ruler (on the raster unless "Aus"), shown shaded
// over the canvas and the ruler. A click without a drag takes it away. "Bereich in Schleife" plays it
// again and again; without one it plays the span of the marked notes.

#include <QRect>
#include <cstdint>
#include <optional>
#include <utility>

class NotenObj;
class QMouseEvent;
class QPainter;

class NoteLoopRange {
public:
    explicit NoteLoopRange(NotenObj* editor) : o_(editor) {}

    // Song ticks [from, to); nullopt when none is set.
    std::optional<std::pair<int64_t, int64_t>> range() const;
    void setRange(int64_t from, int64_t to);
    void clear();

    // Mouse on the ruler.
    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);

    void paintCanvas(QPainter& p, const QRect& clip) const;
    void paintRuler(QPainter& p, int height) const;

private:
    int64_t songTickAt(double x) const;  // ruler px -> song tick, on the raster
    void repaint() const;

    NotenObj* o_;
    int64_t from_ = 0, to_ = 0;  // song ticks; from_ == to_: none
    bool dragging_ = false;
    int64_t anchor_ = 0;
    double pressX_ = 0;
};
