// klangora-cli filter: the event filter and its actions without a window.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/language.h"
#include "cli/trackargs.h"
#include "core/settings.h"
#include "tools/filter.h"

namespace {

const char* const kUsage =
    KLANGORA_TR_NOOP("Cli", "klangora-cli filter IN OUT --track N --type TYPE [--where \"FIELD|COMPARISON|VALUE\"]... ACTION\n"
    "    FIELD       Startzeit, Notenwert, Lautstärke, Wert 1, Wert 2, Länge, Kanal\n"
    "    COMPARISON  beginnt mit, endet mit, ist gleich, kleiner als, größer als, kleiner gleich, größer gleich, "
    "ungleich\n"
    "    ACTION      --set \"FIELD|OPERATOR|W\" | --invert FIELD | --convert TYPE | --delete | --copy-to-new-track"
    " | --list\n"
    "    (--list zeigt die Treffer wie die Trefferliste und schreibt nichts; OUT darf dann fehlen)");

// "A|B|rest" -> A, B, rest (the rest may hold "|"); false when there are fewer than three parts.
bool splitTriple(const std::string& text, std::string& a, std::string& b, std::string& rest) {
    // Only the first two "|" split the text: "Länge|größer als|1|2" gives "Länge", "größer als"
    // and "1|2", while "Länge|größer als" has one separator and returns false.
    const size_t p1 = text.find('|');
    if (p1 == std::string::npos) return false;
    const size_t p2 = text.find('|', p1 + 1);
    if (p2 == std::string::npos) return false;
    a = text.substr(0, p1);
    b = text.substr(p1 + 1, p2 - p1 - 1);
    rest = text.substr(p2 + 1);
    return true;
}

// The names of filterEventTypes joined with ", ", for the messages that refuse --type and
// --convert.
std::string typeList() {
    std::string s;
    for (auto t : filterEventTypes) s += (s.empty() ? "" : ", ") + std::string(t);
    return s;
}

// A field the window offers for type; "" or the reason it is not.
std::string checkField(const std::string& label, const std::string& type, std::optional<FilterField>& field) {
    // Two checks in order: the label must name a field, and that field must be one the window
    // offers for this event type.
    field = fieldFromLabel(label);
    if (!field) return fillIn(uiText("Cli", "unbekanntes Feld \"%1\""), {label});
    if (!fieldEnabled(*field, type))
        return fillIn(uiText("Cli", "das Feld \"%1\" gibt es beim Eventtyp %2 nicht"), {label, type});
    return {};
}


// Writes a tab-separated table to stdout: the column headers, one row per hit, then the hit count
// line.
void printList(const FilterHits& hits) {
    auto line = [](const std::array<std::string, 5>& cells, bool bytes) {
        std::string s;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) s += '\t';
            // Only the event cells are converted from Latin-1 to UTF-8; the header cells are
            // written as they are.
            s += bytes ? cli::latin1ToUtf8(cells[i]) : cells[i];
        }
        s += '\n';
        std::fwrite(s.data(), 1, s.size(), stdout);
    };
    line(hitColumnHeaders(hits.type), false);
    for (const FilterHit& h : hits.rows) line(hitRowTexts(*h.event, hits.type), true);
    std::printf("%s\n", hitCountText(hits.size()).c_str());
}

