// Lead-in and fade-out; see fade.h.
#include "tools/fade.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/numbers.h"
#include "model/timing.h"

namespace {

constexpr const char* kTitle = "Klangora";

// One NoteOn in the order the window sorts them: by start time, then by the text "position;track" (1-based,
// unpadded), so position 10 comes before position 9 at the same tick. The key text is kept in a fixed buffer
// so sorting a big track does not build strings.
struct SortEntry {
    int32_t time;
    uint8_t keyLength;
    std::array<char, 24> key;
    const EventPtr* note;  // into the track's list, which stays as it is while the tool runs
    const TrackPtr* track;
};

// Positions and track numbers are 32-bit, so "position;track" takes at most 21 characters.
SortEntry entryFor(const TrackPtr& owner, const EventPtr& note, uint32_t position, uint32_t track) {
    SortEntry s{note->Starttime, 0, {}, &note, &owner};
    char* p = s.key.data();
    char* end = s.key.data() + s.key.size();
    p = std::to_chars(p, end, position).ptr;
    *p++ = ';';
    p = std::to_chars(p, end, track).ptr;
    s.keyLength = uint8_t(p - s.key.data());
    return s;
}

bool before(const SortEntry& a, const SortEntry& b) {
    if (a.time != b.time) return a.time < b.time;
    const int c = std::memcmp(a.key.data(), b.key.data(), std::min(a.keyLength, b.keyLength));
    return c != 0 ? c < 0 : a.keyLength < b.keyLength;
}

void collectNotes(const TrackPtr& t, size_t trackNr, std::vector<SortEntry>& out) {
    const auto& events = t->eventsCol;
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i]->description == "NoteOn")
            out.push_back(entryFor(t, events[i], uint32_t(i + 1), uint32_t(trackNr)));
}

// The typed length of the range. Times are 32-bit, so limiting it to twice that range changes no comparison
// and keeps "end - ticks" within 64 bits.
int64_t typedTicks(std::string_view text) {
    constexpr int64_t kBeyondAnyTime = int64_t(1) << 33;
    return std::clamp<int64_t>(roundEven(readNumber(text)), -kBeyondAnyTime, kBeyondAnyTime);
}

int64_t startVelocity(const FadeSettings& s, int64_t boundary) {
    switch (s.degree) {
        case FadeDegree::Schwach: return roundEvenDiv(boundary * 2, 3);
        case FadeDegree::Mittel: return roundEvenDiv(boundary, 3);
        case FadeDegree::Stark: return 10;
        case FadeDegree::Individuell: return std::clamp<int64_t>(roundEven(readNumber(s.individual)), 0, 127);
        case FadeDegree::None: break;
    }
    return 0;
}

}  // namespace

ToolOutcome applyFade(SongEdit& edit, const FadeSettings& s) {
    const File& song = edit.song();
    if (s.degree == FadeDegree::None)
        return ToolOutcome::refused(kTitle, KLANGORA_TR_NOOP("Tools", "Bitte wählen Sie einen Effektgrad aus!"));
    std::vector<SortEntry> notes;
    if (s.wholeFile) {
        size_t events = 0;
        for (const auto& t : song.trackCol) events += t->eventsCol.size();
        notes.reserve(events);
        for (size_t t = 0; t < song.trackCol.size(); ++t) collectNotes(song.trackCol[t], t + 1, notes);
    } else {
        if (!trackAt(song, s.track))
            return ToolOutcome::refused(kTitle, KLANGORA_TR_NOOP("Tools", "Bitte wählen Sie einen Track aus."));
        const TrackPtr& t = song.trackCol[size_t(s.track - 1)];
        notes.reserve(t->eventsCol.size());
        collectNotes(t, size_t(s.track), notes);
    }
    if (!std::is_sorted(notes.begin(), notes.end(), before)) std::sort(notes.begin(), notes.end(), before);

    // The range is a run at one end of the sorted list; the note just beyond it gives the boundary velocity.
    const int64_t ticks = typedTicks(s.ticks);
    size_t first = 0, last = 0;  // range = notes[first, last)
    size_t outside = SIZE_MAX;
    if (s.kind == FadeKind::LeadIn) {
        while (last < notes.size() && notes[last].time <= ticks) ++last;
        if (last < notes.size()) outside = last;
    } else {
        const int64_t from = int64_t(song.GlobalStarttimeMax()) - ticks;
        first = last = notes.size();
        while (first > 0 && notes[first - 1].time >= from) --first;
        if (first > 0) outside = first - 1;
    }
    const int64_t n = int64_t(last - first);
    if (n == 0)
        return ToolOutcome::refused(
            kTitle, KLANGORA_TR_NOOP("Tools",
                                     "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen."));

    // With no note beyond the range the ramp ends at the range's own outermost note.
    const size_t boundaryNote = outside != SIZE_MAX ? outside : s.kind == FadeKind::LeadIn ? last - 1 : first;
    const int64_t b = (*notes[boundaryNote].note)->value2;
    const int64_t start = startVelocity(s, b);

    for (int64_t k = 1; k <= n; ++k) {
        const int64_t steps = s.kind == FadeKind::LeadIn ? k - 1 : n - k;
        const int64_t v = std::clamp<int64_t>(roundEvenDiv(steps * (b - start) + start * n, n), 1, 127);
        const SortEntry& entry = notes[first + size_t(k - 1)];
        const EventPtr& e = *entry.note;
        if (e->value2 == v) continue;
        edit.touchEvent(*entry.track, e);
        e->value2 = uint8_t(v);
    }
    return ToolOutcome::done();
}

int32_t fadeEndTime(const File& song, long long trackNr, bool wholeFile) {
    if (wholeFile) return song.GlobalStarttimeMax();
    const TrackPtr t = trackAt(song, trackNr);
    return t ? trackLastStarttime(*t) : 0;
}

std::string fadeTimeText(const File& song, FadeKind kind, int32_t endTime, std::string_view ticks) {
    const int64_t t = std::max<int64_t>(typedTicks(ticks), 0);
    const auto at = [&](int64_t tick) {
        return ticksToSeconds(int32_t(std::clamp<int64_t>(tick, 0, INT32_MAX)), song.auflösung, 0);
    };
    if (kind == FadeKind::LeadIn) return secondsToText(at(t));
    // The time between the range's first tick and the end, across any tempo changes in between.
    return secondsToText(at(endTime) - at(int64_t(endTime) - t));
}
