#pragma once
// The application shell's side of the open songs: opening, creating, saving and closing them with their
// windows, the track clipboard, the tool-window rule, status strip and help bar.
// The songs themselves are the documents of the one SongRegistry; windows hold the document they show.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/shell.h"
#include "core/songregistry.h"
#include "model/model.h"

class FileForm;
class NotenObj;
class QWidget;
class MainForm;

// Song nr (1-based, as users count), or nullptr.
SongDocument* documentAt(int nr);
// The song window showing d, or nullptr.
FileForm* fileFormOf(const SongDocument* d);
// The song the user worked in last, and its window.
SongDocument* currentSong();
FileForm* currentFileForm();

extern TrackPtr trackClipboard;
extern int32_t trackClipboardResolution;  // of the song the clipboard's track came from

// The main window, once created (nullptr in tests that run without one).
MainForm* mainForm();


// Installs the application's Shell (help bar, status strip, windows, song commands); main() and the tests.
void installAppShell();

// A song already in memory gets its document and window and becomes the current song.
SongDocument* showSong(FilePtr song);
// Opening and creating: the new song's document, or nullptr (after a message when it failed).
SongDocument* openSong(const QString& fullPath, const QString& fileTitle);
// The song commands of core/shell.h are the application's; these are its own:
// Asks as confirmDiscard, then closes. False when the song stays open.
bool closeSongAsking(SongDocument* d);
void enableSongMenus();
void disableSongMenus();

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
