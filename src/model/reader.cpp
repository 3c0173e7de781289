// Standard MIDI File reader: walks the chunks by their lengths, one pass over the bytes.
// Notes are paired per track once the track is read (NotePairing), so a note-off can end the
// earliest sounding note of its key (FIFO) with the whole track in view.
#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/arena.h"
#include "model/convert.h"
#include "model/model.h"
#include "model/songio.h"
#include "model/uitext.h"

namespace {

const char* const kPasswordPrompt = KLANGORA_TR_NOOP("Model",
    "Die von Ihnen geöffnete Datei ist Passwortgeschützt, bitte geben Sie das zum Öffnen der Datei "
    "notwendige Passwort ein.");
const char* const kPasswordTitle = KLANGORA_TR_NOOP("Model", "Passwort eingeben");
const char* const kWrongPassword = KLANGORA_TR_NOOP("Model",
    "Das von Ihnen eingegebene Passwort war falsch. Bitte achten Sie auf Groß- und Kleinschreibung und "
    "deaktivieren Sie möglicherweise aktivierte Tabulatorentasten. Wiederholen Sie dann Ihre Eingabe.");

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
    if (s == 0xFF) return pos + 1 < end;
    return s >= 0x80 && (s < 0xF0 || s == 0xF0 || s == 0xF7);
}

// Length of a meta or SysEx payload at pos. Files of the earlier program wrote lengths of
// 128..255 as one byte; such a length is taken when the standard reading does not fit.
// Returns false when there is no length at all; the payload may be cut at the chunk end (cut).
bool readPayloadLength(const uint8_t* d, size_t& pos, size_t end, bool sysex, size_t& len, bool& cut) {
    cut = false;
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
    if (!stdFits) cut = true;
    if (p > end || (p == end && L > 0)) {
        pos = end;
        len = 0;
        return p <= end;
    }
    pos = p;
    len = std::min<size_t>(L, end - p);
    return true;
}

const std::string kTakt = "Takt;", kTonart = "Tonart;", kNone;
const std::string kDescByNibble[8] = {"NoteOff", "NoteOn", "Aftertouch", "ControlChange",
                                      "ProgramChange", "ChannelPressure", "PitchWheel", ""};

// Pairs a track's note-ons and note-offs key by key. Where a key's offs suffice, each off ends the
// earliest note still sounding (FIFO), so overlapping notes keep their lengths. Where they fall short,
// a sounding note ends at the next note-on of its key, at least one tick long; notes still sounding at
// the end last to the end of the track, at least one tick.
// Only a note-on that meets a sounding note of its key needs the rest of the track to decide: until
// that happens a key is paired as it is read (its note-on still in the cache); from then on its notes
// are collected and paired when the track is complete.
class NotePairing {
public:
    void beginTrack(std::vector<EventPtr>& events) {
        events_ = &events;
        ++generation_;
        touched_.clear();
        later_.clear();
        laterKeys_.clear();
    }
    void noteOn(uint16_t key, uint32_t eventIndex) {
        Key& k = state(key);
        if (!k.later && k.open >= 0) {  // an overlap: the rest of the track decides
            k.later = true;
            laterKeys_.push_back(key);
            later_.push_back({static_cast<uint32_t>(k.open), key, kSounding});
        }
        if (k.later) later_.push_back({eventIndex, key, kOn});
        else k.open = static_cast<int32_t>(eventIndex);
    }
    // tick: on the track's time line (Starttime scale).
    void noteOff(uint16_t key, uint32_t tick) {
        Key& k = state(key);
        if (k.later) {
            later_.push_back({tick, key, kOff});
        } else if (k.open >= 0) {
            setLength(static_cast<uint32_t>(k.open), tick, 0);
            k.open = -1;
        }
    }
    // The track is complete: endTick ends the notes still sounding.
    void finishTrack(int64_t endTick) {
        for (uint16_t key : touched_) {
            const Key& k = keys_[key];
            if (!k.later && k.open >= 0) setLength(static_cast<uint32_t>(k.open), endTick, 1);
        }
        if (!later_.empty()) pairCollected(endTick);
    }

private:
    enum Kind : uint8_t { kOff, kOn, kSounding };
    struct Mark {
        uint32_t at;  // note-on: index in the track's events; note-off: its tick
        uint16_t key;
        Kind kind;
    };
    struct Key {
        uint32_t generation = 0;  // the track this state belongs to
        int32_t open = -1;        // the sounding note-on while the key is paired as read
        bool later = false;       // paired when the track is complete
        // For the collected pairing: FIFO of sounding note-ons linked through links_, marks not yet walked.
        uint32_t head = 0, tail = 0, sounding = 0;
        int64_t onsLeft = 0, offsLeft = 0;
    };

