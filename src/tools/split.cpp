// Split a track by channel into new tracks at the end of the song.
#include "tools/split.h"

#include <array>
#include <string>
#include <vector>

bool isSplitChannelEvent(const EventO& e) {
    const std::string& d = e.description;
    return d == "NoteOn" || d == "Aftertouch" || d == "ControlChange" || d == "ProgramChange" ||
           d == "ChannelPressure" || d == "PitchWheel";
}

// Kanal 0 maps to 1, and otherwise only the low four bits of Kanal - 1 count, so the result is
// always 1..16: Kanal 5 gives 4 + 1 = 5, and Kanal 17 gives (16 & 0x0F) + 1 = 1. This keeps the
// index at splitTrack's extracts lookup inside the 16-slot array.
int splitChannel(const EventO& e) { return e.Kanal == 0 ? 1 : ((e.Kanal - 1) & 0x0F) + 1; }

SplitResult splitTrack(SongEdit& edit, TrackPtr source, bool deleteSource) {
    SplitResult result;
    if (!source) return result;
    // Fresh working data every run: nothing of an earlier split leaks into this one.
    std::array<TrackPtr, 16> extracts{};
    auto nonChannel = std::make_shared<Track>();
    nonChannel->header = kSplitNonChannelHeader;
    for (const EventPtr& e : source->eventsCol) {
        if (isSplitChannelEvent(*e)) {
            TrackPtr& t = extracts[size_t(splitChannel(*e) - 1)];
            // An extract is created only when its channel's first event arrives, so slots of
            // unused channels stay null and are skipped when appending.
            if (!t) t = std::make_shared<Track>();
            t->eventsCol.push_back(copyEvent(*e));
        } else {
            nonChannel->eventsCol.push_back(copyEvent(*e));
        }
    }
    // The non-channel track is appended before any extract, and only when it holds events.
    if (!nonChannel->eventsCol.empty()) {
        edit.appendTrack(nonChannel);
        result.nonChannelTrack = true;
    }
    for (size_t ch = 0; ch < extracts.size(); ++ch) {
        if (!extracts[ch]) continue;
        extracts[ch]->header = kSplitExtractHeader + std::to_string(ch + 1);
        extracts[ch]->Startzeit = source->Startzeit;
        edit.appendTrack(extracts[ch]);
        ++result.extracts;
    }
    // No extract means the source is never removed, even with deleteSource; the non-channel track
    // may already have been appended.
    if (result.extracts == 0) {
        result.outcome = ToolOutcome::refused(kSplitTitle, deleteSource ? kSplitNoChannelKeptMessage : kSplitNoChannelMessage);
    } else if (deleteSource) {
        // The source is removed only after every append, and the local TrackPtr keeps it alive
        // while the song's track list grows.
        result.sourceDeleted = edit.removeTrack(source);
    }
    return result;
}
