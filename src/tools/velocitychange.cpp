// Relative velocity changes.
#include "tools/velocitychange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A plain decimal number without sign ("10", "0.8", "0,8"); nullopt otherwise.
std::optional<double> unsignedNumber(std::string s) {
    // Text longer than 32 characters is refused before parsing. Commas become points, so "0,8"
    // reads as 0.8.
    if (s.empty() || s.size() > 32) return std::nullopt;
    std::replace(s.begin(), s.end(), ',', '.');
    int points = 0, digits = 0;
    for (char c : s) {
        if (c == '.') ++points;
        else if (c >= '0' && c <= '9') ++digits;
        else return std::nullopt;
    }
    // At most one point and at least one digit: "." and "1.2.3" are refused, while ".5" is
    // accepted and strtod reads it as 0.5.
    if (points > 1 || digits == 0) return std::nullopt;
    return std::strtod(s.c_str(), nullptr);
}

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

uint8_t VelocityChange::apply(int velocity) const {
    const double v = kind == Kind::Add ? velocity + amount : velocity * amount;
    // The inner clamp keeps huge products in a narrow range before rounding. Under the default
    // rounding mode, nearbyint rounds halves to even, and the result is then held to 1..127.
    // Velocity 5 with *0.5 gives 2.5, which becomes 2; velocity 1 with -10 gives -9, which becomes
    // 1.
    return static_cast<uint8_t>(std::clamp(std::nearbyint(std::clamp(v, -1e6, 1e6)), 1.0, 127.0));
}

std::optional<VelocityChange> parseVelocityChange(const std::string& text) {
    const std::string t = trimmed(text);
    // Fewer than two characters cannot hold both a sign and a digit, so "+" and "5" are refused
    // here.
    if (t.size() < 2) return std::nullopt;
    const char head = t.front(), tail = t.back();
    if (head == '+' || head == '-') {
        auto n = unsignedNumber(trimmed(t.substr(1)));
        if (!n) return std::nullopt;
        return VelocityChange{VelocityChange::Kind::Add, head == '-' ? -*n : *n};
    }
    if (head == '*') {
        auto n = unsignedNumber(trimmed(t.substr(1)));
        if (!n) return std::nullopt;
        return VelocityChange{VelocityChange::Kind::Scale, *n};
    }
    // "80%" becomes a factor of 0.8. A plain number with no sign, star or percent reaches the
    // final nullopt.
    if (tail == '%') {
        auto n = unsignedNumber(trimmed(t.substr(0, t.size() - 1)));
        if (!n) return std::nullopt;
        return VelocityChange{VelocityChange::Kind::Scale, *n / 100.0};
    }
    return std::nullopt;
}
