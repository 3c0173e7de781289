#pragma once
// Program-wide name tables and user settings (filled at start-up, written at the end).
// Name tables hold bytes as read from the files (Latin-1 in the shipped data).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"

extern std::vector<std::string> instrumentNames;  // programs 0..127
extern std::vector<std::string> drumNames;        // index 0 = key 35 .. index 46 = key 81
extern std::vector<std::string> controllerNames;  // controllers 0..127
extern std::vector<std::string> noteNames;        // 12 pitch classes from C

extern bool helpMessagesOn;
extern bool showWelcome;
extern uint32_t markedNoteColour;    // 0x00BBGGRR
extern uint32_t unmarkedNoteColour;  // 0x00BBGGRR
extern int growthSpeed;              // 0..255
struct HotKey { int key = 0; int note = 0; };
extern std::vector<HotKey> hotKeys;  // rows 1..n at [0..n-1]
extern bool hotKeysChanged;
extern std::array<std::string, 4> recentFiles;

// Shared by the event list and the note editor; unset until something was copied.
extern std::optional<std::vector<EventPtr>> eventClipboard;

// Name of note n (0..127): noteNames[n mod 12] + octave n div 12, e.g. "C5" for 60.
std::string noteName(int n);
