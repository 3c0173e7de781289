// Recorded changes of a song: apply at once, record what was touched, undo and redo by exchanging.
#include "core/songedit.h"

#include <algorithm>
#include <utility>

namespace {

// Inserts items at their positions in the resulting list, in one pass.
void insertPositions(std::vector<EventPtr>& list, const std::vector<std::pair<uint32_t, EventPtr>>& items) {
    // Positions are indexes in the list as it will be after the insert, sorted ascending; the
    // three paths below all rely on that order.
    if (items.empty()) return;
    // A single item needs no merge: its position is clamped, so with a list of 3 a position of 5
    // inserts at index 3.
    if (items.size() == 1) {
        const size_t pos = std::min<size_t>(items.front().first, list.size());
        list.insert(list.begin() + std::ptrdiff_t(pos), items.front().second);
        return;
    }
    // The smallest position already lies at or past the end, so every item does, and they are
    // pushed in their order.
    if (items.front().first >= list.size()) {  // appended at the end
        list.reserve(list.size() + items.size());
        for (const auto& it : items) list.push_back(it.second);
        return;
    }
    // The list is rebuilt by merging: an item is taken as soon as the output has grown to its
    // position. For example, [A,B,C] with (1,X),(3,Y) gives A, then X at index 1, then B, then Y
    // at index 3, then C, which is [A,X,B,Y,C].
    std::vector<EventPtr> out;
    out.reserve(list.size() + items.size());
    size_t from = 0, k = 0;
    // Runs until both the old elements and the items are used up; each pass adds exactly one
    // element.
    while (k < items.size() || from < list.size()) {
        if (k < items.size() && items[k].first <= out.size()) {
            out.push_back(items[k++].second);
        } else if (from < list.size()) {
            out.push_back(std::move(list[from++]));
        } else {
            out.push_back(items[k++].second);  // a position past the end lands at the end
        }
    }
    // The old elements were moved out one by one, so the whole list is replaced.
    list = std::move(out);
}

// Removes the items at their positions (in the list before the removal). Positions that no longer hold
// their event (a list changed behind the history's back) fall back to removing the events by identity.
void removePositions(std::vector<EventPtr>& list, const std::vector<std::pair<uint32_t, EventPtr>>& items) {
    if (items.empty()) return;
    // The fast paths are taken only if every recorded position still holds its own event pointer.
    bool exact = true;
    for (const auto& [pos, ev] : items)
        if (pos >= list.size() || list[pos] != ev) {
            exact = false;
            break;
        }
    // One exact item is erased at its position.
    if (exact && items.size() == 1) {
        list.erase(list.begin() + std::ptrdiff_t(items.front().first));
        return;
    }
    // Compaction in one pass, skipping the recorded positions, which must be ascending and
    // distinct. For example, [A,B,C,D] with positions 1 and 3 keeps A and moves C to index 1, and
    // the resize leaves [A,C].
    if (exact) {
        size_t w = 0, k = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (k < items.size() && items[k].first == r) {
                ++k;
                continue;
            }
            if (w != r) list[w] = std::move(list[r]);
            ++w;
        }
        list.resize(w);
        return;
    }
    // The fallback matches by pointer and removes every occurrence of each listed event, not only
    // the one at the recorded position.
    std::unordered_set<const EventO*> gone;
    for (const auto& it : items) gone.insert(it.second.get());
    list.erase(std::remove_if(list.begin(), list.end(), [&](const EventPtr& e) { return gone.count(e.get()) > 0; }),
               list.end());
}

}  // namespace

// ---------------------------------------------------------------- ChangeNotice

bool ChangeNotice::touches(const Track* t) const {
    // Linear search over the touched tracks.
    return std::find(tracks.begin(), tracks.end(), t) != tracks.end();
}

void ChangeNotice::addTrack(const Track* t) {
    // A null track is ignored and duplicates are skipped, so tracks stays unique in the order the
    // tracks were first noted.
    if (t && !touches(t)) tracks.push_back(t);
}

ChangeNotice ChangeNotice::inverse() const {
    // The copy keeps the flags, the tracks and changed as they are; only added and removed trade
    // places.
    ChangeNotice n = *this;
    std::swap(n.added, n.removed);
    return n;
}

