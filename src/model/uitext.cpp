/*
 * Holds the one installed translation in a function-local static and looks texts up through it.
 * The German source comes back whenever no translation is set or it returns an empty string.
 * fillIn substitutes numbered markers.
 */
#include "model/uitext.h"

namespace {
TextTranslation& textTranslation() {
    static TextTranslation t;
    return t;
}
}  // namespace

std::string uiText(const char* context, const char* text) {
    // An empty std::function tests false, so no translation is called.
    if (const TextTranslation& t = textTranslation()) {
        std::string shown = t(context, text);
        if (!shown.empty()) return shown;
    }
    return text;
}

std::string uiText(const char* context, const std::string& text) { return uiText(context, text.c_str()); }

void setTextTranslation(TextTranslation translation) { textTranslation() = std::move(translation); }

std::string fillIn(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 to %9 are markers; one with no matching arg stays as typed, so "%1 von %3" with
        // two args gives "a von %3".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
