#pragma once
// Building Standard MIDI File bytes by hand for the reader and writer tests.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/songio.h"

namespace smf {

inline std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

inline std::string vlq(uint32_t v) {
    std::string s(1, static_cast<char>(v & 0x7F));
    while ((v >>= 7) != 0) s.insert(s.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return s;
}

inline std::string be32(uint32_t v) {
    return bytes({int(v >> 24) & 255, int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255});
}

inline std::string track(const std::string& body) { return "MTrk" + be32(static_cast<uint32_t>(body.size())) + body; }
inline const std::string kEnd = bytes({0x00, 0xFF, 0x2F, 0x00});

inline std::string file(std::initializer_list<std::string> bodies, int division = 480, int format = 1) {
    std::string s = "MThd" + be32(6) + bytes({0, format, 0, int(bodies.size()), division >> 8, division & 255});
    for (const auto& b : bodies) s += track(b);
    return s;
}

// Loads bytes with no questions answered Yes; returns the dump or "FAIL: <message>".
inline std::string load(const std::string& data, File* out = nullptr) {
    File local;
    File& song = out ? *out : local;
    song.doNotCheckFirstTrack = true;
    if (!song.loadFromBytes(data)) return "FAIL: " + song.lastError;
    return dumpSong(song);
}

// Per track: name, offset and the events as "Starttime description Kanal values Length" lines, sorted within
// the track (the writer may order note-ons of one key at one tick by length): what must survive a save.
inline std::string songEvents(const File& song) {
    std::string out;
    for (const auto& t : song.trackCol) {
        out += "track header=" + escapeBytes(t->header) + " startzeit=" + std::to_string(t->Startzeit) + "\n";
        std::vector<std::string> lines;
        for (const auto& e : t->eventsCol)
            lines.push_back(std::to_string(e->Starttime) + " " + escapeBytes(e->description) + " " +
                            std::to_string(e->Kanal) + " " + std::to_string(e->value1) + " " +
                            std::to_string(e->value2) + " " + std::to_string(e->Length));
        std::sort(lines.begin(), lines.end());
        for (const auto& l : lines) out += l + "\n";
    }
    return out;
}

// Event lines of a dump only, each "ABS description Kanal value1 value2 Length" (Starttime left out).
inline std::string events(const std::string& dump) {
    std::string out;
    size_t pos = 0;
    while (pos < dump.size()) {
        size_t nl = dump.find('\n', pos);
        std::string line = dump.substr(pos, nl - pos);
        pos = nl == std::string::npos ? dump.size() : nl + 1;
        if (line.find('\t') == std::string::npos) continue;
        size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        out += line.substr(0, t1) + " " + line.substr(t2 + 1) + "\n";
    }
    for (char& c : out)
        if (c == '\t') c = ' ';
    return out;
}

}  // namespace smf
