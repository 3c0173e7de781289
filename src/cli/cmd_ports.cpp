// klangora-cli ports / play: the MIDI ports, and a song played in real time as aplaymidi does.
#include <csignal>
#include <cstdio>
#include <thread>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "core/helpers.h"
#include "core/playfile.h"
#include "model/songio.h"
#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "tools/playplan.h"

namespace {

const char* const kPortsUsage = "klangora-cli ports";
const char* const kPlayUsage =
    KLANGORA_TR_NOOP("Cli", "klangora-cli play IN [--port NAME] [--track N] [--from T] [--to T] [--loop N] [--metronome]\n"
    "                 (T in Ticks oder als TAKT:SCHLAG; --from spielt ab T, --to endet vor T,\n"
    "                  --loop N spielt den Bereich N-mal)");
// Upper bound for --loop, which accepts pass counts from 1 to this number.
constexpr long long kMaxPasses = 1000;

// Takes no arguments; prints the output ports, then the input ports, one indented name per line.
int runPorts(const std::vector<std::string>& argv) {
    if (!argv.empty()) return cli::usageError(kPortsUsage);
    const MidiPortList list = listMidiPorts();
    std::printf("%s\n", uiText("Cli", "Ausgänge:").c_str());
    for (const auto& name : list.outputs) std::printf("  %s\n", name.c_str());
    std::printf("%s\n", uiText("Cli", "Eingänge:").c_str());
    for (const auto& name : list.inputs) std::printf("  %s\n", name.c_str());
    // The hint goes to stderr only when both lists are empty, and the exit code still depends only
    // on the flush.
    if (list.outputs.empty() && list.inputs.empty())
        std::fprintf(stderr, "%s\n",
                     uiText("Cli", "Es wurden keine MIDI-Anschlüsse gefunden: Weder der ALSA-Sequencer noch ein "
                                   "JACK-Server stellt welche bereit.")
                         .c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// A volatile sig_atomic_t is the type a signal handler may write to, and the wait loop below polls
// it.
volatile std::sig_atomic_t g_interrupted = 0;
void onSignal(int) { g_interrupted = 1; }

int runPlay(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--port", "--track", "--from", "--to", "--loop"}), {"--metronome"});
    if (!args.valid()) return cli::usageError(kPlayUsage, args.error());
    if (args.positional().size() != 1) return cli::usageError(kPlayUsage);
    std::optional<long long> track;
    if (args.has("--track")) {
        track = cli::intOption(args, "--track");
        if (!track) return cli::usageError(kPlayUsage, uiText("Cli", "--track braucht eine Tracknummer"));
    }
    cli::SongOptions options;
    // false because play reads IN but writes no file.
    if (!cli::songOptions(args, false, options)) return 1;
    PlayRange range;
    if (args.has("--loop")) {
        const auto n = cli::parseInt(*args.value("--loop"));
        // A count outside 1..kMaxPasses, or a non-number, is refused before the song is loaded.
        if (!n || *n < 1 || *n > kMaxPasses)
            return cli::usageError(kPlayUsage, fillIn(uiText("Cli", "--loop braucht eine Anzahl von 1 bis %1"),
                                                      {std::to_string(kMaxPasses)}));
        range.passes = int(*n);
    }
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    if (track)
        if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    std::string error;
    const BarMap bars(song);
    // --from and --to may be given in ticks or as TAKT:SCHLAG, and both are resolved through the
    // song's bar map.
    for (const auto& [option, tick] : {std::pair{"--from", &range.from}, std::pair{"--to", &range.to}}) {
        const auto text = args.value(option);
        if (text && !parsePlayTime(*text, bars, *tick, error)) return cli::usageError(kPlayUsage, std::string(option) + ": " + error);
    }
    range.metronome = args.has("--metronome");
    // Track numbers count from 1, so --track N selects trackCol[N-1]; without it playFileOptions
    // gets nullptr.
    std::string bytes =
        buildSongBytes(song, playFileOptions(song, track ? song.trackCol[size_t(*track - 1)] : nullptr), error);
    if (bytes.empty()) return cli::refuse(error);
    // The play file is only rebuilt when a range, loop or metronome was asked for; otherwise the
    // whole song's bytes are played.
    if (args.has("--from") || args.has("--to") || args.has("--loop") || range.metronome) {
        PlayFile part = makePlayFile(bytes, bars, range);
        if (part.bytes.empty()) return cli::refuse(part.error);
        bytes = std::move(part.bytes);
    }

    // If the port cannot be opened, the error and the MIDI system's details are printed and
    // playback falls through to FluidSynth.
    if (const auto port = args.value("--port")) {
        MidiOutPort out;
        if (out.open(*port, error)) {
            MidiFilePlayer player;
            if (!player.load(bytes, error)) return cli::refuse(error);
            // Ctrl+C ends the song with All Notes Off instead of leaving notes hanging on the synthesiser.
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
            // The loop checks every 20 ms whether the song has ended or a signal came in; stop()
            // then sends All Notes Off.
            player.start(out);
            while (player.running() && !g_interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            player.stop();
            // 130 is returned after SIGINT and also after SIGTERM, since both set the same flag.
            return g_interrupted ? 130 : 0;
        }
        std::fprintf(stderr, "%s\n", error.c_str());
        if (!out.errorDetails().empty())
            std::fprintf(stderr, "%s\n",
                         fillIn(uiText("Cli", "Meldung des MIDI-Systems: %1"), {out.errorDetails()}).c_str());
    }
    // Reached without --port, or when the named port failed to open.
    if (!playWithFluidSynth(bytes, error)) return cli::refuse(error);
    return 0;
}

}  // namespace

KLANGORA_CLI_COMMAND("ports", kPortsUsage, runPorts);
KLANGORA_CLI_COMMAND("play", kPlayUsage, runPlay);
