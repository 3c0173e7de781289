// Row texts of the track tools' lists.
#include "tools/trackrows.h"

std::string trackRowText(size_t nr, const Track& track) { return std::to_string(nr) + "# " + track.header; }

std::string trackRowTextWithCount(size_t nr, const Track& track) {
    return trackRowText(nr, track) + " (" + std::to_string(track.eventsCol.size()) + " Events)";
}
