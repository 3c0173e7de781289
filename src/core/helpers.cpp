/*
 * Implements the conversion helpers as free functions with no shared state. The only functions
 * that change their arguments are nextPiece and cutToken, which cut the returned text off the
 * front of the string passed in, and pitchToBytes, which writes its output bytes. The track
 * builders return newly allocated tracks whose events are freshly made EventO objects, so editing
 * the result never touches the source track.
 */
#include "core/helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <cctype>
#include <vector>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Bit i is written at position digits-1-i, so the most significant bit comes first; for example,
// value 9 with 4 digits gives "1001". If digits is more than 16, the extra leading positions stay
// '0'.
std::string toBinaryText(uint16_t value, uint8_t digits) {
    std::string s(digits, '0');
    for (int i = 0; i < digits && i < 16; ++i)
        if (value & (1u << i)) s[digits - 1 - i] = '1';
    return s;
}

// Reads the first 15 characters from left to right, and any character other than '1' counts as 0,
// so "1001" gives 9 and "1x01" also gives 9.
uint16_t fromBinaryText(const std::string& text) {
    uint16_t v = 0;
    size_t n = std::min<size_t>(text.size(), 15);
    for (size_t i = 0; i < n; ++i) v = static_cast<uint16_t>((v << 1) | (text[i] == '1' ? 1 : 0));
    return v;
}

// True only for a text whose first digit is '1'; an empty text gives false.
bool isStatusBitText(const std::string& text) { return !text.empty() && text[0] == '1'; }

// The first four characters, or the whole text when it is shorter.
std::string statusNibbleText(const std::string& text) { return text.substr(0, 4); }

// value1 holds the low 7 bits and value2 the high 7 bits of a 14-bit value centred on 8192. For
// example, value1 0 and value2 0x40 give 0x2000 - 8192 = 0. Bit 7 of each byte is ignored.
int16_t pitchFromBytes(uint8_t value1, uint8_t value2) {
    return static_cast<int16_t>(((value2 & 0x7F) << 7 | (value1 & 0x7F)) - 8192);
}

void pitchToBytes(int16_t bend, uint8_t& value1, uint8_t& value2) {
    // After the offset v lies in 0..16383, so v >> 7 fits in 7 bits; a bend of 0 gives value1 0
    // and value2 64.
    int v = std::clamp<int>(bend, -8192, 8191) + 8192;
    value1 = static_cast<uint8_t>(v & 0x7F);
    value2 = static_cast<uint8_t>(v >> 7);
}

uint8_t clampMidiValue(int32_t n) { return n >= 128 ? 127 : n < 0 ? 0 : static_cast<uint8_t>(n); }

// The first byte below 0x80 ends a variable-length quantity, so this is its length in bytes.
int32_t vlqLength(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        if (static_cast<uint8_t>(bytes[i]) < 0x80) return static_cast<int32_t>(i + 1);
    return 0;
}

int32_t statusBytePos(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        if (static_cast<uint8_t>(bytes[i]) >= 0x80) return static_cast<int32_t>(i + 1);
    return 0;
}

// Case-insensitive match of "mtrk" at position at; false when fewer than four bytes remain.
static bool iequalsMtrk(const std::string& s, size_t at) {
    if (at + 4 > s.size()) return false;
    static const char m[] = "mtrk";
    for (int i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != m[i]) return false;
    return true;
}

