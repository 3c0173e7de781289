// Standard MIDI File writer (format 1) and the delay bookkeeping that goes with it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <queue>
#include <vector>

#include "model/convert.h"
#include "model/model.h"
#include "model/songio.h"
#include "model/uitext.h"

namespace {

enum Kind : uint8_t { kNone, kChannel, kTempo, kTakt, kTonart, kSysEx, kText, kRawMeta, kSysExF0, kSysExF7 };

struct Classified {
    Kind kind = kNone;
    uint8_t nibble = 0;  // channel events: status high nibble
    uint8_t textType = 0;
};

Classified classify(const std::string& d) {
    Classified c;
    // Channel events are most of a song: their names are told apart by length and contain no ";".
    switch (d.size()) {
    case 6: if (d == "NoteOn") return {kChannel, 0x9, 0}; break;
    case 7: if (d == "NoteOff") return {kChannel, 0x8, 0}; break;
    case 10: if (d == "Aftertouch") return {kChannel, 0xA, 0}; if (d == "PitchWheel") return {kChannel, 0xE, 0}; break;
    case 13: if (d == "ControlChange") return {kChannel, 0xB, 0}; if (d == "ProgramChange") return {kChannel, 0xC, 0}; break;
    case 15: if (d == "ChannelPressure") return {kChannel, 0xD, 0}; break;
    default: break;
    }
    const size_t semi = d.find(';');
    if (semi == std::string::npos) return c;
    const std::string_view kind(d.data(), semi);
    if (kind == "Tempo") c.kind = kTempo;
    else if (kind == "Takt") c.kind = kTakt;
    else if (kind == "Tonart") c.kind = kTonart;
    else if (kind == "SysEx") c.kind = kSysEx;
    // A raw end of track would cut the track short when read again: never written.
    else if (kind == "Meta") c.kind = d.size() > 5 && static_cast<uint8_t>(d[5]) != 0x2F ? kRawMeta : kNone;
    else if (kind == "SysExF0") c.kind = kSysExF0;
    else if (kind == "SysExF7") c.kind = kSysExF7;
    else if (int n = metaTextNumber(std::string(kind)); n > 0) c = {kText, 0, static_cast<uint8_t>(n)};
    return c;
}

}  // namespace

uint32_t microsPerQuarter(const std::string& d) {
    const double bpm = tempoValue(d);
    if (!(bpm > 0) || !std::isfinite(bpm)) return 0xFFFFFF;
    const double m = std::round(60000000.0 / bpm);
    return static_cast<uint32_t>(std::clamp(m, 1.0, double(0xFFFFFF)));
}

namespace {

// The standard variable-length form of v (at most 0x0FFFFFFF) into out; returns its length.
inline size_t vlqBytes(uint32_t v, char* out) {
    size_t n = 1;
    for (uint32_t rest = v >> 7; rest != 0; rest >>= 7) ++n;
    for (size_t i = n; i-- > 0; v >>= 7) out[i] = static_cast<char>((v & 0x7F) | (i + 1 < n ? 0x80 : 0));
    return n;
}

// Leading 0x80 bytes (the same number) for the length of an F0 packet without its F7. The reader takes a
// first length byte of 128..255 for the whole length where that reading ends at an F7 (files of the
// earlier program); a packet holding an F7 at that place would be read wrongly without them.
size_t sysexLengthPadding(const std::string& d, size_t from) {
    char len[5] = {};
    const size_t k = vlqBytes(static_cast<uint32_t>(d.size() - from), len);
    const uint8_t first = static_cast<uint8_t>(len[0]);
    if (first < 0x80) return 0;
    for (size_t pad = 0; k + pad <= 4; ++pad) {
        const size_t oneLen = pad == 0 ? first : 0x80;
        const size_t at = from + oneLen - (k + pad);  // where that reading would end, in d
        if (oneLen < k + pad || at >= d.size() || static_cast<uint8_t>(d[at]) != 0xF7) return pad;
    }
    return 0;
}

inline void putVlq(std::string& o, uint32_t v) {
    char buf[5];
    o.append(buf, vlqBytes(v, buf));
}

inline void put32(std::string& o, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    o.append(b, 4);
}

struct PendingOff {
    int64_t tick;
    uint8_t late;   // 1: a zero-length note's off, after everything else at its tick
    uint32_t onPlace;  // where its note-on goes in the file: the song read back has its notes in that order
    uint8_t kanal, key;
};
// Min-heap order: earlier tick, then normal offs, then the off of the later note-on first.
struct OffAfter {
    bool operator()(const PendingOff& a, const PendingOff& b) const {
        if (a.tick != b.tick) return a.tick > b.tick;
        if (a.late != b.late) return a.late > b.late;
        return a.onPlace < b.onPlace;
    }
};

// Indices of the events ordered by Starttime, list order kept at equal times.
template <class Ptr>
std::vector<uint32_t> timeOrder(const std::vector<Ptr>& ev) {
    std::vector<uint32_t> idx(ev.size());
    bool sorted = true;
    for (uint32_t i = 0; i < idx.size(); ++i) {
        idx[i] = i;
        if (i > 0 && ev[i]->Starttime < ev[i - 1]->Starttime) sorted = false;
    }
    if (!sorted)
        std::stable_sort(idx.begin(), idx.end(),
                         [&](uint32_t a, uint32_t b) { return ev[a]->Starttime < ev[b]->Starttime; });
    return idx;
}

std::string trackLabel(size_t i) { return "Track " + std::to_string(i + 1); }

}  // namespace

