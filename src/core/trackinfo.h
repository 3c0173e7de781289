#pragma once
// Summary of one track for the "Trackinfo" message box: first and last event with their times,
// counts per event type and the total. UTF-8, lines joined by CR LF.

#include <cstdint>
#include <string>

#include "model/model.h"

// Builds the song's tempo list itself (buildTempoList(song)) before converting ticks to seconds.
std::string trackInfoText(const Track& track, int32_t auflösung, const File& song);
