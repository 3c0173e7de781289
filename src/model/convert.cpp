// Whole-file I/O and tempo texts for the reader and writer.
#include "model/convert.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/uitext.h"

namespace {
std::string readErrorText(int e) { return systemErrorText(e, FileAccess::Read); }
}  // namespace

std::string systemErrorText(int e, FileAccess access) {
    switch (e) {
        case ENOENT:
            return access == FileAccess::Read ? uiText("Model", "Sie existiert nicht.") : uiText("Model", "Das Verzeichnis existiert nicht.");
        case ENOTDIR: return uiText("Model", "Ein Teil des Pfades ist kein Verzeichnis.");
        case EACCES:
        case EPERM:
            switch (access) {
                case FileAccess::Read: return uiText("Model", "Keine Berechtigung, sie zu lesen.");
                case FileAccess::WriteFolder: return uiText("Model", "Keine Berechtigung, in dieses Verzeichnis zu schreiben.");
                case FileAccess::WriteFile: return uiText("Model", "Keine Berechtigung, sie zu schreiben.");
            }
            break;
        case EIO: return uiText("Model", "Ein Ein-/Ausgabefehler ist aufgetreten.");
        case ENOSPC: return uiText("Model", "Der Datenträger ist voll.");
#ifdef EDQUOT
        case EDQUOT: return uiText("Model", "Der zugeteilte Speicherplatz ist erschöpft.");
#endif
        case EROFS: return uiText("Model", "Das Dateisystem ist schreibgeschützt.");
        case ENAMETOOLONG: return uiText("Model", "Der Dateiname oder der Pfad ist zu lang.");
        case ELOOP: return uiText("Model", "Der Pfad enthält zu viele Verknüpfungen (vielleicht eine, die auf sich selbst zeigt).");
        case EISDIR: return uiText("Model", "Es ist ein Verzeichnis.");
        case ETXTBSY: return uiText("Model", "Die Datei wird gerade als Programm ausgeführt.");
        case EBUSY: return uiText("Model", "Die Datei oder das Gerät ist belegt.");
        case EMFILE:
        case ENFILE: return uiText("Model", "Es sind zu viele Dateien geöffnet.");
        case ENOMEM: return uiText("Model", "Der Arbeitsspeicher reicht nicht aus.");
        case EFBIG:
        case EOVERFLOW: return uiText("Model", "Die Datei ist zu groß für das Dateisystem.");
        case EINVAL: return uiText("Model", "Der Name ist auf diesem Datenträger nicht erlaubt.");
        case EXDEV: return uiText("Model", "Die Datei liegt auf einem anderen Datenträger.");
        case EAGAIN: return uiText("Model", "Die Datei ist gerade nicht verfügbar; bitte später noch einmal versuchen.");
        case EPIPE: return uiText("Model", "Das Programm, das aus der Pipe liest, hat sie geschlossen.");
        case ENXIO:
        case ENODEV: return uiText("Model", "Das Gerät ist nicht vorhanden.");
        case ESTALE: return uiText("Model", "Die Datei auf dem Netzlaufwerk gibt es so nicht mehr.");
        case ETIMEDOUT: return uiText("Model", "Der Datenträger antwortet nicht.");
        case ENOTCONN: return uiText("Model", "Der Datenträger ist nicht mehr verbunden.");
        case EEXIST: return uiText("Model", "Unter diesem Namen gibt es schon etwas anderes.");
        case ENOTEMPTY: return uiText("Model", "Unter diesem Namen gibt es ein Verzeichnis.");
#if defined(ENOTSUP)
        case ENOTSUP: return uiText("Model", "Das Dateisystem kann das nicht.");
#endif
#if defined(EOPNOTSUPP) && EOPNOTSUPP != ENOTSUP
        case EOPNOTSUPP: return uiText("Model", "Das Dateisystem kann das nicht.");
#endif
        default: break;
    }
    // Rare enough to have no words of our own: the system's, with its number.
    return fillIn(uiText("Model", "Systemfehler %1 (%2)."), {std::to_string(e), std::strerror(e)});
}

