// klangora-cli echo: the echo wizard without a window.
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/echo.h"

namespace {

const char* const kUsage =
    "klangora-cli echo IN OUT --track N --delay TICKS --volume PERCENT [--instrument P] [--name TEXT]";


// Checks every option before loading IN, fills EchoSettings from the raw option texts and writes
// OUT only when createEcho succeeds.
int runEcho(const std::vector<std::string>& args) {
    const cli::Args a(args, cli::withSongOptions({"--track", "--delay", "--volume", "--instrument", "--name"}),
                      cli::withSongFlags({}));
    if (!a.valid()) return cli::usageError(kUsage, a.error());
    if (a.positional().size() != 2) return cli::usageError(kUsage, uiText("Cli", "IN und OUT fehlen"));
    for (const char* required : {"--track", "--delay", "--volume"})
        if (!a.has(required)) return cli::usageError(kUsage, fillIn(uiText("Cli", "%1 fehlt"), {required}));
    const auto track = cli::intOption(a, "--track");
    if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
    // Delay and volume stay text, as typed into the window's boxes; only their form as decimals is
    // checked here and createEcho judges their values.
    for (const char* number : {"--delay", "--volume"})
        if (!cli::decimalOption(a, number))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "%1 braucht eine Zahl"), {number}));
    long long instrument = 0;  // the window starts with the first instrument chosen
    if (a.has("--instrument")) {
        const auto n = cli::intOption(a, "--instrument");
        if (!n) return cli::usageError(kUsage, uiText("Cli", "--instrument braucht eine Programmnummer"));
        // A program outside 0..127 is stored as -1 and handed on to createEcho rather than refused
        // here.
        instrument = *n >= 0 && *n <= 127 ? *n : -1;
    }

    cli::SongOptions options;
    if (!cli::songOptions(a, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, a.positional()[0], options)) return 1;
    // The track must exist before echoDefaultName and createEcho look at it.
    if (int r = cli::refuseMissingTracks(song, {*track})) return r;
    EchoSettings s;
    s.track = *track;
    s.delay = *a.value("--delay");
    s.volume = *a.value("--volume");
    s.instrument = int(instrument);
    // Without --name the default comes from echoDefaultName for the chosen track; a given name is
    // converted by latin1Text.
    s.name = a.has("--name") ? cli::latin1Text(*a.value("--name")) : echoDefaultName(song, *track);
    SongEdit edit(song);
    if (const ToolOutcome r = createEcho(edit, s); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, a.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("echo", kUsage, runEcho);
