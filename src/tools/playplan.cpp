/*
 * Makes a one-track format 0 play file for a range from a song's Standard MIDI File bytes. scanSmf
 * yields the messages. A walk over those before `from` collects the last controller, program,
 * pressure, pitch-wheel, tempo, metre and key state, the system exclusive messages and the notes
 * still sounding. Each pass then re-sends that state and copies the range's messages after the
 * count-in. It drops note-offs of notes struck before the range and ends notes left sounding at
 * the range end. PlayMap maps play-file ticks back to song ticks, songTempoClock builds a
 * tempo-only scan of the song, and parsePlayTime turns typed ticks or TAKT:SCHLAG into a tick.
 */
#include "tools/playplan.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "model/smfscan.h"
#include "model/songio.h"
#include "model/uitext.h"

// Example: from 1000, to 3000, countIn 480, passes 2. Play tick 300 lies in the count-in and gives
// 1000. Play tick 2980 gives p 2500 and pass 1, so 1500. Play tick 5000 gives p 4520; its pass is
// capped at 1, so 3520 is clamped to 3000.
int64_t PlayMap::songTick(int64_t playTick) const {
    const int64_t len = to - from;
    // An empty or unset range (from = to = 0) maps every tick to itself.
    if (len <= 0) return playTick;
    if (playTick < countIn) return from;
    const int64_t p = playTick - countIn;
    if (endless) return from + p % len;
    // Capping the pass at passes - 1 makes ticks after the last pass clamp to `to` instead of
    // wrapping round.
    const int64_t pass = std::min<int64_t>(p / len, std::max(1, passes) - 1);
    return std::min(to, from + p - pass * len);
}

// Ticks before the range map to the first pass's start and ticks at or after `to` map to its end.
// Example: from 1000, to 3000, countIn 480, song tick 1500 gives 980.
int64_t PlayMap::playTick(int64_t songTick) const {
    if (to <= from) return songTick;
    return countIn + std::clamp<int64_t>(songTick - from, 0, std::max<int64_t>(0, to - from));
}