void ChangeNotice::merge(const ChangeNotice& o) {
    // Flags combine by OR, and the tracks are united without duplicates.
    trackList |= o.trackList;
    songFields |= o.songFields;
    for (const Track* t : o.tracks) addTrack(t);
    // Detail survives only if both notices are detailed and the six lists together hold at most
    // kDetailLimit events. For example, 300 listed here plus 250 there is 550, more than 512, so
    // all lists are cleared and views reload the tracks.
    if (!o.detailed || !detailed ||
        added.size() + removed.size() + changed.size() + o.added.size() + o.removed.size() + o.changed.size() >
            kDetailLimit) {
        detailed = false;
        added.clear();
        removed.clear();
        changed.clear();
        return;
    }
    // The lists are concatenated; an event listed by both notices appears twice.
    added.insert(added.end(), o.added.begin(), o.added.end());
    removed.insert(removed.end(), o.removed.begin(), o.removed.end());
    changed.insert(changed.end(), o.changed.begin(), o.changed.end());
}

// ---------------------------------------------------------------- EventFields

EventFields EventFields::of(const EventO& e) {
    // Copies all seven fields, delay included; SongEdit::setEvent restores delay itself.
    return {e.description, e.Kanal, e.value1, e.value2, e.Length, e.Starttime, e.delay};
}

void EventFields::applyTo(EventO& e) const {
    e.description = description;
    e.Kanal = Kanal;
    e.value1 = value1;
    e.value2 = value2;
    e.Length = Length;
    e.Starttime = Starttime;
    e.delay = delay;
}

void EventFields::swapWith(EventO& e) {
    // Exchanging instead of assigning lets one call serve both undo and redo: afterwards the
    // record holds the values the event had just before.
    std::swap(description, e.description);
    std::swap(Kanal, e.Kanal);
    std::swap(value1, e.value1);
    std::swap(value2, e.value2);
    std::swap(Length, e.Length);
    std::swap(Starttime, e.Starttime);
    std::swap(delay, e.delay);
}

// ---------------------------------------------------------------- SongChange

void SongChange::doStep(File& song, Step& step, bool forward) {
    // Dispatches on the step's alternative; every branch must be its own inverse when forward is
    // flipped.
    std::visit(
        [&](auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, ListStep>) {
                // An insert that is redone, or a removal that is undone, inserts; the other two
                // cases remove. The positions fit both ways, because an insert's after-list is the
                // list its removal starts from.
                if (s.insert == forward) insertPositions(s.track->eventsCol, s.items);
                else removePositions(s.track->eventsCol, s.items);
            } else if constexpr (std::is_same_v<S, ReplaceStep>) {
                // other holds the list from the other side of the change, so each call exchanges
                // the two.
                std::swap(s.track->eventsCol, s.other);
            } else if constexpr (std::is_same_v<S, FieldsStep>) {
                // Values are swapped on the event objects themselves, wherever those events now
                // sit.
                for (auto& [ev, fields] : s.saved) fields.swapWith(*ev);
            } else if constexpr (std::is_same_v<S, TrackListStep>) {
                auto& col = song.trackCol;
                if (s.insert == forward) {
                    // The position is clamped in case the track list has become shorter.
                    col.insert(col.begin() + std::ptrdiff_t(std::min<size_t>(s.pos, col.size())), s.track);
                } else if (s.pos < col.size() && col[s.pos] == s.track) {
                    col.erase(col.begin() + s.pos);
                } else {
                    col.erase(std::remove(col.begin(), col.end(), s.track), col.end());
                }
            } else if constexpr (std::is_same_v<S, TrackFieldsStep>) {
                // Header and Startzeit are exchanged together, as recordTrackFields saved them
                // together.
                std::swap(s.header, s.track->header);
                std::swap(s.Startzeit, s.track->Startzeit);
            } else if constexpr (std::is_same_v<S, SongFieldsStep>) {
                // Both song fields are exchanged, whichever of them the edit changed.
                std::swap(s.auflösung, song.auflösung);
                std::swap(s.pass, song.pass);
            }
        },
        step);
}

void SongChange::undo(File& song) {
    // Steps are taken back in reverse, so each one meets the song as it was right after that step.
    // For example, inserting an event and then removing it must be undone by reinserting before
    // removing.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) doStep(song, *it, false);
}

