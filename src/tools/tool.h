#pragma once
// What every tool computation shares: the outcome of a run, and track numbers as users see them.
// A tool is a plain function from a song (through a SongEdit, which records the change for undo) and its
// parameters; its window, its klangora-cli subcommand and its tests all call that function.

#include <string>

#include "core/language.h"
#include "core/songedit.h"
#include "model/model.h"

struct ToolOutcome {
    std::string message;  // text the window shows (and the command line prints), in the interface's language; "" = done
    std::string title;    // caption of the message box

    bool ok() const { return message.empty(); }
    static ToolOutcome done() { return {}; }
    // Title and message are the tools' German texts (context "Tools"), shown translated where a
    // translation has them; a text composed at run time stays German unless it went through uiText.
    static ToolOutcome refused(const std::string& title, const std::string& message) {
        return {uiText("Tools", message), uiText("Tools", title)};
    }
};

// Track nr (1-based, as users count) of song, or nullptr.
inline TrackPtr trackAt(const File& song, long long nr) {
    return nr >= 1 && nr <= static_cast<long long>(song.trackCol.size()) ? song.trackCol[size_t(nr - 1)] : nullptr;
}
