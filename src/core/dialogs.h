#pragma once
// The one way the program talks to the user through modal dialogs.
// The application installs a Qt implementation; tests install a scripted fake
// (tests/support/fakedialogs.h) that records every prompt and returns queued answers.
// All texts are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // details: a library's own words about a failure, shown only when the user asks for them; text says in
    // German what is wrong and what to do.
    virtual MsgResult message(const std::string& text, const std::string& title,
                              MsgIcon icon = MsgIcon::Information,
                              MsgButtons buttons = MsgButtons::Ok, const std::string& details = {}) = 0;
    // Input box. passwordChar != 0 hides the typed text. nullopt = cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText = {},
                                             char passwordChar = 0) = 0;
    // filter in Qt form, e.g. "MIDI-Dateien (*.mid)". "" = cancelled.
    virtual std::string openFileName(const std::string& title, const std::string& filter,
                                     const std::string& dir = {}) = 0;
    virtual std::string saveFileName(const std::string& title, const std::string& filter,
                                     const std::string& suggested = {}) = 0;
    // Colours as 0x00BBGGRR. nullopt = cancelled.
    virtual std::optional<uint32_t> colour(uint32_t initial) = 0;
};

// The installed implementation. Never null once the application or a test has set one.
Dialogs& dialogs();
void setDialogs(Dialogs* d);
