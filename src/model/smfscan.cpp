/*
 * Reads Standard MIDI File bytes into one tick-sorted list of messages, then maps ticks to
 * microseconds. scanSmf checks the header, walks the chunks by their length words and hands each
 * MTrk body to scanTrack. scanTrack turns delta times into absolute ticks, keeps running status
 * and raises endTick. Its Cursor stops at the chunk end and marks failure instead of reading past
 * it. SmfClock is built from a finished scan and collects its tempo events into steps, which
 * micros and tick search by tick or by time.
 */
#include "model/smfscan.h"

#include <algorithm>

namespace {
// Big-endian: the bytes 00 00 01 E0 give 480.
uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

struct Cursor {
    const unsigned char* b;
    size_t end;
    size_t p;
    bool ok = true;
    // Past the end it returns 0 and clears ok; p stays put, so every later read fails too.
    int byte() {
        if (p >= end) {
            ok = false;
            return 0;
        }
        return b[p++];
    }
    // Seven bits per byte, high bit set on all but the last: 0x81 0x00 gives 128.
    uint32_t vlq() {
        uint32_t v = 0;
        // At most four bytes are read; after a fourth continuation byte the value so far is
        // returned.
        for (int i = 0; i < 4; ++i) {
            int c = byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        return v;
    }
    // n bytes from here, clipped at the chunk's end (a cut event marks the cursor as failed).
    std::string take(size_t n) {
        if (p + n > end) {
            ok = false;
            n = end > p ? end - p : 0;
        }
        std::string s(reinterpret_cast<const char*>(b + p), n);
        p += n;
        return s;
    }
};

void scanTrack(const unsigned char* b, size_t begin, size_t end, int track, SmfScan& out) {
    Cursor r{b, end, begin};
    int64_t tick = 0;
    int running = 0;
    while (r.p < end && r.ok) {
        tick += r.vlq();
        if (!r.ok || r.p >= end) break;  // cut after a delta time: nothing more to read
        // A byte below 0x80 is data under the running status and is not consumed here.
        const int status = b[r.p] >= 0x80 ? r.byte() : running;
        if (status == 0) break;          // data without any status: damaged, stop here
        // Only channel statuses become running status; meta and system exclusive events leave it
        // unchanged.
        if (status < 0xF0) running = status;
        SmfMessage m;
        m.tick = tick;
        m.track = track;
        if (status == 0xFF) {
            m.metaType = r.byte() & 0x7F;
            const uint32_t len = r.vlq();
            // Records that type and length were read whole before take can fail on a short body.
            const bool headRead = r.ok;
            m.bytes = r.take(len);
            if (m.metaType == 0x2F && headRead) {  // the end counts even with a damaged length
                out.endTick = std::max(out.endTick, tick);
                break;
            }
            if (!r.ok) break;
            out.endTick = std::max(out.endTick, tick);
            out.messages.push_back(std::move(m));
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            std::string data = r.take(r.vlq());
            if (!r.ok) break;
            // F7 escapes carry raw bytes; F0 packets lack their own status byte.
            m.bytes = status == 0xF0 ? std::string(1, char(0xF0)) + data : data;
        } else {
            const int hi = status & 0xF0;
            // Statuses 0xC0 and 0xD0 carry one data byte; the other channel statuses carry two.
            const size_t n = (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
            m.bytes = std::string(1, char(status)) + r.take(n);
            if (!r.ok) break;
        }
        out.endTick = std::max(out.endTick, tick);
        // An F7 escape of length 0 leaves bytes empty and is dropped, though its tick still counts
        // toward endTick.
        if (!m.bytes.empty()) out.messages.push_back(std::move(m));
    }
}
}  // namespace

SmfScan scanSmf(const std::string& bytes) {
    SmfScan out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 14 || bytes.compare(0, 4, "MThd") != 0) return out;
    // Read as a signed 16-bit word, so an SMPTE division comes out negative.
    out.division = int16_t(uint16_t(b[12]) << 8 | b[13]);
    // The header's own length word is honoured, so a longer header chunk is skipped whole.
    size_t pos = 8 + size_t(be32(b + 4));
    int track = 0;
    while (pos + 8 <= n) {
        const bool isTrack = std::equal(b + pos, b + pos + 4, "MTrk");
        const size_t len = be32(b + pos + 4);
        pos += 8;
        // The end is clipped to the file, so a cut track is scanned as far as its bytes go.
        const size_t end = std::min(n, pos + len);
        if (isTrack) scanTrack(b, pos, end, track++, out);
        // A chunk that claims more than the file holds is the last one read.
        if (len > n - pos) break;
        pos += len;
    }
    // Tracks were appended one after another: a stable sort keeps track and file order per tick.
    std::stable_sort(out.messages.begin(), out.messages.end(),
                     [](const SmfMessage& a, const SmfMessage& c) { return a.tick < c.tick; });
    out.ok = true;
    return out;
}

SmfClock::SmfClock(const SmfScan& scan) {
    if (scan.division < 0) {
        // SMPTE: frames per second in the high byte (negative), ticks per frame in the low byte.
        const int fps = -(scan.division >> 8);
        const int perFrame = std::max(1, scan.division & 0xFF);
        const double rate = fps == 29 ? 29.97 : double(std::max(1, fps));
        steps_.push_back({0, 0.0, 1e6 / (rate * perFrame)});
        return;
    }
    // Until the first tempo event a quarter lasts 500000 µs; at division 480 a tick lasts about
    // 1041.67 µs.
    const double division = std::max(1, scan.division);
    steps_.push_back({0, 0.0, 500000.0 / division});
    for (const SmfMessage& m : scan.messages) {
        if (m.metaType != 0x51 || m.bytes.size() < 3) continue;
        const auto* t = reinterpret_cast<const unsigned char*>(m.bytes.data());
        const double perQuarter = double(uint32_t(t[0]) << 16 | uint32_t(t[1]) << 8 | t[2]);
        if (perQuarter <= 0) continue;
        const Step& last = steps_.back();
        // The change's time is reached by running the previous step's rate from that step's tick.
        const double at = last.micros + double(m.tick - last.tick) * last.microsPerTick;
        // A second tempo at the same tick replaces the rate, so step ticks stay strictly
        // increasing.
        if (m.tick == last.tick)
            steps_.back().microsPerTick = perQuarter / division;
        else
            steps_.push_back({m.tick, at, perQuarter / division});
    }
}

int64_t SmfClock::micros(int64_t tick) const {
    auto it = std::upper_bound(steps_.begin(), steps_.end(), tick,
                               [](int64_t t, const Step& s) { return t < s.tick; });
    // A tick before the first step uses the first step's rate, extrapolated back from it.
    const Step& s = *(it == steps_.begin() ? it : std::prev(it));
    // Adding 0.5 before truncation rounds a non-negative time to the nearest microsecond.
    return int64_t(s.micros + double(tick - s.tick) * s.microsPerTick + 0.5);
}

int64_t SmfClock::tick(int64_t micros) const {
    // Searching by micros works because step times grow along with step ticks.
    auto it = std::upper_bound(steps_.begin(), steps_.end(), double(micros),
                               [](double m, const Step& s) { return m < s.micros; });
    const Step& s = *(it == steps_.begin() ? it : std::prev(it));
    return s.tick + int64_t((double(micros) - s.micros) / s.microsPerTick + 0.5);
}
