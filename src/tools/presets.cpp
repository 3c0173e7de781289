// Preset files: where they lie, the list, reading one as a pattern and writing a song as one.
#include "tools/presets.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/progdir.h"
#include "core/numbers.h"

namespace fs = std::filesystem;

namespace {

// The event descriptions that count as channel events; all others are left out of presets.
const char* const kChannelTypes[] = {"NoteOn", "Aftertouch", "ControlChange", "ProgramChange",
                                     "ChannelPressure", "PitchWheel"};

// Matches the whole description, not a prefix.
bool isChannelType(const std::string& d) {
    return std::any_of(std::begin(kChannelTypes), std::end(kChannelTypes), [&](const char* t) { return d == t; });
}

// Creating a file in a directory needs both write and search permission on it.
bool writableDir(const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

// Only ASCII letters are lowered; other bytes, such as Latin-1 or UTF-8 letters, keep their case.
std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The audition file's name as UTF-8 (command line) and as Latin-1 (typed in a window).
bool isAuditionName(const std::string& name) { return name == kAuditionFileName || name == "h\xF6rprobe.kgp"; }

// A directory entry the list shows; the writer's temporary files are hidden ones too.
bool listable(const fs::directory_entry& e) {
    // With the error code, is_regular_file reports an error instead of throwing, and an entry it
    // cannot stat is not listed.
    const std::string name = e.path().filename().string();
    std::error_code ec;
    return !name.empty() && name[0] != '.' && !isAuditionName(name) && e.is_regular_file(ec);
}

// Copies of the channel events of every track in track order, at their absolute times (the track's offset
// added). perTrack is told before each track.
std::vector<EventPtr> channelEvents(const File& song, const std::function<void(size_t i, size_t n)>& perTrack = {}) {
    // Times are clamped to 0..INT32_MAX. Example: track Startzeit 1000 and event Starttime -1500
    // give 0.
    std::vector<EventPtr> out;
    const size_t n = song.trackCol.size();
    for (size_t i = 0; i < n; ++i) {
        // perTrack gets the 0-based track index and the number of tracks.
        if (perTrack) perTrack(i, n);
        const Track& t = *song.trackCol[i];
        for (const auto& e : t.eventsCol) {
            if (!isChannelType(e->description)) continue;
            EventPtr c = copyEvent(*e);
            c->Starttime = static_cast<int32_t>(std::clamp<int64_t>(int64_t(e->Starttime) + t.Startzeit, 0, INT32_MAX));
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Converts ticks from one resolution to another. Example: 240 ticks at 480 become 48 at 96. Equal
// resolutions, or a source resolution of 0 or less, leave the ticks as they are.
int32_t scaled(int32_t ticks, int32_t from, int32_t to) {
    if (from == to || from <= 0) return ticks;
    return static_cast<int32_t>(std::clamp<int64_t>(roundEven(double(ticks) * to / from), 0, INT32_MAX));
}

// Reads dir + name as a private song: not registered anywhere, no first-track question.
// unreadable is the message with the shown name as %1 and the reason as %2.
PatternRead readPattern(const std::string& dir, const std::string& name, const char* unreadable,
                        const std::string& shownName, int32_t auflösung) {
    // A refusal carries a null pattern and an empty damage text.
    auto refuse = [&](const std::string& why) {
        return PatternRead{
            ToolOutcome::refused("Fehler", fillIn(uiText("Tools", unreadable), {shownName, why})), nullptr, {}};
    };
    std::error_code ec;
    // A directory of that name is refused before any reading.
    if (fs::is_directory(dir + name, ec)) return refuse(uiText("Tools", "Unter diesem Namen gibt es ein Verzeichnis."));
    File song;
    song.doNotCheckFirstTrack = true;
    song.filePath = dir;
    // setFileName is where the file is read here; on false its lastError becomes the reason.
    if (!song.setFileName(name)) return refuse(song.lastError);
    auto pattern = std::make_shared<Track>();
    pattern->eventsCol = channelEvents(song);
    // The stable sort keeps track order among events at equal times.
    std::stable_sort(pattern->eventsCol.begin(), pattern->eventsCol.end(),
                     [](const EventPtr& a, const EventPtr& b) { return a->Starttime < b->Starttime; });
    // Both the start and the length move to the caller's resolution.
    for (auto& e : pattern->eventsCol) {
        e->Starttime = scaled(e->Starttime, song.auflösung, auflösung);
        e->Length = scaled(e->Length, song.auflösung, auflösung);
    }
    return {ToolOutcome::done(), std::move(pattern), damageMessage(song)};
}

}  // namespace

// The trailing slash lets callers append a file name directly.
std::string programPresetDir() { return programDir() + "Presets/"; }

// Uses XDG_DATA_HOME when it is set and non-empty, otherwise $HOME/.local/share, giving e.g.
// $HOME/.local/share/klangora/Presets/. Without either it returns an empty string, which callers
// skip.
std::string userPresetDir() {
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
    else return {};
    return (fs::path(base) / "klangora" / "Presets").string() + "/";
}

// The program directory is used when writable and its Presets folder is either missing, so it can
// be created, or writable. Otherwise the user directory is used, or the program directory when
// there is none.
std::string presetWriteDir() {
    const std::string prog = programPresetDir();
    std::error_code ec;
    if (programDirWritable() && (!fs::exists(prog, ec) || writableDir(prog))) return prog;
    const std::string user = userPresetDir();
    return user.empty() ? prog : user;
}

// Reading errors in a directory silently end its listing. Sorting is case-insensitive, with the
// exact text breaking ties, so names present in both directories end up adjacent and unique keeps
// one. Example: "Rock" in both gives one entry, while "rock" and "Rock" are both kept. kNoPreset
// always comes first.
std::vector<std::string> presetList() {
    std::vector<std::string> names;
    for (const std::string& dir : {programPresetDir(), userPresetDir()}) {
        if (dir.empty()) continue;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (listable(*it)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowered(a), lb = lowered(b);
        return la != lb ? la < lb : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    names.insert(names.begin(), kNoPreset);
    return names;
}

// Searches the write directory first and then the other one, so a preset there hides one of the
// same name in the other directory.
std::string presetPath(const std::string& name) {
    // Only names the list can show: nothing that leads out of the directory.
    if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos || name == kNoPreset ||
        isAuditionName(name))
        return {};
    const std::string first = presetWriteDir();
    for (const std::string& dir : {first, first == programPresetDir() ? userPresetDir() : programPresetDir()}) {
        if (dir.empty()) continue;
        std::error_code ec;
        if (fs::exists(dir + name, ec)) return dir + name;
    }
    return {};
}

bool presetExists(const std::string& name) { return !presetPath(name).empty(); }

// Preset directories end in '/', so the found path always splits at its last slash.
PatternRead readPreset(const std::string& name, int32_t auflösung) {
    const std::string path = presetPath(name);
    if (path.empty())
        return {ToolOutcome::refused("Fehler", fillIn(uiText("Tools", "Den Preset '%1' gibt es nicht."), {name})),
                nullptr,
                {}};
    const size_t slash = path.find_last_of('/');
    return readPattern(path.substr(0, slash + 1), path.substr(slash + 1),
                       KLANGORA_TR_NOOP("Tools", "Der Preset '%1' kann nicht gelesen werden. %2"), name, auflösung);
}

// Without a slash the whole path is the name, read relative to the working directory; messages
// show the path as given.
PatternRead readPatternFile(const std::string& path, int32_t auflösung) {
    const size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return readPattern(dir, name, KLANGORA_TR_NOOP("Tools", "Die Musterdatei '%1' kann nicht gelesen werden. %2"), path,
                       auflösung);
}

// Example: "Song.MID" gives "Song", while "Song.midi" stays as it is.
std::string proposedPresetName(const std::string& fileNameOut) {
    // The extension is always the last four characters (".mid"), whatever their case.
    if (fileNameOut.size() >= 4 && lowered(fileNameOut.substr(fileNameOut.size() - 4)) == ".mid")
        return fileNameOut.substr(0, fileNameOut.size() - 4);
    return fileNameOut;
}

// The checks run in order, and the first failing one gives the message. An empty name passes the
// character check but fails the blank check, so front() and back() below never see an empty
// string.
ToolOutcome checkPresetName(const std::string& name) {
    auto refuse = [](const std::string& text) { return ToolOutcome::refused("Fehler", text); };
    if (name.find_first_of("/\\:*?\"<>") != std::string::npos) return refuse(kPresetNameCharsMessage);
    if (name.find_first_not_of(' ') == std::string::npos)
        return refuse(KLANGORA_TR_NOOP("Tools", "Bitte geben Sie einen Rhythmusnamen ein."));
    if (std::any_of(name.begin(), name.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
        return refuse(KLANGORA_TR_NOOP("Tools", "Der Rhythmusname darf keine Steuerzeichen enthalten."));
    // A leading dot would hide the file from the list; "." and ".." name directories; Windows drops
    // a trailing dot or blank, so such a preset could not be shared.
    if (name.front() == '.' || name.back() == '.' || name.back() == ' ')
        return refuse(
            KLANGORA_TR_NOOP("Tools",
                             "Der Rhythmusname darf nicht mit einem Punkt beginnen und nicht mit einem Punkt oder "
                             "Leerzeichen enden."));
    if (name == kNoPreset || isAuditionName(name))
        return refuse(fillIn(uiText("Tools",
                                    "Der Name '%1' ist für Klangora reserviert. Bitte wählen Sie einen "
                                    "anderen Rhythmusnamen."),
                             {name}));
    return ToolOutcome::done();
}

std::string presetDoneMessage(const std::string& name) {
    return fillIn(uiText("Tools",
                         "Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen '%1' zur "
                         "Verfügung."),
                  {name});
}

// Puts every channel event into a single track at the song's own resolution, so no tick changes.
// Progress comes before each track: 4 tracks report 0, 25, 50 and 75, and writePreset reports 100.
FilePtr presetSong(const File& song, const std::function<void(const std::string&, int)>& progress) {
    auto preset = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    t->eventsCol = channelEvents(song, [&](size_t i, size_t n) {
        if (progress) progress(kPresetConvertJob, int(roundEven(double(i) / double(n) * 100)));
    });
    preset->trackCol.push_back(std::move(t));
    preset->auflösung = song.auflösung;
    return preset;
}

ToolOutcome writePreset(const File& song, const std::string& name,
                        const std::function<void(const std::string&, int)>& progress) {
    // The name is checked here too, so the writer refuses bad names without relying on its caller.
    if (ToolOutcome bad = checkPresetName(name); !bad.ok()) return bad;
    FilePtr preset = presetSong(song, progress);
    const std::string dir = presetWriteDir();
    std::error_code ec;
    // The error code of create_directories is not examined; the outcome rests on SaveFile.
    fs::create_directories(dir, ec);
    preset->filePathOut = dir;
    preset->fileNameOut = name;
    // Re-sorted by time, never scrambled: the beat window must read it without a password.
    const bool written = preset->SaveFile(true, false);
    // 100 is reported whether or not the file was written.
    if (progress) progress(kPresetConvertJob, 100);
    if (!written)
        return ToolOutcome::refused("Fehler", fillIn(uiText("Tools", "Der Preset '%1' wurde nicht geschrieben. %2"),
                                                     {name, preset->lastError}));
    return ToolOutcome::done();
}
