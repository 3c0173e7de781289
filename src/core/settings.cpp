/*
 * Keeps the program-wide name tables and user settings as globals, fills them at start-up from
 * small text files and writes them back at the end. Files are looked up in the program directory
 * or the settings directory, matching names without regard to ASCII case; each loader turns lines
 * and ';'-separated fields into the globals, with every field falling back to a default when it is
 * missing or unreadable. At the end, saveSettingsFiles turns the globals back into text through
 * userIniText, hotkeysText and recentFilesText. The note-name functions use the built-in names
 * until loadNoteNames has read twelve lines.
 */
#include "core/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/midisettings.h"
#include "core/progdir.h"
#include "model/convert.h"
#include "model/uitext.h"

namespace fs = std::filesystem;

// Empty until the load functions run; a missing or empty name file leaves its table as it was.
std::vector<std::string> instrumentNames;
std::vector<std::string> drumNames;
std::vector<std::string> controllerNames;
std::vector<std::string> noteNames;

bool helpMessagesOn = false;
bool showWelcome = false;
uint32_t markedNoteColour = 0x0000FF;
uint32_t unmarkedNoteColour = 0xFF0000;
int growthSpeed = 10;
std::vector<HotKey> hotKeys;
bool hotKeysChanged = false;
std::array<std::string, 4> recentFiles;
Raster noteRaster = kDefaultRaster;
int recoveryInterval = defaultRecoveryInterval;
bool keepBackupFile = true;
LanguageSetting languageSetting = LanguageSetting::Automatic;
std::string midiOutputPort;
std::string midiInputPort;

std::optional<std::vector<EventPtr>> eventClipboard;

// The built-in names are used while noteNames has fewer than 12 entries. For 61: 61 % 12 = 1,
// giving "C#"; outside 0..127 the result is "".
std::string pitchClassName(int n) {
    static const char* fallback[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    if (n < 0 || n > 127) return {};
    return noteNames.size() >= 12 ? noteNames[n % 12] : fallback[n % 12];
}

// For 127: pitch class 127 % 12 = 7 ("G") and octave 127 / 12 = 10, so "G10".
std::string noteName(int n) {
    if (n < 0 || n > 127) return {};
    return pitchClassName(n) + std::to_string(n / 12);
}

std::string noteTextOf(int n) {
    if (n < 0 || n > 127) return {};
    return pitchClassName(n) + ' ' + std::to_string(n / 12);
}

// ---- files ----

const char* const requiredDataFiles[7] = {"Hotkeys.ini", "Instrumente.txt", "ControlChange.txt", "Noten.txt",
                                          "user.ini", "lastOpenedFiles.ini", "Schlagzeuginstrumente.txt"};

namespace {
// The names as the message spells them.
const char* const kMissingName[7] = {"HotKeys.ini", "Instrumente.txt",     "ControlChange.txt",        "Noten.txt",
                                     "user.ini",    "lastOpenedFiles.ini", "Schlagzeuginstrumente.txt"};
// %1 is filled with the file's name and %2 with the program directory in missingDataFileMessage;
// the text is looked up through uiText under "Model" when it is shown.
const char* const kMissingMessage = KLANGORA_TR_NOOP(
    "Model",
    "Die Datei '%1' wurde im Verzeichnis %2 nicht gefunden. Ohne Sie ist das Programm nicht funktionsfähig. Sie "
    "können nach Ihr manuell suchen, und sie in das o.g. Verzeichnis kopieren. Sollte sich diese Datei nicht auf "
    "Ihrem Rechner befinden, dann installieren sie das Programm neu.");

// Only A..Z are folded; other bytes, such as Latin-1 letters, must match exactly.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Read in binary mode, so CR bytes stay for the callers to strip; a file that cannot be opened
// gives "", the same as an empty file.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Leading decimal number of a field: blanks skipped, digits up to the first other character.
long long leadingNumber(const std::string& s) {
    // The magnitude stops growing at 0xFFFFFFFF, so a long run of digits cannot overflow, and the
    // sign is applied afterwards. "  -12abc" gives -12, while "" and "x5" give 0.
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > 0xFFFFFFFFLL) v = 0xFFFFFFFFLL;
    }
    return neg ? -v : v;
}

