// libFuzzer target: any bytes, opened as a song; what opens is written, and what is written opens
// again with the same events.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/trackinfo.h"
#include "model/model.h"
#include "model/songio.h"
#include "model/timing.h"
#include "../smf.h"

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
    const std::string before = smf::songEvents(song);
    std::string error;
    const std::string bytes = buildSongBytes(song, WriteOptions{}, error);
    if (smf::songEvents(song) != before) std::abort();  // writing changed the song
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
    if (smf::songEvents(again) != smf::songEvents(song)) {
        std::fprintf(stderr, "read:\n%s\nwritten and read again:\n%s\n", smf::songEvents(song).c_str(), smf::songEvents(again).c_str());
        std::abort();
    }
    if (buildSongBytes(again, WriteOptions{}, error) != bytes) std::abort();
    return 0;
}