void File::ReCountDelay(int trackNr) {
    if (trackNr < 1 || static_cast<size_t>(trackNr) > trackCol.size()) return;
    curJob = fillIn(uiText("Model", "Track %1 Delay berechnen"), {std::to_string(trackNr)});
    auto& ev = trackCol[static_cast<size_t>(trackNr - 1)]->eventsCol;
    if (ev.empty()) return;
    const auto idx = timeOrder(ev);
    for (size_t j = 0; j + 1 < idx.size(); ++j)
        ev[idx[j]]->delay = ev[idx[j + 1]]->Starttime - ev[idx[j]]->Starttime;
    ev[idx.back()]->delay = 0;
}


namespace {

// One track chunk to write: a song track, the lead track, or the extra track of moved events.
// A track written as it stands is read in place (all); only a track that loses or gains events
// gets a list of its own (own), so a big song is not copied pointer by pointer.
struct TrackPlan {
    std::string label;  // "Track 3", for messages
    const Track* src;
    std::string header;
    int32_t Startzeit;
    const std::vector<EventPtr>* all = nullptr;
    std::vector<const EventO*> own;
    int32_t endOfTrack = 0;

    size_t size() const { return all ? all->size() : own.size(); }
    const EventO& at(size_t i) const { return all ? *(*all)[i] : *own[i]; }
};

const std::string kMovedHeader = "Kanalbezogene Events auf Track 1";

std::string refusal(const std::vector<TrackPlan>& plans, int32_t auflösung) {
    if (auflösung < 1 || auflösung > 32767)
        return fillIn(uiText("Model",
                             "Die Auflösung %1 liegt nicht zwischen 1 und 32767 Ticks je Viertelnote. Die "
                             "Datei wurde nicht gespeichert."),
                      {std::to_string(auflösung)});
    if (plans.size() > 65535)
        return uiText("Model",
                      "Eine MIDI-Datei kann höchstens 65535 Tracks enthalten. Die Datei wurde nicht gespeichert.");
    for (const auto& p : plans) {
        for (size_t i = 0, n = p.size(); i < n; ++i) {
            const EventO* e = &p.at(i);
            const std::string& d = e->description;
            if (d.empty() || d[0] != 'T') continue;
            if (d.compare(0, 5, "Takt;") == 0) {
                const unsigned den = e->value2;
                if (den == 0 || (den & (den - 1)) != 0)
                    return fillIn(uiText("Model",
                                         "%1 enthält eine Taktangabe %2. Eine MIDI-Datei kann nur Zweierpotenzen "
                                         "(1, 2, 4, 8 ...) als Nenner speichern. Die Datei wurde nicht "
                                         "gespeichert."),
                                  {p.label, std::to_string(e->value1) + "/" + std::to_string(den)});
            } else if (d.compare(0, 7, "Tonart;") == 0 && (e->value1 < 1 || e->value1 > 30)) {
                return fillIn(
                    uiText("Model", "%1 enthält eine ungültige Tonart (%2). Die Datei wurde nicht gespeichert."),
                    {p.label, std::to_string(e->value1)});
            }
        }
    }
    return {};
}

// The order a track's events are written in: by Starttime, list order kept at equal times, and at
// one tick the note-ons of one key and channel shortest first (the reader ends the earliest sounding
// note first, so the one whose note-off comes first must be the one started first).
// A track in time order already, as every track is after loading, needs no list of indices until
// a tick's note-ons must be exchanged; the groups of one tick are settled as the writer reaches them.
class WriteOrder {
public:
    explicit WriteOrder(const TrackPlan& t) : t_(t), n_(t.size()) {
        for (size_t i = 1; i < n_; ++i) {
            if (t.at(i).Starttime < t.at(i - 1).Starttime) {
                identityIndices();
                std::stable_sort(idx_.begin(), idx_.end(),
                                 [&](uint32_t a, uint32_t b) { return t.at(a).Starttime < t.at(b).Starttime; });
                break;
            }
        }
    }
    size_t size() const { return n_; }
    uint32_t operator[](size_t j) const { return idx_.empty() ? static_cast<uint32_t>(j) : idx_[j]; }

