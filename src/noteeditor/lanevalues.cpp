// Controller and pitch-wheel values of a track for the lane under the piano roll.
#include "noteeditor/lanevalues.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/helpers.h"

int laneMinimum(int controller) { return controller == kPitchWheel ? -8192 : 0; }
int laneMaximum(int controller) { return controller == kPitchWheel ? 8191 : 127; }

// Returns the channel of the first NoteOn at once; until then it keeps the channel of the first
// other valid event. Meta events and channels outside 1..16 are skipped. Example: a control change
// on 3 followed by a NoteOn on 5 gives 5; the control change alone gives 3; no valid event gives
// 1.
int laneChannel(const Track& t) {
    int channel = 0;
    for (const EventPtr& e : t.eventsCol) {
        if (e->isMeta() || e->Kanal < 1 || e->Kanal > 16) continue;
        if (e->description == "NoteOn") return e->Kanal;
        if (channel == 0) channel = e->Kanal;
    }
    return channel == 0 ? 1 : channel;
}

// A pitch-wheel lane matches on the description alone, while a controller lane also needs value1
// to hold the controller number.
bool isLaneEvent(const EventO& e, int controller, int channel) {
    if (e.Kanal != channel) return false;
    if (controller == kPitchWheel) return e.description == "PitchWheel";
    return e.value1 == controller && e.description == "ControlChange";
}

// Pitch-wheel values are rebuilt from both data bytes; a controller's value is its second data
// byte.
int laneValue(const EventO& e, int controller) {
    return controller == kPitchWheel ? pitchFromBytes(e.value1, e.value2) : e.value2;
}

EventPtr laneEvent(int controller, int channel, int64_t tick, int value) {
    auto e = std::make_shared<EventO>();
    e->Kanal = static_cast<uint8_t>(channel);
    // Starttime is 32-bit, so the tick is clamped into 0..INT32_MAX; a negative tick becomes 0.
    e->Starttime = static_cast<int32_t>(std::clamp<int64_t>(tick, 0, std::numeric_limits<int32_t>::max()));
    value = std::clamp(value, laneMinimum(controller), laneMaximum(controller));
    if (controller == kPitchWheel) {
        e->description = "PitchWheel";
        pitchToBytes(static_cast<int16_t>(value), e->value1, e->value2);
    } else {
        e->description = "ControlChange";
        e->value1 = static_cast<uint8_t>(controller);
        e->value2 = static_cast<uint8_t>(value);
    }
    return e;
}

std::vector<LanePoint> laneEvents(const Track& t, int controller, int channel) {
    std::vector<LanePoint> v;
    for (const EventPtr& e : t.eventsCol)
        if (isLaneEvent(*e, controller, channel)) v.push_back({e->Starttime, laneValue(*e, controller)});
    // stable_sort keeps track order among events at equal ticks, which is the order the header
    // promises.
    std::stable_sort(v.begin(), v.end(), [](const LanePoint& a, const LanePoint& b) { return a.tick < b.tick; });
    return v;
}

// The range is inclusive at both ends, and events of other controllers or channels in it stay. The
// matching events are removed in one call and the new ones appended in a second call. The ticks in
// values are not checked against from..to.
void replaceLaneEvents(SongEdit& edit, const TrackPtr& t, int controller, int channel, int64_t from, int64_t to,
                       const std::vector<LanePoint>& values) {
    if (!t) return;
    std::unordered_set<const EventO*> gone;
    for (const EventPtr& e : t->eventsCol)
        if (e->Starttime >= from && e->Starttime <= to && isLaneEvent(*e, controller, channel)) gone.insert(e.get());
    edit.remove(t, gone);
    std::vector<EventPtr> added;
    added.reserve(values.size());
    for (const LanePoint& p : values) added.push_back(laneEvent(controller, channel, p.tick, p.value));
    edit.append(t, added);
}
