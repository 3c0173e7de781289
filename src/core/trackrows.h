#pragma once
// Row texts of the track lists and drop-down lists in the tool and settings windows. Headers are byte
// strings (Latin-1), so the texts are too.

#include <cstddef>
#include <string>
#include <vector>

#include "model/model.h"

// "2# Bass": number as users count, "# ", header.
std::string trackRowText(size_t nr, const Track& track);
// "2# Bass (312 Events)": the same with the number of events.
std::string trackRowTextWithCount(size_t nr, const Track& track);

// The rows of all the song's tracks, in order.
std::vector<std::string> trackRows(const File& song);
std::vector<std::string> trackRowsWithCount(const File& song);
