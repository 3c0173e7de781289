// klangora-cli render: a song rendered to an audio file with FluidSynth, as "Als Audiodatei exportieren..." does.
#include <cstdio>
#include <filesystem>

#include "cli/command.h"
#include "cli/trackargs.h"
#include "playback/audiorender.h"

namespace {

const char* const kUsage = "klangora-cli render IN OUT.wav [--soundfont FILE] [--mute A,B...] [--normalize]";

int runRender(const std::vector<std::string>& argv) {
    const cli::Args args(argv, {"--soundfont", "--mute"}, {"--normalize"});
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage, "IN und OUT fehlen");
    std::vector<long long> muted;
    if (args.has("--mute")) {
        const auto list = cli::intListOption(args, "--mute");
        if (!list) return cli::usageError(kUsage, "--mute braucht Tracknummern wie 2,3");
        muted = *list;
    }
    audio::RenderRequest rq;
    if (const auto sf = args.value("--soundfont")) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*sf, ec))
            return cli::refuse("Die SoundFont-Datei „" + *sf + "“ wurde nicht gefunden.");
        rq.soundFont = *sf;
    }

    File song;
    if (!cli::loadSong(song, args.positional()[0])) return 1;
    if (const auto nr = cli::missingTrack(song, muted)) return cli::refuse(cli::noSuchTrack(song, *nr));
    std::vector<bool> audible(song.trackCol.size(), true);
    for (long long nr : muted) audible[size_t(nr - 1)] = false;
    std::string error;
    rq.midiBytes = audio::songBytesForRendering(song, audible, error);
    if (rq.midiBytes.empty()) return cli::refuse(error);
    rq.outPath = args.positional()[1];
    rq.normalize = args.has("--normalize");
    const audio::RenderOutcome r = audio::renderToFile(rq);
    if (!r.ok) {
        if (!r.details.empty()) cli::refuse(r.error + "\nMeldung von FluidSynth: " + r.details);
        return cli::refuse(r.error);
    }
    std::printf("%s: %.1f s (Lied %.1f s, Nachklang %.1f s)\n", rq.outPath.c_str(), r.seconds, r.songSeconds,
                r.seconds - r.songSeconds);
    return 0;
}

}  // namespace

KLANGORA_CLI_COMMAND("render", kUsage, runRender);
