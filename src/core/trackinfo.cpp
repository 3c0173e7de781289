#include "core/trackinfo.h"

#include <algorithm>
#include <array>

#include "core/helpers.h"
#include "model/barmap.h"
#include "model/timing.h"

std::string trackInfoText(const Track& track, int32_t auflösung, const File& song, const BarMap* bars) {
    struct Row { const char* type; const char* label; };
    static constexpr std::array<Row, 16> rows{{
        {"NoteOn", "Noten"},
        {"Tempo", "Tempoevents"},
        {"Tonart", "Tonartwechsel"},
        {"Aftertouch", "Aftertouch-Events"},
        {"PitchWheel", "PitchWheel-Events"},
        {"ProgramChange", "Programchange-Events"},
        {"ControlChange", "ControlChange-Events"},
        {"ChannelPressure", "Channelpressure-Events"},
        {"SysEx", "Systemexklusive Events"},
        {"Takt", "Taktwechsel"},
        {"Copyright", "Urheberrechteinträge (Copyright)"},
        {"Text", "Texteinträge"},
        {"Instrumentenbeschreibung", "Instrumentenbeschreibungen"},
        {"Lyric", "Songtexte (Lyric)"},
        {"Marker", "Marker"},
        {"Cue Pt", "Cue Points"},
    }};
    pumpMessages();
    std::array<size_t, rows.size()> counts{};
    size_t n = 0;
    for (const auto& e : track.eventsCol) {
        const std::string& d = e->description;
        const size_t semi = d.find(';');
        const std::string_view type(d.data(), semi == std::string::npos ? d.size() : semi);
        for (size_t i = 0; i < rows.size(); ++i)
            if (type == rows[i].type) {
                ++counts[i];
                break;
            }
        if (++n % 1000 == 0) pumpMessages();
    }
    buildTempoList(song);
    const int64_t first = int64_t(track.Startzeit) + trackFirstStarttime(track);
    const int64_t last = int64_t(track.Startzeit) + trackLastStarttime(track);
    const auto clamp32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const std::string crlf = "\r\n";
    std::string text;
    const auto inBars = [&](int64_t tick) { return bars ? "  Takt " + barText(bars->at(tick)) : std::string(); };
    text += "Erster Event:" + padLeft(10, ' ', std::to_string(first)) + "\t (" +
            secondsToText(ticksToSeconds(clamp32(first), auflösung, 0)) + ")" + inBars(first) + crlf;
    text += "Letzter Event:" + padLeft(10, ' ', std::to_string(last)) + "\t (" +
            secondsToText(ticksToSeconds(clamp32(last), auflösung, 0)) + ")" + inBars(last) + crlf;
    text += crlf;
    for (size_t i = 0; i < rows.size(); ++i)
        if (counts[i] > 0) text += "     " + padLeft(10, ' ', std::to_string(counts[i])) + " " + rows[i].label + crlf;
    text += crlf;
    text += std::to_string(track.eventsCol.size()) + " Events";
    return text;
}
