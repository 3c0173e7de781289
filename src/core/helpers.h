#pragma once
// Small conversion helpers used all over the program: binary-digit texts, MIDI value
// conversions, ";"-separated records, padding, whole-file I/O and track builders.

#include <cstdint>
#include <string>

#include "model/convert.h"
#include "model/model.h"

// Binary-digit texts ("1001" is the note-on nibble).
std::string toBinaryText(uint16_t value, uint8_t digits);  // value is masked to digits bits
uint16_t fromBinaryText(const std::string& text);           // at most 15 digits are read
bool isStatusBitText(const std::string& text);
std::string statusNibbleText(const std::string& text);

// MIDI values.
int16_t pitchFromBytes(uint8_t value1, uint8_t value2);     // -8192..8191
void pitchToBytes(int16_t bend, uint8_t& value1, uint8_t& value2);  // bend is clamped first
uint8_t clampMidiValue(int32_t n);
int32_t vlqLength(const std::string& bytes);     // 1-based position of the first byte < 0x80, 0 if none
int32_t statusBytePos(const std::string& bytes); // 1-based position of the first byte >= 0x80, 0 if none
// Cuts the next piece of track data at the next 0xFF or 0xF0 marker (the old piece-wise reader's
// scheme); content is shortened accordingly.
std::string nextPiece(std::string& content);

// Texts and lists.
std::string cutToken(std::string& text, const std::string& separator);
// At most 20 pad characters are added; a text longer than width comes back unchanged.
std::string padLeft(int width, char padChar, const std::string& text);
std::string padRight(int width, char padChar, const std::string& text);
std::string repeat20(const std::string& text);

// Track builders.
// "Takt;" 3/4 and "Tempo;" + tempo, both at tick 0.
TrackPtr newMasterTrack(float tempo);
// Copy on channel kanal; note-on velocities scaled to percent of their value in whole numbers
// (v * percent / 100, kept within 1..127). A float factor would turn 70 % of 100 into 69.
TrackPtr copyTrackToChannel(const Track& track, uint8_t kanal, int percent);
TrackPtr copyTrackToChannel(const Track& track, uint8_t kanal, float factor) = delete;
