#pragma once
// What the application shell offers every other window: the help bar, the status strip, child windows of
// the main window, the one-tool-window rule and the song commands (save, close, new, open). The windows call
// these functions; the application installs its Shell at start-up (tests install it too). Without one they
// do nothing, and a child window just shows itself.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class NotenObj;
class QWidget;
class SongDocument;
struct Track;

class Shell {
public:
    virtual ~Shell() = default;
    virtual void showHelpText(const QString& text) = 0;
    virtual void hideHelpPicture() = 0;
    virtual void statusBusy(const QString& caption, int percent) = 0;
    virtual void statusIdle() = 0;
    virtual void addChildWindow(QWidget* w) = 0;
    virtual bool saveSong(SongDocument* d) = 0;
    virtual bool saveSongAs(SongDocument* d) = 0;
    virtual bool closeSong(SongDocument* d) = 0;
    virtual bool confirmDiscard(SongDocument* d) = 0;
    virtual SongDocument* newSong() = 0;
    virtual void openSongDialog() = 0;
    virtual void refreshTreeView() = 0;
    // The track the song's file window shows, or null.
    virtual std::shared_ptr<Track> shownTrack(SongDocument*) { return nullptr; }
};
void setShell(Shell* s);

// Help bar: shows text (when help messages are on); the text of a key of helpTexts, "" when unknown.
void showHelpText(const QString& text);
QString helpText(const QString& key);
void hideHelpPicture();
// Status strip.
void statusBusy(const QString& caption, int percent);
void statusIdle();
// Shows a window as a child of the main window's area (a window of its own without a main window). Tool,
// settings and audition windows open through showToolWindow (core/toolwindow.h), which places them.
void addChildWindow(QWidget* w);
// Closes a window shown by addChildWindow together with its frame in the main window's area.
void closeChildWindow(QWidget* w);

// Tool windows: at most one is open. Each sets openToolForm when it opens and clears it when it closes.
// focusOpenTool: if one is open, brings it to the front with its help text (helpTexts under the window's
// objectName, e.g. "EchoForm") and returns true; commands that would interfere then do nothing.
extern QPointer<QWidget> openToolForm;
bool focusOpenTool();

// Set while a song's window is being closed for good or the program ends (a song window's close box only
// hides it otherwise).
extern bool closingSong;
// The note editor that had the focus last (the Edit menu's commands and the piano's notes go to it), or null.
extern NotenObj* activeEditor;

// Song commands. Each returns false when it did not happen (cancelled, failed, the song busy).
bool saveSong(SongDocument* d);
bool saveSongAs(SongDocument* d);
// Closes d and its window without asking.
bool closeSong(SongDocument* d);
// Asks to save a changed song (Ja / Nein / Abbrechen); true when the caller may go on.
bool confirmDiscard(SongDocument* d);
SongDocument* newSong();
void openSongDialog();
// The opened-files tree shows the songs and tracks as they are now.
void RefreshTreeView();
// What the shell's RefreshTreeView runs: set by the opened-files tree.
extern std::function<void()> treeViewRefresher;
// The track song d's file window shows, or null.
std::shared_ptr<Track> shownTrack(SongDocument* d);
// The user's settings (note colours, hotkeys, growth speed) were taken over: every window paints again.
void userSettingsChanged();

// The welcome window of the start-up, shown modally when showWelcome is set: set by the settings windows.
extern std::function<void()> welcomeWindowHook;

// Windows opened from the menus by name ("FilterForm", "GeöffneteDateien", ...). A window registers its
// opener once; the main window's menus run it.
void registerWindowOpener(const QString& windowName, std::function<void()> open);
bool runWindowOpener(const QString& windowName);  // false when none is registered
