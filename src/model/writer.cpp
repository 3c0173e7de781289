// Standard MIDI File writer (format 1) and the delay bookkeeping that goes with it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <queue>
#include <vector>

#include "core/helpers.h"
#include "model/model.h"
#include "model/songio.h"

namespace {

enum Kind : uint8_t { kNone, kChannel, kTempo, kTakt, kTonart, kSysEx, kText };

struct Classified {
    Kind kind = kNone;
    uint8_t nibble = 0;  // channel events: status high nibble
    uint8_t textType = 0;
};

Classified classify(const std::string& d) {
    Classified c;
    const size_t semi = d.find(';');
    if (semi == std::string::npos) {
        switch (d.size()) {  // cheap pre-filter before comparing
        case 6: if (d == "NoteOn") c = {kChannel, 0x9, 0}; break;
        case 7: if (d == "NoteOff") c = {kChannel, 0x8, 0}; break;
        case 10: if (d == "Aftertouch") c = {kChannel, 0xA, 0}; else if (d == "PitchWheel") c = {kChannel, 0xE, 0}; break;
        case 13: if (d == "ControlChange") c = {kChannel, 0xB, 0}; else if (d == "ProgramChange") c = {kChannel, 0xC, 0}; break;
        case 15: if (d == "ChannelPressure") c = {kChannel, 0xD, 0}; break;
        default: break;
        }
        return c;
    }
    const std::string_view kind(d.data(), semi);
    if (kind == "Tempo") c.kind = kTempo;
    else if (kind == "Takt") c.kind = kTakt;
    else if (kind == "Tonart") c.kind = kTonart;
    else if (kind == "SysEx") c.kind = kSysEx;
    else if (int n = metaTextNumber(std::string(kind)); n > 0) c = {kText, 0, static_cast<uint8_t>(n)};
    return c;
}

// Quarter notes per minute from the text after "Tempo;" ("," or "." as decimal separator).
double tempoOf(const std::string& d) {
    size_t from = d.find(';') + 1;
    size_t to = d.find(';', from);
    std::string num = d.substr(from, to == std::string::npos ? std::string::npos : to - from);
    std::replace(num.begin(), num.end(), ',', '.');
    size_t b = num.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    double v = 0;
    const char* first = num.data() + b;
    if (*first == '+') ++first;
    auto r = std::from_chars(first, num.data() + num.size(), v);
    return r.ec == std::errc() ? v : 0;
}

uint32_t microsPerQuarter(const std::string& d) {
    const double bpm = tempoOf(d);
    if (!(bpm > 0) || !std::isfinite(bpm)) return 0xFFFFFF;
    const double m = std::round(60000000.0 / bpm);
    return static_cast<uint32_t>(std::clamp(m, 1.0, double(0xFFFFFF)));
}

inline void putVlq(std::string& o, uint32_t v) {
    char buf[5];
    int n = 0;
    buf[4] = static_cast<char>(v & 0x7F);
    n = 1;
    while ((v >>= 7) != 0) {
        buf[4 - n] = static_cast<char>(0x80 | (v & 0x7F));
        ++n;
    }
    o.append(buf + 5 - n, static_cast<size_t>(n));
}

inline void put32(std::string& o, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    o.append(b, 4);
}

struct PendingOff {
    int64_t tick;
    uint8_t late;   // 1: a zero-length note's off, after everything else at its tick
    uint32_t onIndex;
    uint8_t kanal, key;
};
// Min-heap order: earlier tick, then normal offs, then the off of the later note-on first.
struct OffAfter {
    bool operator()(const PendingOff& a, const PendingOff& b) const {
        if (a.tick != b.tick) return a.tick > b.tick;
        if (a.late != b.late) return a.late > b.late;
        return a.onIndex < b.onIndex;
    }
};

// Indices of the track's events ordered by Starttime, list order kept at equal times.
std::vector<uint32_t> timeOrder(const Track& t) {
    const auto& ev = t.eventsCol;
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
    curJob = "Track " + std::to_string(trackNr) + " Delay berechnen";
    auto& ev = trackCol[static_cast<size_t>(trackNr - 1)]->eventsCol;
    if (ev.empty()) return;
    const auto idx = timeOrder(*trackCol[static_cast<size_t>(trackNr - 1)]);
    for (size_t j = 0; j + 1 < idx.size(); ++j)
        ev[idx[j]]->delay = ev[idx[j + 1]]->Starttime - ev[idx[j]]->Starttime;
    ev[idx.back()]->delay = 0;
}

std::string File::buildFileBytes(bool doResort, bool usePassword) {
    lastError.clear();
    // Refuse what a MIDI file cannot hold before anything is changed.
    if (auflösung < 1 || auflösung > 65535) {
        lastError = "Die Auflösung " + std::to_string(auflösung) +
                    " liegt nicht zwischen 1 und 65535 Ticks je Viertelnote. Die Datei wurde nicht gespeichert.";
        return {};
    }
    for (size_t i = 0; i < trackCol.size(); ++i) {
        if (trackCol[i]->deAktiviert) continue;
        for (const auto& e : trackCol[i]->eventsCol) {
            const std::string& d = e->description;
            if (d.empty() || d[0] != 'T') continue;
            if (d.compare(0, 5, "Takt;") == 0) {
                const unsigned den = e->value2;
                if (den == 0 || (den & (den - 1)) != 0) {
                    lastError = trackLabel(i) + " enthält eine Taktangabe " + std::to_string(e->value1) + "/" +
                                std::to_string(den) +
                                ". Eine MIDI-Datei kann nur Zweierpotenzen (1, 2, 4, 8 ...) als Nenner speichern. "
                                "Die Datei wurde nicht gespeichert.";
                    return {};
                }
            } else if (d.compare(0, 7, "Tonart;") == 0 && (e->value1 < 1 || e->value1 > 30)) {
                lastError = trackLabel(i) + " enthält eine ungültige Tonart (" + std::to_string(e->value1) +
                            "). Die Datei wurde nicht gespeichert.";
                return {};
            }
        }
    }
    moveFirstTrackEvents(*this);
    const int active = ActiveCount();
    if (active > 65535) {
        lastError = "Eine MIDI-Datei kann höchstens 65535 Tracks enthalten. Die Datei wurde nicht gespeichert.";
        return {};
    }

    size_t estimate = 14;
    for (const auto& t : trackCol)
        if (!t->deAktiviert) estimate += 32 + t->header.size() + t->eventsCol.size() * 10;  // a note writes its note-off too
    std::string out;
    out.reserve(estimate);
    out.append("MThd", 4);
    put32(out, 6);
    out.append({0, 1, char(active >> 8), char(active & 0xFF), char(auflösung >> 8), char(auflösung & 0xFF)});

    const size_t nTracks = trackCol.size();
    const double share = nTracks ? 100.0 / double(nTracks) : 100.0;
    std::vector<PendingOff> heapStore;
    for (size_t ti = 0; ti < nTracks; ++ti) {
        Track& t = *trackCol[ti];
        if (t.deAktiviert) continue;
        curJob = trackLabel(ti) + " Events schreiben";
        const auto& ev = t.eventsCol;
        const auto order = timeOrder(t);

        int64_t r = order.empty() ? 0 : ev[order.front()]->Starttime;
        int firstChannel = -1;
        for (uint32_t i : order) {
            if (classify(ev[i]->description).kind == kChannel) {
                firstChannel = static_cast<int>(i);
                break;
            }
        }
        const bool prefix = firstChannel >= 0 || t.Startzeit != 0;
        const bool exact = t.Startzeit >= 0 && r >= 0;
        const int64_t sz = t.Startzeit;
        auto fileTick = [&](int64_t tick) { return exact ? sz + tick : std::max<int64_t>(0, sz + tick); };

        const size_t chunkStart = out.size();
        out.append("MTrk\0\0\0\0", 8);
        int64_t cur = 0;
        bool tooFar = false;
        auto delta = [&](int64_t at) {
            int64_t dlt = at - cur;
            if (dlt < 0) dlt = 0;
            if (dlt > 0x0FFFFFFF) tooFar = true;
            putVlq(out, static_cast<uint32_t>(std::min<int64_t>(dlt, 0x0FFFFFFF)));
            cur += dlt;
        };
        if (!t.header.empty()) {
            delta(0);
            out.append("\xFF\x03", 2);
            putVlq(out, static_cast<uint32_t>(t.header.size()));
            out.append(t.header);
        }
        uint8_t running = 0;
        if (prefix) {
            const uint8_t k = firstChannel >= 0 ? ev[static_cast<size_t>(firstChannel)]->Kanal : 0;
            delta(exact ? r : fileTick(r));
            out.append({'\xFF', 0x20, 0x01, char(k == 0 ? 0 : (k - 1) & 0x0F)});
        }

        std::priority_queue<PendingOff, std::vector<PendingOff>, OffAfter> offs(OffAfter{}, std::move(heapStore));
        EventO* prevModel = nullptr;
        int64_t prevTick = 0;
        auto noteDelay = [&](int64_t tick) {
            if (prevModel && doResort) prevModel->delay = static_cast<int32_t>(std::clamp<int64_t>(tick - prevTick, INT32_MIN, INT32_MAX));
        };
        auto writeOff = [&](const PendingOff& o) {
            noteDelay(o.tick);
            prevModel = nullptr;
            delta(fileTick(o.tick));
            const uint8_t status = static_cast<uint8_t>(0x80 | ((o.kanal == 0 ? 0 : o.kanal - 1) & 0x0F));
            if (status != running) out += static_cast<char>(status);
            running = status;
            out += static_cast<char>(o.key);
            out += '\0';
        };
        size_t j = 0;
        for (uint32_t i : order) {
            EventO& e = *ev[i];
            const int64_t tick = e.Starttime;
            while (!offs.empty() && (offs.top().tick < tick || (offs.top().tick == tick && !offs.top().late))) {
                writeOff(offs.top());
                offs.pop();
            }
            if (++j % 1000 == 0) {
                progressValue = static_cast<uint8_t>(share * double(ti) + share * double(j) / double(order.size()));
                pumpMessages();
            }
            const Classified c = classify(e.description);
            noteDelay(tick);
            prevModel = &e;
            prevTick = tick;
            if (c.kind == kNone) continue;
            delta(fileTick(tick));
            switch (c.kind) {
            case kChannel: {
                const uint8_t status = static_cast<uint8_t>(c.nibble << 4 | ((e.Kanal == 0 ? 0 : e.Kanal - 1) & 0x0F));
                if (status != running) out += static_cast<char>(status);
                running = status;
                out += static_cast<char>(std::min<uint8_t>(e.value1, 127));
                if (c.nibble != 0xC && c.nibble != 0xD) out += static_cast<char>(std::min<uint8_t>(e.value2, 127));
                if (c.nibble == 0x9) {
                    const int64_t len = std::max<int32_t>(e.Length, 0);
                    offs.push({tick + len, static_cast<uint8_t>(len == 0), i, e.Kanal, std::min<uint8_t>(e.value1, 127)});
                }
                break;
            }
            case kTempo: {
                const uint32_t m = microsPerQuarter(e.description);
                out.append({'\xFF', 0x51, 0x03, char(m >> 16), char(m >> 8), char(m)});
                running = 0;
                break;
            }
            case kTakt: {
                int dd = 0;
                while ((1u << dd) < e.value2) ++dd;
                out.append({'\xFF', 0x58, 0x04, char(e.value1), char(dd), 0x18, 0x08});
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
                const size_t from = e.description.find(';') + 1;
                out += '\xFF';
                out += static_cast<char>(c.textType);
                putVlq(out, static_cast<uint32_t>(e.description.size() - from));
                out.append(e.description, from, std::string::npos);
                running = 0;
                break;
            }
            case kNone:
                break;
            }
        }
        while (!offs.empty()) {
            writeOff(offs.top());
            offs.pop();
        }
        if (prevModel && doResort) prevModel->delay = 0;
        // A track without events still carries its offset: the end of track stands at it.
        delta(order.empty() && prefix && exact ? sz : cur);
        out.append("\xFF\x2F\x00", 3);
        if (tooFar) {
            lastError = trackLabel(ti) +
                        " enthält einen Zeitabstand von mehr als 268435455 Ticks, den eine MIDI-Datei nicht "
                        "speichern kann. Die Datei wurde nicht gespeichert.";
            return {};
        }
        const size_t bodyLen = out.size() - chunkStart - 8;
        if (bodyLen > 0xFFFFFFFFu) {
            lastError = trackLabel(ti) + " ist zu groß für eine MIDI-Datei. Die Datei wurde nicht gespeichert.";
            return {};
        }
        for (int b = 0; b < 4; ++b) out[chunkStart + 4 + static_cast<size_t>(b)] = static_cast<char>(bodyLen >> (24 - 8 * b));
        heapStore.clear();
    }
    if (usePassword && !pass.empty()) out = scrambleText(out, pass);
    return out;
}

bool File::SaveFile(bool doResort, bool usePassword) {
    std::string bytes = buildFileBytes(doResort, usePassword);
    if (bytes.empty()) {  // refused; the caller shows lastError
        curJob.clear();
        progressValue = 100;
        return false;
    }
    curJob = "Datei schreiben";
    std::string error;
    const bool ok = writeWholeFile(filePathOut + fileNameOut, bytes, &error);
    progressValue = 100;
    curJob.clear();
    if (!ok) {
        lastError = error;
        return false;
    }
    changed = false;
    return true;
}
