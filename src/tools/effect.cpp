// Effects drawn as a graph; see effect.h.
#include "tools/effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "core/helpers.h"
#include "core/numbers.h"
#include "model/timing.h"

namespace {

constexpr const char* kTitle = "Klangora";

// Names, scale labels and interval words are shown translated; the names are also keys of klangora-cli effect.
const std::array<EffectKindInfo, 6> kKinds{{
    {EffectKind::NoteValues, KLANGORA_TR_NOOP("Tools", "Notenwerte"), "G 10", "C 0", "", AllTracksBox::Hidden, "", ""},
    {EffectKind::Velocities, KLANGORA_TR_NOOP("Tools", "Lautstärken (jedes Events)"),
     KLANGORA_TR_NOOP("Tools", "127 (laut)"), KLANGORA_TR_NOOP("Tools", "0 (leise)"), "", AllTracksBox::Hidden, "", ""},
    {EffectKind::ChannelVolume, KLANGORA_TR_NOOP("Tools", "Lautstärken (kanalbezogen)"),
     KLANGORA_TR_NOOP("Tools", "127 (laut)"), KLANGORA_TR_NOOP("Tools", "0 (leise)"),
     KLANGORA_TR_NOOP("Tools", "Lautstärkeevent je"), AllTracksBox::Unchecked, "Lautstärken (kanalbezogen)",
     KLANGORA_TR_NOOP("Tools", "Lautstärkeevents")},
    {EffectKind::Tempo, "Tempo", "500", "0", KLANGORA_TR_NOOP("Tools", "Tempoevent je"), AllTracksBox::CheckedDisabled,
     "Tempo", KLANGORA_TR_NOOP("Tools", "Tempoevents")},
    {EffectKind::Pan, KLANGORA_TR_NOOP("Tools", "Stereo-Raumverteilung"), KLANGORA_TR_NOOP("Tools", "Rechts"),
     KLANGORA_TR_NOOP("Tools", "Links"), KLANGORA_TR_NOOP("Tools", "Stereoevent je"), AllTracksBox::Unchecked,
     "Stereo-Raumverteilung", KLANGORA_TR_NOOP("Tools", "Stereoevents")},
    {EffectKind::PitchWheel, KLANGORA_TR_NOOP("Tools", "PitchWheel (Drehrad)"), "8191", "-8192",
     KLANGORA_TR_NOOP("Tools", "PitchWheelevent je"), AllTracksBox::Hidden, "PitchWheel",
     KLANGORA_TR_NOOP("Tools", "PitchWheelevents")},
}};

// The slowest tempo a file can hold: 0xFFFFFF microseconds per quarter note, as the reader turns it into a
// tempo text. A drawn tempo of 0 becomes this instead of a tempo the file cannot express.
const float kSlowestTempo = static_cast<float>(60000000.0 / 0xFFFFFF);

// Value k (1-based) for tick t of a span of length span.
size_t pickValue(size_t n, int64_t t, int64_t span) {
    if (span <= 0) return 1;
    return size_t(std::clamp<int64_t>(roundEvenDiv(int64_t(n) * t, span), 1, int64_t(n)));
}

uint8_t byteValue(float v, int lowest) { return uint8_t(std::clamp<int64_t>(roundEven(v), lowest, 127)); }

bool allTracksFor(const EffectSettings& s) {
    switch (effectKindInfo(s.kind).allTracks) {
        case AllTracksBox::Hidden: return false;
        case AllTracksBox::Unchecked: return s.allTracks;
        case AllTracksBox::CheckedDisabled: return true;
    }
    return false;
}

// The interval box holds a natural number: digits with an optional sign, no decimal point or comma, not
// negative. Blanks around it are allowed, as in the window's number check. Huge values are capped.
std::optional<int64_t> intervalValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
    }
    if (negative && v != 0) return std::nullopt;
    return v;
}

