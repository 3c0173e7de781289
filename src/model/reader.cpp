// Standard MIDI File reader: walks the chunks by their lengths, one pass over the bytes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/helpers.h"
#include "model/arena.h"
#include "model/model.h"
#include "model/songio.h"

namespace {

const std::string kPasswordPrompt =
    "Die von Ihnen geöffnete Datei ist Passwortgeschützt, bitte geben Sie das zum Öffnen der Datei "
    "notwendige Passwort ein.";
const std::string kPasswordTitle = "Passwort eingeben";
const std::string kWrongPassword =
    "Das von Ihnen eingegebene Passwort war falsch. Bitte achten Sie auf Groß- und Kleinschreibung und "
    "deaktivieren Sie möglicherweise aktivierte Tabulatorentasten. Wiederholen Sie dann Ihre Eingabe.";

bool startsWithNoCase(const std::string& s, const char* lower4) {
    if (s.size() < 4) return false;
    for (int i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[static_cast<size_t>(i)])) != lower4[i]) return false;
    return true;
}

// Standard variable-length quantity of at most 4 bytes. False when the data ends inside it.
inline bool readVlq(const uint8_t* d, size_t& pos, size_t end, uint32_t& out) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= end) return false;
        uint8_t b = d[pos++];
        v = (v << 7) | (b & 0x7Fu);
        if (!(b & 0x80)) break;
    }
    out = v;
    return true;
}

// Whether the bytes at pos look like the start of the next event: a delta time followed by a
// status byte, or the end of the chunk.
bool plausibleNext(const uint8_t* d, size_t pos, size_t end) {
    if (pos == end) return true;
    uint32_t delta;
    if (!readVlq(d, pos, end, delta) || pos >= end) return false;
    uint8_t s = d[pos];
    if (s == 0xFF) return pos + 1 < end && d[pos + 1] < 0x80;
    return s >= 0x80 && (s < 0xF0 || s == 0xF0 || s == 0xF7);
}

// Length of a meta or SysEx payload at pos. Files of the earlier program wrote lengths of
// 128..255 as one byte; such a length is taken when the standard reading does not fit.
// Returns false when there is no length at all; the payload may be cut at the chunk end.
bool readPayloadLength(const uint8_t* d, size_t& pos, size_t end, bool sysex, size_t& len) {
    if (pos >= end) return false;
    const size_t start = pos;
    uint32_t L = 0;
    size_t p = pos;
    bool stdFits = readVlq(d, p, end, L) && L <= end - p;
    const uint8_t b = d[start];
    if (b >= 0x80) {
        size_t oneLen = b;
        bool oneFits = oneLen <= end - (start + 1);
        if (oneFits) {
            bool useOne = false;
            if (!stdFits) {
                useOne = true;
            } else {
                bool stdOk = plausibleNext(d, p + L, end) && (!sysex || (L > 0 && d[p + L - 1] == 0xF7));
                bool oneOk = plausibleNext(d, start + 1 + oneLen, end) &&
                             (!sysex || d[start + oneLen] == 0xF7);
                useOne = !stdOk && oneOk;
            }
            if (useOne) {
                pos = start + 1;
                len = oneLen;
                return true;
            }
        }
    }
    if (p > end || (p == end && L > 0)) {
        pos = end;
        len = 0;
        return p <= end;
    }
    pos = p;
    len = std::min<size_t>(L, end - p);
    return true;
}

const std::string kDescByNibble[8] = {"NoteOff", "NoteOn", "Aftertouch", "ControlChange",
                                      "ProgramChange", "ChannelPressure", "PitchWheel", ""};

struct TrackReader {
    File& song;
    Track& track;
    const uint8_t* d;
    size_t pos, end;
    size_t fileSize;
    int trackNo;  // 1-based, for the job text
    ArenaAllocator<EventO> alloc;
    // Open notes by channel and key: index in eventsCol, -1 never used in this track, -2 ended.
    // Shared by the tracks of one file; touched lists the used slots, so ending a track does
    // not sweep the whole table.
    std::vector<int32_t>& open;
    std::vector<uint16_t>& touched;