namespace {

// One event of the play file at its absolute play tick; a meta event carries only its type and
// data.
struct Out {
    int64_t tick;
    int metaType;  // -1: bytes go out as they are (channel message, F0 system exclusive or F7 raw bytes)
    std::string bytes;
};

// A negative b leaves a two-byte message; this file always passes three bytes.
std::string channelMessage(int status, int a, int b = -1) {
    std::string s;
    s += char(status);
    s += char(a);
    if (b >= 0) s += char(b);
    return s;
}

// A note-on with velocity 0 counts as a note-off, as MIDI defines; both tests need at least three
// bytes.
bool isNoteOn(const std::string& b) { return b.size() >= 3 && (uint8_t(b[0]) & 0xF0) == 0x90 && b[2] != 0; }
bool isNoteOff(const std::string& b) {
    return b.size() >= 3 && ((uint8_t(b[0]) & 0xF0) == 0x80 || ((uint8_t(b[0]) & 0xF0) == 0x90 && b[2] == 0));
}
// Channel times 128 plus key, 0 to 2047, the index into the 16 * 128 note counters. Example:
// channel 2, key 60 gives 316.
int noteKey(const std::string& b) { return (uint8_t(b[0]) & 0x0F) << 7 | (uint8_t(b[1]) & 0x7F); }

// The state a channel message or meta leaves behind, keyed so that a later one of the same kind replaces
// it; -1 for messages that leave none the player must restore (notes, note-bound aftertouch, "all notes off").
int64_t stateKey(const SmfMessage& m) {
    // Meta keys have bit 32 set, while channel keys stay below 2^24, so the two kinds never
    // collide in one map.
    if (m.metaType >= 0) {
        // Tempo, time signature, key signature.
        return (m.metaType == 0x51 || m.metaType == 0x58 || m.metaType == 0x59) ? int64_t(1) << 32 | m.metaType : -1;
    }
    const auto& b = m.bytes;
    const int status = uint8_t(b[0]);
    // Data bytes without a status and system messages (F0 and up) leave no channel state.
    if (status < 0x80 || status >= 0xF0) return -1;
    const int kind = status & 0xF0, ch = status & 0x0F;
    switch (kind) {
    // Controllers are keyed per channel and controller number, so each keeps its own last value.
    // Example: B3 07 gives 0xB0 << 16 | 3 << 8 | 7.
    case 0xB0: {
        if (b.size() < 3) return -1;
        const int cc = uint8_t(b[1]);
        // In MIDI, 120 is All Sound Off and 123 is All Notes Off; they leave nothing to restore.
        if (cc == 120 || cc == 123) return -1;
        return int64_t(kind) << 16 | ch << 8 | cc;
    }
    // Program, channel pressure and pitch wheel hold one value per channel, so the key has no data
    // byte.
    case 0xC0:
    case 0xD0:
    case 0xE0:
        return int64_t(kind) << 16 | ch << 8;
    // Note on, note off and polyphonic aftertouch (A0) are bound to notes.
    default:
        return -1;
    }
}

// A MIDI variable-length quantity: 7 bits per byte, most significant first, with the high bit set
// on every byte but the last. Example: 200 fills buf with 0x48, 0x81 and is written as 0x81 0x48.
// Ten bytes hold any 64-bit value.
void vlq(std::string& s, uint64_t v) {
    char buf[10];
    int n = 0;
    buf[n++] = char(v & 0x7F);
    while (v >>= 7) buf[n++] = char(0x80 | (v & 0x7F));
    while (n) s += buf[--n];
}

// The stable sort keeps events of equal tick in the order they were added. The note-offs that end
// one pass therefore stay ahead of the next pass's state and messages at the same tick.
std::string encode(int division, std::vector<Out>& events, int64_t endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Out& a, const Out& b) { return a.tick < b.tick; });
    std::string body;
    body.reserve(events.size() * 4 + 16);
    int64_t last = 0;
    for (const Out& e : events) {
        vlq(body, uint64_t(e.tick - last));
        last = e.tick;
        // Meta events are FF, type, length, data. System exclusive is F0, then the length of the
        // bytes after F0, then those bytes. Channel messages go out whole, without running status.
        // Anything else goes out behind an F7 escape with its full length.
        if (e.metaType >= 0) {
            body += char(0xFF);
            body += char(e.metaType);
            vlq(body, e.bytes.size());
            body += e.bytes;
        } else if (uint8_t(e.bytes[0]) == 0xF0) {
            body += char(0xF0);
            vlq(body, e.bytes.size() - 1);
            body.append(e.bytes, 1);
        } else if (uint8_t(e.bytes[0]) >= 0x80 && uint8_t(e.bytes[0]) < 0xF0) {
            body += e.bytes;
        } else {
            body += char(0xF7);
            vlq(body, e.bytes.size());
            body += e.bytes;
        }
    }
    // End of track comes at endTick, or right after the last event if that is later.
    vlq(body, uint64_t(std::max<int64_t>(0, endTick - last)));
    // FF 2F 00 ends the track; the zero byte is appended on its own because the literal would end
    // at it.
    body += "\xFF\x2F";
    body += '\0';
    std::string out = "MThd";
    auto be = [&out](uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
    };
    // The header chunk holds length 6, format 0, one track and the scanned division, written
    // big-endian by `be`.
    be(6, 4);
    be(0, 2);
    be(1, 2);
    be(uint16_t(division), 2);
    out += "MTrk";
    be(uint32_t(body.size()), 4);
    out += body;
    return out;
}

// The accented click uses the other note and velocity 127 instead of 90.
void addClick(std::vector<Out>& out, int64_t at, int64_t offAt, bool accent) {
    const int note = accent ? kClickAccentNote : kClickNote;
    out.push_back({at, -1, channelMessage(0x90 | kClickChannel, note, accent ? 127 : 90)});
    out.push_back({offAt, -1, channelMessage(0x80 | kClickChannel, note, 0)});
}

}  // namespace

