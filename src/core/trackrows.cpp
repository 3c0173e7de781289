// Row texts of the track lists.
#include "core/trackrows.h"

// nr is printed as given; the list builders pass index + 1.
std::string trackRowText(size_t nr, const Track& track) { return std::to_string(nr) + "# " + track.header; }

std::string trackRowTextWithCount(size_t nr, const Track& track) {
    // The count is every event of the track, of any type.
    return trackRowText(nr, track) + " (" + std::to_string(track.eventsCol.size()) + " Events)";
}

std::vector<std::string> trackRows(const File& song) {
    std::vector<std::string> rows;
    rows.reserve(song.trackCol.size());
    // The first track reads "1# …".
    for (size_t i = 0; i < song.trackCol.size(); ++i) rows.push_back(trackRowText(i + 1, *song.trackCol[i]));
    return rows;
}

std::vector<std::string> trackRowsWithCount(const File& song) {
    std::vector<std::string> rows;
    rows.reserve(song.trackCol.size());
    for (size_t i = 0; i < song.trackCol.size(); ++i) rows.push_back(trackRowTextWithCount(i + 1, *song.trackCol[i]));
    return rows;
}
