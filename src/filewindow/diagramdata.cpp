// The diagram's points and geometry.
#include "filewindow/diagramdata.h"

#include <algorithm>
#include <cmath>

#include "core/helpers.h"
#include "model/timing.h"

// Index i must be DiagramType i: buildDiagram's default case compares event descriptions with the
// entry at size_t(type). Only the first six names are matched that way; the last three have their
// own cases.
const std::array<const char*, 9> diagramTypeNames = {
    "NoteOn",     "Aftertouch", "ControlChange",         "ProgramChange",
    "ChannelPressure", "PitchWheel", "Tempo", "Stereo-Raumverteilung", "Lautstärken (kanalbezogen)"};

// Tempo, Pan and Volume fall to the default case and get no property.
std::vector<std::string> diagramProperties(DiagramType type) {
    switch (type) {
        case DiagramType::NoteOn: return {"Notenwert", "Lautstärke"};
        case DiagramType::Aftertouch: return {"Notenwert", "Wert-2"};
        case DiagramType::ControlChange: return {"Wert 1", "Wert 2"};
        case DiagramType::ProgramChange:
        case DiagramType::ChannelPressure:
        case DiagramType::PitchWheel: return {"Wert 1"};
        default: return {};
    }
}

// Scales not set here keep low 0 and span 128. PitchWheel uses low -8192 and span 16384, so a
// value of 0 sits at half height.
DiagramScale diagramScale(DiagramType type, const std::string& property) {
    DiagramScale s;
    if (type == DiagramType::Tempo) {
        s.span = 500;
        for (int v = 0; v <= 500; v += 50) s.labels.push_back(v);
    } else if (type == DiagramType::PitchWheel) {
        s.low = -8192;
        s.span = 16384;
        for (int v = -8000; v <= 8000; v += 1000) s.labels.push_back(v);
    } else if ((type == DiagramType::NoteOn || type == DiagramType::Aftertouch) && property == "Notenwert") {
        s.noteLabels = true;
        for (int v = 0; v <= 120; v += 12) s.labels.push_back(v);
    } else {
        for (int v = 0; v <= 120; v += 20) s.labels.push_back(v);
    }
    return s;
}

namespace {
// Any other property name, the empty one included, plots value1.
bool secondValue(const std::string& property) {
    return property == "Wert 2" || property == "Wert-2" || property == "Lautstärke";
}

// track and pos serve only to order points that share a tick.
struct Item {
    int64_t tick;
    uint32_t track;
    uint32_t pos;
    int32_t value;
};
}  // namespace

DiagramData buildDiagram(const File& song, const Track& track, DiagramType type, const std::string& property) {
    DiagramData d;
    d.type = type;
    d.property = property;
    d.scale = diagramScale(type, property);
    std::vector<Item> items;

    auto collect = [&](const Track& t, uint32_t trackNr) {
        const auto& col = t.eventsCol;
        for (size_t i = 0; i < col.size(); ++i) {
            const EventO& e = *col[i];
            int32_t v = 0;
            switch (type) {
                case DiagramType::Tempo:
                    // The tempo value is rounded to the nearest whole number.
                    if (e.description.compare(0, 5, "Tempo") != 0) continue;
                    v = int32_t(std::lround(tempoValue(e.description)));
                    break;
                case DiagramType::Pan:
                case DiagramType::Volume:
                    // Pan is controller 10 and volume controller 7; the controller's value
                    // (value2) is plotted.
                    if (e.description != "ControlChange" || e.value1 != (type == DiagramType::Pan ? 10 : 7)) continue;
                    v = e.value2;
                    break;
                case DiagramType::PitchWheel:
                    if (e.description != "PitchWheel") continue;
                    // The two data bytes become one signed value, matching the -8192 scale.
                    v = pitchFromBytes(e.value1, e.value2);
                    break;
                default:
                    // The description must equal the name exactly.
                    if (e.description != diagramTypeNames[size_t(type)]) continue;
                    v = secondValue(property) ? e.value2 : e.value1;
                    break;
            }
            items.push_back({int64_t(t.Startzeit) + e.Starttime, trackNr, uint32_t(i), v});
        }
    };
    if (type == DiagramType::Tempo) {
        // Tempo points come from every track, numbered from 1; the given track then only sets the
        // length.
        for (size_t n = 0; n < song.trackCol.size(); ++n) collect(*song.trackCol[n], uint32_t(n + 1));
    } else {
        collect(track, 0);
    }
    // Time order; ties by track and position, as the padded text keys used to sort them.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.track != b.track) return a.track < b.track;
        return a.pos < b.pos;
    });
    d.points.reserve(items.size());
    for (const Item& it : items) d.points.push_back({it.tick, it.value});

    // An empty track's length is its Startzeit.
    d.length = int64_t(track.Startzeit) + (track.eventsCol.empty() ? 0 : trackLastStarttime(track));
    // Tempo events of other tracks may lie beyond this track's end; the chart reaches them too.
    if (!d.points.empty()) d.length = std::max(d.length, d.points.back().tick);
    return d;
}

namespace diagramgeo {
double chartWidthCm(int64_t length, double zoom) {
    // Negative lengths count as 0. For example, length 5000 at zoom 2 gives 10000 / 1000 + 2 = 12
    // cm.
    return double(std::llround(double(std::max<int64_t>(length, 0)) * zoom)) / 1000.0 + 2.0;
}

// For example, tick 3000 at zoom 0.5 gives 1.5 + 0.05 = 1.55 cm.
double xOfTick(int64_t tick, double zoom) { return double(tick) / 1000.0 * zoom + leftMargin; }

int64_t tickAtX(double xCm, double zoom) {
    // A zoom of 0 or less gives tick 0 rather than a division by zero.
    if (zoom <= 0) return 0;
    return std::max<int64_t>(0, std::llround((xCm - leftMargin) * 1000.0 / zoom));
}

double yOfValue(const DiagramScale& s, double value, double h) {
    if (h <= 0) return 0;
    // For example, with low 0, span 128 and h 256, the value 64 lands at y 128; values above low +
    // span give negative y.
    return h - h * (value - s.low) / s.span;
}

int64_t valueAtY(const DiagramScale& s, double y, double h) {
    if (h <= 0) return int64_t(s.low);
    // This inverts yOfValue: y 0 gives low + span and y h gives low.
    return std::llround((h - y) / h * s.span + s.low);
}
}  // namespace diagramgeo
