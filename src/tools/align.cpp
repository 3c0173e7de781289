// Auto-align: start times or note lengths to the nearest multiple of a grid step.
#include "tools/align.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "core/numbers.h"

namespace {

// Rounds v to an integer and clamps it into the int32_t range, so a value past either end becomes
// INT32_MIN or INT32_MAX instead of wrapping.
int32_t toInt32(double v) {
    return static_cast<int32_t>(std::clamp<int64_t>(roundEven(v), INT32_MIN, INT32_MAX));
}

// An event whose start is already right is left alone. Only events that really move are handed to
// touchEvent before the change, so untouched events do not enter the edit.
void moveStart(SongEdit& edit, const TrackPtr& track, const EventPtr& e, int32_t start) {
    if (start == e->Starttime) return;
    edit.touchEvent(track, e);
    e->Starttime = start;
}

}  // namespace

const std::vector<std::string>& alignTypes() {
    static const std::vector<std::string> types = {
        "NoteOn", "Tempo",  "Tonart", "Aftertouch", "PitchWheel", "ProgramChange", "ControlChange", "ChannelPressure",
        "SysEx",  "Takt",   "Copyright", "Text",    "Instrumentenbeschreibung", "Lyric", "Marker", "Cue Pt"};
    return types;
}

// A description without ";" is compared as a whole against the checked type texts.
std::string_view alignTypeKey(std::string_view description) {
    const size_t semi = description.find(';');
    return semi == std::string_view::npos ? description : description.substr(0, semi);
}

// For example, 130 on grid 48 gives 130/48 ≈ 2.71, which rounds to 3, so the result is 144. 120 on
// grid 48 gives exactly 2.5, which goes to the even 2, so the result is 96.
int32_t alignToGrid(int32_t value, double grid) {
    return toInt32(static_cast<double>(roundEven(value / grid)) * grid);
}

ToolOutcome autoAlign(SongEdit& edit, const TrackPtr& track, const AlignParams& params) {
    const std::optional<double> grid = leadingNumber(params.grid);
    // A step of 0 would divide by zero; a negative one or none at all means nothing either.
    if (!grid || !std::isfinite(*grid) || *grid <= 0) return ToolOutcome::refused(kAlignTitle, kAlignNumberMessage);
    if (params.types.empty()) return ToolOutcome::refused(kAlignTitle, kAlignTypeMessage);
    if (!track) return ToolOutcome::done();

    // These views point into params.types, which outlives this call. Lookups compare each event's
    // type key against the checked texts.
    const std::unordered_set<std::string_view> checked(params.types.begin(), params.types.end());
    const double step = *grid;
    // This is the fallback length for a note that would round to 0. A grid of 0.5 rounds to 0
    // here, and max lifts it to 1 tick.
    const int32_t oneStep = std::max(1, toInt32(step));
    const bool lengths = params.what == AlignWhat::Notenlängen;
    // The new start time or length of each event that is aligned.
    const auto aligned = [&](const EventO& e) -> std::optional<int32_t> {
        if (!checked.count(alignTypeKey(e.description))) return std::nullopt;
        if (!lengths) return alignToGrid(e.Starttime, step);
        // In length mode, only NoteOn events change, even when other types are checked, because
        // only notes have a length to align.
        if (e.description != "NoteOn") return std::nullopt;
        const int32_t length = alignToGrid(e.Length, step);
        // For example, a length of 10 on grid 48 gives 10/48 ≈ 0.21, which rounds to 0, so the
        // note gets 48 instead.
        return length <= 0 ? oneStep : length;
    };
    // Nothing changes when one of them would lie beyond what a file can store.
    for (const EventPtr& e : track->eventsCol)
        if (const auto v = aligned(*e); v && *v > kLastFileTick)
            return ToolOutcome::refused(
                kAlignTitle,
                fillIn(lengths ? uiText("Tools",
                                        "Eine Notenlänge läge nach dem Ausrichten über %1 Ticks; weiter reicht "
                                        "keine MIDI-Datei. Bitte wählen Sie ein kleineres Raster.")
                               : uiText("Tools",
                                        "Eine Startzeit läge nach dem Ausrichten über %1 Ticks; weiter reicht "
                                        "keine MIDI-Datei. Bitte wählen Sie ein kleineres Raster."),
                       {std::to_string(kLastFileTick)}));
    // The check pass above went through every event first, so this loop runs only when all new
    // values fit. The track is then either fully aligned or not touched at all.
    for (const EventPtr& e : track->eventsCol) {
        const auto v = aligned(*e);
        if (!v) continue;
        if (lengths) {
            if (*v == e->Length) continue;
            edit.touchEvent(track, e);
            e->Length = *v;
        } else {
            moveStart(edit, track, e, *v);
        }
    }
    return ToolOutcome::done();
}

// Events are matched by address against the set. Set entries that are not in this track's
// eventsCol are ignored, and place receives each matched event's current start.
void alignStarts(SongEdit& edit, const TrackPtr& track, const std::unordered_set<const EventO*>& events,
                 const std::function<int32_t(int32_t)>& place) {
    if (!track) return;
    for (const EventPtr& e : track->eventsCol)
        if (events.count(e.get())) moveStart(edit, track, e, place(e->Starttime));
}
