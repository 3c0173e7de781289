// klangora-cli merge: write the events of several tracks into an existing or a new track.
#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/merge.h"

namespace {

const char* const kUsage = "klangora-cli merge IN OUT --tracks A,B[,C...] (--into N | --new) [--delete-sources]";

// Checks the options, loads IN, checks the source and target tracks against the song, merges and
// writes OUT only on success.
int runMerge(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--tracks", "--into"}),
                         cli::withSongFlags({"--new", "--delete-sources"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const auto tracks = cli::intListOption(args, "--tracks");
    if (!tracks) return cli::usageError(kUsage, uiText("Cli", "--tracks braucht Tracknummern wie 2,3"));
    // Equal answers mean both or neither were given; exactly one target choice is accepted.
    if (args.has("--into") == args.has("--new")) return cli::usageError(kUsage, uiText("Cli", "genau eine von --into und --new angeben"));
    MergeParams params;
    params.tracks = *tracks;
    params.newTrack = args.has("--new");
    params.deleteSources = args.has("--delete-sources");
    // After the check above, --into is present whenever --new is not, so its value can be read
    // directly.
    if (!params.newTrack) {
        const auto into = cli::parseInt(*args.value("--into"));
        if (!into) return cli::usageError(kUsage, uiText("Cli", "--into braucht eine Tracknummer"));
        params.targetTrack = *into;
    }

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    // The sources are checked first and then the target, so a missing source is reported before a
    // missing target.
    if (int r = cli::refuseMissingTracks(song, params.tracks)) return r;
    if (!params.newTrack)
        if (int r = cli::refuseMissingTracks(song, {params.targetTrack})) return r;
    SongEdit edit(song);
    // The same SongEdit is passed twice, so the source and the target song are both this one file.
    const ToolOutcome outcome = mergeTracks(edit, edit, params);
    if (!outcome.ok()) return cli::refuse(outcome.message);
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("merge", kUsage, runMerge);
