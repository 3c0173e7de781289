// Track synchronisation: bar geometry, ruler, typed offsets and the Startzeit change.
#include "tools/tracksync.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "model/timing.h"

namespace tracksync {

namespace {
// Clamps to 0..INT32_MAX before narrowing, so a negative value becomes 0 and a value past
// INT32_MAX stays at INT32_MAX instead of wrapping.
int32_t clampStartzeit(long long v) { return static_cast<int32_t>(std::clamp<long long>(v, 0, INT32_MAX)); }
}  // namespace

Bar trackBar(const Track& track, size_t row, double zoom) {
    Bar b;
    // Left edge and width share one scale: at zoom 1, a Startzeit of 2000 puts the left edge at 2
    // cm; at zoom 2 it is 1 cm.
    b.leftCm = track.Startzeit / zoom / 1000.0;
    b.widthCm = trackEndTime(track) / 1000.0 / zoom;
    b.heightCm = kBarHeightTwips / kTwipsPerCm;
    b.topCm = static_cast<double>(row) * b.heightCm;
    // A track without events keeps an empty caption, so its bar is painted without text.
    if (!track.eventsCol.empty()) b.caption = track.header;
    return b;
}

std::vector<Bar> trackBars(const File& song, double zoom) {
    std::vector<Bar> bars;
    bars.reserve(song.trackCol.size());
    for (size_t k = 0; k < song.trackCol.size(); ++k) bars.push_back(trackBar(*song.trackCol[k], k, zoom));
    return bars;
}

int32_t landingStartzeit(double canvasTwips, double grabTwips, double zoom) {
    // Subtracting the grab offset keeps the grabbed point under the pointer. Example: pointer at
    // 5670 twips, grabbed 567 twips in, zoom 1: (5670 − 567) / 567 = 9 cm, giving 9000 ticks.
    return clampStartzeit(roundEven((canvasTwips - grabTwips) / kTwipsPerCm * 1000.0 * zoom));
}

double zoomIn(double zoom) {
    // A smaller zoom means fewer ticks per centimetre, so stepping down magnifies; no step is
    // taken once the zoom is 0.5 or less.
    if (zoom > 0.5) zoom -= 0.1;
    return zoom <= 0 ? 1.0 : zoom;
}

double zoomOut(double zoom) {
    zoom += 0.1;
    return zoom <= 0 ? 1.0 : zoom;
}

std::vector<RulerMark> rulerMarks(double zoom, double widthCm) {
    std::vector<RulerMark> marks;
    // One mark every 2 cm, labelled with the tick there: at zoom 1.5 the mark at 4 cm reads
    // "6000".
    for (int i = 0; i <= widthCm; i += 2)
        marks.push_back({double(i), std::to_string(roundEven(i * zoom * 1000.0))});
    return marks;
}

TrackAxis trackAxis(size_t tracks, double viewportHeightCm) {
    TrackAxis a;
    const double bar = kBarHeightTwips / kTwipsPerCm;
    // Sized by the bars themselves (a bar is a little more than 1 cm), so the last bars stay reachable.
    const double content = static_cast<double>(tracks) * bar + 0.8;
    a.canvasHeightCm = std::max(content, viewportHeightCm);
    a.vScrollEnabled = content > viewportHeightCm;
    // Rounded up to whole centimetres so the last fraction of a bar can still be scrolled into
    // view.
    a.vScrollMax = a.vScrollEnabled ? static_cast<int>(std::ceil(content - viewportHeightCm)) : 0;
    a.labelCentreCm.reserve(tracks);
    for (size_t k = 0; k < tracks; ++k) a.labelCentreCm.push_back((static_cast<double>(k) + 0.5) * bar);
    return a;
}

int32_t typedStartzeit(std::string_view text) { return clampStartzeit(roundEven(readNumber(text))); }

std::string stepTypedStartzeit(std::string_view text, int delta) {
    // The sum is formed in long long and clamped, so "0" with Down gives −1, which becomes "0".
    const long long v = static_cast<long long>(typedStartzeit(text)) + delta;
    return std::to_string(clampStartzeit(v));
}

std::string realStartText(const File& song, int32_t startzeit) {
    buildTempoList(song);  // the song's tempo events as they are now, not as the window opened
    return uiText("Tools", kRealStartPrefix) + secondsToText(ticksToSeconds(startzeit, song.auflösung, 0));
}

ToolOutcome checkStartzeit(long long startzeit) {
    // Negative values pass; shiftTrack clamps them to 0.
    if (startzeit <= kLastFileTick) return ToolOutcome::done();
    return ToolOutcome::refused(
        KLANGORA_TR_NOOP("Tools", "Tracksynchronisation"),
        fillIn(uiText("Tools", "Die Startzeit muss zwischen 0 und %1 Ticks liegen; weiter reicht keine MIDI-Datei."),
               {std::to_string(kLastFileTick)}));
}

ToolOutcome shiftTrack(SongEdit& edit, const TrackPtr& track, long long startzeit) {
    // The check comes before the edit, so a refused value leaves the track unchanged.
    if (ToolOutcome bad = checkStartzeit(startzeit); !bad.ok()) return bad;
    edit.setStartzeit(track, clampStartzeit(startzeit));
    return ToolOutcome::done();
}

}  // namespace tracksync
