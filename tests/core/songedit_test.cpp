/*
 * SongEdit records every change made through it to a song and hands the changes over as a
 * SongChange, whose undo and redo apply to the same File, while notice and takeRecent describe
 * what changed. The tests compare a full state string and the list of event pointers before and
 * after, so undo must return the very same event objects to the same places. A table covers each
 * kind of edit, and a long run of one-step changes is undone one by one. The last tests check what
 * the notices report, including over a step that keeps growing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/songedit.h"
#include "model/songio.h"
#include "support/songbuild.h"

namespace {

// The whole visible state of a song: its dump, plus what the dump leaves out.
std::string state(const File& f) {
    // Resolution, password, each track's Startzeit and its event count are added, so an undo that
    // misses one of them still changes the compared string.
    std::string s = dumpSong(f) + "res=" + std::to_string(f.auflösung) + " pass=" + f.pass + "\n";
    for (const auto& t : f.trackCol) s += "startzeit=" + std::to_string(t->Startzeit) + " n=" +
                                          std::to_string(t->eventsCol.size()) + "\n";
    return s;
}

// Equal dumps would also pass if undo put back copies. The pointer list in track order proves that
// the same objects return to the same places.
std::vector<const EventO*> identities(const File& f) {
    std::vector<const EventO*> ids;
    for (const auto& t : f.trackCol)
        for (const auto& e : t->eventsCol) ids.push_back(e.get());
    return ids;
}

// Piano's four events are NoteOn 0, NoteOn 240, ControlChange 0 and NoteOn 480, in that order and
// not sorted by time, and Drums starts at 96. The cases below index into these lists.
FilePtr song() {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
    f->trackCol.push_back(trk({ev("NoteOn", 0, 1, 60, 100, 240), ev("NoteOn", 240, 1, 62, 90, 240),
                               ev("ControlChange", 0, 1, 7, 100), ev("NoteOn", 480, 1, 64, 80, 480)},
                              0, "Piano"));
    f->trackCol.push_back(trk({ev("NoteOn", 0, 10, 36, 127, 60)}, 96, "Drums"));
    return f;
}

struct Case {
    const char* name;
    std::function<void(SongEdit&)> edit;
};

}  // namespace

TEST(SongEdit, UndoRestoresAndRedoRepeatsEveryKindOfChange) {
    const Case cases[] = {
        {"set one event", [](SongEdit& e) {
             EventO v = *e.song().trackCol[1]->eventsCol[1];
             v.value1 = 70;
             v.Starttime = 300;
             e.setEvent(e.song().trackCol[1]->eventsCol[1], v);
         }},
        {"set the same event twice", [](SongEdit& e) {
             // Two sets of one event in one step: undo must go back past the first value, not stop
             // at the intermediate one.
             auto ev1 = e.song().trackCol[1]->eventsCol[0];
             EventO v = *ev1;
             v.Length = 10;
             e.setEvent(ev1, v);
             v.Length = 20;
             v.value2 = 1;
             e.setEvent(ev1, v);
         }},
        {"append and insert", [](SongEdit& e) {
             e.append(e.song().trackCol[1], ev("NoteOn", 960, 1, 65, 100, 120));
             e.insert(e.song().trackCol[1], 1, ev("PitchWheel", 100, 1, 0, 64));
             e.append(e.song().trackCol[2], {ev("NoteOn", 1, 10, 38, 1, 1), ev("NoteOn", 2, 10, 38, 1, 1)});
         }},
        {"remove one and a set", [](SongEdit& e) {
             auto t = e.song().trackCol[1];
             // With Piano as NoteOn 0, NoteOn 240, ControlChange, NoteOn 480, removing index 2
             // drops the ControlChange. The set then names index 0 and the new index 2, which is
             // NoteOn 480, leaving only NoteOn 240.
             e.remove(t, t->eventsCol[2]);
             e.remove(t, std::unordered_set<const EventO*>{t->eventsCol[0].get(), t->eventsCol[2].get()});
         }},
        {"insert at positions then change the new event", [](SongEdit& e) {
             auto t = e.song().trackCol[1];
             auto n = ev("NoteOn", 5, 1, 1, 1, 1);
             // The indices fit only the list after insertion: four events plus three new ones make
             // seven, and 6 is its last place.
             e.insertAt(t, {{0, n}, {2, ev("NoteOn", 6, 1, 2, 2, 2)}, {6, ev("NoteOn", 7, 1, 3, 3, 3)}});
             EventO v = *n;
             v.value1 = 99;
             // The new event, changed in the same step, must vanish on undo and come back with
             // value1 99 on redo.
             e.setEvent(n, v);
         }},
        {"replace a track's list", [](SongEdit& e) {
             auto t = e.song().trackCol[1];
             std::vector<EventPtr> sorted = t->eventsCol;
             // Stable sorting by Starttime gives NoteOn 0, ControlChange 0, NoteOn 240, NoteOn
             // 480. The pop then drops NoteOn 480, so the replacement both reorders and shrinks
             // the list.
             std::stable_sort(sorted.begin(), sorted.end(),
                              [](const EventPtr& a, const EventPtr& b) { return a->Starttime < b->Starttime; });
             sorted.pop_back();
             e.replaceEvents(t, sorted);
         }},
        {"tracks added, moved, removed, renamed", [](SongEdit& e) {
             e.appendTrack(trk({ev("NoteOn", 0, 2, 50, 50, 50)}, 0, "Neu"));
             e.moveTrack(3, 1);
             // The removed track is whichever sits at index 3 after the move. The second
             // setStartzeit means undo must return to the first value.
             e.removeTrack(e.song().trackCol[3]);
             e.setHeader(e.song().trackCol[0], "Dirigent");
             e.setStartzeit(e.song().trackCol[2], 480);
             e.setStartzeit(e.song().trackCol[2], 960);
         }},
        {"song fields", [](SongEdit& e) {
             e.setAuflösung(96);
             e.setPassword("geheim");
         }},
        {"events moved between tracks", [](SongEdit& e) {
             auto from = e.song().trackCol[1], to = e.song().trackCol[2];
             // The same event object leaves Piano and joins Drums, so undo has to put that object
             // back into Piano.
             auto moved = from->eventsCol[3];
             e.remove(from, moved);
             e.append(to, moved);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilePtr f = song();
        const std::string before = state(*f);
        const auto idsBefore = identities(*f);
        SongEdit edit(*f);
        c.edit(edit);
        const std::string after = state(*f);
        const auto idsAfter = identities(*f);
        // A case that changed nothing would make the undo checks meaningless.
        ASSERT_NE(before, after);
        SongChange change = edit.take();
        ASSERT_FALSE(change.empty());
        // Two rounds show that the change can be undone and redone again after a redo.
        for (int round = 0; round < 2; ++round) {
            change.undo(*f);
            EXPECT_EQ(state(*f), before);
            EXPECT_EQ(identities(*f), idsBefore);
            change.redo(*f);
            EXPECT_EQ(state(*f), after);
            EXPECT_EQ(identities(*f), idsAfter);
        }
    }
}

TEST(SongEdit, ALongSequenceUndoneCompletelyRestoresTheSong) {
    FilePtr f = song();
    const std::string original = state(*f);
    std::vector<SongChange> history;
    std::vector<std::string> states{original};
    for (int i = 0; i < 60; ++i) {
        SongEdit e(*f);
        // 1 + i % 2 alternates Piano and Drums. With i % 4 choosing the edit, Piano gets only
        // appends and removals, and Drums only moves of its first event and renames, so Drums'
        // front event always exists.
        auto t = f->trackCol[size_t(1 + i % 2)];
        switch (i % 4) {
        case 0: e.append(t, ev("NoteOn", i * 10, 1, 40 + i, 100, 10)); break;
        case 1: {
            EventO v = *t->eventsCol.front();
            v.Starttime += 7;
            e.setEvent(t->eventsCol.front(), v);
            break;
        }
        case 2: e.remove(t, t->eventsCol.back()); break;
        case 3: e.setHeader(t, "T" + std::to_string(i)); break;
        }
        history.push_back(e.take());
        states.push_back(state(*f));
    }
    for (size_t i = history.size(); i-- > 0;) {
        history[i].undo(*f);
        // states[i] is the state before step i, so each undo must land exactly on it.
        ASSERT_EQ(state(*f), states[i]) << "step " << i;
    }
    EXPECT_EQ(state(*f), original);
}

TEST(SongEdit, NoticeNamesWhatChanged) {
    FilePtr f = song();
    SongEdit e(*f);
    auto added = ev("NoteOn", 0, 1, 1, 1, 1);
    e.append(f->trackCol[2], added);
    EventO v = *f->trackCol[1]->eventsCol[0];
    v.value2 = 5;
    e.setEvent(f->trackCol[1]->eventsCol[0], v);
    // A set to the event's own value changes nothing and stays out of changed.
    e.setEvent(f->trackCol[1]->eventsCol[1], *f->trackCol[1]->eventsCol[1]);  // no change: not listed
    const ChangeNotice& n = e.notice();
    EXPECT_FALSE(n.trackList);
    EXPECT_TRUE(n.detailed);
    EXPECT_EQ(n.added, std::vector<EventPtr>{added});
    EXPECT_EQ(n.changed.size(), 1u);
    EXPECT_FALSE(n.touches(f->trackCol[0].get()));
    // setEvent was given no track here, so the notice finds the event's track by itself.
    EXPECT_TRUE(n.touches(f->trackCol[1].get()));  // found without being told
    EXPECT_TRUE(n.touches(f->trackCol[2].get()));
    // The inverse notice lists as removed what this one added.
    EXPECT_EQ(n.inverse().removed, std::vector<EventPtr>{added});

    // A big change names only its tracks.
    SongEdit big(*f);
    std::vector<EventPtr> many;
    for (int i = 0; i < 2000; ++i) many.push_back(ev("NoteOn", i, 1, 60, 100, 1));
    // Two thousand events make the notice name only the track, with no event list.
    big.append(f->trackCol[1], many);
    EXPECT_FALSE(big.notice().detailed);
    EXPECT_TRUE(big.notice().added.empty());
    EXPECT_TRUE(big.notice().touches(f->trackCol[1].get()));
}

TEST(SongEdit, AGrowingStepReportsEveryStartzeitAndHeader) {
    FilePtr f = song();
    auto t = f->trackCol[1];
    const int32_t startzeit = t->Startzeit;
    const std::string header = t->header;
    SongEdit e(*f);
    for (int32_t v : {9, 96, 960}) {
        e.setStartzeit(t, v);
        e.setHeader(t, "H" + std::to_string(v));
        // takeRecent reports the part since its last call, and each part touches t.
        EXPECT_TRUE(e.takeRecent().touches(t.get())) << v;
    }
    SongChange c = e.take();
    // The whole step undoes to the Startzeit and header from before the first part, not to an
    // intermediate value.
    c.undo(*f);
    EXPECT_EQ(t->Startzeit, startzeit);
    EXPECT_EQ(t->header, header);
}

TEST(SongEdit, AGrowingStepReportsEachPartOnce) {
    FilePtr f = song();
    auto t = f->trackCol[1];
    SongEdit e(*f);
    auto note = ev("NoteOn", 0, 1, 60, 100, 0);
    e.append(t, note);
    ChangeNotice first = e.takeRecent();
    EXPECT_EQ(first.added, std::vector<EventPtr>{note});
    for (int len = 10; len <= 30; len += 10) {
        EventO v = *note;
        v.Length = len;
        e.setEvent(t, note, v);
        ChangeNotice part = e.takeRecent();
        EXPECT_TRUE(part.added.empty());
        // Later parts report the note as changed, not as added again.
        EXPECT_EQ(part.changed, std::vector<EventPtr>{note});
        EXPECT_TRUE(part.touches(t.get()));
    }
    SongChange c = e.take();
    // The notice of the whole step still lists the note as added, once.
    EXPECT_EQ(c.notice().added, std::vector<EventPtr>{note});
    c.undo(*f);
    // Undo leaves Piano with its four starting events and the appended note gone.
    EXPECT_EQ(t->eventsCol.size(), 4u);
    c.redo(*f);
    EXPECT_EQ(t->eventsCol.back()->Length, 30);
}
