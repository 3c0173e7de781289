// klangora-cli effect: effects drawn as a graph, with the drawing's column values given as numbers.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "tools/effect.h"

namespace {

const char* const kUsage =
    "klangora-cli effect IN OUT --kind KIND --interval I --values V1,V2,... (--track N | --all)\n"
    "  KIND: Notenwerte | \"Lautstärken (jedes Events)\" | \"Lautstärken (kanalbezogen)\" | Tempo |\n"
    "        Stereo-Raumverteilung | \"PitchWheel (Drehrad)\"";

// Comma-separated decimal numbers ("127,64.5,-8192") as typed; "" is the empty list of an empty drawing.
std::optional<std::vector<std::string>> splitValues(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const size_t to = comma == std::string::npos ? text.size() : comma;
        out.push_back(text.substr(from, to - from));
        if (!cli::isDecimal(out.back())) return std::nullopt;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

// The values as the drawing gives them; the first one it cannot give is refused with the kind's range.
std::optional<std::vector<float>> drawnValues(const EffectKindInfo& kind, const std::vector<std::string>& texts) {
    const auto [lowest, highest] = effectValueRange(kind.kind);
    std::vector<float> out;
    for (const std::string& t : texts) {
        const double v = std::strtod(t.c_str(), nullptr);
        if (!(v >= lowest && v <= highest)) {
            cli::refuse(fillIn(uiText("Cli",
                                      "Der Wert %1 liegt außerhalb dessen, was die Zeichnung für „%2“ ergeben "
                                      "kann: %3 bis %4."),
                               {t, kind.name, std::to_string(lowest), std::to_string(highest)}));
            return std::nullopt;
        }
        out.push_back(float(v));
    }
    return out;
}

int runEffect(const std::vector<std::string>& args) {
    const cli::Args a(args, cli::withSongOptions({"--kind", "--interval", "--values", "--track"}),
                      cli::withSongFlags({"--all"}));
    if (!a.valid()) return cli::usageError(kUsage, a.error());
    if (a.positional().size() != 2) return cli::usageError(kUsage, uiText("Cli", "IN und OUT fehlen"));
    for (const char* required : {"--kind", "--interval", "--values"})
        if (!a.has(required)) return cli::usageError(kUsage, fillIn(uiText("Cli", "%1 fehlt"), {required}));
    if (a.has("--track") == a.has("--all")) return cli::usageError(kUsage, uiText("Cli", "--track oder --all angeben"));
    const EffectKindInfo* kind = effectKindNamed(*a.value("--kind"));
    if (!kind)
        return cli::usageError(kUsage, fillIn(uiText("Cli", "unbekannte Effektart \"%1\""), {*a.value("--kind")}));
    // A kind without an interval box takes any text; the window's own check refuses a number that is not
    // a natural one ("1.5", "-1") with its message.
    if (*kind->intervalLabel && !cli::isDecimal(*a.value("--interval")))
        return cli::usageError(kUsage, uiText("Cli", "--interval braucht eine Zahl"));
    const auto texts = splitValues(*a.value("--values"));
    if (!texts) return cli::usageError(kUsage, uiText("Cli", "--values braucht durch Kommas getrennte Zahlen"));

    EffectSettings s;
    s.kind = kind->kind;
    s.interval = *a.value("--interval");
    s.allTracks = a.has("--all");
    if (!s.allTracks) {
        const auto track = cli::parseInt(*a.value("--track"));
        if (!track) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
        s.track = *track;
    }

    cli::SongOptions options;
    if (!cli::songOptions(a, true, options)) return 1;
    File song;
    if (!cli::loadSong(song, a.positional()[0], options)) return 1;
    // A track the song does not have is refused even where the kind does not use it.
    if (!s.allTracks)
        if (int r = cli::refuseMissingTracks(song, {s.track})) return r;
    const auto values = drawnValues(*kind, *texts);
    if (!values) return 1;
    SongEdit edit(song);
    if (const ToolOutcome r = applyEffect(edit, s, *values); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, a.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("effect", kUsage, runEffect);