void SongChange::redo(File& song) {
    // Redo repeats the steps in their recorded order.
    for (auto& s : steps_) doStep(song, s, true);
}

void SongChange::append(SongChange&& later) {
    if (later.empty()) return;
    // True only for a change made of exactly one FieldsStep.
    auto onlyFields = [](const SongChange& c) {
        return c.steps_.size() == 1 && std::holds_alternative<FieldsStep>(c.steps_.front());
    };
    // Merging keeps the older record's values for events both changes touched. The later record
    // only holds in-between values: for v0 to v1 to v2, the merged record keeps v0, undo swaps it
    // in and stores v2, and redo returns v2.
    if (onlyFields(*this) && onlyFields(later)) {
        // Values typed over values (one field typed into): each event keeps its oldest values once.
        auto& saved = std::get<FieldsStep>(steps_.front()).saved;
        std::unordered_set<const EventO*> known;
        for (const auto& s : saved) known.insert(s.first.get());
        for (auto& s : std::get<FieldsStep>(later.steps_.front()).saved)
            if (known.insert(s.first.get()).second) saved.push_back(std::move(s));
        ChangeNotice extra = std::move(later.notice_);
        std::unordered_set<const EventO*> listed;
        for (const EventPtr& e : notice_.changed) listed.insert(e.get());
        // Events this notice already lists as changed are dropped from the later notice, so the
        // merged notice lists each one once.
        std::erase_if(extra.changed, [&](const EventPtr& e) { return listed.count(e.get()) > 0; });
        notice_.merge(extra);
        return;
    }
    // In any other case the steps are concatenated: redo runs the later steps last, and undo runs
    // them first.
    for (Step& s : later.steps_) steps_.push_back(std::move(s));
    notice_.merge(later.notice_);
}

size_t SongChange::bytes() const {
    // An estimate: the object itself plus every step slot by capacity, with each step's own
    // storage added below.
    size_t n = sizeof(*this) + steps_.capacity() * sizeof(Step);
    for (const auto& step : steps_)
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, ListStep>) {
                    n += s.items.capacity() * sizeof(s.items[0]);
                    // Every inserted item is charged as a whole event object, whatever its string
                    // content.
                    if (s.insert) n += s.items.size() * sizeof(EventO);  // the events live on in the record
                } else if constexpr (std::is_same_v<S, ReplaceStep>) {
                    n += s.other.capacity() * sizeof(EventPtr);
                } else if constexpr (std::is_same_v<S, FieldsStep>) {
                    n += s.saved.capacity() * sizeof(s.saved[0]);
                    for (const auto& f : s.saved)
                        if (f.second.description.capacity() > 15) n += f.second.description.capacity();
                } else if constexpr (std::is_same_v<S, TrackFieldsStep>) {
                    n += s.header.capacity();
                }
            },
            step);
    // The notice's lists are charged per pointer only.
    n += (notice_.added.size() + notice_.removed.size() + notice_.changed.size()) * sizeof(EventPtr);
    return n;
}

// ---------------------------------------------------------------- SongEdit

SongEdit::SongEdit(File& song) : song_(song) {}

void SongEdit::noteEvent(std::vector<EventPtr> ChangeNotice::*list, const EventPtr& e) {
    // The event is listed in both the step's notice and recent_. A notice that already lists
    // kDetailLimit events turns undetailed on the next one and clears its lists: with 512 listed,
    // the 513th event ends detail. Nothing here turns detail back on.
    for (ChangeNotice* n : {&change_.notice_, &recent_}) {
        if (!n->detailed) continue;
        if (n->added.size() + n->removed.size() + n->changed.size() >= ChangeNotice::kDetailLimit) {
            n->detailed = false;
            n->added.clear();
            n->removed.clear();
            n->changed.clear();
            continue;
        }
        (n->*list).push_back(e);
    }
}

ChangeNotice SongEdit::takeRecent() {
    // The notice is moved out and replaced by an empty one, which starts detailed again.
    ChangeNotice n = std::move(recent_);
    recent_ = ChangeNotice{};
    // An event changed again later in the step is listed again: its first values are recorded already.
    fieldsRecent_.clear();
    // From now on, a second touch of an already saved event is listed again in the fresh recent_.
    recentTaken_ = true;
    return n;
}

