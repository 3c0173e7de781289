#include "model/songio.h"

std::string scrambleText(const std::string& text, const std::string& password) {
    if (password.empty()) return text;
    std::string out(text.size(), '\0');
    size_t k = 0;
    for (size_t j = 0; j < text.size(); ++j) {
        out[j] = static_cast<char>(static_cast<uint8_t>(text[j]) + static_cast<uint8_t>(password[k]));
        if (++k == password.size()) k = 0;
    }
    return out;
}

std::string unscrambleText(const std::string& password, const std::string& data, size_t count) {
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
