// klangora-cli import: move tracks of another file to the end of a song, as "->" of the track import does.
#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/trackimport.h"

namespace {

const char* const kUsage = "klangora-cli import IN OTHER OUT --tracks A,B[,C...]";

int runImport(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--tracks"}), cli::withSongFlags({}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 3) return cli::usageError(kUsage);
    const auto tracks = cli::intListOption(args, "--tracks");
    if (!tracks) return cli::usageError(kUsage, uiText("Cli", "--tracks braucht Tracknummern wie 2,3"));

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;  // also sets the model's questions for OTHER
    TrackImport import;
    const std::string& other = args.positional()[1];
    cli::answerPassword(options);  // OTHER may be protected with the same password
    if (ToolOutcome read = import.importFile(other); !read.ok()) return cli::refuse(cli::aboutFile(other, read.message));
    if (!cli::acceptDamage(other, damageMessage(*import.song()), options)) return 1;
    if (const auto nr = cli::missingTrack(*import.song(), *tracks))
        return cli::refuse(cli::aboutFile(other, cli::noSuchTrack(*import.song(), *nr)));
    SongEdit edit(song);
    if (ToolOutcome moved = import.transferTracks(edit, *tracks); !moved.ok()) return cli::refuse(moved.message);
    return cli::saveSong(song, args.positional()[2]);
}

}  // namespace

KLANGORA_CLI_COMMAND("import", kUsage, runImport);
