#pragma once
// Which language Klangora speaks: German (the source language and the default) or English.
// Plain C++, shared by the windows and klangora-cli.

#include <functional>

#include "model/uitext.h"

enum class UiLanguage { German, English };
// The user's setting "Sprache" (user.ini): "Automatisch", "Deutsch", "English".
enum class LanguageSetting { Automatic = 0, German = 1, English = 2 };

// Looks up an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// KLANGORA_LANG=de|en wins (scripts and tests); else the setting; "Automatisch" asks the locale:
// the first non-empty one of LANGUAGE (a colon list: its first entry), LC_ALL, LC_MESSAGES, LANG
// decides, English for "en" and "en_*", German for everything else (also C and POSIX).
UiLanguage chooseLanguage(LanguageSetting setting, const EnvLookup& env);
UiLanguage chooseLanguage(LanguageSetting setting = LanguageSetting::Automatic);
