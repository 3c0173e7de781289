// klangora-cli shift: give one track a new Startzeit (its start offset), as the track synchronisation does.
#include <cstdio>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/tracksync.h"

namespace {

const char* const kUsage = "klangora-cli shift IN OUT --track N --startzeit TICKS";

int runShift(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--track", "--startzeit"}), cli::withSongFlags({}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const auto track = cli::intOption(args, "--track");
    if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
    const auto ticks = cli::intOption(args, "--startzeit");
    if (!ticks) return cli::usageError(kUsage, uiText("Cli", "--startzeit braucht eine ganze Zahl von Ticks"));

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    SongEdit edit(song);
    const TrackPtr t = trackAt(song, *track);
    // Below 0 becomes 0, as in the window; beyond what a file can store nothing is written.
    if (const ToolOutcome r = tracksync::shiftTrack(edit, t, *ticks); !r.ok()) return cli::refuse(r.message);
    std::printf("%s\n", tracksync::realStartText(song, t->Startzeit).c_str());
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("shift", kUsage, runShift);
