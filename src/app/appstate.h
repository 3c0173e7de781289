#pragma once
// The application shell's side of the open songs: opening, creating, saving and closing them with their
// windows, the track clipboard, the tool-window rule, status strip and help bar.
// The songs themselves are the documents of the one SongRegistry; windows hold the document they show.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/songregistry.h"
#include "model/model.h"

class FileForm;
class NotenObj;
class QWidget;
class MainForm;

// The open songs of the program.
SongRegistry& songRegistry();
// Song nr (1-based, as users count), or nullptr.
SongDocument* documentAt(int nr);
// The song window showing d, or nullptr.
FileForm* fileFormOf(const SongDocument* d);
// The song the user worked in last, and its window.
SongDocument* currentSong();
FileForm* currentFileForm();

extern bool closingSong;
extern TrackPtr trackClipboard;
extern int32_t trackClipboardResolution;  // of the song the clipboard's track came from
extern NotenObj* activeEditor;     // the note editor that had the focus last, or nullptr
extern QWidget* openToolForm;      // the one open tool window, or nullptr

// The main window, once created (nullptr in tests that run without one).
MainForm* mainForm();

// Shows a window as a child of the main window's MDI area (top-level when there is no main window).
void addChildWindow(QWidget* w);

// Tool windows: if one is open, focus it, show its help text (helpTexts under the window's
// objectName, e.g. "EchoForm") and return true. Tool windows set openToolForm when they open
// and clear it when they close.
bool focusOpenTool();

// A song already in memory gets its document and window and becomes the current song.
SongDocument* showSong(FilePtr song);
// Opening and creating: the new song's document, or nullptr (after a message when it failed).
SongDocument* openSong(const QString& fullPath, const QString& fileTitle);
SongDocument* newSong();
// "Öffnen" and "Speichern unter..." with their file dialogs.
void openSongDialog();
bool saveSongAs(SongDocument* d);
// Closes d and its window without asking. False when a tool window or a running job holds it.
bool closeSong(SongDocument* d);
// Asks to save a changed song (Ja / Nein / Abbrechen). Returns false when the user cancelled
// or a wanted save failed; true when the caller may go on. Unchanged songs return true at once.
bool confirmDiscard(SongDocument* d);
// Asks as confirmDiscard, then closes. False when the song stays open.
bool closeSongAsking(SongDocument* d);
// Saves d through its window's progress display; false if the save failed (message shown) or d is busy.
bool saveSong(SongDocument* d);

// Status strip and help bar.
void statusBusy(const QString& caption, int percent);
void statusIdle();
void showHelpText(const QString& text);
QString helpText(const QString& key);  // helpTexts lookup, "" when unknown
void hideHelpPicture();
void enableSongMenus();
void disableSongMenus();
// Refreshes the opened-files tree when it exists.
void RefreshTreeView();

// Window caption of a song: its output name as the file system spells it, "*" while changed.
QString songCaption(const SongDocument* d);
// The last help text shown or asked for.
extern QString lastHelpText;

// Track clipboard commands ("Track kopieren", "Track ausschneiden", "Track einfügen").
// They act on the song and track picked in the opened-files tree; without a tree, on the
// current file window's song and its selected track.
SongDocument* trackCmdSong();  // nullptr = none
TrackPtr trackCmdTrack();      // nullptr = none
void trackCopy();
void trackCut();
void trackPaste();

// Hooks for windows of other parts of the program:
// the opened-files tree refreshes itself and reports the node picked last (false = no tree or no node).
extern std::function<void()> treeViewRefresher;
extern std::function<bool(SongDocument*& song, TrackPtr& track)> treeSelection;
// The welcome window, shown modally at start-up when showWelcome is set.
extern std::function<void()> welcomeWindowHook;
// Windows opened from the menus by name ("FilterForm", "PropertyForm", ...). Unregistered
// names show a short note that the window is not available yet.
void registerWindowOpener(const QString& windowName, std::function<void()> open);
bool runWindowOpener(const QString& windowName);  // false when none is registered

// Highest number of songs open at once (fileNr is 8 bits wide).
constexpr int maxOpenSongs = 255;
