#pragma once
// Recorded changes of a song. Every change a user makes goes through a SongEdit, which applies it at
// once and records only what it touched (the events added, removed or changed with their old values, the
// tracks moved), never a copy of the song. The resulting SongChange takes the change back and does it again.
// Plain C++: the windows wrap a SongChange in an undo command, the command line just applies and forgets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "model/model.h"

// What a change touched, for the views that show the song.
struct ChangeNotice {
    // Up to this many events are listed one by one; a bigger change only names its tracks.
    static constexpr size_t kDetailLimit = 512;

    bool trackList = false;   // tracks added, removed or reordered
    bool songFields = false;  // resolution or password
    bool detailed = true;     // false: too many events to list, views reload the touched tracks
    std::vector<const Track*> tracks;  // tracks whose events or fields changed
    // The events, when detailed. Added and removed are about list membership, changed about field values.
    std::vector<EventPtr> added, removed, changed;

    bool empty() const { return !trackList && !songFields && tracks.empty(); }
    bool touches(const Track* t) const;
    // The notice of the same change taken back (added and removed swap).
    ChangeNotice inverse() const;
    void merge(const ChangeNotice& o);
    void addTrack(const Track* t);
};

// Field values of an event that an edit may change (everything but the event's identity).
struct EventFields {
    std::string description;
    uint8_t Kanal = 0, value1 = 0, value2 = 0;
    int32_t Length = 0, Starttime = 0, delay = 0;

    static EventFields of(const EventO& e);
    void applyTo(EventO& e) const;
    void swapWith(EventO& e);
};

class SongChange {
public:
    SongChange() = default;
    SongChange(SongChange&&) noexcept = default;
    SongChange& operator=(SongChange&&) noexcept = default;

    bool empty() const { return steps_.empty(); }
    void undo(File& song);
    void redo(File& song);
    const ChangeNotice& notice() const { return notice_; }
    // Adds a change made right after this one, so that both are undone and redone as one.
    void append(SongChange&& later);
    // Rough memory the record holds, for the history's budget and the benchmarks.
    size_t bytes() const;

private:
    friend class SongEdit;
    // Events inserted into or removed from one track at the given positions (ascending). For an insert the
    // positions are in the list after it, for a removal in the list before it.
    struct ListStep {
        TrackPtr track;
        std::vector<std::pair<uint32_t, EventPtr>> items;
        bool insert = true;
    };
    // A track's whole event list exchanged (sorting, tools that rebuild a track).
    struct ReplaceStep {
        TrackPtr track;
        std::vector<EventPtr> other;
    };
    struct FieldsStep {
        std::vector<std::pair<EventPtr, EventFields>> saved;  // the other values, exchanged on undo and redo
    };
    struct TrackListStep {
        uint32_t pos = 0;
        TrackPtr track;
        bool insert = true;
    };
    struct TrackFieldsStep {
        TrackPtr track;
        std::string header;
        int32_t Startzeit = 0;
    };
    struct SongFieldsStep {
        int32_t auflösung = 0;
        std::string pass;
    };
    using Step = std::variant<ListStep, ReplaceStep, FieldsStep, TrackListStep, TrackFieldsStep, SongFieldsStep>;

    static void doStep(File& song, Step& s, bool forward);
    std::vector<Step> steps_;
    ChangeNotice notice_;
};

// Applies changes to a song at once and records them. All positions are 0-based.
class SongEdit {
public:
    explicit SongEdit(File& song);
    SongEdit(const SongEdit&) = delete;
    SongEdit& operator=(const SongEdit&) = delete;

    File& song() { return song_; }
    const File& song() const { return song_; }

    // ---- event values ----
    // Gives e, an event of track t, the values of v (every field but delay). Recording the same event again
    // keeps its first values.
    void setEvent(const TrackPtr& t, const EventPtr& e, const EventO& v);
    // Records the values of e (an event of track t) before the caller changes them directly; call it before
    // each direct change.
    void touchEvent(const TrackPtr& t, const EventPtr& e);
    // The same when the caller does not know the track: the song's events are looked up once per edit.
    void setEvent(const EventPtr& e, const EventO& v);
    void touchEvent(const EventPtr& e);
    // Room for n more events to be touched (a tool about to change many).
    void reserveEvents(size_t n);

    // ---- event lists ----
    void append(const TrackPtr& t, EventPtr e);
    void append(const TrackPtr& t, const std::vector<EventPtr>& events);
    void insert(const TrackPtr& t, size_t pos, EventPtr e);
    // Inserts events at their positions in the resulting list (pairs sorted by position).
    void insertAt(const TrackPtr& t, std::vector<std::pair<uint32_t, EventPtr>> items);
    // Removes one event (its first occurrence); false when the track does not hold it.
    bool remove(const TrackPtr& t, EventPtr e);
    // Removes every event of the set from the track in one pass; returns how many went.
    size_t remove(const TrackPtr& t, const std::unordered_set<const EventO*>& events);
    // Gives the track a new event list (kept as it is given).
    void replaceEvents(const TrackPtr& t, std::vector<EventPtr> events);

    // ---- tracks ----
    void insertTrack(size_t pos, TrackPtr t);
    void appendTrack(TrackPtr t);
    // False when the song does not hold the track.
    bool removeTrack(TrackPtr t);
    void moveTrack(size_t from, size_t to);
    void setHeader(const TrackPtr& t, std::string header);
    void setStartzeit(const TrackPtr& t, int32_t startzeit);

    // ---- song ----
    void setAuflösung(int32_t ticks);
    void setPassword(std::string pass);

    bool empty() const { return change_.empty(); }
    const ChangeNotice& notice() const { return change_.notice_; }
    // What changed since the last call (for views that follow a step while it grows).
    ChangeNotice takeRecent();
    // The record of everything done so far; the edit starts afresh.
    SongChange take();

private:
    void noteEvent(std::vector<EventPtr> ChangeNotice::*list, const EventPtr& e);
    void noteTrack(const Track* t) {
        change_.notice_.addTrack(t);
        recent_.addTrack(t);
    }
    void noteFlag(bool ChangeNotice::*flag) {
        change_.notice_.*flag = true;
        recent_.*flag = true;
    }
    void recordTrackFields(const TrackPtr& t);
    const Track* trackOf(const EventO* e);

    File& song_;
    SongChange change_;
    ChangeNotice recent_;
    size_t fieldsStep_ = SIZE_MAX;                     // index of the FieldsStep in change_.steps_
    std::unordered_set<const EventO*> fieldsSaved_;    // events whose old values are recorded
    std::unordered_set<const Track*> trackFieldsSaved_;
    bool songFieldsSaved_ = false;
    std::unordered_set<const EventO*> fieldsRecent_;   // listed as changed in recent_ (after a takeRecent)
    bool recentTaken_ = false;
    size_t reserveHint_ = 0;
    std::unordered_map<const EventO*, const Track*> owner_;  // built on first use by the track-less calls
};