    // Settles the group of events at the tick of position a (the first of its tick); returns its end.
    size_t settleGroup(size_t a) {
        const int32_t tick = t_.at((*this)[a]).Starttime;
        size_t b = a + 1;
        while (b < n_ && t_.at((*this)[b]).Starttime == tick) ++b;
        if (b - a > 1) shortestNotesFirst(a, b);
        return b;
    }

private:
    void identityIndices() {
        idx_.resize(n_);
        for (size_t i = 0; i < n_; ++i) idx_[i] = static_cast<uint32_t>(i);
    }
    int keyOf(uint32_t i) const {
        const EventO& e = t_.at(i);
        return ((e.Kanal == 0 ? 0 : e.Kanal - 1) & 0x0F) * 128 + std::min<int>(e.value1, 127);
    }
    void shortestNotesFirst(size_t a, size_t b) {
        ons_.clear();
        for (size_t j = a; j < b; ++j)
            if (t_.at((*this)[j]).description == "NoteOn") ons_.emplace_back(keyOf((*this)[j]), j);
        if (ons_.size() < 2) return;
        std::stable_sort(ons_.begin(), ons_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t g = 0; g < ons_.size();) {
            size_t h = g + 1;
            while (h < ons_.size() && ons_[h].first == ons_[g].first) ++h;
            if (h - g > 1) {
                if (idx_.empty()) identityIndices();
                group_.clear();
                slots_.clear();
                for (size_t k = g; k < h; ++k) {
                    group_.push_back(idx_[ons_[k].second]);
                    slots_.push_back(ons_[k].second);
                }
                std::stable_sort(group_.begin(), group_.end(),
                                 [&](uint32_t x, uint32_t y) { return t_.at(x).Length < t_.at(y).Length; });
                std::sort(slots_.begin(), slots_.end());
                for (size_t k = 0; k < group_.size(); ++k) idx_[slots_[k]] = group_[k];
            }
            g = h;
        }
    }

