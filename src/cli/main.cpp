// klangora-cli: inspect, convert and check MIDI files without a window.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/command.h"
#include "core/trackinfo.h"
#include "model/barmap.h"
#include "model/model.h"
#include "model/songio.h"

namespace {

int usage() {
    std::fputs(
        "Aufruf:\n"
        "  klangora-cli dump DATEI [--bars]            zeigt das Lied so, wie Klangora es hält\n"
        "                                              (--bars: dazu die Position jedes Events als\n"
        "                                              TAKT:SCHLAG:TICK)\n"
        "  klangora-cli save EIN AUS [--password PW]   liest EIN und schreibt AUS\n"
        "                                              (PW entsperrt EIN und schützt AUS)\n"
        "  klangora-cli info DATEI                     zeigt die Trackinformationen\n",
        stderr);
    for (const auto& [name, c] : cli::commands()) std::fprintf(stderr, "  %s\n", c.usage.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    // "dump DATEI --bars" or "dump --bars DATEI".
    const bool bars =
        cmd == "dump" && argc == 4 && (std::strcmp(argv[2], "--bars") == 0 || std::strcmp(argv[3], "--bars") == 0);
    if (((cmd == "dump" || cmd == "info") && argc == 3 && std::strcmp(argv[2], "--bars") != 0) || bars) {
        File song;
        const char* path = bars && std::strcmp(argv[2], "--bars") == 0 ? argv[3] : argv[2];
        if (!cli::loadSong(song, path)) return 1;
        const BarMap map(song);
        if (cmd == "dump") {
            const std::string text = dumpSong(song, bars ? &map : nullptr);
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            for (size_t i = 0; i < song.trackCol.size(); ++i) {
                const Track& t = *song.trackCol[i];
                std::string text = trackInfoText(t, song.auflösung, song, &map);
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
            // The windows keep passwords as Latin-1 bytes; the terminal types UTF-8.
            if (!cli::latin1FromUtf8(argv[5], password))
                return cli::refuse("Das Passwort darf nur Zeichen enthalten, die eine MIDI-Datei speichern kann.");
        }
        File song;
        if (!cli::loadSong(song, argv[2], password)) return 1;
        if (!password.empty()) song.pass = password;
        return cli::saveSong(song, argv[3]);
    }
    if (auto it = cli::commands().find(cmd); it != cli::commands().end())
        return it->second.run(std::vector<std::string>(argv + 2, argv + argc));
    return usage();
}
