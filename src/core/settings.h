#pragma once
// Program-wide name tables and user settings (filled at start-up, written at the end).
// Name tables hold bytes as read from the files (Latin-1 in the shipped data).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/raster.h"
#include "model/model.h"

extern std::vector<std::string> instrumentNames;  // programs 0..127
extern std::vector<std::string> drumNames;        // index 0 = key 35 .. index 46 = key 81
extern std::vector<std::string> controllerNames;  // controllers 0..127
extern std::vector<std::string> noteNames;        // 12 pitch classes from C

extern bool helpMessagesOn;
extern bool showWelcome;
extern uint32_t markedNoteColour;    // 0x00BBGGRR
extern uint32_t unmarkedNoteColour;  // 0x00BBGGRR
extern int growthSpeed;              // 0..255
struct HotKey { int key = 0; int note = 0; };
extern std::vector<HotKey> hotKeys;  // rows 1..n at [0..n-1]
extern bool hotKeysChanged;
extern std::array<std::string, 4> recentFiles;
// The note editor's "Raster", kept in user.ini after the MIDI ports (written only when not 1/16).
extern Raster noteRaster;
// Seconds from a change to its recovery copy (10..600), 0 = no copies; user.ini field 9.
extern int recoveryInterval;
// The first save over a file in a run keeps the old file as NAME.bak; user.ini field 10.
extern bool keepBackupFile;
// "Sprache": the interface's language from the next start on; user.ini field 11 (0 Automatisch, 1 Deutsch,
// 2 English).
extern LanguageSetting languageSetting;
// Field 11 of a user.ini line alone, and of the user.ini the program reads (Automatisch without one). Reads no
// other setting, so klangora-cli can follow "Sprache" without taking on the windows' settings.
LanguageSetting languageSettingOf(const std::string& userIniLine);
LanguageSetting storedLanguageSetting();
constexpr int defaultRecoveryInterval = 30;
// A typed interval in seconds as the setting takes it: 0 stays off, others 10..600.
int clampRecoveryInterval(long long seconds);

// Shared by the event list and the note editor; unset until something was copied.
extern std::optional<std::vector<EventPtr>> eventClipboard;

// Pitch-class name of note n (0..127) without the octave: noteNames[n mod 12], e.g. "C#" for 61.
std::string pitchClassName(int n);
// Name of note n (0..127): pitch-class name + octave n div 12, e.g. "C5" for 60.
std::string noteName(int n);
// Note text of n (0..127) as lists show it: pitch-class name, a blank, octave, e.g. "C 5" for 60; "" outside.
std::string noteTextOf(int n);

// ---- Settings and name files ----

// The seven files that must be present at start-up, in the order they are checked.
extern const char* const requiredDataFiles[7];
// The message for the first missing file, or "" when all are there (names compared
// without regard to case; settings files also count when found in settingsDir()).
std::string missingDataFileMessage();

// Lines of a text file (CR LF or LF), empty when it cannot be read.
std::vector<std::string> readTextLines(const std::string& path);
// Full path of name in dir, matching its case-insensitively; "" when there is none.
std::string findFileNoCase(const std::string& dir, const std::string& name);

// Name tables from the program directory.
void loadInstrumentNames();
void loadDrumNames();
void loadControllerNames();
void loadNoteNames();

// user.ini: one line "help;welcome;marked;unmarked;growth", then the MIDI ports (midisettings.h), the note
// editor's raster, "recoveryInterval;keepBackupFile" and the language, each written only when it or a later
// field differs from its default (an empty raster field is the default 1/16).
void readUserIni(const std::string& line);
std::string userIniText();
// hotkeys.ini: "key;note;key;note...".
void readHotkeys(const std::string& text);
std::string hotkeysText();
// lastOpenedFiles.ini: one path per line; empty lines and missing files are skipped.
void readRecentFiles(const std::vector<std::string>& lines);
std::string recentFilesText();
// Puts path first in recentFiles unless it is already listed. Returns whether the list changed.
bool addRecentFile(const std::string& path);
// The part after the last directory separator.
std::string fileTitleOf(const std::string& path);

// Reads hotkeys.ini, lastOpenedFiles.ini and user.ini (start-up).
void loadHotkeysFile();
void loadRecentFilesFile();
void loadUserIniFile();
// Writes hotkeys.ini (only when hotKeysChanged), user.ini and lastOpenedFiles.ini (program end)
// through writeWholeFile. "" when all were written, else a German text naming each failure.
std::string saveSettingsFiles();
