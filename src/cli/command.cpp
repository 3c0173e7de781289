// Shared pieces of the klangora-cli subcommands: arguments, reading and writing songs, messages.
#include "cli/command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/language.h"
#include "core/numbers.h"
#include "model/songio.h"

namespace cli {

// Walks the arguments left to right. An argument longer than two characters starting with "--" is
// an option, so a bare "--" or "-h" counts as positional. A value option consumes the next
// argument even if that one starts with "--". The first error stops parsing with error_ set.
// Example: {"a.mid", "--track", "3"} gives positional {"a.mid"} and options_ {"--track": {"3"}}.
Args::Args(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
           const std::set<std::string>& flags) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            if (valueOptions.count(a)) {
                // A value option as the last argument has nothing to take.
                if (i + 1 >= args.size()) {
                    error_ = fillIn(uiText("Cli", "%1 braucht einen Wert"), {a});
                    return;
                }
                options_[a].push_back(args[++i]);
            } else if (flags.count(a)) {
                // A flag is recorded with an empty string so has() sees it; value() on a flag
                // therefore yields "" rather than nullopt.
                options_[a].push_back({});
            } else {
                error_ = fillIn(uiText("Cli", "unbekannte Option %1"), {a});
                return;
            }
        } else {
            positional_.push_back(a);
        }
    }
}

bool Args::has(const std::string& option) const { return options_.count(option) > 0; }