std::string readWholeFile(const std::string& path, std::string* error) {
    std::string out;
    auto fail = [&](const std::string& why) {
        if (error) *error = fillIn(uiText("Model", "Die Datei \"%1\" konnte nicht gelesen werden: %2"), {path, why});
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
        return fail(S_ISDIR(st.st_mode) ? uiText("Model", "Es ist ein Verzeichnis.")
                                        : uiText("Model", "Es ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe)."));
    }
    const std::string tooBig = fillIn(uiText("Model", "Sie ist größer als %1 MB."), {std::to_string(kMaxFileBytes >> 20)});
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
std::string writeErrorText(int e) { return systemErrorText(e, FileAccess::WriteFolder); }

// What a path to be written names: a regular file (or a link to one, or nothing yet) is replaced
// atomically, a pipe or a device is written to directly, anything else is refused.
struct OutputTarget {
    enum Kind { File, Stream, Refused } kind = File;
    std::string file;  // File: the regular file to replace, links resolved
    std::string why;   // Refused: the German reason
};

OutputTarget classifyOutput(const std::string& path) {
    namespace fs = std::filesystem;
    OutputTarget t;
    if (path == "-") {
        t.kind = OutputTarget::Stream;
        return t;
    }
    t.file = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return t;  // a new file; a missing folder shows when it is made
        return {OutputTarget::Refused, {}, writeErrorText(errno)};
    }
    if (S_ISLNK(st.st_mode)) {
        if (::stat(path.c_str(), &st) != 0)
            return {OutputTarget::Refused,
                    {},
                    errno == ENOENT ? uiText("Model", "Sie ist eine Verknüpfung auf etwas, das es nicht gibt.")
                                    : systemErrorText(errno, FileAccess::WriteFile)};
        if (S_ISREG(st.st_mode)) {
            // Replace the file the link points to, not the link itself.
            std::error_code ec;
            const fs::path real = fs::canonical(path, ec);
            if (ec) return {OutputTarget::Refused, {}, systemErrorText(ec.value(), FileAccess::WriteFile)};
            t.file = real.string();
        }
    }
    if (S_ISREG(st.st_mode)) {
        // The atomic replacement would get round a missing write permission: honour it.
        const bool noWriteBits = (st.st_mode & 0222) == 0;
        if (noWriteBits || (::access(t.file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM)))
            return {OutputTarget::Refused,
                    {},
                    uiText("Model",
                           "Sie ist schreibgeschützt und wird nicht überschrieben. Heben Sie den "
                           "Schreibschutz auf oder wählen Sie einen anderen Namen.")};
        return t;
    }
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        t.kind = OutputTarget::Stream;
        return t;
    }
    t.kind = OutputTarget::Refused;
    if (S_ISDIR(st.st_mode))
        t.why = uiText("Model", "Unter diesem Namen gibt es ein Verzeichnis.");
    else if (S_ISSOCK(st.st_mode))
        t.why = uiText("Model", "Unter diesem Namen gibt es einen Socket, keine Datei.");
    else if (S_ISBLK(st.st_mode))
        t.why = uiText("Model", "Unter diesem Namen gibt es einen Datenträger, keine Datei.");
    else
        t.why = uiText("Model", "Unter diesem Namen gibt es etwas, das keine gewöhnliche Datei ist.");
    return t;
}

// All of bytes to fd; "" or the German reason.
std::string writeAll(int fd, const char* data, size_t size, FileAccess access) {
    size_t done = 0;
    while (done < size) {
        const ssize_t w = ::write(fd, data + done, size - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return systemErrorText(errno, access);
        }
        done += static_cast<size_t>(w);
    }
    return {};
}

// Writes to a pipe, a device or standard output. A reader that goes away must not end the program:
// SIGPIPE is held back while writing and a pending one is taken away again.
std::string writeStream(const std::string& path, const std::function<std::string(int fd)>& put) {
    const int fd = path == "-" ? ::dup(STDOUT_FILENO) : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemErrorText(errno, FileAccess::WriteFile);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (path != "-" && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))) {
        ::close(fd);
        return uiText("Model", "Sie hat sich während des Schreibens in etwas anderes verwandelt.");
    }
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    std::string why = put(fd);
    if (::close(fd) != 0 && why.empty() && errno != EINTR) why = systemErrorText(errno, FileAccess::WriteFile);
    if (!sigismember(&old, SIGPIPE)) {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE)) {
            const timespec none{0, 0};
            ::sigtimedwait(&pipeSet, nullptr, &none);
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return why;
}

