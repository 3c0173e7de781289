#pragma once
// The program's dialogs: Qt message boxes with German buttons, the input dialog, file and colour dialogs.

#include "core/dialogs.h"

class QtDialogs : public Dialogs {
public:
    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons, const std::string& details) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText, char passwordChar) override;
    std::string openFileName(const std::string& title, const std::string& filter,
                             const std::string& dir) override;
    std::string saveFileName(const std::string& title, const std::string& filter,
                             const std::string& suggested) override;
    std::optional<uint32_t> colour(uint32_t initial) override;
};
