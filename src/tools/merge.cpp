// Merge tracks: copies of several tracks' events written into one track.
#include "tools/merge.h"

#include <algorithm>
#include <memory>

std::string mergeJobText(long long row) {
    return fillIn(uiText("Tools", "Track %1 zusammenfassen"), {std::to_string(row)});
}

ToolOutcome mergeTracks(SongEdit& source, SongEdit& target, const MergeParams& params) {
    // Checked rows, top to bottom, each once.
    std::vector<long long> rows = params.tracks;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<TrackPtr> tracks;
    for (long long r : rows)
        if (TrackPtr t = trackAt(source.song(), r)) tracks.push_back(std::move(t));
    if (tracks.empty()) return ToolOutcome::refused(kMergeTitle, kMergeNoTrackMessage);

    const bool sameSong = &source.song() == &target.song();
    TrackPtr into;
    if (!params.newTrack) {
        into = trackAt(target.song(), params.targetTrack);
        if (!into) return ToolOutcome::done();  // the window always has a target; nothing to write into
        if (sameSong && std::find(tracks.begin(), tracks.end(), into) != tracks.end())
            return ToolOutcome::refused(kMergeTitle, kMergeTargetCheckedMessage);
    }

    // Into another song, deleting every source would leave the source song empty: a song keeps one track.
    if (params.deleteSources && !sameSong && tracks.size() >= source.song().trackCol.size())
        return ToolOutcome::refused(kMergeTitle, kMergeLastTrackMessage);

    size_t count = 0;
    for (const TrackPtr& t : tracks) count += t->eventsCol.size();
    std::vector<EventPtr> copies;
    copies.reserve(count);
    for (const TrackPtr& t : tracks)
        for (const EventPtr& e : t->eventsCol) copies.push_back(copyEvent(*e));

    if (into) {
        target.append(into, copies);
    } else {
        auto t = std::make_shared<Track>();
        t->header = params.newHeader;
        t->eventsCol = std::move(copies);
        target.appendTrack(std::move(t));
    }
    if (params.deleteSources)
        for (const TrackPtr& t : tracks) source.removeTrack(t);
    return ToolOutcome::done();
}
