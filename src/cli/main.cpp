// klangora-cli: inspect, convert and check MIDI files without a window.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/trackinfo.h"
#include "model/model.h"
#include "model/songio.h"

namespace {

int usage() {
    std::fputs(
        "Aufruf:\n"
        "  klangora-cli dump DATEI                     zeigt das Lied so, wie Klangora es hält\n"
        "  klangora-cli save EIN AUS [--password PW]   liest EIN und schreibt AUS\n"
        "                                              (PW entsperrt EIN und schützt AUS)\n"
        "  klangora-cli info DATEI                     zeigt die Trackinformationen\n",
        stderr);
    return 2;
}

void splitPath(const std::string& path, std::string& dir, std::string& name) {
    const size_t slash = path.find_last_of('/');
    dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads a song, answering the first-track question with No. False after printing the reason.
bool load(File& song, const std::string& path, const std::string& password) {
    auto& hooks = modelHooks();
    hooks.askYesNo = [](const std::string&) { return false; };
    static bool asked;
    asked = false;
    hooks.askPassword = nullptr;
    if (!password.empty())
        hooks.askPassword = [password](const std::string&, const std::string&) {
            if (asked) return std::string();
            asked = true;
            return password;
        };
    hooks.warn = [](const std::string&) {};  // a wrong password is reported below
    if (std::filesystem::is_directory(path)) {
        std::fprintf(stderr, "\"%s\" ist ein Verzeichnis und keine MIDI-Datei.\n", path.c_str());
        return false;
    }
    std::string dir, name;
    splitPath(path, dir, name);
    song.filePath = dir;
    const bool ok = song.setFileName(name);
    if (!ok) {
        if (!password.empty() && asked) {
            std::fprintf(stderr, "%s: Das Passwort ist falsch oder die Datei ist keine MIDI-Datei.\n", path.c_str());
        } else {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), song.lastError.c_str());
        }
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    if ((cmd == "dump" || cmd == "info") && argc == 3) {
        File song;
        if (!load(song, argv[2], "")) return 1;
        if (cmd == "dump") {
            const std::string text = dumpSong(song);
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            for (size_t i = 0; i < song.trackCol.size(); ++i) {
                const Track& t = *song.trackCol[i];
                std::string text = trackInfoText(t, song.auflösung, song);
                std::string lf;
                for (char c : text)
                    if (c != '\r') lf += c;
                std::printf("Track %zu: %s\n%s\n\n", i + 1, escapeBytes(t.header).c_str(), lf.c_str());
            }
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (cmd == "save" && (argc == 4 || argc == 6)) {
        std::string password;
        if (argc == 6) {
            if (std::strcmp(argv[4], "--password") != 0 || argv[5][0] == '\0') return usage();
            password = argv[5];
        }
        File song;
        if (!load(song, argv[2], password)) return 1;
        if (!password.empty()) song.pass = password;
        splitPath(argv[3], song.filePathOut, song.fileNameOut);
        // The first-track move is worth a note on stderr.
        modelHooks().warn = [](const std::string& text) { std::fprintf(stderr, "Hinweis: %s\n", text.c_str()); };
        if (!song.SaveFile(true, true)) {
            std::fprintf(stderr, "%s: %s\n", argv[3], song.lastError.c_str());
            return 1;
        }
        return 0;
    }
    return usage();
}
