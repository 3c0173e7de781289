/*
 * Builds the plain-text summary of one track shown in the "Trackinfo" box. One pass over the
 * events counts each one whose type, the description up to its first semicolon, matches one of the
 * sixteen table rows. After that it converts the first and last event ticks to song time and
 * seconds, with their bars when a bar map is given. It then lists the counts above zero in table
 * order and ends with the total. It calls pumpMessages before the scan and after every 1000th
 * event.
 */
#include "core/trackinfo.h"

#include <algorithm>
#include <array>

#include "core/helpers.h"
#include "model/barmap.h"
#include "model/timing.h"
#include "model/uitext.h"

std::string trackInfoText(const Track& track, int32_t auflösung, const File& song, const BarMap* bars) {
    struct Row { const char* type; const char* label; };
    // The row order is the output order; events of any other type count only in the total.
    static constexpr std::array<Row, 16> rows{{
        {"NoteOn", KLANGORA_TR_NOOP("Model", "Noten")},
        {"Tempo", KLANGORA_TR_NOOP("Model", "Tempoevents")},
        {"Tonart", KLANGORA_TR_NOOP("Model", "Tonartwechsel")},
        {"Aftertouch", KLANGORA_TR_NOOP("Model", "Aftertouch-Events")},
        {"PitchWheel", KLANGORA_TR_NOOP("Model", "PitchWheel-Events")},
        {"ProgramChange", KLANGORA_TR_NOOP("Model", "Programchange-Events")},
        {"ControlChange", KLANGORA_TR_NOOP("Model", "ControlChange-Events")},
        {"ChannelPressure", KLANGORA_TR_NOOP("Model", "Channelpressure-Events")},
        {"SysEx", KLANGORA_TR_NOOP("Model", "Systemexklusive Events")},
        {"Takt", KLANGORA_TR_NOOP("Model", "Taktwechsel")},
        {"Copyright", KLANGORA_TR_NOOP("Model", "Urheberrechteinträge (Copyright)")},
        {"Text", KLANGORA_TR_NOOP("Model", "Texteinträge")},
        {"Instrumentenbeschreibung", KLANGORA_TR_NOOP("Model", "Instrumentenbeschreibungen")},
        {"Lyric", KLANGORA_TR_NOOP("Model", "Songtexte (Lyric)")},
        {"Marker", KLANGORA_TR_NOOP("Model", "Marker")},
        {"Cue Pt", KLANGORA_TR_NOOP("Model", "Cue Points")},
    }};
    pumpMessages();
    std::array<size_t, rows.size()> counts{};
    size_t n = 0;
    for (const auto& e : track.eventsCol) {
        const std::string& d = e->description;
        const size_t semi = d.find(';');
        // A description such as "Tempo;…" counts as Tempo; one without a semicolon is compared
        // whole.
        const std::string_view type(d.data(), semi == std::string::npos ? d.size() : semi);
        for (size_t i = 0; i < rows.size(); ++i)
            if (type == rows[i].type) {
                ++counts[i];
                break;
            }
        if (++n % 1000 == 0) pumpMessages();
    }
    buildTempoList(song);
    // Event times are relative to the track's Startzeit; adding in 64 bits gives song ticks
    // without overflow.
    const int64_t first = int64_t(track.Startzeit) + trackFirstStarttime(track);
    const int64_t last = int64_t(track.Startzeit) + trackLastStarttime(track);
    // ticksToSeconds takes 32-bit ticks, so times beyond that range are pinned to its ends before
    // conversion.
    const auto clamp32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const std::string crlf = "\r\n";
    std::string text;
    const auto inBars = [&](int64_t tick) {
        return bars ? "  " + fillIn(uiText("Model", "Takt %1"), {barText(bars->at(tick))}) : std::string();
    };
    text += uiText("Model", "Erster Event:") + padLeft(10, ' ', std::to_string(first)) + "\t (" +
            secondsToText(ticksToSeconds(clamp32(first), auflösung, 0)) + ")" + inBars(first) + crlf;
    text += uiText("Model", "Letzter Event:") + padLeft(10, ' ', std::to_string(last)) + "\t (" +
            secondsToText(ticksToSeconds(clamp32(last), auflösung, 0)) + ")" + inBars(last) + crlf;
    text += crlf;
    // Only types with at least one event get a row.
    for (size_t i = 0; i < rows.size(); ++i)
        if (counts[i] > 0)
            text += "     " + padLeft(10, ' ', std::to_string(counts[i])) + " " + uiText("Model", rows[i].label) + crlf;
    text += crlf;
    // The total includes events of unlisted types, so it can exceed the sum of the rows.
    text += fillIn(uiText("Model", "%1 Events"), {std::to_string(track.eventsCol.size())});
    return text;
}
