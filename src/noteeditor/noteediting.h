#pragma once
// Every change the note editor makes to its track, each as one step of the song's history. The editor's
// views do not change here: they follow the change notice like every other view of the song. Without a
// document (a track of no song, as in the beat window) the change is applied directly and its notice is
// handed to the editor straight away.

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/songedit.h"
#include "model/model.h"
#include "noteeditor/lanevalues.h"

class SongDocument;

class NoteEditing {
public:
    using Follow = std::function<void(const ChangeNotice&)>;
    explicit NoteEditing(Follow follow) : follow_(std::move(follow)) {}

    void setDocument(SongDocument* doc) { doc_ = doc; }
    SongDocument* document() const { return doc_; }

    // Each returns false when the song refuses the change (busy, or a step of the song still open).
    bool insert(const TrackPtr& t, const EventPtr& note);
    bool paste(const TrackPtr& t, const std::vector<EventPtr>& copies);
    bool remove(const TrackPtr& t, const std::unordered_set<const EventO*>& notes);
    // The dragged note goes to (start, pitch); the others move by dTime and by its change of pitch, both
    // clamped to what a note can hold.
    bool move(const TrackPtr& t, const EventPtr& dragged, int64_t start, int pitch,
              const std::vector<EventPtr>& others, int64_t dTime);
    // name: the step's name; set gives each note its new values. Changes with the same joinKey (not 0) made
    // one after the other are one step (SongDocument::edit).
    bool change(const char* name, const TrackPtr& t, const std::vector<EventPtr>& notes,
                const std::function<void(EventO&)>& set, int joinKey = 0);

    // The auto-align computation of the starts of notes to place(start) (the note editor's "Q").
    bool alignStarts(const char* name, const TrackPtr& t, const std::vector<EventPtr>& notes,
                     const std::function<int32_t(int32_t)>& place);

    // A change that grows while a key is held or the mouse drags: one step from begin to end.
    bool begin(const char* name);
    bool isOpen() const { return open_; }
    void appendInStep(const TrackPtr& t, const EventPtr& note);
    void growInStep(const TrackPtr& t, const EventPtr& note, int by);
    // The note gets new values; the others change their length by lengthDelta (never below 0).
    void resizeInStep(const TrackPtr& t, const EventPtr& note, const EventO& values,
                      const std::vector<EventPtr>& others, int lengthDelta);
    // The notes get the velocities given with them.
    void velocitiesInStep(const TrackPtr& t, const std::vector<std::pair<EventPtr, int>>& velocities);
    void end();

    // The lane's events of a controller (or the pitch wheel) in [from, to] replaced by values (lanevalues.h).
    bool replaceLane(const char* name, const TrackPtr& t, int controller, int channel, int64_t from, int64_t to,
                     const std::vector<LanePoint>& values);

private:
    bool run(const char* name, const std::function<void(SongEdit&)>& fn, int joinKey = 0);
    void part(const std::function<void(SongEdit&)>& fn);

    Follow follow_;
    SongDocument* doc_ = nullptr;
    bool open_ = false;
};
