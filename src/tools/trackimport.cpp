// Track import: a private song read from a file, tracks moved both ways.
#include "tools/trackimport.h"

#include <algorithm>
#include <unordered_set>

#include "model/songio.h"
#include "core/trackrows.h"

TrackImport::TrackImport() = default;
TrackImport::~TrackImport() = default;

// The new song replaces song_, name_ and the resolution map only once setFileName succeeds. On
// failure, its lastError becomes the refusal and the earlier import stays as it was.
ToolOutcome TrackImport::importFile(const std::string& path, const std::string& name) {
    auto song = std::make_unique<File>();
    song->doNotCheckFirstTrack = true;
    song->filePath = path;
    if (!song->setFileName(name)) return ToolOutcome::refused(kImportTitle, song->lastError);
    song_ = std::move(song);
    name_ = name;
    resolution_.clear();
    return ToolOutcome::done();
}

ToolOutcome TrackImport::importFile(const std::string& fullPath) {
    // "/music/Rock.mid" splits into path "/music/" and name "Rock.mid"; a path without a slash
    // gives path "".
    const size_t slash = fullPath.find_last_of('/');
    if (slash == std::string::npos) return importFile("", fullPath);
    return importFile(fullPath.substr(0, slash + 1), fullPath.substr(slash + 1));
}

// With nothing imported, the list is empty.
std::vector<std::string> TrackImport::rows() const { return song_ ? trackRowsWithCount(*song_) : std::vector<std::string>{}; }

// Tracks sent back from a receiving song with another resolution carry that resolution in the map;
// every other track uses the import song's auflösung. song_ must be set.
int32_t TrackImport::resolutionOf(const Track* track) const {
    auto it = resolution_.find(track);
    return it != resolution_.end() ? it->second : song_->auflösung;
}

void TrackImport::moveIn(SongEdit& receiving, TrackPtr track) {
    const int32_t from = resolutionOf(track.get());
    const int32_t to = receiving.song().auflösung;
    // The import song is private, so its track object itself can move on when no conversion is needed.
    TrackPtr moved = from == to ? track : convertTrackResolution(*track, from, to);
    auto& col = song_->trackCol;
    // track must be in the import song: callers pass tracks found with trackAt on song_.
    col.erase(std::find(col.begin(), col.end(), track));
    // The entry is dropped so that a later track allocated at the same address does not inherit
    // this resolution.
    resolution_.erase(track.get());
    receiving.appendTrack(std::move(moved));
}

void TrackImport::transfer(SongEdit& receiving, long long row) {
    if (!song_) return;
    if (TrackPtr t = trackAt(*song_, row)) moveIn(receiving, t);
}

void TrackImport::transferAll(SongEdit& receiving) {
    if (!song_) return;
    // Only the rows there at the start: the loop ends even if a move were to leave a row behind.
    for (size_t n = song_->trackCol.size(); n > 0 && !song_->trackCol.empty(); --n) transfer(receiving, 1);
}

ToolOutcome TrackImport::transferBack(SongEdit& receiving, long long row) {
    if (!song_) return ToolOutcome::done();
    TrackPtr t = trackAt(receiving.song(), row);
    if (!t) return ToolOutcome::done();
    // The receiving song may not lose its last track. transferBackAll therefore moves all tracks
    // but one and returns this refusal: with 3 tracks, two move back and the third is refused.
    if (receiving.song().trackCol.size() <= 1) return ToolOutcome::refused(kImportTitle, kImportLastTrackMessage);
    receiving.removeTrack(t);
    // The receiving song's history keeps the track object for undo; the import song gets its own copy.
    TrackPtr back = copyTrack(*t);
    // A resolution is recorded only when the two songs differ; moveIn converts from it when the
    // track goes in again.
    if (receiving.song().auflösung != song_->auflösung) resolution_[back.get()] = receiving.song().auflösung;
    song_->trackCol.push_back(std::move(back));
    return ToolOutcome::done();
}

ToolOutcome TrackImport::transferBackAll(SongEdit& receiving) {
    if (!song_) return ToolOutcome::done();
    ToolOutcome outcome;
    // The count is taken once at the start, and each step takes row 1 of what is left.
    for (size_t n = receiving.song().trackCol.size(); n > 0; --n) {
        outcome = transferBack(receiving, 1);
        if (!outcome.ok()) break;
    }
    return outcome;
}

ToolOutcome TrackImport::transferTracks(SongEdit& receiving, const std::vector<long long>& numbers) {
    if (!song_) return ToolOutcome::done();
    std::vector<TrackPtr> tracks;
    std::unordered_set<long long> seen;
    // Every number is checked before anything moves, so one bad or repeated number moves nothing.
    // For example, {2, 2} refuses with "Track 2 ist mehrfach angegeben."
    for (long long nr : numbers) {
        TrackPtr t = trackAt(*song_, nr);
        if (!t)
            return ToolOutcome::refused(
                kImportTitle, fillIn(uiText("Tools", "Die Datei \"%1\" hat keinen Track %2, sie hat %3 Tracks."),
                                     {name_, std::to_string(nr), std::to_string(song_->trackCol.size())}));
        if (!seen.insert(nr).second)
            return ToolOutcome::refused(
                kImportTitle, fillIn(uiText("Tools", "Track %1 ist mehrfach angegeben."), {std::to_string(nr)}));
        tracks.push_back(std::move(t));
    }
    // Tracks are moved by pointer, not by number, because each move renumbers the import song.
    // With {1, 3}, after track 1 goes, the old track 3 sits at row 2.
    for (const TrackPtr& t : tracks) moveIn(receiving, t);
    return ToolOutcome::done();
}
