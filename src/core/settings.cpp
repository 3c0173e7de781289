#include "core/settings.h"

std::vector<std::string> instrumentNames;
std::vector<std::string> drumNames;
std::vector<std::string> controllerNames;
std::vector<std::string> noteNames;

bool helpMessagesOn = false;
bool showWelcome = false;
uint32_t markedNoteColour = 0x0000FF;
uint32_t unmarkedNoteColour = 0xFF0000;
int growthSpeed = 10;
std::vector<HotKey> hotKeys;
bool hotKeysChanged = false;
std::array<std::string, 4> recentFiles;

std::optional<std::vector<EventPtr>> eventClipboard;

std::string noteName(int n) {
    static const char* fallback[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    if (n < 0 || n > 127) return {};
    std::string name = noteNames.size() >= 12 ? noteNames[n % 12] : fallback[n % 12];
    return name + std::to_string(n / 12);
}
