// klangora-cli fade: lead-in and fade-out without a window.
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/fade.h"

namespace {

const char* const kUsage =
    "klangora-cli fade IN OUT (--lead-in | --fade-out) --ticks T --degree (schwach|mittel|stark|N) "
    "(--track N | --all)";

// Checks the options, maps --degree to a FadeDegree, loads IN and writes OUT only when applyFade
// succeeds.
int runFade(const std::vector<std::string>& args) {
    const cli::Args a(args, cli::withSongOptions({"--ticks", "--degree", "--track"}),
                      cli::withSongFlags({"--lead-in", "--fade-out", "--all"}));
    if (!a.valid()) return cli::usageError(kUsage, a.error());
    if (a.positional().size() != 2) return cli::usageError(kUsage, uiText("Cli", "IN und OUT fehlen"));
    // Equal answers mean both or neither were given, and both are refused; the same holds for
    // --track and --all below.
    if (a.has("--lead-in") == a.has("--fade-out")) return cli::usageError(kUsage, uiText("Cli", "--lead-in oder --fade-out angeben"));
    if (a.has("--track") == a.has("--all")) return cli::usageError(kUsage, uiText("Cli", "--track oder --all angeben"));
    // The tick count is kept as text in s.ticks, so only its decimal form is checked here.
    if (!cli::decimalOption(a, "--ticks"))
        return cli::usageError(kUsage, uiText("Cli", "--ticks braucht eine Zahl"));
    if (!a.has("--degree")) return cli::usageError(kUsage, uiText("Cli", "--degree fehlt"));

    FadeSettings s;
    s.kind = a.has("--lead-in") ? FadeKind::LeadIn : FadeKind::FadeOut;
    s.ticks = *a.value("--ticks");
    const std::string degree = *a.value("--degree");
    // The three named strengths map to their degrees; any decimal becomes an individual velocity
    // kept as text, e.g. "--degree 90" gives Individuell with "90", while an unknown word is
    // refused.
    if (degree == "schwach") s.degree = FadeDegree::Schwach;
    else if (degree == "mittel") s.degree = FadeDegree::Mittel;
    else if (degree == "stark") s.degree = FadeDegree::Stark;
    else if (cli::isDecimal(degree)) {
        s.degree = FadeDegree::Individuell;
        s.individual = degree;
    } else {
        return cli::usageError(kUsage, uiText("Cli", "--degree ist schwach, mittel, stark oder eine Anschlagstärke"));
    }
    // With --all the whole file is faded and no track number is read or checked.
    s.wholeFile = a.has("--all");
    if (!s.wholeFile) {
        const auto track = cli::intOption(a, "--track");
        if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
        s.track = *track;
    }

    cli::SongOptions options;
    if (!cli::songOptions(a, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, a.positional()[0], options)) return 1;
    // The track is only checked against the song when one was named.
    if (!s.wholeFile)
        if (int r = cli::refuseMissingTracks(song, {s.track})) return r;
    SongEdit edit(song);
    if (const ToolOutcome r = applyFade(edit, s); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, a.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("fade", kUsage, runFade);
