// Recovery copies: folders, locks, the copy format, snapshots; the .bak before a run's first save.
#include "core/recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/progdir.h"
#include "model/convert.h"
#include "model/songio.h"
#include "model/uitext.h"

namespace fs = std::filesystem;

namespace {

// The first line of every copy; readRecoveryCopy rejects any file that does not start with it.
const char* const kMagic = "Klangora-Wiederherstellungskopie 1";
const char* const kCopySuffix = ".kgr";
const char* const kLockName = "lock";

std::string withSep(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

// 64-bit FNV-1a over the song bytes. It is written into the head as 16 hex digits and recomputed
// on reading to notice a changed copy.
uint64_t fnv1a64(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string hex64(uint64_t v) {
    static const char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the last digit backwards, four bits at a time, so the result always has 16
    // characters, with leading zeros.
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = digits[v & 15];
    return s;
}

// Paths are bytes; the head is one line per field, so line breaks and "%" are written as %HH.
std::string escapeField(const std::string& s) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        // Control characters, DEL and "%" itself become %HH, so a value can never end its head
        // line early: a newline becomes %0A and "%" becomes %25.
        if (c < 0x20 || c == '%' || c == 0x7F) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string unescapeField(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A "%" not followed by two hex digits stays a literal character, so a damaged field still
        // reads back instead of failing.
        if (s[i] == '%' && i + 2 < s.size()) {
            const int a = hexDigit(s[i + 1]), b = hexDigit(s[i + 2]);
            if (a >= 0 && b >= 0) {
                out += static_cast<char>(a * 16 + b);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

bool parseInt(const std::string& s, int64_t& v) {
    // At most 18 digits keeps r * 10 within int64. Signs, blanks and empty values are refused, and
    // the caller then keeps its previous value.
    if (s.empty() || s.size() > 18) return false;
    int64_t r = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        r = r * 10 + (c - '0');
    }
    v = r;
    return true;
}

bool isCopyName(const std::string& name) {
    // Names starting with "." never count as copies, and a name must be longer than the suffix
    // alone.
    return name.size() > 4 && name[0] != '.' && name.compare(name.size() - 4, 4, kCopySuffix) == 0;
}

// Takes the lock of a folder: the descriptor, or -1 when another process holds it (or it cannot be opened).
int tryLock(const std::string& dir) {
    // The lock is the flock on the open descriptor, not the file's existence. It ends when the
    // descriptor closes or the process exits, which is what lets a dead process's folder be
    // claimed.
    const int fd = ::open((dir + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string recoveryRoot() {
    // A writable program directory keeps the copies beside it. Otherwise XDG_STATE_HOME is used
    // only when it is absolute, then ~/.local/state, and without a home the settings directory.
    if (programDirWritable()) return programDir() + "recovery/";
    std::string base;
    if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x == '/') base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = withSep(h) + ".local/state";
    else return settingsDir() + "recovery/";
    return withSep(base) + "klangora/recovery/";
}

// ---- the copy format ----

std::string recoveryCopyBytes(const RecoveryInfo& info, const std::string& songBytes) {
    // The head is the magic line, one key=value line per field and an empty line; the song bytes
    // follow unchanged. bytes= and the checksum let a reader notice a copy that was cut short or
    // altered.
    std::string head = std::string(kMagic) + "\n";
    head += "pfad=" + escapeField(info.filePath) + "\n";
    head += "name=" + escapeField(info.fileName) + "\n";
    head += "aufloesung=" + std::to_string(info.auflösung) + "\n";
    head += std::string("neu=") + (info.untitled ? "1" : "0") + "\n";
    head += std::string("passwort=") + (info.password ? "1" : "0") + "\n";
    head += "zeit=" + std::to_string(info.savedAt) + "\n";
    head += "bytes=" + std::to_string(songBytes.size()) + "\n";
    head += "fnv1a64=" + hex64(fnv1a64(songBytes)) + "\n\n";
    return head + songBytes;
}

RecoveryCopy readRecoveryCopy(const std::string& path) {
    RecoveryCopy c;
    c.path = path;
    std::string error;
    const std::string all = readWholeFile(path, &error);
    // An empty file and an unreadable one are told apart by whether readWholeFile reported an
    // error.
    if (all.empty()) {
        c.damage = error.empty() ? uiText("Model", "Die Wiederherstellungskopie ist leer.") : error;
        return c;
    }
    const std::string unreadable =
        uiText("Model", "Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.");
    const size_t headEnd = all.find("\n\n");
    // Without the magic line or the blank line that ends the head, nothing is taken, and the copy
    // carries no song bytes.
    if (all.compare(0, std::strlen(kMagic), kMagic) != 0 || headEnd == std::string::npos) {
        c.damage = unreadable;
        return c;
    }
    int64_t size = -1, resolution = 0;
    std::string sum;
    bool named = false;
    // Starts after the magic line and reads one head line per step up to the blank line. Lines
    // without "=" and unknown keys are ignored.
    size_t pos = all.find('\n') + 1;
    while (pos < headEnd) {
        const size_t eol = all.find('\n', pos);
        const std::string line = all.substr(pos, eol - pos);
        pos = eol + 1;
        // Splits at the first "=", so a value containing "=" stays whole.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        int64_t n = 0;
        if (key == "pfad") c.info.filePath = unescapeField(value);
        else if (key == "name") {
            c.info.fileName = unescapeField(value);
            named = true;
        } else if (key == "aufloesung" && parseInt(value, n)) resolution = n;
        else if (key == "neu") c.info.untitled = value == "1";
        else if (key == "passwort") c.info.password = value == "1";
        else if (key == "zeit" && parseInt(value, n)) c.info.savedAt = n;
        else if (key == "bytes" && parseInt(value, n)) size = n;
        else if (key == "fnv1a64") sum = value;
    }
    // A missing or out-of-range resolution leaves info.auflösung at RecoveryCopy's default.
    if (resolution >= 1 && resolution <= 65535) c.info.auflösung = static_cast<int32_t>(resolution);
    // The song bytes are set before the checks, so a copy that fails them still carries what was
    // read.
    c.songBytes = all.substr(headEnd + 2);
    // A missing name or size, or a checksum that is not exactly 16 characters, makes the head
    // unreadable. A name line with an empty value still counts as named.
    if (!named || size < 0 || sum.size() != 16) {
        c.damage = unreadable;
    } else if (static_cast<uint64_t>(size) > c.songBytes.size()) {
        c.damage = fillIn(uiText("Model", "Die Wiederherstellungskopie ist unvollständig: es fehlen %1 von %2 Bytes."),
                          {std::to_string(static_cast<uint64_t>(size) - c.songBytes.size()), std::to_string(size)});
    } else {
        // Bytes beyond the announced size are cut off before the checksum is compared.
        c.songBytes.resize(static_cast<size_t>(size));
        if (hex64(fnv1a64(c.songBytes)) != sum)
            c.damage = uiText("Model",
                              "Die Wiederherstellungskopie ist beschädigt: ihr Inhalt stimmt nicht mit ihrer "
                              "Prüfsumme überein.");
    }
    return c;
}

// ---- snapshots ----

namespace {
// The channel event types, numbered for the snapshot (0 stands for "see texts").
const char* const kChannelTypes[] = {"", "NoteOn", "NoteOff", "ControlChange", "ProgramChange",
                                     "PitchWheel", "Aftertouch", "ChannelPressure"};

// Maps a description to its index in kChannelTypes, or 0 for anything else, which snapshotOf then
// stores as text.
uint8_t channelType(const std::string& d) {
    switch (d.size()) {  // the length first: most descriptions are told apart without comparing
        case 6: return d == "NoteOn" ? 1 : 0;
        case 7: return d == "NoteOff" ? 2 : 0;
        case 10: return d == "PitchWheel" ? 5 : d == "Aftertouch" ? 6 : 0;
        case 13: return d == "ControlChange" ? 3 : d == "ProgramChange" ? 4 : 0;
        case 15: return d == "ChannelPressure" ? 7 : 0;
        default: return 0;
    }
}
}  // namespace

// Flattens the song into one event array, with a range per track. Each track records the index of
// its first event (at) and how many it has, so songOf can split the array again.
SongSnapshot snapshotOf(const File& song) {
    SongSnapshot s;
    s.auflösung = song.auflösung;
    s.pass = song.pass;
    size_t total = 0;
    for (const auto& t : song.trackCol) total += t->eventsCol.size();
    // Sizing events up front lets the loop write through a raw pointer without any reallocation.
    s.events.resize(total);
    s.tracks.reserve(song.trackCol.size());
    SongSnapshot::Event* out = s.events.data();
    size_t at = 0;
    for (const auto& t : song.trackCol) {
        s.tracks.push_back({t->header, t->Startzeit, at, t->eventsCol.size()});
        for (const auto& e : t->eventsCol) {
            out->Starttime = e->Starttime;
            out->Length = e->Length;
            out->Kanal = e->Kanal;
            out->value1 = e->value1;
            out->value2 = e->value2;
            out->type = channelType(e->description);
            // Only descriptions that are not channel types go into texts, referred to by index;
            // channel types need just their number.
            if (out->type == 0) {
                out->text = static_cast<uint32_t>(s.texts.size());
                s.texts.push_back(e->description);
            }
            ++out;
        }
        at += t->eventsCol.size();
    }
    return s;
}

FilePtr songOf(const SongSnapshot& snapshot) {
    auto song = std::make_shared<File>();
    song->auflösung = snapshot.auflösung;
    song->pass = snapshot.pass;
    // All events in one block that lives as long as any of them.
    auto block = std::make_shared<std::vector<EventO>>(snapshot.events.size());
    for (size_t i = 0; i < snapshot.events.size(); ++i) {
        const SongSnapshot::Event& from = snapshot.events[i];
        EventO& e = (*block)[i];
        // Type 0 means the description is texts[text]; any other type is looked up in
        // kChannelTypes, the inverse of channelType.
        e.description = from.type ? kChannelTypes[from.type] : snapshot.texts[from.text];
        e.Kanal = from.Kanal;
        e.value1 = from.value1;
        e.value2 = from.value2;
        e.Length = from.Length;
        e.Starttime = from.Starttime;
    }
    song->trackCol.reserve(snapshot.tracks.size());
    for (const auto& part : snapshot.tracks) {
        auto t = std::make_shared<Track>();
        t->header = part.header;
        t->Startzeit = part.Startzeit;
        t->eventsCol.reserve(part.count);
        // Each event pointer uses the shared_ptr aliasing constructor: it owns the whole block but
        // points at one element. The block is freed only after its last event pointer is gone.
        for (size_t i = part.first; i < part.first + part.count; ++i) t->eventsCol.emplace_back(block, &(*block)[i]);
        song->trackCol.push_back(std::move(t));
    }
    return song;
}

bool writeRecoveryCopy(const std::string& path, const File& song, const RecoveryInfo& info, std::string& error) {
    WriteOptions options;
    // Every track is written, and the password flag is taken from the song itself, not from the
    // caller's info.
    options.include.assign(song.trackCol.size(), true);
    const std::string bytes = buildSongBytes(song, options, error);
    // An empty result ends the write with false, and no copy is written.
    if (bytes.empty()) return false;
    RecoveryInfo written = info;
    written.password = !song.pass.empty();
    return writeWholeFile(path, recoveryCopyBytes(written, bytes), &error);
}

// ---- this process's folder ----

std::unique_ptr<RecoveryFolder> RecoveryFolder::create(const std::string& rootIn, std::string& error) {
    const std::string root = withSep(rootIn);
    // Sets error from the root and the reason, and returns nullptr, so each failure path is a
    // single return.
    auto fail = [&](const std::string& why) {
        error = fillIn(uiText("Model", "Der Ordner für Wiederherstellungskopien \"%1\" kann nicht angelegt werden: %2"),
                       {root, why});
        return nullptr;
    };
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) return fail(ec.message());
    // Copies of password songs and unsaved work are the user's alone.
    ::chmod(root.c_str(), 0700);
    // Made under a hidden name and locked before it gets the name others look at.
    std::string tmpl = root + ".neu-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    // mkdtemp replaces the six Xs with a unique suffix and creates the folder with owner-only
    // access.
    if (!::mkdtemp(name.data())) return fail(std::strerror(errno));
    const std::string tmp = withSep(name.data());
    // Locking before the rename means the folder never appears under its final name without its
    // lock held. So claim() in another process cannot take it for a leftover.
    const int fd = tryLock(tmp);
    if (fd < 0) {
        const int e = errno;
        fs::remove_all(tmp, ec);
        return fail(std::strerror(e));
    }
    // root.size() + 5 skips ".neu-" and keeps the six characters mkdtemp chose, giving a final
    // name such as p1234-aB3xYz.
    const std::string suffix = tmp.substr(root.size() + 5, 6);
    const std::string dir = root + "p" + std::to_string(::getpid()) + "-" + suffix + "/";
    // rename is given the path without its trailing separator. On failure the lock is released and
    // the hidden folder removed.
    if (::rename(tmp.c_str(), dir.substr(0, dir.size() - 1).c_str()) != 0) {
        const int e = errno;
        ::close(fd);
        fs::remove_all(tmp, ec);
        return fail(std::strerror(e));
    }
    // The folder object owns fd; its destructor closes it, and that releases the lock.
    return std::unique_ptr<RecoveryFolder>(new RecoveryFolder(dir, fd));
}

RecoveryFolder::~RecoveryFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::string RecoveryFolder::newCopyPath() {
    std::error_code ec;
    std::string p;
    // Numbers copies song1.kgr, song2.kgr and so on from serial_, skipping any name that already
    // exists.
    do p = dir_ + "song" + std::to_string(++serial_) + kCopySuffix;
    while (fs::exists(p, ec));
    return p;
}

void RecoveryFolder::removeAll() {
    std::error_code ec;
    // Removes the folder with its copies and lock file; the lock descriptor stays open until
    // destruction.
    fs::remove_all(dir_, ec);
}

// ---- folders left over ----

std::unique_ptr<LeftoverCopies> LeftoverCopies::claim(const std::string& rootIn, const std::string& ownDir) {
    std::unique_ptr<LeftoverCopies> l(new LeftoverCopies);
    const std::string root = withSep(rootIn);
    std::error_code ec;
    std::vector<std::string> dirs;
    // Every visible subfolder of the root except ownDir is a candidate; sorting makes the order of
    // claiming repeatable.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || !it->is_directory(ec)) continue;
        const std::string dir = withSep(it->path().string());
        if (dir != withSep(ownDir)) dirs.push_back(dir);
    }
    std::sort(dirs.begin(), dirs.end());
    for (const std::string& dir : dirs) {
        const int fd = tryLock(dir);
        if (fd < 0) continue;  // a running process's folder
        std::vector<RecoveryCopy> found;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (isCopyName(it->path().filename().string()) && it->is_regular_file(ec))
                found.push_back(readRecoveryCopy(it->path().string()));
        // A claimed folder without copies is removed at once, and its lock is released.
        if (found.empty()) {
            fs::remove_all(dir, ec);
            ::close(fd);
            continue;
        }
        // The lock stays held as long as this object lives, so no other process claims the same
        // folder meanwhile.
        l->folders_.push_back({dir, fd});
        for (auto& c : found) l->copies_.push_back(std::move(c));
    }
    // Copies run oldest first by savedAt; equal times fall back to the path, so the order is the
    // same on every claim.
    std::sort(l->copies_.begin(), l->copies_.end(),
                     [](const RecoveryCopy& a, const RecoveryCopy& b) {
                         return a.info.savedAt != b.info.savedAt ? a.info.savedAt < b.info.savedAt : a.path < b.path;
                     });
    // adopted_ runs parallel to copies_ and is indexed the same way by adopt and discardAll.
    l->adopted_.assign(l->copies_.size(), false);
    return l;
}

LeftoverCopies::~LeftoverCopies() {
    std::error_code ec;
    for (const Held& h : folders_) {
        // A folder whose copies all moved on is of no use any more.
        bool left = false;
        // A folder still holding any copy, one neither adopted nor discarded, is kept. It is found
        // again by a later claim once this lock is released.
        for (fs::directory_iterator it(h.dir, ec), end; !ec && it != end; it.increment(ec))
            left = left || isCopyName(it->path().filename().string());
        if (!left) fs::remove_all(h.dir, ec);
        ::close(h.lockFd);
    }
}

std::string LeftoverCopies::adopt(size_t i, RecoveryFolder& folder) {
    // An index out of range, an index already adopted or a failed rename gives "", and the copy
    // then stays where it was.
    if (i >= copies_.size() || adopted_[i]) return {};
    const std::string to = folder.newCopyPath();
    if (::rename(copies_[i].path.c_str(), to.c_str()) != 0) return {};
    adopted_[i] = true;
    // The stored path follows the moved copy, so later reads of copies() find it in its new
    // folder.
    copies_[i].path = to;
    return to;
}

void LeftoverCopies::discardAll() {
    std::error_code ec;
    // Adopted copies are skipped, since they now lie in the new folder; then each claimed folder
    // is removed whole, lock file included.
    for (size_t i = 0; i < copies_.size(); ++i)
        if (!adopted_[i]) fs::remove(copies_[i].path, ec);
    for (const Held& h : folders_) fs::remove_all(h.dir, ec);
}

// ---- the .bak ----

std::string keepBackupBeforeFirstSave(const std::string& path) {
    // Remembers, for this process, each path whose first save has been handled. Later saves of the
    // same path make no .bak, so the .bak keeps the file as it was before the run.
    static std::set<std::string> done;
    if (done.count(path)) return {};
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // Written for the first time in this run: there is no earlier file to keep.
        done.insert(path);
        return {};
    }
    const std::string bak = path + ".bak";
    const std::string refused =
        fillIn(uiText("Model", "Keine Sicherung %1 angelegt: "), {fs::path(bak).filename().string()});
    std::string error;
    const std::string old = readWholeFile(path, &error);
    // An empty file read without error is kept as an empty .bak; only a read error refuses.
    if (old.empty() && !error.empty()) return refused + error;
    if (!writeWholeFile(bak, old, &error)) return refused + error;
    // Marked done only after the .bak is written, so after a refusal the next save of the path
    // tries again.
    done.insert(path);
    return {};
}
