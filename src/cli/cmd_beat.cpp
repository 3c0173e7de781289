// klangora-cli beat: a beat from a preset or a pattern file, as the beat window makes it.
#include <cstdio>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "core/songedit.h"
#include "tools/beats.h"
#include "tools/presets.h"

namespace {

const char* const kUsage =
    "klangora-cli beat IN OUT (--preset NAME | --pattern FILE.mid) --first T --last T (--interval I | --endless)\n"
    "                   [--instrument P] [--header TEXT]";

// Checks the command line, then the wizard's pages in the window's order, then reads the pattern,
// and writes OUT only when GenerateBeat succeeds.
int runBeat(const std::vector<std::string>& argv) {
    const cli::Args args(
        argv, cli::withSongOptions({"--preset", "--pattern", "--first", "--last", "--interval", "--instrument", "--header"}),
        cli::withSongFlags({"--endless"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());
    if (args.positional().size() != 2) return cli::usageError(kUsage);
    const bool preset = args.has("--preset"), patternFile = args.has("--pattern");
    // Equal answers mean both sources or neither were given; exactly one of --preset and --pattern
    // is accepted.
    if (preset == patternFile) return cli::usageError(kUsage, uiText("Cli", "entweder --preset oder --pattern angeben"));
    if (!args.has("--first") || !args.has("--last")) return cli::usageError(kUsage, uiText("Cli", "--first und --last fehlen"));
    if (args.has("--interval") == args.has("--endless"))
        return cli::usageError(kUsage, uiText("Cli", "entweder --interval oder --endless angeben"));
    // Only options actually given are checked, since --interval is absent whenever --endless is
    // used.
    for (const char* number : {"--first", "--last", "--interval"})
        if (args.has(number) && !cli::decimalOption(args, number))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "%1 braucht eine Zahl"), {number}));
    int instrument = 0;
    if (args.has("--instrument")) {
        // A preset keeps its own channels, so a program number is refused together with --preset.
        if (preset) return cli::usageError(kUsage, uiText("Cli", "--instrument gilt nur mit --pattern (ein Preset behält seine Kanäle)"));
        const auto n = cli::intOption(args, "--instrument");
        if (!n) return cli::usageError(kUsage, uiText("Cli", "--instrument braucht eine Programmnummer 0..127"));
        // An out-of-range program such as 200 becomes -1, which checkInstrumentPage then refuses
        // with the window's own wording instead of a separate CLI message.
        instrument = *n >= 0 && *n <= 127 ? int(*n) : -1;  // refused below with the window's message
    }

    cli::SongOptions options;
    if (!cli::songOptions(args, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, args.positional()[0], options)) return 1;

    // The wizard's order: times, instrument, pattern.
    const std::string first = *args.value("--first"), last = *args.value("--last");
    // With --endless there is no interval, and the empty text is what the times page receives.
    const std::string interval = args.value("--interval").value_or("");
    const bool endless = args.has("--endless");
    // The times page is checked first, as in the wizard, so its message wins when both pages would
    // refuse.
    if (ToolOutcome bad = checkTimesPage(first, last, interval, endless); !bad.ok()) return cli::refuse(bad.message);
    // The instrument page is only checked for a pattern file, matching the refusal of --instrument
    // with a preset.
    if (!preset)
        if (ToolOutcome bad = checkInstrumentPage(instrument); !bad.ok()) return cli::refuse(bad.message);
    BeatParams params = beatParams(first, last, interval, endless);
    params.withPreset = preset;
    params.instrument = instrument;
    // Without --header a preset's name becomes the header and a pattern file gets an empty one;
    // the text is converted by latin1Text before use.
    params.header = cli::latin1Text(args.value("--header").value_or(preset ? *args.value("--preset") : std::string()));

    // Must come before the read below, because the password answer is used when the pattern file
    // is opened.
    cli::answerPassword(options);  // a pattern file may be protected with the same password
    // Both readers are given the song's resolution (song.auflösung).
    const PatternRead read = preset ? readPreset(*args.value("--preset"), song.auflösung)
                                    : readPatternFile(*args.value("--pattern"), song.auflösung);
    if (!read.outcome.ok()) return cli::refuse(read.outcome.message);
    // Damage found while reading must be accepted according to the song options; otherwise the
    // command stops with 1 and writes nothing.
    if (!cli::acceptDamage(preset ? *args.value("--preset") : *args.value("--pattern"), read.damage, options)) return 1;

    SongEdit edit(song);
    if (ToolOutcome r = GenerateBeat(edit, *read.pattern, params); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, args.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("beat", kUsage, runBeat);