PlayFile makePlayFile(const std::string& smf, const BarMap& bars, const PlayRange& range) {
    PlayFile res;
    const SmfScan scan = scanSmf(smf);
    if (!scan.ok) {
        res.error = uiText("Tools", "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.");
        return res;
    }
    // A negative start becomes 0, and a `to` of -1 becomes the song's end tick.
    const int64_t from = std::max<int64_t>(0, range.from);
    const int64_t to = range.to < 0 ? scan.endTick : range.to;
    if (to <= from) {
        res.error =
            fillIn(uiText("Tools", "Im gewählten Bereich (ab Tick %1 bis vor Tick %2) gibt es nichts abzuspielen."),
                   {std::to_string(from), std::to_string(to)});
        return res;
    }
    const int passes = std::max(1, range.passes);
    const int64_t len = to - from;

    // The state at `from`: the last message of each kind before it, sent in the order they came
    // (bank select before its program, RPN number before its data, "reset all controllers" before
    // what was set after it). System exclusive before it goes out too, in order.
    std::map<int64_t, size_t> last;
    // `chase` holds the indices of the messages re-sent at each pass start; soundingAtFrom counts
    // note-ons minus note-offs per key up to `from`, never below 0.
    std::vector<size_t> chase;
    std::vector<int> soundingAtFrom(16 * 128, 0);
    size_t first = 0;
    // The loop stops at the first message whose tick is not before `from`, and the passes start
    // copying from there.
    for (; first < scan.messages.size() && scan.messages[first].tick < from; ++first) {
        const SmfMessage& m = scan.messages[first];
        // Channel messages without bytes are skipped.
        if (m.bytes.empty() && m.metaType < 0) continue;
        if (m.metaType < 0 && isNoteOn(m.bytes)) {
            ++soundingAtFrom[noteKey(m.bytes)];
        } else if (m.metaType < 0 && isNoteOff(m.bytes)) {
            int& n = soundingAtFrom[noteKey(m.bytes)];
            n = std::max(0, n - 1);
        } else if (m.metaType < 0 && uint8_t(m.bytes[0]) == 0xF0) {
            chase.push_back(first);
        } else if (const int64_t key = stateKey(m); key >= 0) {
            last[key] = first;
        }
    }
    // The count-in runs at the tempo and in the metre of the range's start, also when they are set right there.
    if (range.countIn)
        for (size_t i = first; i < scan.messages.size() && scan.messages[i].tick == from; ++i)
            if (scan.messages[i].metaType == 0x51 || scan.messages[i].metaType == 0x58) last[stateKey(scan.messages[i])] = i;
    // Sorting the indices puts the kept state and the system exclusive back in file order.
    for (const auto& [key, index] : last) chase.push_back(index);
    std::sort(chase.begin(), chase.end());

    std::vector<Out> out;
    auto sendState = [&](int64_t at) {
        for (size_t i : chase) out.push_back({at, scan.messages[i].metaType, scan.messages[i].bytes});
    };

    PlayMap& map = res.map;
    map.from = from;
    map.to = to;
    map.passes = passes;
    // The count-in is one bar of the bar at `from`. Example: 4 beats of 480 ticks give countIn
    // 1920 and clicks at 0, 480, 960 and 1440, each 120 ticks long, the first accented.
    if (range.countIn) {
        const BarInfo bar = bars.barAt(from);
        const int64_t beat = std::max<int64_t>(1, bar.beatTicks);
        map.countIn = beat * std::max(1, bar.beats);
        for (int k = 0; k < std::max(1, bar.beats); ++k) addClick(out, k * beat, k * beat + std::max<int64_t>(1, beat / 4), k == 0);
    }
    // The state goes out at tick 0, so the count-in already runs at the range's tempo and metre.
    sendState(0);

    for (int pass = 0; pass < passes; ++pass) {
        // Example: countIn 1920, len 2000; pass 1 starts at play tick 3920.
        const int64_t base = map.countIn + pass * len;
        // Later passes re-send the state, because the previous pass may have changed it.
        if (pass > 0) sendState(base);
        // Each pass starts from the notes held at `from` and from an empty count of notes it
        // struck itself.
        std::vector<int> notStruck = soundingAtFrom;
        std::vector<int> sounding(16 * 128, 0);
        for (size_t i = first; i < scan.messages.size() && scan.messages[i].tick < to; ++i) {
            const SmfMessage& m = scan.messages[i];
            const int64_t at = base + m.tick - from;
            if (m.metaType < 0 && isNoteOn(m.bytes)) {
                ++sounding[noteKey(m.bytes)];
            } else if (m.metaType < 0 && isNoteOff(m.bytes)) {
                const int key = noteKey(m.bytes);
                // The oldest note of that key ends first: one begun before `from` was never struck.
                if (notStruck[key] > 0) {
                    --notStruck[key];
                    continue;
                }
                // A note-off with no matching struck note in this pass is dropped as well.
                if (sounding[key] == 0) continue;
                --sounding[key];
            }
            out.push_back({at, m.metaType, m.bytes});
        }
        if (range.metronome) {
            // Only beats inside the range click; each click ends by the end of the pass.
            bars.forEachBar(from, to - 1, [&](const BarInfo& bar) {
                for (int k = 0; k < bar.beats; ++k) {
                    const int64_t t = bar.start + k * bar.beatTicks;
                    // A beat past the bar's length ends that bar's clicks.
                    if (t >= bar.start + bar.length) break;
                    if (t < from || t >= to) continue;
                    const int64_t at = base + t - from;
                    addClick(out, at, std::min(at + std::max<int64_t>(1, bar.beatTicks / 4), base + len), k == 0);
                }
            });
        }
        // Notes still sounding at the end of the range end there, before the next pass begins.
        for (int key = 0; key < 16 * 128; ++key)
            for (int n = 0; n < sounding[key]; ++n)
                out.push_back({base + len, -1, channelMessage(0x80 | (key >> 7), key & 0x7F, 0)});
    }
    // The file ends after the count-in and all passes; passes is widened before the
    // multiplication.
    res.bytes = encode(scan.division, out, map.countIn + int64_t(passes) * len);
    return res;
}

