// klangora-cli transpose: moves the notes of one track or of the whole song by semitones, as
// "Bearbeiten > Transponieren..." does.
#include <cstdio>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/transpose.h"

namespace {

const char* const kUsage = "klangora-cli transpose IN OUT --semitones N (--track N | --all) [--include-drums]";

int runTranspose(const std::vector<std::string>& argv) {
    // --all and --include-drums are flags; withSongFlags adds --accept-damaged because transpose
    // writes OUT.
    const cli::Args args(argv, cli::withSongOptions({"--semitones", "--track"}),
                         cli::withSongFlags({"--all", "--include-drums"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const auto semitones = cli::intOption(args, "--semitones");
    if (!semitones) return cli::usageError(kUsage, uiText("Cli", "--semitones braucht eine ganze Zahl von Halbtönen"));
    const bool all = args.has("--all");
    // Exactly one of --track and --all must be given: equal booleans mean both or neither, e.g.
    // neither gives false == false and is wrong usage.
    if (all == args.has("--track")) return cli::usageError(kUsage, uiText("Cli", "entweder --track N oder --all angeben"));
    // With --all, track stays empty, so the checks and assignments guarded by "if (track)" below
    // are skipped.
    const auto track = all ? std::optional<long long>() : cli::intOption(args, "--track");
    if (!all && !track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    // Only a single named track needs checking; the whole-song scope uses no track number.
    if (track)
        if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    TransposeParams p;
    p.semitones = *semitones;
    p.scope = all ? TransposeScope::Song : TransposeScope::Track;
    if (track) p.track = trackAt(song, *track);
    p.includeDrums = args.has("--include-drums");
    SongEdit edit(song);
    const TransposeResult r = transpose(edit, p);
    // A refused transposition returns before saveSong, so OUT is not written.
    if (!r.outcome.ok()) return cli::refuse(r.outcome.message);
    // Exactly one moved note gets the singular text; any other count, 0 included, is filled into
    // the plural text.
    std::printf("%s\n", (r.moved == 1 ? uiText("Cli", "1 Note transponiert")
                                      : fillIn(uiText("Cli", "%1 Noten transponiert"), {std::to_string(r.moved)}))
                            .c_str());
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("transpose", kUsage, runTranspose);