    int64_t tick = 0;
    uint8_t running = 0;
    int stage = 0;             // 0: start, 1: after the track name, 2: past the Startzeit rule
    bool pendingPrefix = false;
    int64_t startzeit = 0;
    EventO* lastStored = nullptr;
    bool lastWasStored = false;

    EventO& store(std::string_view description, uint8_t kanal) {
        auto e = std::allocate_shared<EventO>(alloc);
        e->description.assign(description.data(), description.size());
        e->Kanal = kanal;
        e->Starttime = static_cast<int32_t>(tick - startzeit);
        EventO& ref = *e;
        track.eventsCol.push_back(std::move(e));
        lastStored = &ref;
        lastWasStored = true;
        const size_t n = track.eventsCol.size();
        if (n % 100 == 0) {
            if (n % 1000 == 0) {
                song.curJob = "Datei laden " + std::to_string(trackNo) + ": " + std::to_string(n);
                song.progressValue = static_cast<uint8_t>(
                    std::lround(100.0 - static_cast<double>(fileSize - pos) / static_cast<double>(fileSize) * 90.0));
            }
            pumpMessages();
        }
        return ref;
    }

    void endNote(int32_t idx) {
        EventO& on = *track.eventsCol[static_cast<size_t>(idx)];
        int64_t len = tick - startzeit - on.Starttime;
        on.Length = static_cast<int32_t>(std::clamp<int64_t>(len, 1, INT32_MAX));
    }

    void run() {
        track.eventsCol.reserve(track.eventsCol.size() + (end - pos) / 6);
        while (pos < end) {
            uint32_t delta;
            if (!readVlq(d, pos, end, delta)) break;
            tick += delta;
            if (tick - startzeit > INT32_MAX) break;  // beyond what the model can hold
            if (pendingPrefix) {
                startzeit = delta;
                pendingPrefix = false;
            }
            if (lastWasStored && lastStored) lastStored->delay = static_cast<int32_t>(delta);
            lastWasStored = false;
            if (pos >= end) break;
            uint8_t b = d[pos];
            if (b < 0xF0) {
                uint8_t status;
                if (b & 0x80) {
                    status = b;
                    ++pos;
                    running = b;
                } else if (running) {
                    status = running;
                } else {
                    ++pos;  // a data byte without any status before it: skip it
                    continue;
                }
                if (stage < 2) stage = 2;
                const int hi = status >> 4;
                const int n = (hi == 0xC || hi == 0xD) ? 1 : 2;
                if (end - pos < static_cast<size_t>(n)) break;
                uint8_t v1 = d[pos] & 0x7F;
                uint8_t v2 = n == 2 ? (d[pos + 1] & 0x7F) : 0;
                pos += static_cast<size_t>(n);
                const uint8_t ch = status & 0x0F;
                if (hi == 0x9 || hi == 0x8) {
                    const uint16_t key = static_cast<uint16_t>(ch * 128u + v1);
                    int32_t& slot = open[key];
                    if (slot >= 0) endNote(slot);
                    if (hi == 0x9 && v2 != 0) {
                        if (slot == -1) touched.push_back(key);
                        slot = static_cast<int32_t>(track.eventsCol.size());
                        EventO& e = store(kDescByNibble[1], static_cast<uint8_t>(ch + 1));
                        e.value1 = v1;
                        e.value2 = v2;
                    } else if (slot >= 0) {
                        slot = -2;
                    }
                } else {
                    EventO& e = store(kDescByNibble[hi - 8], static_cast<uint8_t>(ch + 1));
                    e.value1 = v1;
                    e.value2 = v2;
                }
                continue;
            }
            ++pos;
            if (b == 0xFF) {
                if (pos >= end) break;
                const uint8_t type = d[pos++];
                if (type == 0x58 && readOldTimeSignature()) continue;
                size_t len;
                if (!readPayloadLength(d, pos, end, false, len)) break;
                const uint8_t* data = d + pos;
                pos += len;
                if (!meta(type, data, len)) break;
                continue;
            }
            if (b == 0xF0 || b == 0xF7) {
                size_t len;
                if (!readPayloadLength(d, pos, end, true, len)) break;
                const uint8_t* data = d + pos;
                pos += len;
                sysex(b, data, len);
                continue;
            }
            // System common and real-time bytes do not belong in a file: skip them with their data.
            if (b == 0xF2) pos += 2;
            else if (b == 0xF1 || b == 0xF3) pos += 1;
            pos = std::min(pos, end);
        }
        finish();
    }

