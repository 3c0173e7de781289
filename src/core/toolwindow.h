#pragma once
// What every tool, settings and audition window shares, so that a window is its controls and its action:
// its place inside the main window's area, its help text, Enter and Escape, and closing together with its
// frame. The song and track drop-downs are core/songchoice.h.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <initializer_list>

#include "core/shell.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // Tool: at most one is open (openToolForm, core/shell.h); the song commands wait while it is.
    // Companion: opens beside the tool windows (settings of the program, auditions, the piano).
    enum class Kind { Tool, Companion };

    // windowName is the object name and the key of the help text; workingSize the size the window opens at
    // where the main window's area has room (invalid: its size hint). The window is deleted when it closes.
    ToolWindow(const char* windowName, const QString& caption, QSize workingSize, Kind kind = Kind::Tool,
               QWidget* parent = nullptr);
    ~ToolWindow() override;

    QSize workingSize() const { return workingSize_; }
    // Closes the window together with its frame in the main window's area.
    void closeWindow();

protected:
    // Enter (in no field that takes it) presses ok while it is enabled; Escape presses cancel, or closes
    // the window when there is none.
    void setDialogButtons(QPushButton* ok, QPushButton* cancel);
    // False keeps the window open (a job still runs).
    virtual bool mayClose() { return true; }
    // The window goes for good: what it holds is let go. Runs once, from closing or from finish().
    virtual void closing() {}
    // For destructors of windows with closing(): a window deleted without being closed lets go too.
    void finish();

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void showOwnHelp();

    QSize workingSize_;
    QPointer<QPushButton> ok_, cancel_;
    bool finished_ = false;
};

// The one placement rule: the window's help text shows first (the help bar takes its height), then the
// window opens at its working size, or smaller where the main window's area has no room for it, wholly
// inside that area and centred in it.
void showToolWindow(ToolWindow* w);
// Shows a window (and its frame) again and brings it to the front.
void raiseWindow(QWidget* w);

// A word-wrapped explanation at the top of a window.
QLabel* explanationLabel(const char* text, QWidget* parent);
// "Quelle angeben": the song and the track drop-downs of a track tool, one above the other.
QGroupBox* sourceBox(QWidget* parent, QComboBox*& songs, QComboBox*& tracks,
                     const char* title = QT_TRANSLATE_NOOP("ToolText", "Quelle angeben"));
// The buttons of a window's bottom row, at its right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// Opens a new tool window unless another one is open, which then comes to the front (nullptr then).
template <class W>
W* openToolWindow() {
    if (focusOpenTool()) return nullptr;
    auto* w = new W;
    showToolWindow(w);
    return w;
}

// A window of which at most one exists: the open one is shown again and comes to the front, else a new
// one opens.
template <class W>
W* showSingleWindow(QPointer<W>& open) {
    if (open) {
        raiseWindow(open);
        return open;
    }
    open = new W;
    showToolWindow(open);
    return open;
}
