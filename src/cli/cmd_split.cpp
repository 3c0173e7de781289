// klangora-cli split: split one track by channel into new tracks at the end of the song.
#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/split.h"

namespace {

const char* const kUsage = "klangora-cli split IN OUT --track N [--delete-source]";

int runSplit(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--track"}), cli::withSongFlags({"--delete-source"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const auto track = cli::intOption(args, "--track");
    if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    SongEdit edit(song);
    const SplitResult result = splitTrack(edit, trackAt(song, *track), args.has("--delete-source"));
    // No extract made: the window's message, and OUT is not written.
    if (!result.outcome.ok()) return cli::refuse(result.outcome.message);
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("split", kUsage, runSplit);