    // The earlier program wrote FF 58 dd nn 02 18 08: the denominator in the length byte.
    bool readOldTimeSignature() {
        if (pos + 5 > end) return false;
        const uint8_t lb = d[pos];
        if (lb == 4 || d[pos + 2] != 0x02 || d[pos + 3] != 0x18 || d[pos + 4] != 0x08) return false;
        stageMeta(0x58);
        EventO& e = store("Takt;", 0);
        e.value1 = d[pos + 1];
        e.value2 = lb;
        pos += 5;
        return true;
    }

    void stageMeta(uint8_t type) {
        if (stage == 0 && type == 0x03) {
            stage = 1;
        } else if (stage < 2) {
            stage = 2;
            if (type == 0x20) pendingPrefix = true;
        }
    }

    // False ends the track.
    bool meta(uint8_t type, const uint8_t* data, size_t len) {
        stageMeta(type);
        if (type >= 1 && type <= 7) {
            std::string_view text(reinterpret_cast<const char*>(data), len);
            if (type == 3) {
                track.header.assign(text);
                return true;
            }
            const std::string& kind = metaTextKind(type);
            EventO& e = store("", 0);
            e.description.reserve(kind.size() + 1 + len);
            e.description.append(kind).append(";").append(text);
            return true;
        }
        switch (type) {
        case 0x2F:
            pos = end;
            return false;
        case 0x51: {
            if (len < 3) return true;
            const uint32_t m = uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2];
            if (m == 0) return true;
            const float bpm = static_cast<float>(60000000.0 / m);
            store("Tempo;" + tempoNumberText(bpm), 0);
            return true;
        }
        case 0x58: {
            if (len < 2 || data[1] > 7) return true;
            EventO& e = store("Takt;", 0);
            e.value1 = data[0];
            e.value2 = static_cast<uint8_t>(1u << data[1]);
            return true;
        }
        case 0x59: {
            if (len < 2) return true;
            const int row = keyTableRow(data[0], data[1]);
            if (row == 0) return true;  // a key the table does not know: drop the event only
            EventO& e = store("Tonart;", 0);
            e.value1 = static_cast<uint8_t>(row);
            return true;
        }
        default:
            return true;  // sequence number, channel prefix, port, SMPTE offset, sequencer data ...
        }
    }

    void sysex(uint8_t kind, const uint8_t* data, size_t len) {
        if (stage < 2) stage = 2;
        size_t n = len;
        const bool terminated = n > 0 && data[n - 1] == 0xF7;
        if (terminated) --n;
        std::string_view body(reinterpret_cast<const char*>(data), n);
        // An F7 packet continues a SysEx whose F0 packet had no closing F7.
        if (kind == 0xF7 && lastStored && openSysex == lastStored) {
            lastStored->description.append(body);
            if (terminated) openSysex = nullptr;
            lastWasStored = true;
            return;
        }
        EventO& e = store("", 0);
        e.description.reserve(6 + n);
        e.description.append("SysEx;").append(body);
        openSysex = (kind == 0xF0 && !terminated) ? &e : nullptr;
    }
    EventO* openSysex = nullptr;

    // Notes still sounding at the end of the track last to its end, at least one tick.
    void finish() {
        for (uint16_t key : touched) {
            if (open[key] >= 0) endNote(open[key]);
            open[key] = -1;
        }
        touched.clear();
        if (lastWasStored && lastStored) lastStored->delay = 0;
        if (pendingPrefix) startzeit = 0;
        track.Startzeit = static_cast<int32_t>(std::min<int64_t>(startzeit, INT32_MAX));
    }
};

}  // namespace