// A repeated option yields its last value: "--track 2 --track 5" gives "5".
std::optional<std::string> Args::value(const std::string& option) const {
    auto it = options_.find(option);
    if (it == options_.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::vector<std::string> Args::values(const std::string& option) const {
    auto it = options_.find(option);
    return it == options_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<long long> parseInt(const std::string& text) {
    // i skips one leading sign: "-12" gives i = 1. Both "" and a lone "+" leave i equal to the
    // size and are rejected.
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (i == text.size()) return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);  // saturates beyond 64 bits
    return v;
}

bool isDecimal(const std::string& text) { return isDecimalText(text); }

// Every comma-separated piece must parse, so "2,3" gives {2, 3} while "1,,3", "1," and "" give
// nullopt, because parseInt rejects an empty piece.
std::optional<std::vector<long long>> parseIntList(const std::string& text) {
    std::vector<long long> out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        auto n = parseInt(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (!n) return std::nullopt;
        out.push_back(*n);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

namespace {
// The directory keeps its trailing slash: "songs/a.mid" gives "songs/" and "a.mid"; a path without
// '/' gives an empty directory.
void splitPath(const std::string& path, std::string& dir, std::string& name) {
    const size_t slash = path.find_last_of('/');
    dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool latin1FromUtf8(const std::string& text, std::string& out) {
    std::string latin;
    bool fits = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            latin += char(c);
            continue;
        }
        // Sequence length comes from the lead byte; 0x80–0xC1 give 0, which marks the text as not
        // UTF-8.
        const size_t len = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // A bad lead byte or a sequence cut off at the end makes the whole input count as Latin-1
        // already: it is copied unchanged and the result is true.
        if (len == 0 || i + len > text.size()) {
            out = text;
            return true;
        }
        // The mask keeps the lead byte's payload bits. For "é" (C3 A9): 0xC3 & 0x1F = 3, then (3
        // << 6) | 0x29 = 0xE9.
        unsigned code = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) {
                out = text;
                return true;
            }
            code = code << 6 | (d & 0x3F);
        }
        // A code point above 0xFF becomes '?' and makes the result false, but conversion goes on,
        // so out still gets the full text.
        if (code > 0xFF) fits = false;
        latin += code <= 0xFF ? char(code) : '?';
        i += len - 1;
    }
    out = std::move(latin);
    return fits;
}

std::string latin1Text(const std::string& text) {
    std::string out;
    latin1FromUtf8(text, out);
    return out;
}

// Latin-1 bytes equal the first 256 Unicode code points, so each byte of 0x80 and above becomes
// two UTF-8 bytes, e.g. 0xE9 becomes C3 A9.
std::string latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string terminalText(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    static const char* const hex = "0123456789ABCDEF";
    for (unsigned char c : bytes) {
        // C0 controls and the range 0x7F–0x9F are escaped, e.g. a tab (0x09) prints as "\x09".
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::set<std::string> withSongOptions(std::set<std::string> valueOptions) {
    valueOptions.insert("--password");
    return valueOptions;
}

std::set<std::string> withSongFlags(std::set<std::string> flags) {
    flags.insert("--accept-damaged");
    return flags;
}

// out is reset first so nothing from an earlier call remains. writes decides later, in
// acceptDamage, whether damage refuses the command.
bool songOptions(const Args& args, bool writes, SongOptions& out) {
    out = SongOptions{};
    out.writes = writes;
    out.acceptDamaged = args.has("--accept-damaged");
    if (const auto pw = args.value("--password")) {
        // An empty value is refused, since an empty password field means no password.
        if (pw->empty()) {
            refuse(uiText("Cli", "Das Passwort hinter --password ist leer."));
            return false;
        }
        // The windows keep passwords as Latin-1 bytes; the terminal types UTF-8.
        if (!latin1FromUtf8(*pw, out.password)) {
            refuse(uiText("Cli", "Das Passwort darf nur Zeichen enthalten, die eine MIDI-Datei speichern kann."));
            return false;
        }
    }
    return true;
}

namespace {
// Shared by the answer lambda set in answerPassword and the error branch in loadSong, which reads
// it to tell a rejected password from other failures.
bool g_passwordGiven = false;  // the current file has had its one try
}

// Resets the one-try flag and the hook each time it is called, so it has to run before every file
// read. Without a password the hook is left null.
void answerPassword(const SongOptions& options) {
    auto& hooks = modelHooks();
    g_passwordGiven = false;
    hooks.askPassword = nullptr;
    if (!options.password.empty())
        hooks.askPassword = [password = options.password](const std::string&, const std::string&) {
            // A second question for the same file gets "", so the given password is offered only
            // once.
            if (g_passwordGiven) return std::string();
            g_passwordGiven = true;
            return password;
        };
}

std::string aboutFile(const std::string& path, const std::string& message) {
    // The message is returned as it is when it already quotes the path in straight double quotes,
    // in „“ quotes or in single quotes: "„a.mid“ fehlt" stays unchanged, while any other message
    // becomes "a.mid: …".
    for (const auto& [open, close] : {std::pair{"\"", "\""}, std::pair{"„", "“"}, std::pair{"'", "'"}})
        if (message.find(open + path + close) != std::string::npos) return message;
    return path + ": " + message;
}

bool acceptDamage(const std::string& path, const std::string& damage, const SongOptions& options) {
    if (damage.empty()) return true;
    // Only a command that writes and lacks --accept-damaged stops here; all others fall through to
    // the warning.
    if (options.writes && !options.acceptDamaged) {
        std::fprintf(stderr, "%s\n%s\n", aboutFile(path, damage).c_str(),
                     uiText("Cli", "Es wurde nichts geschrieben. Mit --accept-damaged schreibt klangora-cli, was sich "
                                   "lesen ließ.")
                         .c_str());
        return false;
    }
    // Read as far as it goes, but the user must know that the rest is missing.
    std::fprintf(stderr, "%s %s\n", uiText("Cli", "Warnung:").c_str(), aboutFile(path, damage).c_str());
    return true;
}

bool loadSong(File& song, const std::string& path, const SongOptions& options) {
    auto& hooks = modelHooks();
    // Hooks are set before reading: any yes/no question is answered No and warnings are dropped.
    hooks.askYesNo = [](const std::string&) { return false; };
    answerPassword(options);
    hooks.warn = [](const std::string&) {};  // a wrong password is reported below
    // Checked before setFileName so a directory gets its own message instead of a read error.
    if (std::filesystem::is_directory(path)) {
        std::fprintf(stderr, "%s\n",
                     fillIn(uiText("Cli", "\"%1\" ist ein Verzeichnis und keine MIDI-Datei."), {path}).c_str());
        return false;
    }
    std::string dir, name;
    splitPath(path, dir, name);
    // File keeps directory and name apart, so the path is split first.
    song.filePath = dir;
    if (!song.setFileName(name)) {
        // Three cases: a password was given and used, so it was wrong or the file is not MIDI; no
        // password was given but the error names one, so a --password hint follows; otherwise the
        // reader's error alone.
        if (!options.password.empty() && g_passwordGiven)
            std::fprintf(stderr, "%s\n",
                         aboutFile(path, uiText("Cli", "Das Passwort ist falsch oder die Datei ist keine MIDI-Datei.")).c_str());
        else if (options.password.empty() && (song.lastError.find("Passwort") != std::string::npos ||
                                              song.lastError.find("password") != std::string::npos))  // German or English
            std::fprintf(stderr, "%s\n%s\n", aboutFile(path, song.lastError).c_str(),
                         uiText("Cli", "Ist sie mit einem Passwort geschützt, geben Sie es mit --password PW an.").c_str());
        else
            std::fprintf(stderr, "%s\n", aboutFile(path, song.lastError).c_str());
        return false;
    }
    // The output location defaults to the input file.
    song.filePathOut = song.filePath;
    song.fileNameOut = song.fileName();
    if (!acceptDamage(path, damageMessage(song), options)) return false;
    // A format warning is printed but does not stop the command.
    if (const std::string w = formatWarning(song); !w.empty())
        std::fprintf(stderr, "%s %s\n", uiText("Cli", "Warnung:").c_str(), aboutFile(path, w).c_str());
    return true;
}

// A failed write prints the error tied to path and gives exit code 1.
int saveSong(File& song, const std::string& path) {
    // The first-track move is worth a note on stderr; the file carries it, the song stays as it is.
    if (firstTrackNeedsMove(song))
        std::fprintf(stderr, "%s\n",
                     uiText("Cli", "Hinweis: Die kanalbezogenen Events von Track 1 stehen in der gespeicherten Datei "
                                   "auf einem neuen letzten Track 'Kanalbezogene Events auf Track 1'.")
                         .c_str());
    std::string error;
    if (!writeSongFile(song, path, WriteOptions{}, error)) {
        std::fprintf(stderr, "%s\n", aboutFile(path, error).c_str());
        return 1;
    }
    return 0;
}

// The usage is passed through uiText, so its translation is printed when there is one; the return
// value 2 is the wrong-usage exit code.
int usageError(const std::string& usage, const std::string& text) {
    if (!text.empty()) std::fprintf(stderr, "klangora-cli: %s\n", text.c_str());
    std::fprintf(stderr, "%s\n  %s\n", uiText("Cli", "Aufruf:").c_str(), uiText("Cli", usage).c_str());
    return 2;
}

int refuse(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
}

// A function-local static is built on first use, so registrations made by static initializers in
// other source files find it ready whatever the initialization order.
static std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> r;
    return r;
}

// emplace keeps the first command of a name and returns false for a later one with the same name.
bool registerCommand(Command c) {
    std::string name = c.name;
    return registry().emplace(std::move(name), std::move(c)).second;
}

// std::map iterates in name order, so the help lists registered commands alphabetically.
const std::map<std::string, Command>& commands() { return registry(); }

}  // namespace cli
