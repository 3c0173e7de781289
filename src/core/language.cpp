/*
 * Chooses the interface language from an override variable, then the user's setting, then the
 * locale variables. The lookup is passed in, so tests can supply their own environment; the
 * one-argument overload uses std::getenv.
 */
#include "core/language.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "en", "en_GB.UTF-8", "en.UTF-8", "en@euro": the language part is "en".
bool asksForEnglish(const std::string& locale) {
    const std::string l = lower(locale);
    // Only a whole language part counts: "en", "EN_gb" or "en.UTF-8" give English, but "eng" or
    // "es" do not.
    return l.compare(0, 2, "en") == 0 && (l.size() == 2 || l[2] == '_' || l[2] == '.' || l[2] == '@');
}
}  // namespace

UiLanguage chooseLanguage(LanguageSetting setting, const EnvLookup& env) {
    if (const char* forced = env("KLANGORA_LANG")) {
        const std::string f = lower(forced);
        if (f == "en") return UiLanguage::English;
        if (f == "de") return UiLanguage::German;
    }
    if (setting == LanguageSetting::German) return UiLanguage::German;
    if (setting == LanguageSetting::English) return UiLanguage::English;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = env(name);
        if (!v || !*v) continue;
        std::string value = v;
        // Only LANGUAGE's first colon entry decides: "de:en" gives German.
        if (std::string(name) == "LANGUAGE") value = value.substr(0, value.find(':'));
        return asksForEnglish(value) ? UiLanguage::English : UiLanguage::German;
    }
    return UiLanguage::German;
}

UiLanguage chooseLanguage(LanguageSetting setting) {
    return chooseLanguage(setting, [](const char* name) -> const char* { return std::getenv(name); });
}
