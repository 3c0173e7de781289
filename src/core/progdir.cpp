/*
 * Resolves the program directory once and caches it, with g_installed, in file-level state. From
 * it, the code derives where settings files are read and written and where the manual lies.
 * g_installed is only set while resolving, so installedLayout() calls programDir() first.
 * setProgramDir() replaces the cache, and "" makes the next call resolve afresh. Writability comes
 * from the file system unless overrideProgramDirWritable() forces an answer.
 */
#include "core/progdir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string g_dir;
bool g_installed = false;
std::optional<bool> g_writable;

std::string withSep(std::string d) {
    if (d.empty()) return d;
    if (d.back() != fs::path::preferred_separator) d += fs::path::preferred_separator;
    return d;
}

bool dirWritable(const std::string& d) {
    // A forced answer wins even for an installed copy. X_OK is checked too, since creating files
    // in a directory requires being able to enter it.
    if (g_writable) return *g_writable;
    if (g_installed && d == g_dir) return false;
    return !d.empty() && ::access(d.c_str(), W_OK | X_OK) == 0;
}

// A name table every copy ships; where it lies is where the data is.
const char* const kMarker = "Instrumente.txt";

const char* kSettingsFiles[] = {"user.ini", "hotkeys.ini", "lastOpenedFiles.ini"};
}  // namespace

std::string executablePath() {
    std::error_code ec;
    // Read through the Linux /proc link; when it cannot be read, programDir() falls back to the
    // current directory.
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

const std::string& programDir() {
    if (g_dir.empty()) {
        const char* home = std::getenv("KLANGORA_HOME");
        if (home && *home) {
            g_dir = withSep(home);
        } else {
            std::string exe = executablePath();
            const fs::path bin = exe.empty() ? fs::current_path() : fs::path(exe).parent_path();
            const fs::path shared = bin.parent_path() / "share" / "klangora";
            std::error_code ec;
            // Counts as installed only when the marker is missing beside the executable and
            // present in ../share/klangora. A build tree or portable copy with its own marker
            // therefore always uses itself.
            g_installed = !fs::exists(bin / kMarker, ec) && fs::is_regular_file(shared / kMarker, ec);
            g_dir = withSep((g_installed ? shared : bin).string());
        }
    }
    return g_dir;
}

bool installedLayout() {
    programDir();
    return g_installed;
}

void setProgramDir(const std::string& dir) {
    g_dir = withSep(dir);
    g_installed = false;
}

std::string documentationFile() {
    std::error_code ec;
    fs::path beside = fs::path(programDir()) / "Dokumentation.pdf";
    if (fs::is_regular_file(beside, ec)) return beside.string();
    if (installedLayout()) {
        const fs::path doc =
            (fs::path(programDir()) / ".." / "doc" / "klangora" / "Dokumentation.pdf").lexically_normal();
        if (fs::is_regular_file(doc, ec)) return doc.string();
    }
    return {};
}

void overrideProgramDirWritable(std::optional<bool> writable) { g_writable = writable; }

bool programDirWritable() { return dirWritable(programDir()); }

namespace {
// The user's own settings folder, used when the program directory cannot be written; "" without a home.
std::string userSettingsDir() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return (fs::path(x) / "klangora").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".config" / "klangora").string();
    return {};
}
}  // namespace

std::string settingsDir() {
    const std::string& prog = programDir();
    if (dirWritable(prog)) return prog;
    const std::string user = userSettingsDir();
    if (user.empty()) return prog;
    fs::path dir = user;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // First start of an installed copy: take the shipped settings as the user's own.
    for (const char* name : kSettingsFiles) {
        fs::path to = dir / name;
        // Files already in the user folder are never overwritten, and a failed copy is ignored
        // through ec.
        if (!fs::exists(to, ec)) fs::copy_file(fs::path(prog) / name, to, ec);
    }
    return withSep(dir.string());
}

std::string settingsFileToRead(const std::string& name) {
    const std::string& prog = programDir();
    std::error_code ec;
    // Reads from the user folder only when the program directory cannot be written and the file
    // already exists there. Unlike settingsDir(), this creates and copies nothing.
    if (!dirWritable(prog))
        if (const std::string user = userSettingsDir(); !user.empty() && fs::exists(fs::path(user) / name, ec))
            return (fs::path(user) / name).string();
    return prog + name;
}

std::string settingsFile(const std::string& name) {
    std::string d = settingsDir();
    std::error_code ec;
    // When the settings folder lacks the file, for example because seeding could not copy it, the
    // program directory's copy is named instead.
    if (fs::exists(fs::path(d) / name, ec)) return d + name;
    return programDir() + name;
}