    const TrackPlan& t_;
    size_t n_;
    std::vector<uint32_t> idx_;  // empty: the list order is the order
    std::vector<std::pair<int, size_t>> ons_;  // key, position
    std::vector<uint32_t> group_;
    std::vector<size_t> slots_;
};

// Appends the track chunk; false when a time step is too long for a file (error set).
bool writeTrack(const TrackPlan& t, std::string& out, const std::function<void(size_t done, size_t total)>& tick1000,
                std::string& error) {
    WriteOrder order(t);
    const size_t n = order.size();

    // A track without events carries its offset as the end of track's distance from the prefix, and
    // silence after it (a damaged file can leave both) as the prefix's own distance from the start.
    int64_t r = n == 0 ? std::max<int64_t>(0, t.endOfTrack) : t.at(order[0]).Starttime;
    int firstChannel = -1;
    for (size_t j = 0; j < n && firstChannel < 0; ++j)
        if (classify(t.at(order[j]).description).kind == kChannel) firstChannel = static_cast<int>(order[j]);
    // A channel prefix of the file's own must not be the first thing the reader meets: it would
    // be taken for the one that carries Startzeit.
    bool rawPrefix = false;
    if (n > 0) {
        const std::string& d = t.at(order[0]).description;
        rawPrefix = classify(d).kind == kRawMeta && static_cast<uint8_t>(d[5]) == 0x20;
    }
    const bool prefix = firstChannel >= 0 || t.Startzeit != 0 || rawPrefix;
    const bool exact = t.Startzeit >= 0 && r >= 0;
    const int64_t sz = t.Startzeit;
    auto fileTick = [&](int64_t tick) { return exact ? sz + tick : std::max<int64_t>(0, sz + tick); };

    const size_t chunkStart = out.size();
    out.append("MTrk\0\0\0\0", 8);
    int64_t cur = 0;
    bool tooFar = false;
    // The delta time to at into buf; returns its length.
    auto deltaBytes = [&](int64_t at, char* buf) {
        int64_t dlt = at - cur;
        if (dlt < 0) dlt = 0;
        if (dlt > 0x0FFFFFFF) tooFar = true;
        cur += dlt;
        return vlqBytes(static_cast<uint32_t>(std::min<int64_t>(dlt, 0x0FFFFFFF)), buf);
    };
    auto delta = [&](int64_t at) {
        char buf[5];
        out.append(buf, deltaBytes(at, buf));
    };
    bool named = !t.header.empty();
    if (named) {
        delta(0);
        out.append("\xFF\x03", 2);
        putVlq(out, static_cast<uint32_t>(t.header.size()));
        out.append(t.header);
    }
    uint8_t running = 0;
    if (prefix) {
        const uint8_t k = firstChannel >= 0 ? t.at(static_cast<size_t>(firstChannel)).Kanal : 0;
        delta(exact ? r : fileTick(r));
        out.append({'\xFF', 0x20, 0x01, char(k == 0 ? 0 : (k - 1) & 0x0F)});
    }

    std::priority_queue<PendingOff, std::vector<PendingOff>, OffAfter> offs;
    // Channel events go out with their delta time in one piece: most of a song is made of them.
    auto writeChannel = [&](int64_t tick, uint8_t status, uint8_t v1, int v2) {
        char buf[8];
        size_t k = deltaBytes(fileTick(tick), buf);
        if (status != running) buf[k++] = static_cast<char>(status);
        running = status;
        buf[k++] = static_cast<char>(v1);
        if (v2 >= 0) buf[k++] = static_cast<char>(v2);
        out.append(buf, k);
    };
    auto writeOff = [&](const PendingOff& o) {
        writeChannel(o.tick, static_cast<uint8_t>(0x80 | ((o.kanal == 0 ? 0 : o.kanal - 1) & 0x0F)), o.key, 0);
    };
    auto raw = [&](char status, const std::string& d, size_t from, size_t pad = 0) {
        out += status;
        out.append(pad, '\x80');
        putVlq(out, static_cast<uint32_t>(d.size() - from));
        out.append(d, from, std::string::npos);
        running = 0;
    };
    size_t groupEnd = 0;
    for (size_t j = 0; j < n; ++j) {
        if (j == groupEnd) groupEnd = order.settleGroup(j);
        const uint32_t i = order[j];
        const EventO& e = t.at(i);
        const int64_t tick = e.Starttime;
        while (!offs.empty() && (offs.top().tick < tick || (offs.top().tick == tick && !offs.top().late))) {
            writeOff(offs.top());
            offs.pop();
        }
        if ((j + 1) % 1000 == 0) tick1000(j + 1, n);
        const Classified c = classify(e.description);
        if (c.kind == kNone) continue;
        if (c.kind == kChannel) {
            const uint8_t status = static_cast<uint8_t>(c.nibble << 4 | ((e.Kanal == 0 ? 0 : e.Kanal - 1) & 0x0F));
            const uint8_t v1 = std::min<uint8_t>(e.value1, 127);
            writeChannel(tick, status, v1, c.nibble != 0xC && c.nibble != 0xD ? std::min<uint8_t>(e.value2, 127) : -1);
            if (c.nibble == 0x9) {
                const int64_t len = std::max<int32_t>(e.Length, 0);
                offs.push({tick + len, static_cast<uint8_t>(len == 0), static_cast<uint32_t>(j), e.Kanal, v1});
            }
            continue;
        }
        delta(fileTick(tick));
        switch (c.kind) {
        case kTempo: {
            const uint32_t m = microsPerQuarter(e.description);
            out.append({'\xFF', 0x51, 0x03, char(m >> 16), char(m >> 8), char(m)});
            running = 0;
            break;
        }
        case kTakt: {
            int dd = 0;
            while ((1u << dd) < e.value2) ++dd;
            // Metronome bytes as read from the file; the standard ones for a signature made here.
            const char clocks = char(e.clocksPerClick ? e.clocksPerClick : 0x18);
            const char thirtySeconds = char(e.thirtySecondsPerQuarter ? e.thirtySecondsPerQuarter : 0x08);
            out.append({'\xFF', 0x58, 0x04, char(e.value1), char(dd), clocks, thirtySeconds});
            running = 0;
            break;
        }
        case kTonart: {
            const KeyRow& k = keyTable[static_cast<size_t>(e.value1 - 1)];
            out.append({'\xFF', 0x59, 0x02, char(k.sf), char(k.mi)});
            running = 0;
            break;
        }
        case kSysEx: {
            const size_t n = e.description.size() - 6;
            out += '\xF0';
            putVlq(out, static_cast<uint32_t>(n + 1));
            out.append(e.description, 6, n);
            out += '\xF7';
            running = 0;
            break;
        }
        case kText: {
            // Further names need the first one in front of them, even an empty one: put it at the start.
            if (c.textType == 3 && !named) {
                out.insert(chunkStart + 8, "\x00\xFF\x03\x00", 4);
                named = true;
            }
            const size_t from = e.description.find(';') + 1;
            out += '\xFF';
            raw(static_cast<char>(c.textType), e.description, from);
            break;
        }
        case kRawMeta:
            out += '\xFF';
            raw(e.description[5], e.description, 6);
            break;
        case kSysExF0:
            raw('\xF0', e.description, 8, sysexLengthPadding(e.description, 8));
            break;
        case kSysExF7:
            raw('\xF7', e.description, 8);
            break;
        case kNone:
        case kChannel:
            break;
        }
    }
    while (!offs.empty()) {
        writeOff(offs.top());
        offs.pop();
    }
    // A track without events still carries its offset: the end of track stands at it. Silence the
    // file had after the last event stays.
    int64_t endAt = n == 0 && prefix && exact ? cur + sz : cur;
    if (t.endOfTrack > 0) endAt = std::max(endAt, fileTick(t.endOfTrack));
    delta(endAt);
    out.append("\xFF\x2F\x00", 3);
    if (tooFar) {
        error = fillIn(uiText("Model",
                              "%1 enthält einen Zeitabstand von mehr als 268435455 Ticks, den eine MIDI-Datei "
                              "nicht speichern kann. Die Datei wurde nicht gespeichert."),
                       {t.label});
        return false;
    }
    const size_t bodyLen = out.size() - chunkStart - 8;
    if (bodyLen > 0xFFFFFFFFu) {
        error = fillIn(uiText("Model", "%1 ist zu groß für eine MIDI-Datei. Die Datei wurde nicht gespeichert."),
                       {t.label});
        return false;
    }
    for (int b = 0; b < 4; ++b) out[chunkStart + 4 + static_cast<size_t>(b)] = static_cast<char>(bodyLen >> (24 - 8 * b));
    return true;
}

std::vector<TrackPlan> planTracks(const File& song, const WriteOptions& o) {
    std::vector<TrackPlan> plans;
    auto plan = [](std::string label, const Track& t) {
        return TrackPlan{std::move(label), &t, t.header, t.Startzeit, &t.eventsCol, {}, t.endOfTrack};
    };
    if (o.leadTrack) plans.push_back(plan("Track 1", *o.leadTrack));
    for (size_t i = 0; i < song.trackCol.size(); ++i) {
        const Track& t = *song.trackCol[i];
        const bool written = o.include.empty() ? !t.deAktiviert : i < o.include.size() && o.include[i];
        if (written && &t != o.leadTrack.get()) plans.push_back(plan(trackLabel(i), t));
    }
    // Channel events of the file's first track go to an extra last track, in the file only.
    const bool firstIsSongs = !o.leadTrack && !plans.empty() && plans.front().src == song.trackCol.front().get();
    if (o.leadTrack || firstIsSongs) {
        TrackPlan& first = plans.front();
        const auto& events = *first.all;
        const bool moves = std::any_of(events.begin(), events.end(),
                                       [](const EventPtr& e) { return isFirstTrackMoveEvent(e->description); });
        if (moves) {
            TrackPlan moved{trackLabel(plans.size()), nullptr, kMovedHeader, first.Startzeit, nullptr, {}, 0};
            std::vector<const EventO*> kept;
            kept.reserve(events.size());
            for (const EventPtr& e : events)
                (isFirstTrackMoveEvent(e->description) ? moved.own : kept).push_back(e.get());
            first.own = std::move(kept);
            first.all = nullptr;
            plans.push_back(std::move(moved));
        }
    }
    return plans;
}

std::string buildBytes(const File& song, const WriteOptions& options, std::string& error) {
    error.clear();
    const std::vector<TrackPlan> plans = planTracks(song, options);
    error = refusal(plans, song.auflösung);
    if (!error.empty()) return {};

    size_t estimate = 14;
    for (const auto& p : plans) estimate += 32 + p.header.size() + p.size() * 10;  // a note writes its note-off too
    std::string out;
    out.reserve(estimate);
    const size_t count = plans.size();
    out.append("MThd", 4);
    put32(out, 6);
    out.append({0, 1, char(count >> 8), char(count & 0xFF), char(song.auflösung >> 8), char(song.auflösung & 0xFF)});

    const double share = count ? 100.0 / double(count) : 100.0;
    for (size_t ti = 0; ti < count; ++ti) {
        const std::string job = fillIn(uiText("Model", "%1 Events schreiben"), {plans[ti].label});
        auto report = [&](size_t done, size_t total) {
            if (options.progress)
                options.progress(static_cast<int>(share * double(ti) + share * double(done) / double(std::max<size_t>(total, 1))), job);
        };
        if (!writeTrack(plans[ti], out, report, error)) return {};
        report(1, 1);
    }
    // Chunks of other kinds that came with the file belong to the song: behind the tracks, as they were.
    if (!options.leadTrack)
        for (const std::string& chunk : song.extraChunks) out += chunk;
    if (options.usePassword && !song.pass.empty()) out = scrambleText(out, song.pass);
    return out;
}

}  // namespace