// "Notenwerte" and "Lautstärken (jedes Events)": event i of e (in time order) takes value
// round(1 + i * n / e); only NoteOns change, the others count.
void rewriteNotes(SongEdit& edit, const TrackPtr& track, const std::vector<float>& values, bool velocity) {
    const auto& events = track->eventsCol;
    const int64_t e = int64_t(events.size()), n = int64_t(values.size());
    std::vector<uint32_t> order(events.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto byTime = [&](uint32_t a, uint32_t b) { return events[a]->Starttime < events[b]->Starttime; };
    if (!std::is_sorted(order.begin(), order.end(), byTime)) std::stable_sort(order.begin(), order.end(), byTime);
    for (int64_t i = 1; i <= e; ++i) {
        const EventPtr& ev = events[order[size_t(i - 1)]];
        if (ev->description != "NoteOn") continue;
        const size_t k = size_t(std::clamp<int64_t>(roundEvenDiv(e + i * n, e), 1, n));
        // A velocity of 0 would end the note instead of playing it.
        const uint8_t v = byteValue(values[k - 1], velocity ? 1 : 0);
        if ((velocity ? ev->value2 : ev->value1) == v) continue;
        edit.touchEvent(track, ev);
        (velocity ? ev->value2 : ev->value1) = v;
    }
}

template <class Match>
void removeEvents(SongEdit& edit, const TrackPtr& track, Match match) {
    std::unordered_set<const EventO*> gone;
    for (const auto& ev : track->eventsCol)
        if (match(*ev)) gone.insert(ev.get());
    edit.remove(track, gone);
}

// Ticks 0, interval, 2 interval ... up to span, with the value picked for each; a span of 0 gives tick 0 alone.
template <class Write>
void forEachStep(int64_t span, int64_t interval, size_t n, Write write) {
    if (span <= 0 || interval <= 0) {
        write(0, size_t(1));
        return;
    }
    for (int64_t t = 0; t <= span; t += interval) write(int32_t(t), pickValue(n, t, span));
}

void writeTempo(SongEdit& edit, int64_t interval, const std::vector<float>& values) {
    const TrackPtr master = edit.song().trackCol.front();
    removeEvents(edit, master, [](const EventO& e) { return e.description.compare(0, 5, "Tempo") == 0; });
    const int64_t span = edit.song().GlobalStarttimeMax();
    std::vector<EventPtr> added;
    forEachStep(span, interval == 0 ? 500 : interval, values.size(), [&](int32_t t, size_t k) {
        auto e = std::make_shared<EventO>();
        e->Starttime = t;
        const float v = values[k - 1];
        e->description = "Tempo;" + tempoNumberText(v >= kSlowestTempo ? v : kSlowestTempo);
        added.push_back(std::move(e));
    });
    edit.append(master, added);
}

// "Stereo-Raumverteilung", "Lautstärken (kanalbezogen)" and "PitchWheel (Drehrad)": the kind's events go,
// a new series is appended to the target track (track 1 for all tracks).
void writeSeries(SongEdit& edit, const EffectSettings& s, int64_t interval, const std::vector<float>& values) {
    File& song = edit.song();
    const bool all = allTracksFor(s);
    const TrackPtr target = all ? song.trackCol.front() : trackAt(song, s.track);
    const uint8_t kanal = target->Kanal();  // the channel the track plays on, before its controllers go
    const uint8_t controller = s.kind == EffectKind::Pan ? 10 : 7;
    const auto match = [&](const EventO& e) {
        if (s.kind == EffectKind::PitchWheel) return e.description == "PitchWheel";
        return e.description == "ControlChange" && e.value1 == controller;
    };
    if (all) {
        for (const auto& t : song.trackCol) removeEvents(edit, t, match);
    } else {
        removeEvents(edit, target, match);
    }

    const int64_t span = all ? song.GlobalStarttimeMax() : trackLastStarttime(*target);
    if (interval == 0) interval = 1000;
    if (span > 0 && span < interval) interval = span;
    std::vector<EventPtr> added;
    const auto event = [&](int32_t t, uint8_t k, const char* description) {
        auto e = std::make_shared<EventO>();
        e->description = description;
        e->Starttime = t;
        e->Kanal = k;
        added.push_back(e);
        return e;
    };
    forEachStep(span, interval, values.size(), [&](int32_t t, size_t k) {
        const float v = values[k - 1];
        if (s.kind == EffectKind::PitchWheel) {
            const auto e = event(t, kanal, "PitchWheel");
            pitchToBytes(int16_t(std::clamp<int64_t>(roundEven(v), -8192, 8191)), e->value1, e->value2);
        } else {
            for (int c = all ? 1 : kanal; c <= (all ? 16 : kanal); ++c) {
                const auto e = event(t, uint8_t(c), "ControlChange");
                e->value1 = controller;
                e->value2 = byteValue(v, 0);
            }
        }
    });
    edit.append(target, added);
}

}  // namespace

