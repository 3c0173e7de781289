#pragma once
// Track synchronisation ("Tracksynchronisation"): shifts whole tracks in time by their Startzeit, the
// track's start offset; the events' own Starttime stays. The window shows the tracks as bars on a time
// line; everything it places and every text it shows is computed here, so the window only paints.
//
// Geometry is in centimetres of the time line (567 twips each); x cm stand for x x 1000 x zoom ticks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool.h"

namespace tracksync {

inline constexpr double kTwipsPerCm = 567;
inline constexpr double kCanvasWidthTwips = 170325;  // about 300 cm of time line
inline constexpr double kBarHeightTwips = 584;
inline constexpr double kStartZoom = 1.0;
inline constexpr const char* kRealStartPrefix = KLANGORA_TR_NOOP("Tools", "Tatsächl. Startzeit: ");

struct Bar {
    double leftCm = 0;   // Startzeit / zoom / 1000
    double widthCm = 0;  // trackEndTime / 1000 / zoom
    double topCm = 0;    // row k = track number - 1, one bar height per row
    double heightCm = 0;
    std::string caption;  // the header; empty for a track without events
};

// One bar per track of the song, in track order.
std::vector<Bar> trackBars(const File& song, double zoom);
Bar trackBar(const Track& track, size_t row, double zoom);

// Where a bar lands when it is dropped with the pointer at canvasTwips from the canvas's left edge and
// grabbed grabTwips right of the bar's left edge: whole ticks (halves to even), never below 0. The same
// number is shown in the status bar while dragging.
int32_t landingStartzeit(double canvasTwips, double grabTwips, double zoom);

// "Vergrößern": 0.1 less while the zoom is above 0.5. "Verkleinern": 0.1 more. A zoom of 0 or less
// becomes 1.
double zoomIn(double zoom);
double zoomOut(double zoom);

struct RulerMark {
    double cm = 0;     // position of the mark on the time line
    std::string text;  // the tick value there, printed ending just left of the mark
};
// Every even centimetre from 0 up to widthCm.
std::vector<RulerMark> rulerMarks(double zoom, double widthCm = kCanvasWidthTwips / kTwipsPerCm);

struct TrackAxis {
    double canvasHeightCm = 0;  // the bars + 0.8 cm, at least the viewport
    bool vScrollEnabled = false;  // when the bars do not fit the viewport
    int vScrollMax = 0;           // whole centimetres the canvas can move up
    std::vector<double> labelCentreCm;  // vertical centre of the number of track 1..n
};
TrackAxis trackAxis(size_t tracks, double viewportHeightCm);

// The number typed into "Startzeit:" as a Startzeit: rounded, within 0..2147483647.
int32_t typedStartzeit(std::string_view text);
// The text after Up (+1) or Down (-1) in the box; below 0 gives "0".
std::string stepTypedStartzeit(std::string_view text, int delta);
// "Tatsächl. Startzeit: 0:02.500": the playing time from tick 0 to startzeit through the song's current
// tempo events (the tempo list is built anew for it).
std::string realStartText(const File& song, int32_t startzeit);

// Whether startzeit can be a track's Startzeit: at most kLastFileTick (below 0 counts as 0).
ToolOutcome checkStartzeit(long long startzeit);
// Gives the track the Startzeit (below 0: 0); beyond what a file can store it is refused and nothing changes.
ToolOutcome shiftTrack(SongEdit& edit, const TrackPtr& track, long long startzeit);

}  // namespace tracksync