std::string buildSongBytes(const File& song, const WriteOptions& options, std::string& error) {
    try {
        return buildBytes(song, options, error);
    } catch (const std::bad_alloc&) {
        error = uiText("Model",
                       "Der Arbeitsspeicher reicht nicht aus, um die Datei zu schreiben. Die Datei wurde nicht "
                       "gespeichert.");
        return {};
    }
}

bool writeSongFile(const File& song, const std::string& path, const WriteOptions& options, std::string& error) {
    const std::string bytes = buildSongBytes(song, options, error);
    if (bytes.empty()) return false;
    if (options.progress) options.progress(100, "Datei schreiben");
    return writeWholeFile(path, bytes, &error);
}

std::string File::buildFileBytes(bool /*doResort*/, bool usePassword) {
    WriteOptions o;
    o.usePassword = usePassword;
    std::string bytes = buildSongBytes(*this, o, lastError);
    // The bytes are the same before and after the move: they already carry the moved track.
    if (!bytes.empty()) moveFirstTrackEvents(*this);
    return bytes;
}

bool File::SaveFile(bool /*doResort*/, bool usePassword) {
    WriteOptions o;
    o.usePassword = usePassword;
    o.progress = [this](int percent, const std::string& job) {
        curJob = job;
        progressValue = static_cast<uint8_t>(std::clamp(percent, 0, 100));
        pumpMessages();
    };
    std::string bytes = buildSongBytes(*this, o, lastError);
    bool ok = !bytes.empty();
    if (ok) {
        moveFirstTrackEvents(*this);
        curJob = uiText("Model", "Datei schreiben");
        ok = writeWholeFile(filePathOut + fileNameOut, bytes, &lastError);
    }
    progressValue = 100;
    curJob.clear();
    if (ok) changed = false;
    return ok;
}