void SongEdit::reserveEvents(size_t n) {
    // The set of saved events is reserved at once, whether or not the FieldsStep exists yet.
    fieldsSaved_.reserve(fieldsSaved_.size() + n);
    if (fieldsStep_ == SIZE_MAX) {
        reserveHint_ = n;  // taken when the first event is recorded: an edit that changes nothing stays empty
        return;
    }
    // The FieldsStep exists already, so its record list is reserved directly.
    auto& saved = std::get<SongChange::FieldsStep>(change_.steps_[fieldsStep_]).saved;
    saved.reserve(saved.size() + n);
}

const Track* SongEdit::trackOf(const EventO* e) {
    // An empty map counts as not built, so the first call scans every track. If an event sits in
    // two tracks, emplace keeps the first track found.
    if (owner_.empty())
        for (const auto& t : song_.trackCol)
            for (const auto& ev : t->eventsCol) owner_.emplace(ev.get(), t.get());
    auto it = owner_.find(e);
    // An event in no track yields nullptr.
    return it == owner_.end() ? nullptr : it->second;
}

void SongEdit::touchEvent(const EventPtr& e) {
    if (!e) return;
    // The owner is looked up by raw pointer, and the song's shared track pointer is then searched
    // for it.
    const Track* t = trackOf(e.get());
    for (const auto& tp : song_.trackCol)
        if (tp.get() == t) return touchEvent(tp, e);
    // If no track holds the event, the values are still recorded; noteTrack ignores the null
    // track.
    touchEvent(TrackPtr(), e);
}

void SongEdit::touchEvent(const TrackPtr& t, const EventPtr& e) {
    if (!e) return;
    noteTrack(t.get());
    // Only the first touch in an edit saves values; later touches at most list the event in
    // recent_ again.
    if (!fieldsSaved_.insert(e.get()).second) {
        if (!recentTaken_) return;  // listed in recent_ since its first touch
        // After a takeRecent, an event is listed once per recent window, and only while recent_ is
        // detailed.
        if (fieldsRecent_.insert(e.get()).second && recent_.detailed) recent_.changed.push_back(e);
        return;
    }
    // Until the first takeRecent every touched event is listed in recent_ by its first touch, so the set
    // of recently listed events is needed only in a step that grows.
    if (recentTaken_) fieldsRecent_.insert(e.get());
    // The single FieldsStep of this edit is created on the first recorded event and reached later
    // through its index.
    if (fieldsStep_ == SIZE_MAX) {
        fieldsStep_ = change_.steps_.size();
        change_.steps_.emplace_back(SongChange::FieldsStep{});
        std::get<SongChange::FieldsStep>(change_.steps_[fieldsStep_]).saved.reserve(reserveHint_);
    }
    // The values are copied before the caller changes them, which is why touchEvent must come
    // first.
    std::get<SongChange::FieldsStep>(change_.steps_[fieldsStep_]).saved.emplace_back(e, EventFields::of(*e));
    noteEvent(&ChangeNotice::changed, e);
}

static bool sameValues(const EventO& a, const EventO& b) {
    // delay is left out of the comparison, since setEvent never changes it.
    return a.description == b.description && a.Kanal == b.Kanal && a.value1 == b.value1 && a.value2 == b.value2 &&
           a.Length == b.Length && a.Starttime == b.Starttime;
}

void SongEdit::setEvent(const EventPtr& e, const EventO& v) {
    // An unchanged event is skipped, so setting the same values records nothing.
    if (!e || sameValues(*e, v)) return;
    touchEvent(e);
    // applyTo also writes v's delay, so the event's own delay is saved first and put back
    // afterwards.
    const int32_t delay = e->delay;
    EventFields::of(v).applyTo(*e);
    e->delay = delay;
}

void SongEdit::setEvent(const TrackPtr& t, const EventPtr& e, const EventO& v) {
    // This is the same as the overload above, but the caller names the track, so no owner lookup
    // is needed.
    if (!e || sameValues(*e, v)) return;
    touchEvent(t, e);
    const int32_t delay = e->delay;
    EventFields::of(v).applyTo(*e);
    e->delay = delay;
}