// Builds a scan holding only tempo metas. Each tick is the track's Startzeit plus the event's
// Starttime, and the tempo is written as 3 big-endian bytes, as a Standard MIDI File carries it.
// Events are found by the "Tempo;" prefix of their description.
SmfClock songTempoClock(const File& song) {
    SmfScan tempos;
    tempos.ok = true;
    tempos.division = song.auflösung;
    for (const auto& t : song.trackCol) {
        for (const auto& e : t->eventsCol) {
            if (e->description.compare(0, 6, "Tempo;") != 0) continue;
            const uint32_t m = microsPerQuarter(e->description);
            SmfMessage msg;
            msg.tick = int64_t(t->Startzeit) + e->Starttime;
            msg.metaType = 0x51;
            msg.bytes = {char(m >> 16), char(m >> 8), char(m)};
            tempos.messages.push_back(std::move(msg));
        }
    }
    std::stable_sort(tempos.messages.begin(), tempos.messages.end(),
                     [](const SmfMessage& a, const SmfMessage& b) { return a.tick < b.tick; });
    return SmfClock(tempos);
}

// Splits the text at colons; each part must be a non-empty, non-negative decimal number that fills
// the whole part, and there may be at most three parts. "12:" and "+5" are refused. A single
// number is taken as a tick without any check against the song.
bool parsePlayTime(const std::string& text, const BarMap& bars, int64_t& tick, std::string& error) {
    const std::string bad = fillIn(
        uiText("Tools", "„%1“ ist keine Zeit: erwartet werden Ticks (z. B. 1920) oder TAKT:SCHLAG (z. B. 12:3)."),
        {text});
    std::vector<int64_t> parts;
    size_t p = 0;
    for (;;) {
        const size_t colon = text.find(':', p);
        const std::string part = text.substr(p, colon == std::string::npos ? std::string::npos : colon - p);
        int64_t v = 0;
        const auto r = std::from_chars(part.data(), part.data() + part.size(), v);
        // Checking parts.size() before the push refuses a fourth part.
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size() || v < 0 || parts.size() == 3) {
            error = bad;
            return false;
        }
        parts.push_back(v);
        if (colon == std::string::npos) break;
        p = colon + 1;
    }
    if (parts.size() == 1) {
        tick = parts[0];
        return true;
    }
    // Bars far beyond any song would overflow the tick arithmetic.
    if (parts[0] < 1 || parts[0] > 10'000'000 || parts[1] < 1) {
        error = bad;
        return false;
    }
    const BarInfo bar = bars.bar(parts[0]);
    if (parts[1] > bar.beats) {
        error = fillIn(uiText("Tools", "Takt %1 hat nur %2 Schläge."),
                       {std::to_string(parts[0]), std::to_string(bar.beats)});
        return false;
    }
    const int64_t inBeat = parts.size() == 3 ? parts[2] : 0;
    // Example: with 480 ticks per beat, "12:3:480" is refused and "12:3:479" is accepted.
    if (inBeat >= bar.beatTicks) {
        error = fillIn(uiText("Tools", "Ein Schlag in Takt %1 hat nur %2 Ticks."),
                       {std::to_string(parts[0]), std::to_string(bar.beatTicks)});
        return false;
    }
    tick = bars.tickOf(parts[0], int(parts[1]), inBeat);
    return true;
}
