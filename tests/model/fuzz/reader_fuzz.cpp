// libFuzzer target: any bytes, opened as a song; what opens is written, and what is written opens
// again with the same events.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/trackinfo.h"
#include "model/model.h"
#include "model/songio.h"
#include "model/timing.h"

namespace {
// Per track: name, offset and the events as "Starttime description Kanal values Length" lines,
// sorted within the track (the writer may order note-ons of one key at one tick by length).
std::string eventsOf(const File& song) {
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int answers = 0;
    answers = 0;
    auto& hooks = modelHooks();
    hooks.askYesNo = [](const std::string&) { return (answers++ & 1) == 0; };
    hooks.askPassword = [](const std::string&, const std::string&) {
        return answers++ == 0 ? std::string("pw") : std::string();
    };
    hooks.warn = [](const std::string&) {};

    File song;
    if (!song.loadFromBytes(std::string(reinterpret_cast<const char*>(data), size))) {
        if (!song.trackCol.empty() || song.lastError.empty()) std::abort();
        return 0;
    }
    (void)dumpSong(song);
    for (size_t i = 0; i < song.trackCol.size() && i < 3; ++i)
        (void)trackInfoText(*song.trackCol[i], song.auflösung, song);
    (void)songTempo(song);
    const std::string before = eventsOf(song);
    std::string error;
    const std::string bytes = buildSongBytes(song, WriteOptions{}, error);
    if (eventsOf(song) != before) std::abort();  // writing changed the song
    if (bytes.empty()) {
        if (error.empty()) std::abort();
        return 0;  // refused with a message (e.g. a denominator that is no power of two)
    }
    File again;
    again.doNotCheckFirstTrack = true;
    hooks.askPassword = [](const std::string&, const std::string&) { return std::string("pw"); };
    if (!again.loadFromBytes(bytes) || again.damaged) std::abort();
    // The file holds the song as it is after the save-time move of track 1's channel events.
    moveFirstTrackEvents(song);
    if (eventsOf(again) != eventsOf(song)) {
        std::fprintf(stderr, "read:\n%s\nwritten and read again:\n%s\n", eventsOf(song).c_str(), eventsOf(again).c_str());
        std::abort();
    }
    if (buildSongBytes(again, WriteOptions{}, error) != bytes) std::abort();
    return 0;
}
