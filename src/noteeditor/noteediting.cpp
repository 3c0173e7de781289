/*
 * Wraps changes to a track's notes into named undo steps of the song document; without a document
 * it applies them to a scratch SongEdit and passes the notice to follow_. run carries out single
 * steps. begin, part and end keep one step open across calls, so a drag becomes one undo step:
 * begin opens it, the InStep methods add to it through part, and end closes it. Starts and lengths
 * are clamped with clampFileTick, pitches to 0 to 127 and velocities to 1 to 127.
 */
#include "noteeditor/noteediting.h"

#include <QString>
#include <algorithm>
#include <limits>

#include "core/songdocument.h"
#include "tools/align.h"

namespace {

int32_t clampTicks(int64_t v) { return clampFileTick(v); }

}  // namespace

bool NoteEditing::run(const char* name, const std::function<void(SongEdit&)>& fn, int joinKey) {
    // A nonzero joinKey is handed to the document with the step; the details panel passes one key
    // for all keystrokes in a field.
    if (doc_) return doc_->edit(QString::fromUtf8(name), fn, joinKey);
    File scratch;  // a track of no song: its list changes, nothing is recorded
    SongEdit e(scratch);
    fn(e);
    // Listeners hear of the change as they would from a document edit.
    if (follow_) follow_(e.notice());
    return true;
}

bool NoteEditing::insert(const TrackPtr& t, const EventPtr& note) {
    return run(QT_TRANSLATE_NOOP("UndoStep", "Note einfügen"), [&](SongEdit& e) { e.append(t, note); });
}

bool NoteEditing::paste(const TrackPtr& t, const std::vector<EventPtr>& copies) {
    return run(QT_TRANSLATE_NOOP("UndoStep", "Noten einfügen"), [&](SongEdit& e) { e.append(t, copies); });
}

bool NoteEditing::remove(const TrackPtr& t, const std::unordered_set<const EventO*>& notes) {
    return run(QT_TRANSLATE_NOOP("UndoStep", "Noten löschen"), [&](SongEdit& e) { e.remove(t, notes); });
}

bool NoteEditing::move(const TrackPtr& t, const EventPtr& dragged, int64_t start, int pitch,
                       const std::vector<EventPtr>& others, int64_t dTime) {
    // The offset comes from the dragged note's old pitch and moves the other notes by the same
    // amount. Example: dragging 60 to 64 gives 4, so another note at 126 ends at 127 by the clamp.
    const int dNote = pitch - dragged->value1;
    const char* name = others.empty() ? QT_TRANSLATE_NOOP("UndoStep", "Note verschieben")
                                      : QT_TRANSLATE_NOOP("UndoStep", "Noten verschieben");
    return run(name, [&](SongEdit& e) {
        // The note is copied and changed, and setEvent receives the note and its new values.
        EventO v = *dragged;
        v.Starttime = clampTicks(start);
        v.value1 = static_cast<uint8_t>(std::clamp(pitch, 0, 127));
        e.setEvent(t, dragged, v);
        for (const EventPtr& o : others) {
            EventO w = *o;
            // The other notes keep their distance in time to the dragged one, each clamped on its
            // own.
            w.Starttime = clampTicks(o->Starttime + dTime);
            w.value1 = static_cast<uint8_t>(std::clamp(o->value1 + dNote, 0, 127));
            e.setEvent(t, o, w);
        }
    });
}

bool NoteEditing::change(const char* name, const TrackPtr& t, const std::vector<EventPtr>& notes,
                         const std::function<void(EventO&)>& set, int joinKey) {
    // With no notes there is no step and false is returned; callers then skip edited().
    if (notes.empty()) return false;
    return run(
        name,
        [&](SongEdit& e) {
            e.reserveEvents(notes.size());
            for (const EventPtr& n : notes) {
                EventO v = *n;
                set(v);
                e.setEvent(t, n, v);
            }
        },
        joinKey);
}

bool NoteEditing::alignStarts(const char* name, const TrackPtr& t, const std::vector<EventPtr>& notes,
                              const std::function<int32_t(int32_t)>& place) {
    std::unordered_set<const EventO*> only;
    // Raw pointers of the notes, so the aligning touches only these notes of the track.
    for (const EventPtr& n : notes) only.insert(n.get());
    return run(name, [&](SongEdit& e) { ::alignStarts(e, t, only, place); });
}

bool NoteEditing::begin(const char* name) {
    // Calling begin again while a step is open keeps that step.
    if (open_) return true;
    // Without a document the step always counts as open; with one, only when beginStep returns a
    // step.
    open_ = !doc_ || doc_->beginStep(QString::fromUtf8(name)) != nullptr;
    return open_;
}

void NoteEditing::part(const std::function<void(SongEdit&)>& fn) {
    // Parts are dropped when begin did not open a step.
    if (!open_) return;
    if (doc_) {
        // When the document has no open step, the part does nothing.
        if (SongEdit* e = doc_->openStep()) {
            fn(*e);
            // Reported after each part, so the view follows the drag while the step stays open.
            doc_->stepChanged();
        }
        return;
    }
    File scratch;
    SongEdit e(scratch);
    fn(e);
    if (follow_) follow_(e.notice());
}

void NoteEditing::appendInStep(const TrackPtr& t, const EventPtr& note) {
    part([&](SongEdit& e) { e.append(t, note); });
}

void NoteEditing::growInStep(const TrackPtr& t, const EventPtr& note, int by) {
    part([&](SongEdit& e) {
        EventO v = *note;
        // Example: length 480 grown by -600 gives -120 before clampFileTick.
        v.Length = clampTicks(static_cast<int64_t>(note->Length) + by);
        e.setEvent(t, note, v);
    });
}

void NoteEditing::resizeInStep(const TrackPtr& t, const EventPtr& note, const EventO& values,
                               const std::vector<EventPtr>& others, int lengthDelta) {
    part([&](SongEdit& e) {
        e.setEvent(t, note, values);
        // With no change of length, only the dragged note is set.
        if (lengthDelta == 0) return;
        for (const EventPtr& o : others) {
            EventO v = *o;
            v.Length = clampTicks(static_cast<int64_t>(o->Length) + lengthDelta);
            e.setEvent(t, o, v);
        }
    });
}

void NoteEditing::velocitiesInStep(const TrackPtr& t, const std::vector<std::pair<EventPtr, int>>& velocities) {
    part([&](SongEdit& e) {
        for (const auto& [note, v] : velocities) {
            const auto value = static_cast<uint8_t>(std::clamp(v, 1, 127));
            // Notes whose velocity already matches are skipped and not touched.
            if (note->value2 == value) continue;
            // touchEvent comes before the note is written in place, since it is not set through
            // setEvent.
            e.touchEvent(t, note);
            note->value2 = value;
        }
    });
}

bool NoteEditing::replaceLane(const char* name, const TrackPtr& t, int controller, int channel, int64_t from,
                              int64_t to, const std::vector<LanePoint>& values) {
    return run(name, [&](SongEdit& e) { replaceLaneEvents(e, t, controller, channel, from, to, values); });
}

void NoteEditing::end() {
    if (!open_) return;
    // open_ is cleared first, so a second end does nothing.
    open_ = false;
    if (doc_) doc_->endStep();
}
