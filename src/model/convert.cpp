// Whole-file I/O and tempo texts for the reader and writer.
#include "model/convert.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string readErrorText(int e) {
    switch (e) {
        case ENOENT: return "Sie existiert nicht.";
        case ENOTDIR: return "Das Verzeichnis existiert nicht.";
        case EACCES:
        case EPERM: return "Keine Berechtigung, sie zu lesen.";
        case EIO: return "Ein Ein-/Ausgabefehler ist aufgetreten.";
        default: return std::strerror(e);
    }
}
}  // namespace

std::string readWholeFile(const std::string& path, std::string* error) {
    std::string out;
    auto fail = [&](const std::string& why) {
        if (error) *error = "Die Datei \"" + path + "\" konnte nicht gelesen werden: " + why;
        out.clear();
        return out;
    };
    if (error) error->clear();
    // Non-blocking, so a named pipe without a writer cannot hang the open; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(readErrorText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(readErrorText(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "Es ist ein Verzeichnis." : "Es ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe).");
    }
    const std::string tooBig = "Sie ist größer als " + std::to_string(kMaxFileBytes >> 20) + " MB.";
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return fail(tooBig);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Read straight into the result: a second copy of a big song costs fresh pages and time.
    size_t have = 0;
    out.resize(static_cast<size_t>(st.st_size) + 1);  // one byte more tells whether the file grew
    while (true) {
        if (have == out.size()) {
            if (out.size() > kMaxFileBytes) {  // a file that grows while it is read
                ::close(fd);
                return fail(tooBig);
            }
            out.resize(std::min(out.size() * 2 + 4096, kMaxFileBytes + 1));
        }
        const ssize_t r = ::read(fd, out.data() + have, out.size() - have);
        if (r < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return fail(readErrorText(e));
        }
        if (r == 0) break;
        have += static_cast<size_t>(r);
    }
    out.resize(have);
    ::close(fd);
    return out;
}

namespace {
// The reasons users actually meet, in German; anything rarer keeps the system's text.
std::string writeErrorText(int e) {
    switch (e) {
        case ENOSPC: return "Der Datenträger ist voll.";
#ifdef EDQUOT
        case EDQUOT: return "Der zugeteilte Speicherplatz ist erschöpft.";
#endif
        case EACCES:
        case EPERM: return "Keine Berechtigung, in dieses Verzeichnis zu schreiben.";
        case EROFS: return "Das Dateisystem ist schreibgeschützt.";
        case ENOENT:
        case ENOTDIR: return "Das Verzeichnis existiert nicht.";
        case EIO: return "Ein Ein-/Ausgabefehler ist aufgetreten.";
        default: return std::strerror(e);
    }
}
}  // namespace

namespace {
// Temporary file beside the target, filled, synced and renamed over it. fill gets the open file and
// its path and returns "" or the German reason.
bool replaceAtomically(const std::string& path, std::string* error,
                       const std::function<std::string(int fd, const std::string& tmpPath)>& fill) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& why) {
        if (error) *error = "Die Datei \"" + path + "\" konnte nicht geschrieben werden: " + why;
        return false;
    };
    if (path.empty()) return fail("kein Dateiname angegeben.");
    fs::path target(path);
    std::error_code ec;
    // Replace the file a link points to, not the link itself.
    if (fs::is_symlink(target, ec)) {
        fs::path real = fs::weakly_canonical(target, ec);
        if (!ec) target = real;
    }
    if (fs::is_directory(target, ec)) return fail("unter diesem Namen gibt es ein Verzeichnis.");
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return fail(writeErrorText(errno));
    std::string tmp(name.data());
    if (std::string why = fill(fd, tmp); !why.empty()) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t um = ::umask(0);
        ::umask(um);
        ::fchmod(fd, 0666 & ~um);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail(writeErrorText(e));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail(writeErrorText(e));
    }
    return true;
}
}  // namespace

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string* error) {
    return replaceAtomically(path, error, [&](int fd, const std::string&) -> std::string {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (w < 0) {
                if (errno == EINTR) continue;
                return writeErrorText(errno);
            }
            done += static_cast<size_t>(w);
        }
        return {};
    });
}

bool writeFileThrough(const std::string& path, const std::function<std::string(const std::string& tmpPath)>& fill,
                      std::string* error) {
    // fsync on our descriptor reaches whatever the library wrote to the same file.
    return replaceAtomically(path, error, [&](int, const std::string& tmp) { return fill(tmp); });
}

std::string tempoNumberText(double bpm) {
    // to_chars ignores the process locale, so a German LC_NUMERIC cannot turn "." into ",".
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, bpm, std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    if (s.find('e') != std::string::npos) {
        r = std::to_chars(buf, buf + sizeof buf, std::round(bpm), std::chars_format::fixed, 0);
        s.assign(buf, r.ptr);
    }
    return s;
}

double tempoValue(const std::string& description) {
    std::string_view s(description);
    const size_t semi = s.find(';');
    if (semi != std::string_view::npos) s.remove_prefix(semi + 1);
    const size_t to = s.find(';');
    if (to != std::string_view::npos) s = s.substr(0, to);
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return 0;
    std::string num(s.substr(b));
    std::replace(num.begin(), num.end(), ',', '.');
    const char* first = num.data();
    if (*first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, num.data() + num.size(), v, std::chars_format::fixed);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0;
}
