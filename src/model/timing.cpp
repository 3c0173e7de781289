/*
 * Keeps the global tempoList of the song's tempo events and converts tick positions and lengths
 * into seconds from it. durationAtTempo uses the one tempo in force at a position, while
 * ticksToSeconds with zero ticks sums every tempo stretch from the start. Both read tempoList, so
 * buildTempoList must have run on the current song. The track helpers scan a track's events for
 * its first, last and end positions.
 */
#include "model/timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Shared by every caller and unchanged until buildTempoList runs again.
std::vector<EventPtr> tempoList;

namespace {
// A broken tempo text must not stop the clock: such an event counts as the default 120 bpm.
double bpmOf(const EventO& e) {
    const double v = tempoValue(e.description);
    return v > 0 ? v : 120.0;
}
}  // namespace

void buildTempoList(const File& song) {
    // Index and track are kept as tie-breakers so events at one time always come out in the same
    // order.
    struct Key { int32_t time; size_t index; size_t track; EventPtr e; };
    std::vector<Key> keys;
    for (size_t t = 0; t < song.trackCol.size(); ++t) {
        const auto& ev = song.trackCol[t]->eventsCol;
        for (size_t i = 0; i < ev.size(); ++i)
            if (ev[i]->description.compare(0, 5, "Tempo") == 0) keys.push_back({ev[i]->Starttime, i, t, ev[i]});
        // Lets pending interface messages run once every 1000 tracks.
        if ((t + 1) % 1000 == 0) pumpMessages();
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.index != b.index) return a.index < b.index;
        return a.track < b.track;
    });
    tempoList.clear();
    tempoList.reserve(keys.size());
    for (auto& k : keys) tempoList.push_back(std::move(k.e));
}

// A quarter lasts 60000 / bpm ms: 480 ticks at 120 bpm with resolution 480 give 0.5 s. A zero
// resolution or tempo gives 0.
double tickSeconds(double ticks, double bpm, int32_t auflösung) {
    if (auflösung == 0 || bpm == 0) return 0;
    return 60000.0 / bpm * ticks / auflösung / 1000.0;
}

float durationAtTempo(int32_t position, int32_t auflösung, int32_t ticks) {
    double bpm = 120;
    if (!tempoList.empty() && tempoList.front()->Starttime <= position) {
        // Last tempo event not after position.
        auto it = std::upper_bound(tempoList.begin(), tempoList.end(), position,
                                   [](int32_t p, const EventPtr& e) { return p < e->Starttime; });
        // prev(it) is valid: the first event lies at or before position, so it is never begin.
        bpm = bpmOf(**std::prev(it));
    }
    return static_cast<float>(tickSeconds(ticks, bpm, auflösung));
}

double ticksToSeconds(int32_t position, int32_t auflösung, int32_t ticks) {
    if (ticks != 0) return durationAtTempo(position, auflösung, ticks);
    if (tempoList.empty()) return tickSeconds(position, 120, auflösung);
    if (position == 0) return 0;
    // Before the first tempo event the song plays at the default 120 bpm; leaving that stretch
    // out would give negative times for early events and shift every later one.
    const int32_t first = tempoList.front()->Starttime;
    if (position <= first) return tickSeconds(position, 120, auflösung);
    double sum = tickSeconds(first, 120, auflösung);
    // Each event's tempo runs to the next event or to position. At resolution 480 with 60 bpm at
    // tick 960 and position 1440: 960 ticks at 120 bpm give 1 s, 480 at 60 give 1 s, 2 s in all.
    for (size_t k = 0; k < tempoList.size(); ++k) {
        const EventO& e = *tempoList[k];
        if (k + 1 < tempoList.size() && tempoList[k + 1]->Starttime <= position) {
            sum += tickSeconds(double(tempoList[k + 1]->Starttime) - e.Starttime, bpmOf(e), auflösung);
        } else {
            sum += tickSeconds(double(position) - e.Starttime, bpmOf(e), auflösung);
            break;
        }
    }
    return sum;
}

std::string secondsToText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Round to whole milliseconds first, so 59.9996 s reads 1:00.000 and not 0:59.1000.
    const long long ms = std::llround(seconds * 1000.0);
    char buf[48];
    // Minutes do not roll over into hours: 3725.25 s reads 62:05.250.
    std::snprintf(buf, sizeof buf, "%lld:%02lld.%03lld", ms / 60000, (ms / 1000) % 60, ms % 1000);
    return buf;
}

float songTempo(const File& song) {
    for (const auto& t : song.trackCol)
        for (const auto& e : t->eventsCol)
            if (e->description.compare(0, 6, "Tempo;") == 0) return static_cast<float>(bpmOf(*e));
    return 120;
}

int32_t trackFirstStarttime(const Track& t) {
    if (t.eventsCol.empty()) return 0;
    // The empty case already returned 0, so this start value never comes out.
    int32_t m = 999999999;
    for (const auto& e : t.eventsCol) m = std::min(m, e->Starttime);
    return m;
}

int32_t trackLastStarttime(const Track& t) {
    // Starting at 0 means an empty track or only negative starts give 0.
    int32_t m = 0;
    for (const auto& e : t.eventsCol) m = std::max(m, e->Starttime);
    return m;
}

int32_t trackEndTime(const Track& t) {
    int64_t m = 0;
    for (const auto& e : t.eventsCol) {
        m = std::max<int64_t>(m, e->Starttime);
        // Only NoteOn uses its Length; the sum is done in 64 bits and clamped to INT32_MAX.
        if (e->description == "NoteOn") m = std::max<int64_t>(m, int64_t(e->Starttime) + e->Length);
    }
    return static_cast<int32_t>(std::min<int64_t>(m, INT32_MAX));
}
