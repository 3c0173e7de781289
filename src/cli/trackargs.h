#pragma once
// Track numbers and other numbers on the command lines of the tools: track numbers 1-based, as users see
// them; every number read strictly (the whole argument), then checked by the tool's own rules.

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/language.h"
#include "model/model.h"

namespace cli {

// The value of a whole-number option; nullopt when it is missing or not a whole number.
inline std::optional<long long> intOption(const Args& args, const std::string& option) {
    const std::optional<std::string> v = args.value(option);
    return v ? parseInt(*v) : std::nullopt;
}

// The value of an option like "--tracks 2,3"; nullopt when it is missing or not such a list.
inline std::optional<std::vector<long long>> intListOption(const Args& args, const std::string& option) {
    const std::optional<std::string> v = args.value(option);
    return v ? parseIntList(*v) : std::nullopt;
}

// The text of a number option as a window's box would hold it (see isDecimal); nullopt when it is missing
// or not such a number. The tools read the text as the window does.
inline std::optional<std::string> decimalOption(const Args& args, const std::string& option) {
    const std::optional<std::string> v = args.value(option);
    return v && isDecimal(*v) ? v : std::nullopt;
}

// The one German message for a track number the song does not have.
inline std::string noSuchTrack(const File& song, long long nr) {
    return fillIn(song.trackCol.size() == 1 ? uiText("Cli", "Das Lied hat keinen Track %1, es hat %2 Track.")
                                            : uiText("Cli", "Das Lied hat keinen Track %1, es hat %2 Tracks."),
                  {std::to_string(nr), std::to_string(song.trackCol.size())});
}

// The first number of nrs that names no track of song.
inline std::optional<long long> missingTrack(const File& song, const std::vector<long long>& nrs) {
    for (long long nr : nrs)
        if (nr < 1 || nr > static_cast<long long>(song.trackCol.size())) return nr;
    return std::nullopt;
}

// Refuses (exit 1, noSuchTrack on stderr) when one of nrs names no track of song; 0 when all do.
inline int refuseMissingTracks(const File& song, const std::vector<long long>& nrs) {
    const auto nr = missingTrack(song, nrs);
    return nr ? refuse(noSuchTrack(song, *nr)) : 0;
}

}  // namespace cli
