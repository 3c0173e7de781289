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
#include "core/trackclipboard.h"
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

// A note in the status strip that a job did or refused something on the side (no message box).
void statusNote(const QString& text);

// The last help text shown or asked for.
extern QString lastHelpText;

// The track clipboard commands (core/trackclipboard.h) and the window openers (core/shell.h) are core's.

// Highest number of songs open at once (fileNr is 8 bits wide).
constexpr int maxOpenSongs = 255;