// Always at least one field: "" gives one empty field and "a;;b" gives three. CR and LF are
// dropped anywhere in the line.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ';') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r' && c != '\n') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Each of the first max lines becomes one entry with its first skip bytes cut off; a line no
// longer than skip becomes "".
void loadNames(const char* file, std::vector<std::string>& into, size_t max, size_t skip) {
    std::string path = findFileNoCase(programDir(), file);
    if (path.empty()) return;
    auto lines = readTextLines(path);
    if (lines.empty()) return;
    into.clear();
    for (size_t i = 0; i < lines.size() && i < max; ++i)
        into.push_back(lines[i].size() > skip ? lines[i].substr(skip) : std::string());
}
}  // namespace

// The exact name is tried first. The directory is scanned only when that fails, and a directory
// error ends the scan with "".
std::string findFileNoCase(const std::string& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = fs::path(dir) / name;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    std::string want = lower(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (lower(it->path().filename().string()) == want && it->is_regular_file(ec)) return it->path().string();
    return {};
}

// Each file counts as present in either directory. The message always names the program directory,
// with its trailing separator removed, and uses the spelling from kMissingName.
std::string missingDataFileMessage() {
    std::string prog = programDir();
    std::string set = settingsDir();
    for (int i = 0; i < 7; ++i) {
        bool found = !findFileNoCase(prog, requiredDataFiles[i]).empty() ||
                     (set != prog && !findFileNoCase(set, requiredDataFiles[i]).empty());
        if (!found) {
            std::string shown = prog;
            if (shown.size() > 1 && shown.back() == fs::path::preferred_separator) shown.pop_back();
            return fillIn(uiText("Model", kMissingMessage), {kMissingName[i], shown});
        }
    }
    return {};
}

// Empty lines inside the file are kept. A final "\n" adds no empty line, and a last line without
// one is kept only when it is not empty.
std::vector<std::string> readTextLines(const std::string& path) {
    std::string all = readAll(path);
    std::vector<std::string> lines;
    std::string cur;
    for (char c : all) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

// Instrument lines lose their first three bytes; drum names have 47 slots, for keys 35..81.
void loadInstrumentNames() { loadNames("Instrumente.txt", instrumentNames, 128, 3); }
void loadDrumNames() { loadNames("Schlagzeuginstrumente.txt", drumNames, 47, 0); }
void loadControllerNames() { loadNames("ControlChange.txt", controllerNames, 128, 0); }
void loadNoteNames() {
    std::vector<std::string> names;
    loadNames("Noten.txt", names, 12, 0);
    if (names.size() == 12) noteNames = names;  // fewer lines: keep the built-in names
}

namespace {
// ';' separates user.ini fields and '%' starts an escape, so both are escaped, and CR/LF would
// break the one-line file. "A;B%" becomes "A%3BB%25".
std::string escapePortName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == ';') out += "%3B";
        else if (c == '%') out += "%25";
        else if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

// Only the two escapes written by escapePortName are turned back; any other '%' is kept as it is.
std::string unescapePortName(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "%3B") == 0) {
            out += ';';
            i += 2;
        } else if (text.compare(i, 3, "%25") == 0) {
            out += '%';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

// 5 becomes 10, 1000 becomes 600, and -3 or 0 turns copies off.
int clampRecoveryInterval(long long seconds) {
    return seconds <= 0 ? 0 : int(std::clamp(seconds, 10LL, 600LL));
}

// The line is padded to 11 fields, so a shorter line of an older program reads every missing field
// as "". The raster falls back to 1/16 when rasterFromName knows no such name, the interval to its
// default when the field is empty, and the backup setting is on unless the field is exactly "0".
void readUserIni(const std::string& line) {
    auto f = splitFields(line);
    f.resize(std::max<size_t>(f.size(), 11));
    helpMessagesOn = f[0] == "1";
    showWelcome = f[1] == "1";
    markedNoteColour = uint32_t(std::max(0LL, leadingNumber(f[2])));
    unmarkedNoteColour = uint32_t(std::max(0LL, leadingNumber(f[3])));
    growthSpeed = int(std::clamp(leadingNumber(f[4]), 0LL, 255LL));
    midiOutputPort = unescapePortName(f[5]);
    midiInputPort = unescapePortName(f[6]);
    noteRaster = rasterFromName(f[7]).value_or(kDefaultRaster);
    recoveryInterval = f[8].empty() ? defaultRecoveryInterval : clampRecoveryInterval(leadingNumber(f[8]));
    keepBackupFile = f[9] != "0";
    languageSetting = languageSettingOf(line);
}

// Field index 10; every value other than 1 or 2, as well as a missing field, means Automatic.
LanguageSetting languageSettingOf(const std::string& userIniLine) {
    const auto f = splitFields(userIniLine);
    const long long lang = f.size() > 10 ? leadingNumber(f[10]) : 0;
    return lang == 1 ? LanguageSetting::German : lang == 2 ? LanguageSetting::English : LanguageSetting::Automatic;
}

// Without a user.ini the setting is Automatic; an empty file is read as one empty line.
LanguageSetting storedLanguageSetting() {
    const std::string p = settingsFileToRead("user.ini");
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return LanguageSetting::Automatic;
    const auto lines = readTextLines(p);
    return languageSettingOf(lines.empty() ? std::string() : lines[0]);
}

std::string userIniText() {
    // Older programs read the first five fields only; with the later fields at their defaults the line
    // stays as it was. Later fields come in groups, each written when it or a later group is not at its default.
    const bool langDefault = languageSetting == LanguageSetting::Automatic;
    // A non-default language makes every earlier group be written too, so the language always
    // lands in field 11. With English alone and all else at default the line is
    // "0;0;255;16711680;10;;;;30;1;2".
    const bool recoveryDefault = recoveryInterval == defaultRecoveryInterval && keepBackupFile && langDefault;
    const bool portsDefault = midiOutputPort.empty() && midiInputPort.empty();
    const bool rasterDefault = noteRaster == kDefaultRaster;
    return std::string(helpMessagesOn ? "1" : "0") + ";" + (showWelcome ? "1" : "0") + ";" +
           std::to_string(markedNoteColour) + ";" + std::to_string(unmarkedNoteColour) + ";" +
           std::to_string(growthSpeed) +
           (portsDefault && rasterDefault && recoveryDefault
                ? std::string()
                : ";" + escapePortName(midiOutputPort) + ";" + escapePortName(midiInputPort)) +
           (rasterDefault && recoveryDefault ? std::string()
                                             : ";" + (rasterDefault ? std::string() : rasterName(noteRaster))) +
           (recoveryDefault ? std::string()
                            : ";" + std::to_string(recoveryInterval) + ";" + (keepBackupFile ? "1" : "0")) +
           (langDefault ? std::string() : ";" + std::to_string(int(languageSetting)));
}

// Empty fields are dropped before pairing. With 5 fields, 2.5 rounds to 2 pairs and the fifth is
// ignored; with 7, 3.5 rounds to 4 pairs and the fourth pair's note is 0.
void readHotkeys(const std::string& text) {
    std::vector<std::string> fields;
    for (auto& f : splitFields(text))
        if (!f.empty()) fields.push_back(f);
    // count / 2 rounded to the nearest whole number, halves to even
    size_t pairs = size_t(std::nearbyint(fields.size() / 2.0));
    hotKeys.clear();
    for (size_t p = 0; p < pairs; ++p) {
        HotKey h;
        h.key = 2 * p < fields.size() ? int(leadingNumber(fields[2 * p])) : 0;
        h.note = 2 * p + 1 < fields.size() ? int(leadingNumber(fields[2 * p + 1])) : 0;
        hotKeys.push_back(h);
    }
}

// The pairs are joined by ';' with no trailing separator, which readHotkeys reads back unchanged.
std::string hotkeysText() {
    std::string s;
    for (auto& h : hotKeys) {
        if (!s.empty()) s += ";";
        s += std::to_string(h.key) + ";" + std::to_string(h.note);
    }
    return s;
}

// At most four entries. Paths that are no longer regular files are skipped, so later ones move up,
// and unused slots stay "".
void readRecentFiles(const std::vector<std::string>& lines) {
    recentFiles = {};
    size_t n = 0;
    std::error_code ec;
    for (auto& l : lines) {
        if (n == recentFiles.size()) break;
        if (l.empty() || !fs::is_regular_file(l, ec)) continue;
        recentFiles[n++] = l;
    }
}

// Always four CR LF lines; empty slots become empty lines, which readRecentFiles skips.
std::string recentFilesText() {
    std::string s;
    for (auto& r : recentFiles) s += r + "\r\n";
    return s;
}

// A path already in the list leaves the order unchanged, even when it is not first. Otherwise
// every entry moves down one slot and the fourth is dropped.
bool addRecentFile(const std::string& path) {
    for (auto& r : recentFiles)
        if (r == path) return false;
    for (size_t i = recentFiles.size() - 1; i > 0; --i) recentFiles[i] = recentFiles[i - 1];
    recentFiles[0] = path;
    return true;
}

// Only the platform's preferred separator is looked for.
std::string fileTitleOf(const std::string& path) {
    auto p = path.find_last_of(fs::path::preferred_separator);
    return p == std::string::npos ? path : path.substr(p + 1);
}

// A hotkeys.ini in the settings directory takes precedence over the one in the program directory.
void loadHotkeysFile() {
    std::string p = findFileNoCase(settingsDir(), "hotkeys.ini");
    if (p.empty()) p = findFileNoCase(programDir(), "hotkeys.ini");
    if (!p.empty()) readHotkeys(readAll(p));
}

void loadRecentFilesFile() {
    std::string p = settingsFile("lastOpenedFiles.ini");
    readRecentFiles(readTextLines(p));
}

// Without the file the globals keep their initial values; an empty file is read as one empty line,
// with the fallbacks of readUserIni.
void loadUserIniFile() {
    std::string p = settingsFile("user.ini");
    if (!fs::exists(p)) return;
    auto lines = readTextLines(p);
    readUserIni(lines.empty() ? std::string() : lines[0]);
}

// An existing hotkeys.ini is written under its own spelling, so a case-sensitive file system does
// not end up with a second file. user.ini and lastOpenedFiles.ini are written on every call.
std::string saveSettingsFiles() {
    const std::string dir = settingsDir();
    std::vector<std::pair<std::string, std::string>> files;
    if (hotKeysChanged) {
        const std::string p = findFileNoCase(dir, "hotkeys.ini");
        files.emplace_back(p.empty() ? dir + "hotkeys.ini" : p, hotkeysText());
    }
    files.emplace_back(dir + "user.ini", userIniText());
    files.emplace_back(dir + "lastOpenedFiles.ini", recentFilesText());
    // Every file is tried; the user hears of each that failed.
    std::string failed;
    for (const auto& [path, text] : files) {
        std::string error;
        if (!writeWholeFile(path, text, &error)) failed += (failed.empty() ? "" : "\n") + error;
    }
    if (failed.empty()) return {};
    return uiText("Model", "Die Einstellungen konnten nicht gespeichert werden.") + "\n" + failed;
}
