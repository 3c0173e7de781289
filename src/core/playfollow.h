#pragma once
// How a view that scrolls in time follows the play line ("Mitlaufen"): page by page, so the view stands
// still while the line crosses it; a scroll by hand stops the following until the user brings the line
// back into view (or playback starts again). Plain C++: the note editor, the diagram, the track
// synchronisation window and the event list each keep one, in their own units.

class PlayFollow {
public:
    bool enabled = true;  // "Mitlaufen"

    // The line is at x; the view shows [left, right). True when the view should turn to the page that
    // starts at x.
    bool pageTo(double x, double left, double right) {
        const bool inView = x >= left && x < right;
        if (paused_) {
            if (!inView) sawOutside_ = true;
            else if (sawOutside_) paused_ = false;
            return false;
        }
        return enabled && !inView;
    }
    // A scroll the line did not make. Following comes back once the line, having been out of view since,
    // is in view again.
    void scrolledByHand() {
        if (!paused_) sawOutside_ = false;
        paused_ = true;
    }
    // Playback started: follow again.
    void restart() { paused_ = sawOutside_ = false; }
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    bool sawOutside_ = false;
};
