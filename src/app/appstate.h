#pragma once
// Program-wide state of the application shell: the registry of open songs, the track
// clipboard, the tool-window rule, status strip and help bar. Songs and windows are
// numbered 1-based (fileNr); the vectors are 0-based, entry n-1 is song n.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "model/model.h"

class FileForm;
class NotenObj;
class QWidget;
class MainForm;

extern std::vector<FilePtr> fileCol;
extern std::vector<FileForm*> fileFormCol;
extern int currentFileNr;          // 0 = none
extern bool closingSong;
extern bool openFailed;
extern TrackPtr trackClipboard;
extern FileForm* currentFileForm;  // file window the user last worked in
extern NotenObj* activeEditor;     // current note editor, or nullptr
extern QWidget* openToolForm;      // the one open tool window, or nullptr

// The song with the given 1-based number, or nullptr.
File* songAt(int fileNr);
FileForm* fileFormAt(int fileNr);

// The main window, once created (nullptr in tests that run without one).
MainForm* mainForm();

// Shows a window as a child of the main window's MDI area (top-level when there is no main window).
void addChildWindow(QWidget* w);

// Tool windows: if one is open, focus it, show its help text (helpTexts under the window's
// objectName, e.g. "EchoForm") and return true. Tool windows set openToolForm when they open
// and clear it when they close.
bool focusOpenTool();

// Registry.
void openSong(const QString& fullPath, const QString& fileTitle);
void newSong();
// "Öffnen" and "Speichern unter..." with their file dialogs.
void openSongDialog();
bool saveSongAs(int fileNr);
void closeSong(int fileNr);
// Asks to save a changed song (Ja / Nein / Abbrechen). Returns false when the user cancelled
// or a wanted save failed; true when the caller may go on. Unchanged songs return true at once.
bool confirmDiscard(int fileNr);
// Saves song fileNr through its window's progress display; false if the save failed (message shown).
bool saveSong(int fileNr);

// Marks a song as edited (window caption, close questions).
void markChanged(File* song);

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

// ---- additions of the application shell ----

// Window caption of a song's file window: its output name, "*" appended while changed.
void updateSongCaption(int fileNr);
// The last help text shown or asked for.
extern QString lastHelpText;

// Track clipboard commands ("Track kopieren", "Track ausschneiden", "Track einfügen").
// They act on the song and track picked in the opened-files tree; without a tree, on the
// current file window's song and its selected track.
int trackCmdFileNr();   // 0 = none
int trackCmdTrackNr();  // 0 = none
void trackCopy();
void trackCut();
void trackPaste();

// Hooks for windows of other parts of the program:
// the opened-files tree refreshes itself and reports the node picked last (false = no tree or no node).
extern std::function<void()> treeViewRefresher;
extern std::function<bool(int& fileNr, int& trackNr)> treeSelection;
// The welcome window, shown modally at start-up when showWelcome is set.
extern std::function<void()> welcomeWindowHook;
// Windows opened from the menus by name ("FilterForm", "PropertyForm", ...). Unregistered
// names show a short note that the window is not available yet.
void registerWindowOpener(const QString& windowName, std::function<void()> open);
bool runWindowOpener(const QString& windowName);  // false when none is registered

// Highest number of songs open at once (fileNr is 8 bits wide).
constexpr int maxOpenSongs = 255;
