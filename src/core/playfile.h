#pragma once
// What a play file of a song holds (the playback window and klangora-cli play write it the same way).

#include "model/model.h"
#include "model/songio.h"

// Every track, or only track (when it is one of the song's) behind a time signature and the song's first
// tempo ("Diesen Track"). Never scrambled with the song's password.
WriteOptions playFileOptions(const File& song, const TrackPtr& track);