    Key& state(uint16_t key) {
        Key& k = keys_[key];
        if (k.generation != generation_) {
            k = Key{};
            k.generation = generation_;
            touched_.push_back(key);
        }
        return k;
    }

    void setLength(uint32_t on, int64_t end, int64_t minimum) {
        EventO& e = *(*events_)[on];
        const int64_t len = end - e.Starttime;
        // The note-off must stay within the times the model holds.
        e.Length = static_cast<int32_t>(
            std::clamp<int64_t>(len, minimum, std::max<int64_t>(minimum, INT32_MAX - int64_t(e.Starttime))));
    }

    void pairCollected(int64_t endTick) {
        for (const Mark& m : later_) {
            if (m.kind == kOn) ++keys_[m.key].onsLeft;
            else if (m.kind == kOff) ++keys_[m.key].offsLeft;
        }
        links_.resize(later_.size());
        auto popFront = [&](Key& k) {
            const uint32_t on = later_[k.head].at;
            k.head = links_[k.head];
            --k.sounding;
            return on;
        };
        for (uint32_t i = 0; i < later_.size(); ++i) {
            const Mark m = later_[i];
            Key& k = keys_[m.key];
            if (m.kind == kOff) {
                --k.offsLeft;
                if (k.sounding > 0) setLength(popFront(k), m.at, 0);
                continue;
            }
            if (m.kind == kOn) {
                // Notes that cannot all get an off of their own end here, earliest first.
                const int64_t tick = (*events_)[m.at]->Starttime;
                while (k.sounding > 0 && int64_t(k.sounding) + k.onsLeft > k.offsLeft) setLength(popFront(k), tick, 1);
                --k.onsLeft;
            }
            if (k.sounding == 0) k.head = i;
            else links_[k.tail] = i;
            k.tail = i;
            ++k.sounding;
        }
        for (uint16_t key : laterKeys_) {
            Key& k = keys_[key];
            while (k.sounding > 0) setLength(popFront(k), endTick, 1);
        }
    }

    std::vector<EventPtr>* events_ = nullptr;
    std::array<Key, 16 * 128> keys_{};
    uint32_t generation_ = 0;
    std::vector<uint16_t> touched_;    // keys met in this track
    std::vector<Mark> later_;          // marks of the keys paired when the track is complete, file order
    std::vector<uint16_t> laterKeys_;
    std::vector<uint32_t> links_;
};

struct TrackReader {
    File& song;
    Track& track;
    const uint8_t* d;
    size_t pos, end;
    size_t fileSize;
    int trackNo;  // 1-based, for the job text and damage reasons
    const std::shared_ptr<EventArena>& arena;
    NotePairing& notes;            // reused by the tracks of one file
    std::string& damage;           // first reason the file is damaged, "" while none

    int64_t tick = 0;
    uint8_t running = 0;
    int stage = 0;             // 0: start, 1: after the track name, 2: past the Startzeit rule
    bool nameSeen = false;
    bool pendingPrefix = false;
    bool ended = false;        // met the end-of-track event
    size_t endedAt = 0;        // where the end-of-track event ends, when met
    uint32_t metaDelta = 0;    // the delta time in front of the meta event being read
    int64_t startzeit = 0;
    EventO* lastStored = nullptr;
    bool lastWasStored = false;

