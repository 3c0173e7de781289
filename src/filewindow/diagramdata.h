#pragma once
// What the "Diagramm" tab plots: one property of one kind of event of a track over time, as points in time
// order, with the scale of the property and the geometry of the chart in centimetres. Plain C++: built
// once per track, type and property; the view only maps it to pixels.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

enum class DiagramType { NoteOn, Aftertouch, ControlChange, ProgramChange, ChannelPressure, PitchWheel, Tempo, Pan,
                         Volume };

// The names of EventTypeCmb, in its order (DiagramType's order).
extern const std::array<const char*, 9> diagramTypeNames;
// The entries of PropertyCmb for a type; none for "Tempo", "Stereo-Raumverteilung" and
// "Lautstärken (kanalbezogen)".
std::vector<std::string> diagramProperties(DiagramType type);

// Value range of a plotted property: y of v is H - H * (v - low) / span.
struct DiagramScale {
    double low = 0;
    double span = 128;
    // What the value axis shows: the value of each label (the texts are the view's).
    std::vector<int> labels;
    bool noteLabels = false;  // "Notenwert": labels and the read-out show note texts
};
DiagramScale diagramScale(DiagramType type, const std::string& property);

struct DiagramPoint {
    int64_t tick;  // track Startzeit + Starttime
    int32_t value;
};

struct DiagramData {
    DiagramType type = DiagramType::NoteOn;
    std::string property;
    DiagramScale scale;
    std::vector<DiagramPoint> points;  // time order; ties keep track and list order
    int64_t length = 0;                // ticks the chart spans (diagramLength)
};

// Collects the points of a track (tempo: of every track of the song).
DiagramData buildDiagram(const File& song, const Track& track, DiagramType type, const std::string& property);

// Geometry at a zoom, in centimetres. At zoom 1 one centimetre holds 1000 ticks; x starts 0.05 cm in.
namespace diagramgeo {
constexpr double leftMargin = 0.05;
// Width of the chart: (length x zoom, rounded) / 1000 + 2 cm.
double chartWidthCm(int64_t length, double zoom);
double xOfTick(int64_t tick, double zoom);
// The tick under x (never below 0): (x - 0.05 cm) x 1000 / zoom, rounded.
int64_t tickAtX(double xCm, double zoom);
// y (from the top) of a value in a chart of height h; 0 when h <= 0.
double yOfValue(const DiagramScale& s, double value, double h);
// The value at y in a chart of height h, rounded; low when h <= 0.
int64_t valueAtY(const DiagramScale& s, double y, double h);
}  // namespace diagramgeo
