// libFuzzer target: any bytes, opened as a song; what opens is written, and what is written opens again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/trackinfo.h"
#include "model/model.h"
#include "model/songio.h"
#include "model/timing.h"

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
    const std::string bytes = song.buildFileBytes(true, true);
    if (bytes.empty()) return 0;  // refused with a message (e.g. a denominator that is no power of two)
    File again;
    again.doNotCheckFirstTrack = true;
    hooks.askPassword = [](const std::string&, const std::string&) { return std::string("pw"); };
    if (!again.loadFromBytes(bytes)) std::abort();
    if (again.buildFileBytes(true, true).empty()) std::abort();
    return 0;
}
