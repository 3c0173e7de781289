#pragma once
// What the lane under the piano roll shows and writes, without the widget: the events of one controller or
// of the pitch wheel on one channel of a track as (tick, value) steps, and a stroke's values put in place of
// those events in a range of ticks. Plain C++.

#include <cstdint>
#include <string>
#include <vector>

#include "core/songedit.h"
#include "model/model.h"

// kPitchWheel as a lane's controller means the pitch wheel (-8192..8191); 0..127 a controller (0..127).
inline constexpr int kPitchWheel = -1;

struct LanePoint {
    int64_t tick = 0;
    int value = 0;
    bool operator==(const LanePoint&) const = default;
};

int laneMinimum(int controller);
int laneMaximum(int controller);

// The channel a track's lane writes to: that of its first note, else of its first channel event, else 1.
int laneChannel(const Track& t);
bool isLaneEvent(const EventO& e, int controller, int channel);
int laneValue(const EventO& e, int controller);
// A new event of the lane at tick with value (clamped to the lane's range).
EventPtr laneEvent(int controller, int channel, int64_t tick, int value);

// The lane's events of track t in time order (of equal times, in track order).
std::vector<LanePoint> laneEvents(const Track& t, int controller, int channel);

// The lane's events of t that start in [from, to] go; one event per value takes their place.
void replaceLaneEvents(SongEdit& edit, const TrackPtr& t, int controller, int channel, int64_t from, int64_t to,
                       const std::vector<LanePoint>& values);
