/*
 * Shifts each byte of a text up by the matching byte of the repeated password, and unscrambling
 * shifts it back down, with every sum and difference wrapping modulo 256. The header check lets a
 * reader tell plain files from scrambled ones.
 */
#include "model/songio.h"

#include <cctype>

std::string scrambleText(const std::string& text, const std::string& password) {
    if (password.empty()) return text;
    std::string out(text.size(), '\0');
    size_t k = 0;
    for (size_t j = 0; j < text.size(); ++j) {
        // The cast back to char wraps the sum: text byte 0xF0 plus password byte 0x20 gives 0x10.
        out[j] = static_cast<char>(static_cast<uint8_t>(text[j]) + static_cast<uint8_t>(password[k]));
        if (++k == password.size()) k = 0;
    }
    return out;
}

std::string unscrambleText(const std::string& password, const std::string& data, size_t count) {
    // count 0 or a count above the data size both mean the whole data.
    size_t n = count == 0 ? data.size() : std::min(count, data.size());
    if (password.empty()) return data.substr(0, n);
    std::string out(n, '\0');
    size_t k = 0;
    for (size_t j = 0; j < n; ++j) {
        out[j] = static_cast<char>(static_cast<uint8_t>(data[j]) - static_cast<uint8_t>(password[k]));
        if (++k == password.size()) k = 0;
    }
    return out;
}

bool startsAsPlainMidi(const std::string& bytes) {
    static const char lower[] = "mthd";
    if (bytes.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(bytes[i])) != lower[i]) return false;
    return true;
}

bool scrambledFileRecognisable(const std::string& password) {
    // Only the four header letters decide the check, so only they are scrambled here.
    return !password.empty() && !startsAsPlainMidi(scrambleText("MThd", password));
}