// The position is the current size, so the event goes at the end.
void SongEdit::append(const TrackPtr& t, EventPtr e) { insert(t, t->eventsCol.size(), std::move(e)); }

void SongEdit::append(const TrackPtr& t, const std::vector<EventPtr>& events) {
    std::vector<std::pair<uint32_t, EventPtr>> items;
    items.reserve(events.size());
    // The positions run on from the current size: with 4 events and 3 new ones they are 4, 5 and
    // 6, and insertPositions takes its append path.
    uint32_t pos = uint32_t(t->eventsCol.size());
    for (const auto& e : events) items.emplace_back(pos++, e);
    insertAt(t, std::move(items));
}

void SongEdit::insert(const TrackPtr& t, size_t pos, EventPtr e) {
    // The position is clamped to the list size before it is recorded, so undo sees the index
    // actually used.
    insertAt(t, {{uint32_t(std::min(pos, t->eventsCol.size())), std::move(e)}});
}

void SongEdit::insertAt(const TrackPtr& t, std::vector<std::pair<uint32_t, EventPtr>> items) {
    if (!t || items.empty()) return;
    // The list changes first, then the notices, then the record, which keeps the positions in the
    // resulting list for undo to remove.
    insertPositions(t->eventsCol, items);
    for (const auto& it : items) {
        noteEvent(&ChangeNotice::added, it.second);
        // The owner map is kept current only once it has been built.
        if (!owner_.empty()) owner_[it.second.get()] = t.get();
    }
    noteTrack(t.get());
    change_.steps_.emplace_back(SongChange::ListStep{t, std::move(items), true});
}

bool SongEdit::remove(const TrackPtr& t, EventPtr e) {
    if (!t) return false;
    auto& col = t->eventsCol;
    auto it = std::find(col.begin(), col.end(), e);
    if (it == col.end()) return false;
    // The index in the list before the removal, as removal steps record it.
    const uint32_t pos = uint32_t(it - col.begin());
    col.erase(it);
    noteEvent(&ChangeNotice::removed, e);
    noteTrack(t.get());
    // The step keeps the event itself, so undo puts back the same object.
    change_.steps_.emplace_back(SongChange::ListStep{t, {{pos, e}}, false});
    return true;
}

size_t SongEdit::remove(const TrackPtr& t, const std::unordered_set<const EventO*>& events) {
    if (!t || events.empty()) return 0;
    std::vector<std::pair<uint32_t, EventPtr>> items;
    auto& col = t->eventsCol;
    size_t w = 0;
    // One compacting pass; removed events are moved into items with ascending positions from the
    // list before the removal.
    for (size_t r = 0; r < col.size(); ++r) {
        if (events.count(col[r].get())) {
            items.emplace_back(uint32_t(r), std::move(col[r]));
            continue;
        }
        if (w != r) col[w] = std::move(col[r]);
        ++w;
    }
    col.resize(w);
    // If nothing matched, no step is recorded and nothing is noted.
    if (items.empty()) return 0;
    for (const auto& it : items) noteEvent(&ChangeNotice::removed, it.second);
    noteTrack(t.get());
    const size_t n = items.size();
    change_.steps_.emplace_back(SongChange::ListStep{t, std::move(items), false});
    return n;
}

void SongEdit::replaceEvents(const TrackPtr& t, std::vector<EventPtr> events) {
    if (!t) return;
    std::unordered_set<const EventO*> before;
    before.reserve(t->eventsCol.size());
    // Events are compared by identity. Those kept in both lists are not noted, even if their order
    // changed.
    for (const auto& e : t->eventsCol) before.insert(e.get());
    std::unordered_set<const EventO*> after;
    after.reserve(events.size());
    for (const auto& e : events) {
        after.insert(e.get());
        if (!before.count(e.get())) noteEvent(&ChangeNotice::added, e);
    }
    for (const auto& e : t->eventsCol)
        if (!after.count(e.get())) noteEvent(&ChangeNotice::removed, e);
    // After the swap, events holds the old list, which becomes the step's other side.
    std::swap(t->eventsCol, events);
    if (!owner_.empty())
        for (const auto& e : t->eventsCol) owner_[e.get()] = t.get();
    noteTrack(t.get());
    change_.steps_.emplace_back(SongChange::ReplaceStep{t, std::move(events)});
}