int runFilter(const std::vector<std::string>& argv) {
    const cli::Args args(argv, cli::withSongOptions({"--track", "--type", "--where", "--set", "--invert", "--convert"}),
                         cli::withSongFlags({"--delete", "--copy-to-new-track", "--list"}));
    if (!args.valid()) return cli::usageError(kUsage, args.error());

    // Every action option is counted by its values, so two different actions, or one action given
    // twice, both fail the check below.
    int actions = 0;
    for (const char* a : {"--set", "--invert", "--convert", "--delete", "--copy-to-new-track", "--list"})
        actions += int(args.values(a).size());
    if (actions != 1) return cli::usageError(kUsage, uiText("Cli", "genau eine Aktion angeben"));
    const bool list = args.has("--list");
    const auto& pos = args.positional();
    // --list writes nothing, so it alone may run with IN only; every other action needs IN and
    // OUT.
    if (pos.size() != 2 && !(list && pos.size() == 1)) return cli::usageError(kUsage, uiText("Cli", "IN und OUT angeben"));

    const auto trackNr = cli::intOption(args, "--track");
    if (!trackNr) return cli::usageError(kUsage, uiText("Cli", "--track braucht eine Tracknummer"));
    const std::string type = args.value("--type").value_or("");
    if (!isFilterEventType(type))
        return cli::usageError(kUsage, fillIn(uiText("Cli", "--type muss einer von %1 sein"), {typeList()}));

    FilterSettings settings;
    settings.type = type;
    // Each --where becomes one condition; its field must exist for the type and its comparison
    // must be one offered for that field.
    for (const std::string& w : args.values("--where")) {
        std::string label, how, value;
        if (!splitTriple(w, label, how, value))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "--where \"%1\" ist unvollständig"), {w}));
        std::optional<FilterField> field;
        if (auto why = checkField(label, type, field); !why.empty()) return cli::usageError(kUsage, why);
        const auto comparison = comparisonFromText(how);
        if (!comparison || !comparisonOffered(*field, *comparison))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "unbekannter Vergleich \"%1\" bei %2"), {how, label}));
        // The value as if typed into the window's box.
        if (*field == FilterField::Value1) value = formatNoteEntry(type, value, value.size()).text;
        settings.conditions.push_back({*field, *comparison, value});
    }

    std::optional<FilterField> property;
    std::optional<Operator> op;
    std::string operand;
    if (auto set = args.value("--set")) {
        std::string label, opText;
        if (!splitTriple(*set, label, opText, operand))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "--set \"%1\" ist unvollständig"), {*set}));
        if (auto why = checkField(label, type, property); !why.empty()) return cli::usageError(kUsage, why);
        // An empty operator text is let through on purpose; ApplyOperation then answers as the
        // window does without one.
        op = operatorFromText(opText);
        // No operator is the window's "Anwenden" without one: refused below with its message.
        if (!op && !opText.empty())
            return cli::usageError(kUsage, fillIn(uiText("Cli", "unbekanntes Rechenzeichen \"%1\""), {opText}));
        // A note name is the window's too where the field holds notes; the tool answers for a wrong one.
        const bool noteField = usesNoteText(type) && *property == FilterField::Value1 && !operand.empty() &&
                               !isNumberText(operand);
        // Outside a note field the operand must be a decimal; a note name on Wert 1 of a note type
        // passes and is judged by the tool.
        if (op && !noteField && !cli::isDecimal(operand))
            return cli::usageError(kUsage, uiText("Cli", "--set braucht als Wert W eine Zahl"));
    }
    if (auto inv = args.value("--invert")) {
        if (auto why = checkField(*inv, type, property); !why.empty()) return cli::usageError(kUsage, why);
        if (!invertible(*property))
            return cli::usageError(kUsage, fillIn(uiText("Cli", "\"%1\" lässt sich nicht invertieren"), {*inv}));
    }
    // Empty when --convert is absent; it is only checked when the option was given.
    const std::string target = args.value("--convert").value_or("");
    if (args.has("--convert") && !isFilterEventType(target))
        return cli::usageError(kUsage, fillIn(uiText("Cli", "--convert muss einer von %1 sein"), {typeList()}));

    cli::SongOptions options;
    // The second argument is false with --list, as in play, which also writes no file.
    if (!cli::songOptions(args, !list, options)) return 1;
    File song;
    if (!cli::loadSong(song, pos[0], options)) return 1;
    // The name tables are loaded before the filter runs, so the hits and the listing below are
    // built with them.
    loadNoteNames();
    loadInstrumentNames();
    loadControllerNames();
    if (int r = cli::refuseMissingTracks(song, {*trackNr})) return r;
    const TrackPtr track = trackAt(song, *trackNr);

    // The hits are built once and serve both the listing and every action.
    FilterHits hits = BuildFilter(track, settings);
    if (list) {
        printList(hits);
        // A failing flush of stdout, such as a closed pipe, turns into exit code 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    SongEdit edit(song);
    ToolOutcome outcome;
    if (args.has("--set")) {
        // op may be empty here; ApplyOperation refuses that with the window's message.
        outcome = ApplyOperation(edit, hits, *property, op, operand);
    } else if (args.has("--invert")) {
        outcome = invertHits(edit, hits, *property);
    } else if (args.has("--convert")) {
        // The command itself is the Yes to the window's question; the warning stays visible.
        if (!convertQuestion(song, hits, target).empty())
            std::fprintf(stderr, "%s\n",
                         fillIn(uiText("Cli",
                                       "Hinweis: Die Eventtypen %1 und %2 haben unterschiedliche Anzahlen an "
                                       "Eigenschaften; die Umwandlung wurde dennoch ausgeführt."),
                                {type, target})
                             .c_str());
        outcome = convertHits(edit, hits, target);
    } else if (args.has("--delete")) {
        outcome = deleteHits(edit, hits);
    } else {
        // Every hit counts as selected.
        std::vector<EventPtr> all;
        // All hits are passed as the selection, so each one is copied.
        for (const FilterHit& h : hits.rows) all.push_back(h.event);
        outcome = copyHitsToNewTrack(edit, hits, all, {});
    }
    if (!outcome.ok()) return cli::refuse(outcome.message);
    // pos[1] exists: the only case with a single positional was --list, which returned above.
    return cli::saveSong(song, pos[1]);
}

}  // namespace

KLANGORA_CLI_COMMAND("filter", kUsage, runFilter);