    // why: the reason with the track number as %1; composed only when it is the first damage.
    void damaged(const char* why) {
        if (damage.empty()) damage = fillIn(uiText("Model", why), {std::to_string(trackNo)});
    }

    // description: a string, so the short names of channel events are copied by a plain assignment.
    EventO& store(const std::string& description, uint8_t kanal) {
        EventPtr e = EventArena::make(arena);
        e->description = description;
        e->Kanal = kanal;
        e->Starttime = static_cast<int32_t>(tick - startzeit);
        EventO& ref = *e;
        track.eventsCol.push_back(std::move(e));
        lastStored = &ref;
        lastWasStored = true;
        const size_t n = track.eventsCol.size();
        if (n % 100 == 0) {
            if (n % 1000 == 0) {
                song.curJob =
                    fillIn(uiText("Model", "Datei laden %1: %2"), {std::to_string(trackNo), std::to_string(n)});
                song.progressValue = static_cast<uint8_t>(
                    std::lround(100.0 - static_cast<double>(fileSize - pos) / static_cast<double>(fileSize) * 90.0));
            }
            pumpMessages();
        }
        return ref;
    }

    void run() {
        track.eventsCol.reserve(track.eventsCol.size() + (end - pos) / 6);
        notes.beginTrack(track.eventsCol);
        while (pos < end) {
            uint32_t delta;
            if (!readVlq(d, pos, end, delta)) {
                damaged(KLANGORA_TR_NOOP("Model", "Track %1 endet mitten in einer Zeitangabe."));
                break;
            }
            tick += delta;
            if (tick - startzeit > INT32_MAX) {  // beyond what the model can hold
                tick -= delta;
                damaged(KLANGORA_TR_NOOP("Model",
                                         "Track %1 enthält Zeiten jenseits von 2147483647 Ticks; der Rest des Tracks "
                                         "fehlt."));
                break;
            }
            if (pendingPrefix) {
                startzeit = delta;
                pendingPrefix = false;
            }
            if (lastWasStored && lastStored) lastStored->delay = static_cast<int32_t>(delta);
            lastWasStored = false;
            if (pos >= end) {
                damaged(KLANGORA_TR_NOOP("Model", "Track %1 endet nach einer Zeitangabe ohne Event."));
                break;
            }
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
                if (end - pos < static_cast<size_t>(n)) {
                    damaged(KLANGORA_TR_NOOP("Model", "Track %1 endet mitten in einem Event."));
                    pos = end;
                    break;
                }
                uint8_t v1 = d[pos] & 0x7F;
                uint8_t v2 = n == 2 ? (d[pos + 1] & 0x7F) : 0;
                pos += static_cast<size_t>(n);
                const uint8_t ch = status & 0x0F;
                if (hi == 0x9 || hi == 0x8) {
                    const uint16_t key = static_cast<uint16_t>(ch * 128u + v1);
                    if (hi == 0x9 && v2 != 0) {
                        notes.noteOn(key, static_cast<uint32_t>(track.eventsCol.size()));
                        EventO& e = store(kDescByNibble[1], static_cast<uint8_t>(ch + 1));
                        e.value1 = v1;
                        e.value2 = v2;
                    } else {
                        notes.noteOff(key, static_cast<uint32_t>(tick - startzeit));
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
                if (pos >= end) {
                    damaged(KLANGORA_TR_NOOP("Model", "Track %1 endet mitten in einem Meta-Event."));
                    break;
                }
                const uint8_t type = d[pos++];
                if (type == 0x58 && readOldTimeSignature()) continue;
                size_t len;
                if (!readPayload(false, len)) break;
                const uint8_t* data = d + pos;
                pos += len;
                metaDelta = delta;
                if (!meta(type, data, len)) break;
                continue;
            }
            if (b == 0xF0 || b == 0xF7) {
                size_t len;
                if (!readPayload(b == 0xF0, len)) break;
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

    // Length and start of a meta or SysEx payload; a payload cut by the chunk end is damage.
    bool readPayload(bool sysexF0, size_t& len) {
        bool cut = false;
        const bool ok = readPayloadLength(d, pos, end, sysexF0, len, cut);
        if (!ok || cut) damaged(KLANGORA_TR_NOOP("Model", "Track %1 endet mitten in einem Meta- oder SysEx-Event."));
        return ok;
    }

    // The earlier program wrote FF 58 dd nn 02 18 08: the denominator in the length byte.
    bool readOldTimeSignature() {
        if (pos + 5 > end) return false;
        const uint8_t lb = d[pos];
        if (lb == 4 || d[pos + 2] != 0x02 || d[pos + 3] != 0x18 || d[pos + 4] != 0x08) return false;
        stageMeta(0x58);
        EventO& e = store(kTakt, 0);
        e.value1 = d[pos + 1];
        e.value2 = lb;
        pos += 5;
        return true;
    }

    // Returns whether this meta event is the channel prefix that carries the track's Startzeit.
    bool stageMeta(uint8_t type) {
        if (stage == 0 && type == 0x03) {
            stage = 1;
        } else if (stage < 2) {
            stage = 2;
            if (type == 0x20) {
                pendingPrefix = true;
                return true;
            }
        }
        return false;
    }

    // A meta event the model has no type for, kept byte for byte: "Meta;" + type + data.
    void storeRaw(uint8_t type, const uint8_t* data, size_t len) {
        EventO& e = store(kNone, 0);
        e.description.reserve(6 + len);
        e.description.append("Meta;").append(1, static_cast<char>(type));
        e.description.append(reinterpret_cast<const char*>(data), len);
    }

    // False ends the track.
    bool meta(uint8_t type, const uint8_t* data, size_t len) {
        const bool prefix = stageMeta(type);
        if (type >= 1 && type <= 7) {
            std::string_view text(reinterpret_cast<const char*>(data), len);
            if (type == 3 && !nameSeen) {
                nameSeen = true;
                track.header.assign(text);
                return true;
            }
            // Track names after the first stay events at their time ("Header;" + text).
            const std::string& kind = metaTextKind(type);
            EventO& e = store(kNone, 0);
            e.description.reserve(kind.size() + 1 + len);
            e.description.append(kind).append(";").append(text);
            return true;
        }
        switch (type) {
        case 0x2F:
            ended = true;
            endedAt = pos;
            // Silence after the last event is part of the song.
            if (metaDelta > 0 && tick - startzeit > 0)
                track.endOfTrack = static_cast<int32_t>(std::min<int64_t>(tick - startzeit, INT32_MAX));
            pos = end;
            return false;
        case 0x20:
            if (!prefix) storeRaw(type, data, len);  // the writer puts its own prefix in front
            return true;
        case 0x51: {
            const uint32_t m = len == 3 ? (uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2]) : 0;
            if (m == 0) {
                storeRaw(type, data, len);
                return true;
            }
            store("Tempo;" + tempoTextOfMicros(m), 0);
            return true;
        }
        case 0x58: {
            if (len != 4 || data[1] > 7) {
                storeRaw(type, data, len);
                return true;
            }
            EventO& e = store(kTakt, 0);
            e.value1 = data[0];
            e.value2 = static_cast<uint8_t>(1u << data[1]);
            e.clocksPerClick = data[2];
            e.thirtySecondsPerQuarter = data[3];
            return true;
        }
        case 0x59: {
            const int row = len == 2 ? keyTableRow(data[0], data[1]) : 0;
            if (row == 0) {
                storeRaw(type, data, len);
                return true;
            }
            EventO& e = store(kTonart, 0);
            e.value1 = static_cast<uint8_t>(row);
            return true;
        }
        default:
            storeRaw(type, data, len);  // sequence number, port, SMPTE offset, sequencer data, texts 8..15 ...
            return true;
        }
    }

    // F0 ... F7 is "SysEx;" + data; an F0 packet without its F7 and every F7 packet are kept as
    // they stand ("SysExF0;", "SysExF7;"), so a message sent in parts is written back in parts.
    void sysex(uint8_t kind, const uint8_t* data, size_t len) {
        if (stage < 2) stage = 2;
        const std::string_view all(reinterpret_cast<const char*>(data), len);
        EventO& e = store(kNone, 0);
        if (kind == 0xF0 && len > 0 && data[len - 1] == 0xF7) {
            e.description.reserve(6 + len);
            e.description.append("SysEx;").append(all.substr(0, len - 1));
        } else {
            e.description.reserve(8 + len);
            e.description.append(kind == 0xF0 ? "SysExF0;" : "SysExF7;").append(all);
        }
    }

    void finish() {
        notes.finishTrack(tick - startzeit);
        if (lastWasStored && lastStored) lastStored->delay = 0;
        if (pendingPrefix) startzeit = 0;
        track.Startzeit = static_cast<int32_t>(std::min<int64_t>(startzeit, INT32_MAX));
    }
};

}  // namespace

namespace {

inline uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Files with more tracks than a file can announce (a 16-bit count) are refused: the song could never
// be saved, and millions of empty tracks would take gigabytes.
constexpr size_t kMaxTracks = 65535;
// How far before the place a wrong length points to the search for the next track begins.
constexpr size_t kSlack = 8;

// The chunks of Standard MIDI File bytes: the header by its known fields, the tracks by their
// lengths. Where a length does not lead to the next chunk (the chunk grid is lost), the next
// track is looked for by its "MTrk" from a few bytes before the place the length points to.
class ChunkWalk {
public:
    ChunkWalk(File& song, const uint8_t* d, size_t size) : song_(song), d_(d), size_(size) {}

    // False with lastError set when the file cannot be opened.
    bool run(std::vector<TrackPtr>& tracks, std::string& damage) {
        damage_ = &damage;
        song_.format = static_cast<uint16_t>(d_[8] << 8 | d_[9]);
        const uint32_t hdrLen = be32(d_ + 4);
        const unsigned announced = unsigned(d_[10]) << 8 | d_[11];
        if (d_[12] & 0x80) {
            song_.lastError = fillIn(uiText("Model",
                                            "Die Datei zählt ihre Zeit in SMPTE-Bildern (%1 Bilder je Sekunde) "
                                            "statt in Ticks je Viertelnote. Solche Dateien kann Klangora nicht "
                                            "öffnen."),
                                     {std::to_string(256 - d_[12])});
            return false;
        }
        song_.auflösung = d_[12] * 256 + d_[13];
        if (song_.auflösung == 0) {
            // Nothing can be timed or saved with 0 ticks per quarter: read the events at the default.
            song_.auflösung = 192;
            note(uiText("Model",
                        "der Dateikopf gibt als Auflösung 0 Ticks je Viertelnote an; Klangora rechnet mit 192."));
        }
        if (hdrLen < 6) note(uiText("Model", "der Dateikopf ist kürzer als 6 Bytes."));
        // The header's fields stand in its first 6 bytes whatever its length says.
        size_t pos = 14;
        if (hdrLen != 6) {
            pos = 8 + static_cast<size_t>(std::min<uint64_t>(hdrLen, size_ - 8));
            if (hdrLen > size_ - 8 || !intact(pos)) {
                note(uiText("Model", "der Dateikopf hat eine falsche Längenangabe."));
                pos = findMtrk(14);
            }
        }

        auto arena = std::make_shared<EventArena>();
        arena->expect(size_ / 3);  // the densest events take 3 bytes: a delta time and running status
        auto notes = std::make_unique<NotePairing>();
        while (pos + 8 <= size_) {
            if (!isMtrk(pos) && !printableId(pos)) {  // bytes between chunks: look for the next track
                note(strayBytes(tracks.size()));
                pos = findMtrk(pos + 1);
                continue;
            }
            const size_t body = pos + 8;
            const uint64_t declared = uint64_t(body) + be32(d_ + pos + 4);
            const bool gridKept = declared == size_ || (declared < size_ && intact(static_cast<size_t>(declared)));
            if (!isMtrk(pos)) {
                // A chunk of another kind: kept as it stands when whole (a second header is not).
                if (gridKept) {
                    if (std::memcmp(d_ + pos, "MThd", 4) != 0)
                        song_.extraChunks.emplace_back(reinterpret_cast<const char*>(d_ + pos), declared - pos);
                    pos = static_cast<size_t>(declared);
                } else {
                    const size_t next = findMtrk(body);
                    note(declared > size_ && next == size_ ? uiText("Model", "die Datei endet vorzeitig.")
                                                           : strayBytes(tracks.size()));
                    pos = next;
                }
                continue;
            }
            if (tracks.size() == kMaxTracks) {
                song_.lastError = fillIn(uiText("Model",
                                                "Die Datei enthält mehr als %1 Tracks. So viele kann eine MIDI-Datei "
                                                "nicht speichern; Klangora öffnet sie nicht."),
                                         {std::to_string(kMaxTracks)});
                return false;
            }
            pos = readTrack(tracks, body, declared, gridKept, arena, *notes);
            song_.progressValue = static_cast<uint8_t>(
                std::lround(100.0 - static_cast<double>(size_ - pos) / static_cast<double>(size_) * 90.0));
            pumpMessages();
        }
        // A few stray bytes at the end are harmless; the start of a further track is not.
        if (pos < size_ && std::memcmp(d_ + pos, "MTrk", std::min<size_t>(4, size_ - pos)) == 0)
            note(fillIn(uiText("Model", "die Datei endet im Kopf von Track %1."), {std::to_string(tracks.size() + 1)}));
        if (tracks.empty()) {
            song_.lastError = uiText("Model", "Die Datei enthält keine Spur (MTrk) und kann nicht geöffnet werden.");
            return false;
        }
        if (tracks.size() < announced)
            note(fillIn(uiText("Model", "der Dateikopf kündigt %1 Tracks an, die Datei enthält nur %2."),
                        {std::to_string(announced), std::to_string(tracks.size())}));
        return true;
    }

private:
    // Reads the track whose body starts at body and appends it; returns where the next chunk starts.
    size_t readTrack(std::vector<TrackPtr>& tracks, size_t body, uint64_t declared, bool gridKept,
                     const std::shared_ptr<EventArena>& arena, NotePairing& notes) {
        const int number = static_cast<int>(tracks.size() + 1);
        const auto wrongLength = [number] {
            return fillIn(uiText("Model", "Track %1 hat eine falsche Längenangabe."), {std::to_string(number)});
        };
        const std::string damageBefore = *damage_;
        auto read = [&](size_t end) {
            auto t = std::make_shared<Track>();
            TrackReader r{song_, *t, d_, body, end, size_, number, arena, notes, *damage_};
            r.run();
            return std::make_pair(t, r);
        };
        if (declared > size_) {
            // The length points past the end of the file: the track reaches to the next one, if any.
            const size_t next = findMtrk(body);
            note(next < size_ ? wrongLength()
                              : fillIn(uiText("Model", "Track %1 ist kürzer als angegeben: die Datei endet vorzeitig."),
                                       {std::to_string(number)}));
            tracks.push_back(read(next).first);
            return next;
        }
        const size_t end = static_cast<size_t>(declared);
        auto [track, r] = read(end);
        size_t next = end;
        if (!gridKept) {
            if (!r.ended) {
                // Cut short: when the next track (or the end of the file) lies a few bytes off, the length
                // was wrong and the track reaches to there.
                const size_t q = findMtrk(std::max(body, end - std::min(end, kSlack)));
                const size_t off = q > end ? q - end : end - q;
                if (off <= kSlack && q > body) {
                    *damage_ = damageBefore;
                    note(wrongLength());
                    track = read(q).first;
                    next = q;
                }
            } else if (r.endedAt < end) {
                // Ended before its length: the next track may follow right behind the end of track.
                const size_t q = findMtrk(r.endedAt);
                if (q < size_) {
                    note(wrongLength());
                    next = q;
                }
            }
        }
        tracks.push_back(std::move(track));
        return next;
    }

    std::string strayBytes(size_t tracksRead) const {
        return tracksRead == 0
                   ? uiText("Model", "vor Track 1 stehen Bytes, die zu keinem Abschnitt der Datei gehören.")
                   : fillIn(uiText("Model", "hinter Track %1 stehen Bytes, die zu keinem Abschnitt der Datei gehören."),
                            {std::to_string(tracksRead)});
    }
    void note(const std::string& why) {
        if (damage_->empty()) *damage_ = why;
    }
    bool isMtrk(size_t p) const { return p + 4 <= size_ && std::memcmp(d_ + p, "MTrk", 4) == 0; }
    bool printableId(size_t p) const {
        for (size_t i = 0; i < 4; ++i)
            if (p + i >= size_ || d_[p + i] < 0x20 || d_[p + i] >= 0x7F) return false;
        return true;
    }
    // A chunk starts at p: a track, or a chunk of another kind that fits in the file.
    bool intact(size_t p) const {
        if (p + 8 > size_) return false;
        return isMtrk(p) || (printableId(p) && be32(d_ + p + 4) <= size_ - p - 8);
    }
    size_t findMtrk(size_t from) const {
        for (size_t p = from; p + 4 <= size_; ++p)
            if (d_[p] == 'M' && isMtrk(p)) return p;
        return size_;
    }

    File& song_;
    const uint8_t* d_;
    size_t size_;
    std::string* damage_ = nullptr;
};

}  // namespace

bool File::loadFromBytes(const std::string& bytesIn) {
    try {
        return parseBytes(bytesIn);
    } catch (const std::bad_alloc&) {
        trackCol.clear();
        extraChunks.clear();
        damaged = false;
        damageReason.clear();
        lastError = uiText("Model", "Der Arbeitsspeicher reicht nicht aus, um diese Datei zu öffnen. Die Datei wurde nicht geöffnet.");
        progressValue = 100;
        return false;
    }
}

bool File::parseBytes(const std::string& bytesIn) {
    const auto t0 = std::chrono::steady_clock::now();
    trackCol.clear();
    extraChunks.clear();
    format = 1;
    lastError.clear();
    damaged = false;
    damageReason.clear();
    progressValue = 0;
    curJob = uiText("Model", "Datei laden");
    if (bytesIn.empty()) {
        lastError = uiText("Model", "Die Datei ist leer und kann nicht geöffnet werden.");
        return false;
    }
    std::string unlocked;
    const std::string* content = &bytesIn;
    if (!startsAsPlainMidi(bytesIn)) {
        auto& hooks = modelHooks();
        if (!hooks.askPassword) {
            lastError = uiText("Model", "Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt.");
            return false;
        }
        while (true) {
            const std::string pw = hooks.askPassword(uiText("Model", kPasswordPrompt), uiText("Model", kPasswordTitle));
            if (pw.empty()) {
                lastError = uiText("Model", "Die Datei ist keine MIDI-Datei, oder sie ist mit einem Passwort geschützt, das nicht eingegeben wurde.");
                return false;
            }
            const std::string head = unscrambleText(pw, bytesIn, 20);
            if (head.size() >= 18 && head.compare(0, 4, "MThd") == 0 && head.compare(14, 4, "MTrk") == 0) {
                unlocked = unscrambleText(pw, bytesIn);
                pass = pw;
                content = &unlocked;
                break;
            }
            if (hooks.warn) hooks.warn(uiText("Model", kWrongPassword));
        }
    }
    const auto* d = reinterpret_cast<const uint8_t*>(content->data());
    const size_t size = content->size();
    if (size < 14) {
        lastError = uiText("Model", "Die Datei ist beschädigt: der Dateikopf ist unvollständig.");
        return false;
    }
    std::string damage;  // the first reason, when the file turns out damaged
    std::vector<TrackPtr> tracks;
    if (!ChunkWalk(*this, d, size).run(tracks, damage)) {
        extraChunks.clear();
        return false;
    }
    damaged = !damage.empty();
    damageReason = damage;
    trackCol = std::move(tracks);
    if (!doNotCheckFirstTrack) checkFirstTrack(*this);
    progressValue = 100;
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0).count();
    timeForOpening = static_cast<int16_t>(std::min<long long>(secs, INT16_MAX));
    return true;
}