void SongEdit::insertTrack(size_t pos, TrackPtr t) {
    if (!t) return;
    // The position is clamped, and the clamped value is the one recorded.
    pos = std::min(pos, song_.trackCol.size());
    song_.trackCol.insert(song_.trackCol.begin() + std::ptrdiff_t(pos), t);
    noteFlag(&ChangeNotice::trackList);
    noteTrack(t.get());
    change_.steps_.emplace_back(SongChange::TrackListStep{uint32_t(pos), std::move(t), true});
}

void SongEdit::appendTrack(TrackPtr t) { insertTrack(song_.trackCol.size(), std::move(t)); }

bool SongEdit::removeTrack(TrackPtr t) {
    auto& col = song_.trackCol;
    // There is no null check; a track the song does not hold leaves everything unchanged.
    auto it = std::find(col.begin(), col.end(), t);
    if (it == col.end()) return false;
    // The index before the removal, matching TrackListStep's removal branch in doStep.
    const uint32_t pos = uint32_t(it - col.begin());
    col.erase(it);
    noteFlag(&ChangeNotice::trackList);
    noteTrack(t.get());
    change_.steps_.emplace_back(SongChange::TrackListStep{pos, t, false});
    return true;
}

void SongEdit::moveTrack(size_t from, size_t to) {
    auto& col = song_.trackCol;
    // Moving to the same index does nothing, and an invalid from is ignored.
    if (from >= col.size() || from == to) return;
    TrackPtr t = col[from];
    removeTrack(t);
    // to counts in the list after the removal and is clamped to it. For example, with 4 tracks,
    // moving from 0 to 3 leaves 3 tracks, and min(3, 3) puts it last. The move records two steps.
    insertTrack(std::min(to, col.size()), t);
}

void SongEdit::recordTrackFields(const TrackPtr& t) {
    // The first values are recorded once per step; every change is reported, so a growing step's views
    // see the second and later values too.
    if (trackFieldsSaved_.insert(t.get()).second)
        change_.steps_.emplace_back(SongChange::TrackFieldsStep{t, t->header, t->Startzeit});
    noteTrack(t.get());
}

void SongEdit::setHeader(const TrackPtr& t, std::string header) {
    // An unchanged value records nothing. Recording comes before the assignment, so the step holds
    // the old header.
    if (!t || t->header == header) return;
    recordTrackFields(t);
    t->header = std::move(header);
}

void SongEdit::setStartzeit(const TrackPtr& t, int32_t startzeit) {
    // This follows the same order as setHeader: the old Startzeit is recorded before it is
    // overwritten.
    if (!t || t->Startzeit == startzeit) return;
    recordTrackFields(t);
    t->Startzeit = startzeit;
}

void SongEdit::setAuflösung(int32_t ticks) {
    if (song_.auflösung == ticks) return;
    // One SongFieldsStep per edit saves both song fields, so undo restores both whichever was set.
    if (!songFieldsSaved_) {
        songFieldsSaved_ = true;
        change_.steps_.emplace_back(SongChange::SongFieldsStep{song_.auflösung, song_.pass});
    }
    noteFlag(&ChangeNotice::songFields);
    song_.auflösung = ticks;
}

void SongEdit::setPassword(std::string pass) {
    if (song_.pass == pass) return;
    // This shares songFieldsSaved_ with setAuflösung, so a second field change adds no step.
    if (!songFieldsSaved_) {
        songFieldsSaved_ = true;
        change_.steps_.emplace_back(SongChange::SongFieldsStep{song_.auflösung, song_.pass});
    }
    noteFlag(&ChangeNotice::songFields);
    song_.pass = std::move(pass);
}

SongChange SongEdit::take() {
    SongChange c = std::move(change_);
    // Every per-edit record is reset below. owner_ is cleared too, so the next edit rebuilds it
    // from the song as it is then.
    change_ = SongChange{};
    fieldsStep_ = SIZE_MAX;
    fieldsSaved_.clear();
    fieldsRecent_.clear();
    recentTaken_ = false;
    reserveHint_ = 0;
    recent_ = ChangeNotice{};
    trackFieldsSaved_.clear();
    songFieldsSaved_ = false;
    owner_.clear();
    return c;
}
