/*
 * Builds write options that include every track. For a track of the song, they include only that
 * track, behind a master track made from the song's tempo. The password is never used.
 */
#include "core/playfile.h"

#include <algorithm>

#include "core/helpers.h"
#include "model/timing.h"

WriteOptions playFileOptions(const File& song, const TrackPtr& track) {
    WriteOptions options;
    options.usePassword = false;
    options.include.assign(song.trackCol.size(), true);
    if (track && std::find(song.trackCol.begin(), song.trackCol.end(), track) != song.trackCol.end()) {
        for (size_t i = 0; i < song.trackCol.size(); ++i) options.include[i] = song.trackCol[i] == track;
        options.leadTrack = newMasterTrack(songTempo(song));
    }
    return options;
}