// A piece that starts with 0xF0 runs through the first 0xF7, then through any following bytes of
// 0x80 or more, and then one byte further if the content has one. With no 0xF7, the whole content
// is the piece.
std::string nextPiece(std::string& content) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(content[i]); };
    std::string piece;
    if (!content.empty() && byte(0) == 0xF0) {
        size_t f7 = content.find('\xF7');
        if (f7 == std::string::npos) {
            piece.swap(content);
            return piece;
        }
        size_t end = f7 + 1;
        while (end < content.size() && byte(end) >= 0x80) ++end;
        if (end < content.size()) ++end;
        piece = content.substr(0, end);
        content.erase(0, end);
        return piece;
    }
    // First "mtrk" (any case) decides which 0xF0 bytes may count.
    size_t mtrk = std::string::npos;
    for (size_t i = 0; i + 4 <= content.size(); ++i)
        if (iequalsMtrk(content, i)) { mtrk = i; break; }
    // The search starts at 1, so a marker at index 0 never cuts an empty piece.
    size_t from = 1;
    size_t marker = std::string::npos;
    while (true) {
        size_t ff = content.find('\xFF', from);
        size_t f0 = from;
        size_t goodF0 = std::string::npos;
        while ((f0 = content.find('\xF0', f0)) != std::string::npos) {
            // An 0xF0 after the first "mtrk" never counts. Before it, an 0xF0 is refused when the
            // byte L that follows it points at an in-range byte f0+L+1 that is not 0xF7.
            bool ok = !(mtrk != std::string::npos && mtrk < f0);
            if (ok && f0 + 1 < content.size()) {
                size_t L = byte(f0 + 1);
                if (content.size() >= L + 1 && f0 + L + 1 < content.size() && byte(f0 + L + 1) != 0xF7) ok = false;
            }
            if (ok) { goodF0 = f0; break; }
            ++f0;
        }
        // With no later 0xFF the whole rest becomes one piece, whatever 0xF0 bytes it holds.
        if (ff == std::string::npos) { marker = std::string::npos; break; }
        marker = std::min(ff, goodF0);
        // A piece beginning with byte 0x51 is not cut at index 4; the search resumes at index 5.
        if (!content.empty() && byte(0) == 0x51 && marker == 4) { from = marker + 1; continue; }
        break;
    }
    if (marker == std::string::npos) {
        piece.swap(content);
    } else {
        piece = content.substr(0, marker);
        content.erase(0, marker);
    }
    // A leading 0xFF is dropped from both the rest and the piece, but a leading 0xF0 stays. If
    // only a lone 0xFF remained of the piece, the whole rest becomes the piece, and empty content
    // gives "".
    if (!content.empty() && static_cast<uint8_t>(content[0]) == 0xFF) content.erase(0, 1);
    if (!piece.empty() && static_cast<uint8_t>(piece[0]) == 0xFF) piece.erase(0, 1);
    if (piece.empty()) piece.swap(content);
    return piece;
}

// Returns the text before the first separator and removes that text and the separator from text.
// For example, "a;b;c" with ";" returns "a" and leaves "b;c". When the separator is empty or
// absent, the whole text is returned and text is emptied; an empty text gives "".
std::string cutToken(std::string& text, const std::string& separator) {
    if (text.empty()) return {};
    size_t p = separator.empty() ? std::string::npos : text.find(separator);
    if (p == std::string::npos) {
        std::string all;
        all.swap(text);
        return all;
    }
    std::string head = text.substr(0, p);
    text.erase(0, p + separator.size());
    return head;
}

std::string padLeft(int width, char padChar, const std::string& text) {
    // For example, width 30 and "abc" would need 27 pad characters, but only 20 are added, giving
    // 23 characters.
    int pad = std::min(20, width - static_cast<int>(text.size()));
    if (pad <= 0) return text;
    return std::string(static_cast<size_t>(pad), padChar) + text;
}

std::string padRight(int width, char padChar, const std::string& text) {
    int pad = std::min(20, width - static_cast<int>(text.size()));
    if (pad <= 0) return text;
    return text + std::string(static_cast<size_t>(pad), padChar);
}

// The text joined to itself 20 times; an empty text gives "".
std::string repeat20(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 20);
    for (int i = 0; i < 20; ++i) out += text;
    return out;
}

// The time signature event comes first and the tempo event second; all fields not set here keep
// EventO's defaults.
TrackPtr newMasterTrack(float tempo) {
    auto t = std::make_shared<Track>();
    auto takt = std::make_shared<EventO>();
    takt->description = "Takt;";
    takt->value1 = 3;
    takt->value2 = 4;
    auto tempoEv = std::make_shared<EventO>();
    tempoEv->description = "Tempo;" + tempoNumberText(tempo);
    t->eventsCol.push_back(takt);
    t->eventsCol.push_back(tempoEv);
    return t;
}

TrackPtr copyTrackToChannel(const Track& track, uint8_t kanal, int percent) {
    auto t = std::make_shared<Track>();
    t->header = track.header;
    t->Startzeit = track.Startzeit;
    t->eventsCol.reserve(track.eventsCol.size());
    size_t j = 0;
    // Only the fields listed here are copied; every other field of the new event keeps its
    // default.
    for (const auto& e : track.eventsCol) {
        auto n = std::make_shared<EventO>();
        n->description = e->description;
        n->Length = e->Length;
        n->Starttime = e->Starttime;
        n->value1 = e->value1;
        n->value2 = e->value2;
        n->clocksPerClick = e->clocksPerClick;
        n->thirtySecondsPerQuarter = e->thirtySecondsPerQuarter;
        n->Kanal = kanal;
        if (n->description == "NoteOn") {
            // A velocity of 0 would end the note instead of playing it.
            const int64_t v = int64_t(e->value2) * std::max(percent, 0) / 100;
            n->value2 = static_cast<uint8_t>(std::clamp<int64_t>(v, 1, 127));
        }
        t->eventsCol.push_back(std::move(n));
        // pumpMessages is called after every 1000th copied event.
        if (++j % 1000 == 0) pumpMessages();
    }
    return t;
}