// Copies the file at from to fd piece by piece (an audio file can be larger than memory allows).
std::string copyFileTo(const std::string& from, int fd) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fillIn(uiText("Model", "Die Zwischendatei ließ sich nicht lesen: %1"),
                      {systemErrorText(errno, FileAccess::Read)});
    std::vector<char> buf(size_t(1) << 16);
    std::string why;
    while (why.empty()) {
        const ssize_t r = ::read(in, buf.data(), buf.size());
        if (r < 0 && errno == EINTR) continue;
        if (r < 0)
            why = fillIn(uiText("Model", "Die Zwischendatei ließ sich nicht lesen: %1"),
                         {systemErrorText(errno, FileAccess::Read)});
        if (r <= 0) break;
        why = writeAll(fd, buf.data(), static_cast<size_t>(r), FileAccess::WriteFile);
    }
    ::close(in);
    return why;
}

// Temporary file beside the target, filled, synced and renamed over it. fill gets the open file and
// its path and returns "" or the German reason.
bool replaceAtomically(const std::string& path, std::string* error,
                       const std::function<std::string(int fd, const std::string& tmpPath)>& fill,
                       const std::function<std::string()>& stream) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = path == "-" ? fillIn(uiText("Model", "Die Standardausgabe konnte nicht geschrieben werden: %1"), {why})
                                 : fillIn(uiText("Model", "Die Datei \"%1\" konnte nicht geschrieben werden: %2"), {path, why});
        return false;
    };
    if (error) error->clear();
    if (path.empty()) return fail(uiText("Model", "kein Dateiname angegeben."));
    const OutputTarget out = classifyOutput(path);
    if (out.kind == OutputTarget::Refused) return fail(out.why);
    if (out.kind == OutputTarget::Stream) {
        const std::string why = stream();
        return why.empty() || fail(why);
    }
    const std::filesystem::path target(out.file);
    std::filesystem::path dir = target.parent_path();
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
    return replaceAtomically(
        path, error,
        [&](int fd, const std::string&) { return writeAll(fd, bytes.data(), bytes.size(), FileAccess::WriteFolder); },
        [&] { return writeStream(path, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size(), FileAccess::WriteFile); }); });
}

bool writeFileThrough(const std::string& path, const std::function<std::string(const std::string& tmpPath)>& fill,
                      std::string* error) {
    // fsync on our descriptor reaches whatever the library wrote to the same file.
    auto viaFile = [&](int, const std::string& tmp) { return fill(tmp); };
    // A pipe or device gets what the library wrote to a temporary file (with the target's extension,
    // which a library may go by).
    auto viaStream = [&]() -> std::string {
        const char* tmpDir = std::getenv("TMPDIR");
        const std::string ext = path == "-" ? std::string() : std::filesystem::path(path).extension().string();
        std::string tmpl = std::string(tmpDir && *tmpDir ? tmpDir : "/tmp") + "/klangora-XXXXXX" + ext;
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        const int fd = ::mkstemps(name.data(), static_cast<int>(ext.size()));
        if (fd < 0)
            return fillIn(uiText("Model", "Die Zwischendatei ließ sich nicht anlegen: %1"),
                          {systemErrorText(errno, FileAccess::WriteFolder)});
        ::close(fd);
        const std::string tmp(name.data());
        std::string why = fill(tmp);
        if (why.empty()) why = writeStream(path, [&](int out) { return copyFileTo(tmp, out); });
        ::unlink(tmp.c_str());
        return why;
    };
    return replaceAtomically(path, error, viaFile, viaStream);
}

std::string tempoNumberText(double bpm) { return tempoNumberText(bpm, 7); }

std::string tempoNumberText(double bpm, int digits) {
    // to_chars ignores the process locale, so a German LC_NUMERIC cannot turn "." into ",".
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, bpm, std::chars_format::general, digits);
    std::string s(buf, r.ptr);
    if (s.find('e') != std::string::npos) {
        r = std::to_chars(buf, buf + sizeof buf, std::round(bpm), std::chars_format::fixed, 0);
        s.assign(buf, r.ptr);
    }
    return s;
}

std::string tempoTextOfMicros(uint32_t micros) {
    const auto readsBack = [micros](const std::string& text) {
        const double bpm = tempoValue(";" + text);
        return bpm > 0 && std::round(60000000.0 / bpm) == double(micros);
    };
    std::string text = tempoNumberText(static_cast<float>(60000000.0 / micros));
    // Below about 20 per minute seven digits no longer name one microsecond count: more digits, so
    // that saving an unchanged song keeps its tempo.
    for (int digits = 8; !readsBack(text) && digits <= 12; ++digits) text = tempoNumberText(60000000.0 / micros, digits);
    return text;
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
