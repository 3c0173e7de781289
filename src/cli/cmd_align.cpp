// klangora-cli align: auto-align start times or note lengths of one track to a grid.
#include <algorithm>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/align.h"

namespace {

const char* const kUsage =
    "klangora-cli align IN OUT --track N --grid R (--starts | --lengths) --type TYPE [--type TYPE]...";

// Every option is checked before the song is loaded, so a malformed command line is reported
// without reading IN; the song is then loaded, aligned through a SongEdit and written to OUT.
int runAlign(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--track", "--grid", "--type"}),
                         cli::withSongFlags({"--starts", "--lengths"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const auto track = cli::intOption(args, "--track");
    if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
    if (!args.value("--grid")) return cli::usageError(kUsage, uiText("Cli", "--grid fehlt"));
    // --grid is handed on as the raw text (params.grid below), so here it is only checked to be a
    // decimal number; its range is left to autoAlign.
    if (!cli::decimalOption(args, "--grid")) return cli::usageError(kUsage, uiText("Cli", "--grid braucht eine Zahl"));
    // Equal answers mean both flags or neither were given, and both cases are refused.
    if (args.has("--starts") == args.has("--lengths"))
        return cli::usageError(kUsage, uiText("Cli", "genau eine von --starts und --lengths angeben"));
    AlignParams params;
    params.grid = *args.value("--grid");
    params.what = args.has("--starts") ? AlignWhat::Startzeiten : AlignWhat::Notenlängen;
    params.types = args.values("--type");
    // Each --type must be one of alignTypes(); for an unknown one the message lists all known
    // types joined with ", " so the user can pick a valid name.
    for (const std::string& type : params.types) {
        const auto& known = alignTypes();
        if (std::find(known.begin(), known.end(), type) == known.end()) {
            std::string list;
            for (const auto& k : known) list += (list.empty() ? "" : ", ") + k;
            return cli::usageError(kUsage,
                                   fillIn(uiText("Cli", "unbekannter Eventtyp \"%1\" (bekannt: %2)"), {type, list}));
        }
    }

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    // The track number is checked against the loaded song before trackAt is called with it.
    if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    SongEdit edit(song);
    const ToolOutcome outcome = autoAlign(edit, trackAt(song, *track), params);
    // A refused alignment returns here, so OUT is only written after autoAlign succeeded.
    if (!outcome.ok()) return cli::refuse(outcome.message);
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("align", kUsage, runAlign);
