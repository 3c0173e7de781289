#pragma once
// The track clipboard: "Track kopieren", "Track ausschneiden" and "Track einfügen" of the main window's
// Track menu and of the opened-files tree's context menu. The commands act on the song and track picked
// in the tree; without a tree (or with nothing picked there), on the current song and the track its
// window shows.

#include <cstdint>
#include <functional>

#include "model/model.h"

class SongDocument;

// The track cut or copied last: the track itself, so a paste copies it as it is then.
extern TrackPtr trackClipboard;
// Resolution of the song the clipboard's track came from (used when that song has been closed since).
extern int32_t trackClipboardResolution;

// Set by the opened-files tree while it is open: the song and track of its selected node (track null
// for a song node). False when the tree is minimised or nothing is selected.
extern std::function<bool(SongDocument*& song, TrackPtr& track)> treeSelection;

SongDocument* trackCmdSong();  // nullptr = none
TrackPtr trackCmdTrack();      // nullptr = none
void trackCopy();
void trackCut();
void trackPaste();
