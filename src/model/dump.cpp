/*
 * Turns a song into a plain-text listing, one line per item. The listing starts with a line for
 * the resolution. Each track then gets a line with its number from 1, its Startzeit, its escaped
 * header and its event count. Each of its events follows on a tab-separated line: absolute time,
 * own Starttime, text, Kanal, value1, value2 and Length, plus bar numbers when a BarMap is given.
 */
#include <string>

#include "model/barmap.h"
#include "model/songio.h"

// Keeps printable ASCII except the backslash and writes every other byte as \xHH, so no field can
// hold a tab or line break: "a\tb" becomes "a\x09b" and "\" becomes "\x5C".
std::string escapeBytes(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c <= 0x7E && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string dumpSong(const File& song, const BarMap* bars) {
    std::string out = "auflösung " + std::to_string(song.auflösung) + "\n";
    for (size_t i = 0; i < song.trackCol.size(); ++i) {
        const Track& t = *song.trackCol[i];
        out += "track " + std::to_string(i + 1) + " startzeit=" + std::to_string(t.Startzeit) +
               " header=" + escapeBytes(t.header) + " events=" + std::to_string(t.eventsCol.size()) + "\n";
        for (const auto& e : t.eventsCol) {
            // The absolute time is the track's Startzeit plus the event's Starttime, widened to 64
            // bits before adding.
            out += std::to_string(static_cast<int64_t>(t.Startzeit) + e->Starttime);
            out += '\t';
            out += std::to_string(e->Starttime);
            out += '\t';
            // Meta and SysEx events are listed as their hex text from rawEventText, not as their
            // raw bytes.
            out += escapeBytes(isRawEvent(*e) ? rawEventText(*e) : e->description);
            out += '\t';
            out += std::to_string(e->Kanal);
            out += '\t';
            out += std::to_string(e->value1);
            out += '\t';
            out += std::to_string(e->value2);
            out += '\t';
            out += std::to_string(e->Length);
            if (bars) {
                out += '\t';
                out += barNumbers(bars->at(static_cast<int64_t>(t.Startzeit) + e->Starttime));
            }
            out += '\n';
        }
    }
    return out;
}
