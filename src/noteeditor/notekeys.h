#pragma once
// Keys on the note editor's canvas: cursor moves, notes at the cursor (Enter, digits, note letters,
// hotkeys), moving the marked notes (Ctrl with the cursor keys), deleting, the clipboard keys, and growing a note while the space bar is held (one step of
// the song's history from the press to the release).

class NotenObj;
class QKeyEvent;
class QTimer;

class NoteKeys {
public:
    explicit NoteKeys(NotenObj* owner);

    void keyDown(QKeyEvent* e);
    void keyPress(QKeyEvent* e);   // character keys
    void keyUp(QKeyEvent* e);
    void growStep();               // one tick of the growth timer

private:
    void released();               // what a key release does
    bool startGrowth();

    NotenObj* o_;
    bool spaceHeld_ = false;
    QTimer* spaceRelease_ = nullptr;  // pending release of the space bar
};