bool File::loadFromBytes(const std::string& bytesIn) {
    const auto t0 = std::chrono::steady_clock::now();
    trackCol.clear();
    lastError.clear();
    progressValue = 0;
    curJob = "Datei laden";
    if (bytesIn.empty()) {
        lastError = "Die Datei ist leer und kann nicht geöffnet werden.";
        return false;
    }
    std::string unlocked;
    const std::string* content = &bytesIn;
    if (!startsWithNoCase(bytesIn, "mthd")) {
        auto& hooks = modelHooks();
        if (!hooks.askPassword) {
            lastError = "Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt.";
            return false;
        }
        while (true) {
            const std::string pw = hooks.askPassword(kPasswordPrompt, kPasswordTitle);
            if (pw.empty()) {
                lastError = "Die Datei ist keine MIDI-Datei, oder sie ist mit einem Passwort geschützt, das nicht eingegeben wurde.";
                return false;
            }
            const std::string head = unscrambleText(pw, bytesIn, 20);
            if (head.size() >= 18 && head.compare(0, 4, "MThd") == 0 && head.compare(14, 4, "MTrk") == 0) {
                unlocked = unscrambleText(pw, bytesIn);
                pass = pw;
                content = &unlocked;
                break;
            }
            if (hooks.warn) hooks.warn(kWrongPassword);
        }
    }
    const auto* d = reinterpret_cast<const uint8_t*>(content->data());
    const size_t size = content->size();
    if (size < 14) {
        lastError = "Die Datei ist beschädigt: der Dateikopf ist unvollständig.";
        return false;
    }
    const uint32_t hdrLen = uint32_t(d[4]) << 24 | uint32_t(d[5]) << 16 | uint32_t(d[6]) << 8 | d[7];
    auflösung = d[12] * 256 + d[13];

    std::vector<TrackPtr> tracks;
    auto arena = std::make_shared<EventArena>();
    std::vector<int32_t> openNotes(16 * 128, -1);
    std::vector<uint16_t> touched;
    size_t pos = 8 + std::clamp<size_t>(hdrLen, 6, size - 8);
    auto isMtrk = [&](size_t p) { return p + 4 <= size && std::memcmp(d + p, "MTrk", 4) == 0; };
    auto findMtrk = [&](size_t from) -> size_t {
        for (size_t p = from; p + 4 <= size; ++p)
            if (isMtrk(p)) return p;
        return size;
    };
    while (pos + 8 <= size) {
        if (!isMtrk(pos)) {
            bool printable = true;
            for (size_t i = 0; i < 4; ++i) printable = printable && d[pos + i] >= 0x20 && d[pos + i] < 0x7F;
            if (!printable) {  // lost the chunk grid (a wrong length before): look for the next track
                pos = findMtrk(pos + 1);
                continue;
            }
        }
        const uint32_t len = uint32_t(d[pos + 4]) << 24 | uint32_t(d[pos + 5]) << 16 | uint32_t(d[pos + 6]) << 8 | d[pos + 7];
        const size_t body = pos + 8;
        const size_t bodyEnd = body + std::min<size_t>(len, size - body);
        if (isMtrk(pos)) {
            auto t = std::make_shared<Track>();
            TrackReader r{*this, *t, d, body, bodyEnd, size, static_cast<int>(tracks.size() + 1),
                          ArenaAllocator<EventO>(arena), openNotes, touched};
            r.run();
            tracks.push_back(std::move(t));
            progressValue = static_cast<uint8_t>(
                std::lround(100.0 - static_cast<double>(size - bodyEnd) / static_cast<double>(size) * 90.0));
            pumpMessages();
        }
        pos = bodyEnd;
    }
    if (tracks.empty()) {
        lastError = "Die Datei enthält keine Spur (MTrk) und kann nicht geöffnet werden.";
        return false;
    }
    trackCol = std::move(tracks);
    if (!doNotCheckFirstTrack) checkFirstTrack(*this);
    progressValue = 100;
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0).count();
    timeForOpening = static_cast<int16_t>(std::min<long long>(secs, INT16_MAX));
    return true;
}
