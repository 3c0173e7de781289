#pragma once
// The play line of the note editor: where the music is, a line over the canvas and the ruler. A move
// repaints the two thin strips of the old and the new place only; while "Mitlaufen" is on the view turns
// to the next page when the line leaves it, and a scroll by hand stops that (PlayFollow).

#include <QRect>
#include <cstdint>

#include "core/playfollow.h"

class NotenObj;
class QPainter;

class NotePlayLine {
public:
    explicit NotePlayLine(NotenObj* editor) : o_(editor) {}

    // The song tick the music has reached; -1 when nothing plays (the line goes).
    void setPosition(int64_t songTick);
    int64_t position() const { return tick_; }
    // The line's x in the canvas widget's pixels; false when there is none or it lies outside the canvas.
    bool xPx(double& x) const;

    PlayFollow follow;
    // The editor scrolled; by hand unless the line itself turned the page.
    void scrolled();

    void paintCanvas(QPainter& p, const QRect& clip) const;
    void paintRuler(QPainter& p, int height) const;

    static constexpr int kWidth = 2;  // px

private:
    void repaintAt(double x) const;

    NotenObj* o_;
    int64_t tick_ = -1;
    double shownX_ = -1;  // where it was last drawn (px), -1: nowhere
    bool paging_ = false;
};
