#pragma once
// The help paragraphs of the help-message bar, keyed by window, view or event type.

#include <map>
#include <string>
#include <vector>

extern std::map<std::string, std::string> helpTexts;

// Fills helpTexts (start-up, after the language is chosen). UTF-8 texts in the interface's language.
void fillHelpTexts();
// The keys in their fixed order.
const std::vector<std::string>& helpTextKeys();
