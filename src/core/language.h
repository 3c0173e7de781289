#pragma once
// Which language Klangora speaks: German (the source language and the default) or English.
// Plain C++, shared by the windows and klangora-cli.

#include <functional>
#include <string>
#include <vector>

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

// Texts of the plain C++ parts (tools, model, klangora-cli) in the interface's language. German is the
// source and is returned as it stands; for English the program installs a translation (Qt's .qm), and a
// text it lacks stays German. lupdate reads KLANGORA_TR_NOOP as QT_TRANSLATE_NOOP and uiText as translate.
#define KLANGORA_TR_NOOP(context, text) text
std::string uiText(const char* context, const char* text);
std::string uiText(const char* context, const std::string& text);

// The translation in use: empty (German) or one that returns "" for a text it does not know.
using TextTranslation = std::function<std::string(const char* context, const char* text)>;
void setTextTranslation(TextTranslation translation);

// pattern with %1, %2, ... replaced by args in order ("Track %1 ist leer." -> "Track 3 ist leer."), so a
// translation may place them elsewhere. Only the markers of pattern are replaced, never text inside args.
std::string fillIn(const std::string& pattern, const std::vector<std::string>& args);
