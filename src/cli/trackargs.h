#pragma once
// Track numbers on the command lines of the track tools: 1-based, as users see them.

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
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

// The German message for a track number the song does not have.
inline std::string noSuchTrack(const File& song, long long nr) {
    return "Das Lied hat keinen Track " + std::to_string(nr) + ", es hat " + std::to_string(song.trackCol.size()) +
           (song.trackCol.size() == 1 ? " Track." : " Tracks.");
}

// The first number of nrs that names no track of song.
inline std::optional<long long> missingTrack(const File& song, const std::vector<long long>& nrs) {
    for (long long nr : nrs)
        if (nr < 1 || nr > static_cast<long long>(song.trackCol.size())) return nr;
    return std::nullopt;
}

}  // namespace cli
