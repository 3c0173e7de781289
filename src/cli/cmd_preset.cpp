// klangora-cli preset: a song's channel events written as a preset, as "Konvertieren" does.
#include <cstdio>

#include "cli/command.h"
#include "core/language.h"
#include "model/model.h"
#include "tools/presets.h"

namespace {

const char* const kUsage = "klangora-cli preset IN NAME";

int runPreset(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({}), cli::withSongFlags({}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const std::string& name = args.positional()[1];

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;
    if (ToolOutcome bad = checkPresetName(name); !bad.ok()) return cli::refuse(bad.message);
    // Nobody to ask here: an existing preset stays.
    if (presetExists(name))
        return cli::refuse(uiText("Cli", "Ein Rhythmus mit diesem Namen existiert bereits. Er wurde nicht überschrieben."));
    // The writer keeps the notes off the first track and says so; that is how a preset is laid out.
    modelHooks().warn = [](const std::string&) {};
    if (ToolOutcome r = writePreset(song, name); !r.ok()) return cli::refuse(r.message);
    std::printf("%s\n", presetDoneMessage(name).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

KLANGORA_CLI_COMMAND("preset", kUsage, runPreset);
