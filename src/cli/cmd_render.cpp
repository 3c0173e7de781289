// klangora-cli render: a song rendered to an audio file with FluidSynth, as "Als Audiodatei exportieren..." does.
#include <cstdio>
#include <filesystem>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "playback/audiorender.h"

namespace {

const char* const kUsage = "klangora-cli render IN OUT.wav [--soundfont FILE] [--mute A,B...] [--normalize]";

int runRender(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--soundfont", "--mute"}), {"--normalize"});
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage, uiText("Cli", "IN und OUT fehlen"));
    // Holds the 1-based track numbers from --mute, e.g. "2,3" gives {2, 3}; it stays empty when
    // --mute is absent, leaving every track audible.
    std::vector<long long> muted;
    if (args.has("--mute")) {
        const auto list = cli::intListOption(args, "--mute");
        if (!list) return cli::usageError(kUsage, uiText("Cli", "--mute braucht Tracknummern wie 2,3"));
        muted = *list;
    }
    audio::RenderRequest rq;
    if (const auto sf = args.value("--soundfont")) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*sf, ec))
            return cli::refuse(fillIn(uiText("Cli", "Die SoundFont-Datei „%1“ wurde nicht gefunden."), {*sf}));
        rq.soundFont = *sf;
    }

    cli::SongOptions options;
    if (!cli::songOptions(args, false, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    if (int r = cli::refuseMissingTracks(song, muted)) return r;
    // One entry per track, indexed from 0: with four tracks and --mute 2,3, entries 1 and 2 become
    // false.
    std::vector<bool> audible(song.trackCol.size(), true);
    for (long long nr : muted) audible[size_t(nr - 1)] = false;
    std::string error;
    rq.midiBytes = audio::songBytesForRendering(song, audible, error);
    // An empty byte string is how songBytesForRendering reports failure; error then holds the
    // reason.
    if (rq.midiBytes.empty()) return cli::refuse(error);
    rq.outPath = args.positional()[1];
    rq.normalize = args.has("--normalize");
    const audio::RenderOutcome r = audio::renderToFile(rq);
    if (!r.ok) {
        // FluidSynth's own message, when the renderer captured one, is added on a second line
        // below the error.
        if (!r.details.empty())
            return cli::refuse(r.error + "\n" + fillIn(uiText("Cli", "Meldung von FluidSynth: %1"), {r.details}));
        return cli::refuse(r.error);
    }
    // One decimal place, e.g. 12.345 prints as "12.3".
    const auto seconds = [](double s) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", s);
        return std::string(buf);
    };
    // The fourth figure is derived as total minus song length: 14.0 s rendered for a 12.5 s song
    // prints 1.5 s.
    std::printf("%s\n",
                fillIn(uiText("Cli", "%1: %2 s (Lied %3 s, Nachklang %4 s)"),
                       {rq.outPath, seconds(r.seconds), seconds(r.songSeconds), seconds(r.seconds - r.songSeconds)})
                    .c_str());
    return 0;
}

}  // namespace

KLANGORA_CLI_COMMAND("render", kUsage, runRender);
