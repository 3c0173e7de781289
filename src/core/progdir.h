#pragma once
// The program directory (name tables, presets, portable settings) and where the settings
// files are read from and written to. Paths end with the platform separator.

#include <optional>
#include <string>

// The directory of the executable, or KLANGORA_HOME when set. Resolved once.
const std::string& programDir();
// Overrides the program directory (tests, portable installs); "" resolves again.
void setProgramDir(const std::string& dir);

// Where user.ini, hotkeys.ini and lastOpenedFiles.ini live: the program directory when it can
// be written, otherwise $XDG_CONFIG_HOME/klangora (default ~/.config/klangora), created and
// seeded from the program directory on first use.
std::string settingsDir();

// Forces the answer to "can the program directory be written" (tests); nullopt = ask the file system.
void overrideProgramDirWritable(std::optional<bool> writable);
// Whether the program directory can be written (or the override's answer).
bool programDirWritable();

// Full path of a settings file: in settingsDir() when it exists there, else in programDir().
std::string settingsFile(const std::string& name);

// Path of the running executable, "" when unknown.
std::string executablePath();
