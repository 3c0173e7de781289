// klangora-cli effect: effects drawn as a graph, with the drawing's column values given as numbers.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "tools/effect.h"

namespace {

const char* const kUsage =
    "klangora-cli effect IN OUT --kind KIND --interval I --values V1,V2,... (--track N | --all)\n"
    "  KIND: Notenwerte | \"Lautstärken (jedes Events)\" | \"Lautstärken (kanalbezogen)\" | Tempo |\n"
    "        Stereo-Raumverteilung | \"PitchWheel (Drehrad)\"";

// Comma-separated decimal numbers ("127,64.5,-8192"); "" is the empty list of an empty drawing.
std::optional<std::vector<float>> parseValues(const std::string& text) {
    std::vector<float> out;
    if (text.empty()) return out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const size_t to = comma == std::string::npos ? text.size() : comma;
        double v = 0;
        const auto r = std::from_chars(text.data() + from, text.data() + to, v, std::chars_format::fixed);
        if (r.ec != std::errc() || r.ptr != text.data() + to || from == to || !std::isfinite(v)) return std::nullopt;
        out.push_back(float(v));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

int runEffect(const std::vector<std::string>& args) {
    const cli::Args a(args, {"--kind", "--interval", "--values", "--track"}, {"--all"});
    if (!a.valid()) return cli::usageError(kUsage, a.error());
    if (a.positional().size() != 2) return cli::usageError(kUsage, "IN und OUT fehlen");
    for (const char* required : {"--kind", "--interval", "--values"})
        if (!a.has(required)) return cli::usageError(kUsage, std::string(required) + " fehlt");
    if (a.has("--track") == a.has("--all")) return cli::usageError(kUsage, "--track oder --all angeben");
    const EffectKindInfo* kind = effectKindNamed(*a.value("--kind"));
    if (!kind) return cli::usageError(kUsage, "unbekannte Effektart \"" + *a.value("--kind") + "\"");
    const auto values = parseValues(*a.value("--values"));
    if (!values) return cli::usageError(kUsage, "--values braucht durch Kommas getrennte Zahlen");

    EffectSettings s;
    s.kind = kind->kind;
    s.interval = *a.value("--interval");
    s.allTracks = a.has("--all");
    if (!s.allTracks) {
        const auto track = cli::parseInt(*a.value("--track"));
        if (!track) return cli::usageError(kUsage, "--track braucht eine Tracknummer");
        s.track = *track;
    }

    File song;
    if (!cli::loadSong(song, a.positional()[0])) return 1;
    SongEdit edit(song);
    if (const ToolOutcome r = applyEffect(edit, s, *values); !r.ok()) return cli::refuse(r.message);
    return cli::saveSong(song, a.positional()[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("effect", kUsage, runEffect);
