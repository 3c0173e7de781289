#pragma once
// The program directory (name tables, presets, portable settings) and where the settings
// files are read from and written to. Paths end with the platform separator.

#include <optional>
#include <string>

// KLANGORA_HOME when set; else the directory of the executable when the name tables lie beside
// it (a build tree, a portable copy); else <prefix>/share/klangora of an installed copy
// (bin/../share/klangora). Resolved once.
const std::string& programDir();
// Whether programDir() is the shared data of an installed copy: never written, the settings and
// the user's presets then always live in the user's own directories.
bool installedLayout();
// The manual "Dokumentation.pdf": in the program directory, or <prefix>/share/doc/klangora of an
// installed copy. "" when there is none.
std::string documentationFile();
// Overrides the program directory (tests, portable installs); "" resolves again.
void setProgramDir(const std::string& dir);

// Where user.ini, hotkeys.ini and lastOpenedFiles.ini live: the program directory when it can
// be written (and is not an installed copy's shared data), otherwise $XDG_CONFIG_HOME/klangora (default ~/.config/klangora), created and
// seeded from the program directory on first use.
std::string settingsDir();

// Forces the answer to "can the program directory be written" (tests); nullopt = ask the file system.
void overrideProgramDirWritable(std::optional<bool> writable);
// Whether the program directory can be written (or the override's answer); false for an installed copy.
bool programDirWritable();

// Full path of a settings file: in settingsDir() when it exists there, else in programDir().
std::string settingsFile(const std::string& name);
// The same file for reading only: nothing is created or copied (klangora-cli).
std::string settingsFileToRead(const std::string& name);

// Path of the running executable, "" when unknown.
std::string executablePath();
