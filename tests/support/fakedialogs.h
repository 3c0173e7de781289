/*
 * Stands in for Dialogs in tests. Each call of message, input, openFileName, saveFileName or
 * colour appends a Prompt with its kind and texts to prompts, then answers from the matching
 * queue, front first. A test fills the queues before the code under test asks, and afterwards
 * checks prompts, count or last. An empty queue gives a default answer, so unscripted prompts
 * still return.
 */
#pragma once
// Scripted Dialogs for tests: records every prompt and answers from queues.
#include <deque>
#include <string>
#include <vector>

#include "core/dialogs.h"

struct FakeDialogs : Dialogs {
    struct Prompt {
        std::string kind;  // "message", "input", "open", "save", "colour"
        std::string text;
        std::string title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        std::string details;
    };
    std::vector<Prompt> prompts;
    std::deque<MsgResult> messageAnswers;            // default: Ok / Yes
    std::deque<std::optional<std::string>> inputAnswers;  // default: nullopt
    std::deque<std::string> fileAnswers;             // default: ""
    std::deque<std::optional<uint32_t>> colourAnswers;

    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons, const std::string& details = {}) override {
        prompts.push_back({"message", text, title, icon, buttons, details});
        // With no scripted answer, a question with YesNo or YesNoCancel buttons gets Yes and any
        // other gets Ok, so code that asks for confirmation goes ahead.
        if (messageAnswers.empty())
            return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                      : MsgResult::Ok;
        auto r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string&, char) override {
        prompts.push_back({"input", prompt, title, MsgIcon::None, MsgButtons::Ok, {}});
        if (inputAnswers.empty()) return std::nullopt;
        auto r = inputAnswers.front();
        inputAnswers.pop_front();
        return r;
    }
    std::string openFileName(const std::string& title, const std::string&, const std::string&) override {
        prompts.push_back({"open", "", title, MsgIcon::None, MsgButtons::Ok, {}});
        // Open and save both take from the one fileAnswers queue in call order, so a test that
        // scripts both must queue the names in the order the code asks.
        return pop(fileAnswers);
    }
    std::string saveFileName(const std::string& title, const std::string&, const std::string&) override {
        prompts.push_back({"save", "", title, MsgIcon::None, MsgButtons::Ok, {}});
        return pop(fileAnswers);
    }
    std::optional<uint32_t> colour(uint32_t) override {
        prompts.push_back({"colour", "", "", MsgIcon::None, MsgButtons::Ok, {}});
        if (colourAnswers.empty()) return std::nullopt;
        auto r = colourAnswers.front();
        colourAnswers.pop_front();
        return r;
    }
    // Counts prompts whose kind matches exactly: two message calls and one input give
    // count("message") == 2.
    int count(const std::string& kind) const {
        int n = 0;
        for (auto& p : prompts) n += p.kind == kind;
        return n;
    }
    // Keep the pointer only until the next prompt is recorded, since a later push_back may move
    // the vector's storage.
    const Prompt* last() const { return prompts.empty() ? nullptr : &prompts.back(); }

private:
    // An empty queue yields an empty file name.
    static std::string pop(std::deque<std::string>& q) {
        if (q.empty()) return {};
        auto r = q.front();
        q.pop_front();
        return r;
    }
};
