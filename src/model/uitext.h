#pragma once
// Texts of the plain C++ parts (model, tools, klangora-cli) in the interface's language; which language that
// is, is chosen in core/language.h.

#include <functional>
#include <string>
#include <vector>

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