const std::array<EffectKindInfo, 6>& effectKinds() { return kKinds; }

const EffectKindInfo& effectKindInfo(EffectKind kind) { return kKinds[size_t(kind)]; }

const EffectKindInfo* effectKindNamed(std::string_view name) {
    for (const auto& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

float effectRowValue(EffectKind kind, int y, int lastRow) {
    const double share = lastRow > 0 ? double(y) / lastRow : 0.0;
    switch (kind) {
        case EffectKind::Tempo: return float(500.0 - 500.0 * share);
        case EffectKind::PitchWheel: return float(roundEven(8192.0 - 16384.0 * share));
        default: return float(std::clamp<int64_t>(roundEven(128.0 - 128.0 * share), 0, 127));
    }
}

std::pair<int, int> effectValueRange(EffectKind kind) {
    switch (kind) {
        case EffectKind::Tempo: return {0, 500};
        case EffectKind::PitchWheel: return {-8192, 8192};
        default: return {0, 127};
    }
}

PixelGrid::PixelGrid(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), cells_(size_t(width_) * size_t(height_), 0) {}

void PixelGrid::set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[size_t(y) * size_t(width_) + size_t(x)] = on;
}

bool PixelGrid::isSet(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[size_t(y) * size_t(width_) + size_t(x)] != 0;
}

std::vector<float> columnValues(const PixelGrid& grid, EffectKind kind) {
    std::vector<float> values;
    const int lastRow = grid.height() - 1;
    for (int x = 0; x < grid.width(); ++x)
        for (int y = 0; y < grid.height(); ++y)
            if (grid.isSet(x, y)) {
                values.push_back(effectRowValue(kind, y, lastRow));
                break;
            }
    return values;
}

ToolOutcome checkEffectSettings(const File& song, const EffectSettings& s) {
    const bool all = allTracksFor(s);
    if ((all && song.trackCol.empty()) || (!all && !trackAt(song, s.track)))
        return ToolOutcome::refused(
            kTitle, KLANGORA_TR_NOOP("Tools", "Für trackbezogene Events bitte zuerst einen Zieltrack auswählen."));
    if (*effectKindInfo(s.kind).intervalLabel && !intervalValue(s.interval))
        return ToolOutcome::refused(
            kTitle, KLANGORA_TR_NOOP(
                        "Tools",
                        "Das eingegebene Interval ist ungültig. Bitte korrigieren Sie ihre Eingabe. Beachten Sie, dass "
                        "nur Zahlen, die ein Element der positiven natürlichen Zahlen sind, gültig sind."));
    return ToolOutcome::done();
}

ToolOutcome applyEffect(SongEdit& edit, const EffectSettings& s, const std::vector<float>& values) {
    if (auto r = checkEffectSettings(edit.song(), s); !r.ok()) return r;
    if (values.empty())
        return ToolOutcome::refused(
            kTitle, KLANGORA_TR_NOOP("Tools",
                                     "Die Bildanalyse war erfolglos. Bitte zeichnen Sie mit schwarzer Farbe "
                                     "einen Graphen und wiederholen Sie dann die Prozedur."));
    const int64_t interval = intervalValue(s.interval).value_or(0);
    switch (s.kind) {
        case EffectKind::NoteValues:
        case EffectKind::Velocities:
            rewriteNotes(edit, trackAt(edit.song(), s.track), values, s.kind == EffectKind::Velocities);
            break;
        case EffectKind::Tempo: writeTempo(edit, interval, values); break;
        default: writeSeries(edit, s, interval, values); break;
    }
    return ToolOutcome::done();
}
