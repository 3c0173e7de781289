// klangora-cli: inspect, convert and check MIDI files without a window.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "cli/command.h"
#include "core/language.h"
#include "core/trackinfo.h"
#include "model/barmap.h"
#include "model/model.h"
#include "model/songio.h"
#include "playback/audiorender.h"

namespace {

const char* const kDumpUsage = KLANGORA_TR_NOOP("Cli", "klangora-cli dump DATEI [--bars] [--password PW]");
const char* const kInfoUsage = KLANGORA_TR_NOOP("Cli", "klangora-cli info DATEI [--password PW]");
const char* const kSaveUsage =
    KLANGORA_TR_NOOP("Cli", "klangora-cli save EIN AUS [--password PW] [--remove-password] [--accept-damaged]");

// The usage of every command; on stdout when asked for, on stderr after a wrong call.
int usage(FILE* to, int status) {
    const std::string pad(46, ' ');
    auto line = [&](const char* text) { std::fprintf(to, "%s%s\n", pad.c_str(), uiText("Cli", text).c_str()); };
    std::fprintf(to, "%s\n  %s\n", uiText("Cli", "Aufruf:").c_str(), uiText("Cli", kDumpUsage).c_str());
    line(KLANGORA_TR_NOOP("Cli", "zeigt das Lied so, wie Klangora es hält"));
    line(KLANGORA_TR_NOOP("Cli", "(--bars: dazu die Position jedes Events als"));
    line(KLANGORA_TR_NOOP("Cli", "TAKT:SCHLAG:TICK)"));
    std::fprintf(to, "  %s\n", uiText("Cli", kSaveUsage).c_str());
    line(KLANGORA_TR_NOOP("Cli", "liest EIN und schreibt AUS"));
    line(KLANGORA_TR_NOOP("Cli", "(PW entsperrt EIN und schützt AUS)"));
    std::fprintf(to, "  %s\n", uiText("Cli", kInfoUsage).c_str());
    line(KLANGORA_TR_NOOP("Cli", "zeigt die Trackinformationen"));
    // Registered commands follow the three built-in ones, sorted by name.
    for (const auto& [name, c] : cli::commands()) std::fprintf(to, "  %s\n", uiText("Cli", c.usage).c_str());
    std::fprintf(to, "  klangora-cli --help                         %s\n%s\n", uiText("Cli", "zeigt diese Übersicht").c_str(),
                 uiText("Cli", "Jeder Befehl, der ein Lied liest, nimmt --password PW; jeder, der eines schreibt, auch "
                               "--accept-damaged.")
                     .c_str());
    return status;
}

// dump and info share one parser. Only dump takes --bars. Neither writes, so writes is false and a
// damaged file is read with a warning. --accept-damaged is not among the flags and is therefore an
// unknown option here.
int runDumpOrInfo(const std::string& cmd, const std::vector<std::string>& argv) {
    const char* const use = cmd == "dump" ? kDumpUsage : kInfoUsage;
    const std::set<std::string> flags = cmd == "dump" ? std::set<std::string>{"--bars"} : std::set<std::string>{};
    const cli::Args args(argv, cli::withSongOptions({}), flags);
    if (!args.valid()) return cli::usageError(use, args.error());
    if (args.positional().size() != 1) return cli::usageError(use);
    cli::SongOptions options;
    if (!cli::songOptions(args, false, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    // Built for both commands: info always passes the map, while dump passes it only with --bars.
    const BarMap map(song);
    if (cmd == "dump") {
        const std::string text = dumpSong(song, args.has("--bars") ? &map : nullptr);
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        for (size_t i = 0; i < song.trackCol.size(); ++i) {
            const Track& t = *song.trackCol[i];
            std::string text = trackInfoText(t, song.auflösung, song, &map);
            std::string lf;
            // Carriage returns are dropped so CRLF text prints with plain line feeds.
            for (char c : text)
                if (c != '\r') lf += c;
            // Tracks are numbered from 1, and the header goes through terminalText so control
            // bytes show as \xNN.
            std::printf("Track %zu: %s\n%s\n\n", i + 1, cli::terminalText(t.header).c_str(), lf.c_str());
        }
    }
    // A failed flush, e.g. on a closed pipe or a full disk, turns into exit 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// save takes --remove-password as a flag next to --accept-damaged, and it counts as a writing
// command.
int runSave(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({}), cli::withSongFlags({"--remove-password"}));
    if (!args.valid()) return cli::usageError(kSaveUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kSaveUsage);
    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    // The password protects OUT even when IN had none; --remove-password writes OUT unprotected.
    if (args.has("--remove-password")) song.pass.clear();
    else if (!options.password.empty()) song.pass = options.password;
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

// "help" alone prints the whole overview on stdout. "help NAME" prints only NAME's usage when NAME
// is registered; anything else falls back to the whole overview, still with exit 0.
static int runCommand(int argc, char** argv) {
    if (argc < 2) return usage(stderr, 2);
    const std::string cmd = argv[1];
    const std::vector<std::string> rest(argv + 2, argv + argc);
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        if (argc == 2) return usage(stdout, 0);
        if (argc == 3)
            if (auto it = cli::commands().find(argv[2]); it != cli::commands().end()) {
                std::printf("%s\n  %s\n", uiText("Cli", "Aufruf:").c_str(), uiText("Cli", it->second.usage).c_str());
                return 0;
            }
        return usage(stdout, 0);
    }
    // Built-in names are checked before the registry, so a registered command named dump, info or
    // save would never run.
    if (cmd == "dump" || cmd == "info") return runDumpOrInfo(cmd, rest);
    if (cmd == "save") return runSave(rest);
    if (auto it = cli::commands().find(cmd); it != cli::commands().end()) {
        // Only "NAME --help" with nothing else prints that usage; --help among other arguments
        // goes to the command's own parsing.
        if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
            std::printf("%s\n  %s\n", uiText("Cli", "Aufruf:").c_str(), uiText("Cli", it->second.usage).c_str());
            return 0;
        }
        return it->second.run(rest);
    }
    // An unknown command prints the overview on stderr with exit 2.
    return usage(stderr, 2);
}

int main(int argc, char** argv) {
    // GLib, ALSA and FluidSynth talk to the terminal on their own; the German messages say what matters.
    audio::quietLibraries();
    cli::useInterfaceLanguage();
    // Running out of memory ends with a German message and exit 1; nothing is written half.
    try {
        // Only std::bad_alloc is turned into this message; any other exception passes through
        // main.
        return runCommand(argc, argv);
    } catch (const std::bad_alloc&) {
        return cli::refuse(
            uiText("Cli", "Der Arbeitsspeicher reicht für diese Aufgabe nicht aus. Es wurde nichts geschrieben."));
    }
}
