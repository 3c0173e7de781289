#pragma once
// Summary of one track for the "Trackinfo" message box: first and last event with their times,
// counts per event type and the total. UTF-8, lines joined by CR LF.

#include <cstdint>
#include <string>

#include "model/model.h"

// Builds the song's tempo list itself (buildTempoList(song)) before converting ticks to seconds.
// With bars, the first and last event also show their bar, beat and tick ("Takt 3:1:000").
class BarMap;
std::string trackInfoText(const Track& track, int32_t auflösung, const File& song, const BarMap* bars = nullptr);
