// Numbers as users type them.
#include "core/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

std::optional<double> leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) num += text[i++];
    bool digits = false, point = false;
    // At most one sign and one point are taken. A second point or any other character ends the
    // number, so "1.2.3" reads as 1.2 and " -.5x" as -0.5. A lone "-" or "." has no digits and
    // gives nullopt.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    // strtod only sees the collected characters, so its own forms such as exponents, hex or "inf"
    // never get in.
    return std::strtod(num.c_str(), nullptr);
}

bool isDecimalText(std::string_view text) {
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits = true;
        else if (text[i] == '.' && !point) point = true;
        else return false;
    }
    return digits;
}

double readNumber(std::string_view text) { return leadingNumber(text).value_or(0.0); }

int64_t roundEven(double v) {
    if (std::isnan(v)) return 0;
    // Values outside the int64 range are clamped before the cast.
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(std::nearbyint(v));  // the default rounding mode rounds halves to even
}

int64_t roundEvenDiv(int64_t num, int64_t den) {
    int64_t q = num / den, r = num % den;
    if (r < 0) {  // floor division, so the remainder counts upwards
        --q;
        r += den;
    }
    // Rounds up when the remainder is over half of den, or exactly half with q odd. So 7/2 gives 4
    // and 5/2 gives 2, while -5/2 floors to q -3, r 1 and gives -2.
    if (2 * r > den || (2 * r == den && (q & 1))) ++q;
    return q;
}
