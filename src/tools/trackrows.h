#pragma once
// Row texts of the track lists and drop-down lists in the track tools' windows. Headers are byte strings
// (Latin-1), so the texts are too.

#include <cstddef>
#include <string>

#include "model/model.h"

// "2# Bass": number as users count, "# ", header.
std::string trackRowText(size_t nr, const Track& track);
// "2# Bass (312 Events)": the same with the number of events.
std::string trackRowTextWithCount(size_t nr, const Track& track);
