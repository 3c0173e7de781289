#pragma once
// Time bookkeeping: tick positions to seconds through a song's tempo events, and track extents.

#include <string>
#include <vector>

#include "model/convert.h"
#include "model/model.h"

// The tempo events of the song last given to buildTempoList, ordered by Starttime
// (ties: event index, then track number).
extern std::vector<EventPtr> tempoList;
void buildTempoList(const File& song);

double tickSeconds(double ticks, double bpm, int32_t auflösung);
// Seconds that ticks last at the tempo in effect at position.
float durationAtTempo(int32_t position, int32_t auflösung, int32_t ticks);
// ticks = 0: seconds from the song start to position; otherwise durationAtTempo.
double ticksToSeconds(int32_t position, int32_t auflösung, int32_t ticks);
std::string secondsToText(double seconds);  // 75.5 -> "1:15.500"

// Tempo of the song's first tempo event (tempoValue); 120 when there is none or it holds no
// positive number.
float songTempo(const File& song);

int32_t trackFirstStarttime(const Track& t);
int32_t trackLastStarttime(const Track& t);
int32_t trackEndTime(const Track& t);
