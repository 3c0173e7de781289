/*
 * Calls mergeTracks directly with a source and a target SongEdit, which are the same edit when
 * merging within one song. As the cases use MergeParams, its fields are the 1-based rows to merge,
 * whether to make a new track, the 1-based target row, the new track's header and whether to
 * delete the sources. The tests check headers, the order in which events are appended, start
 * offsets, refusals that leave song and edit untouched, merges across songs, and undo.
 */
#include <gtest/gtest.h>

#include "tools/merge.h"
#include "tracktools_support.h"

using namespace tooltest;

namespace {

// Bass lists its events out of time order with offset 96, and Drums carries offset 99999999, so
// the tests can see that stored order is kept and offsets play no part.
FilePtr fourTracks() {
    return songOf({trk({ev("Tempo;120", 0)}, 0, "Master"),
                   trk({ev("NoteOn", 500, 1, 60, 1, 10), ev("NoteOn", 100, 1, 61, 1, 10)}, 96, "Bass"),
                   trk({ev("NoteOn", 0, 10, 36, 1, 10), ev("ControlChange", 300, 10, 7, 1)}, 99999999, "Drums"),
                   trk({ev("NoteOn", 50, 2, 70, 1, 10)}, 0, "Lead")});
}

// value1 in stored order shows the order in which events were appended, not their times.
std::vector<int> keys(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol) v.push_back(e->value1);
    return v;
}

}  // namespace

TEST(Merge, EventsAreAppendedTrackAfterTrack) {
    struct Case {
        const char* name;
        MergeParams params;
        std::vector<std::string> headers;
        size_t into;  // 0-based position of the merged track afterwards
        std::vector<int> keys;
    };
    // In every case Bass's 60, 61 come before Drums's 36, 7, even when the rows are listed as 3,2.
    // An existing target keeps its own 70 first. Deleting rows 2 and 3 moves the merged track down
    // two places, so its index goes from 4 to 2 or from 3 to 1.
    const Case cases[] = {
        {"new track", {{3, 2}, true, 0, "Together", false}, {"Master", "Bass", "Drums", "Lead", "Together"}, 4,
         {60, 61, 36, 7}},
        {"new track, sources deleted", {{2, 3}, true, 0, "Together", true}, {"Master", "Lead", "Together"}, 2,
         {60, 61, 36, 7}},
        {"existing track", {{2, 3}, false, 4, "", false}, {"Master", "Bass", "Drums", "Lead"}, 3, {70, 60, 61, 36, 7}},
        {"existing track, sources deleted", {{2, 3}, false, 4, "", true}, {"Master", "Lead"}, 1, {70, 60, 61, 36, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto song = fourTracks();
        // Read before merging, because deleting the sources moves Lead to another index.
        const int leadStart = song->trackCol[3]->Startzeit;
        SongEdit edit(*song);
        const ToolOutcome r = mergeTracks(edit, edit, c.params);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(headers(*song), c.headers);
        const Track& t = *song->trackCol[c.into];
        EXPECT_EQ(keys(t), c.keys);
        EXPECT_EQ(t.Startzeit, c.params.newTrack ? 0 : leadStart);  // the sources' offsets are not applied
    }
}

TEST(Merge, RefusalsChangeNothing) {
    struct Case { MergeParams params; const char* message; };
    const Case cases[] = {
        {{{}, true, 0, "x", true}, kMergeNoTrackMessage},
        {{{7}, true, 0, "x", true}, kMergeNoTrackMessage},  // rows past the song's tracks are no rows
        {{{2, 3}, false, 3, "", true}, kMergeTargetCheckedMessage},
    };
    for (const auto& c : cases) {
        auto song = fourTracks();
        const std::string before = state(*song);
        SongEdit edit(*song);
        const ToolOutcome r = mergeTracks(edit, edit, c.params);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.title, "Tracks zusammenschreiben");
        // A refusal records no change in the edit, as well as leaving the song as it was.
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(state(*song), before);
    }
}

TEST(Merge, IntoAnotherSong) {
    auto from = fourTracks();
    auto to = fourTracks();
    SongEdit source(*from), target(*to);
    // Track 3 of the other song may be the target while track 3 of the source is merged.
    ASSERT_TRUE(mergeTracks(source, target, {{3, 4}, false, 3, "", true}).ok());
    // Rows 3 and 4 are deleted only from the source. Row 3 of the target is its Drums track, which
    // gets 36, 7 from the source's Drums and then 70 from its Lead.
    EXPECT_EQ(headers(*from), (std::vector<std::string>{"Master", "Bass"}));
    EXPECT_EQ(headers(*to), (std::vector<std::string>{"Master", "Bass", "Drums", "Lead"}));
    EXPECT_EQ(keys(*to->trackCol[2]), (std::vector<int>{36, 7, 36, 7, 70}));
    // Only the source's track list changed; in the target, one existing track changed.
    EXPECT_TRUE(source.notice().trackList);
    EXPECT_FALSE(target.notice().trackList);
}

TEST(Merge, DeletingEverySourceTrackOfAnotherSongIsRefused) {
    auto from = songOf({trk({ev("NoteOn", 0, 1, 60, 1, 10)}, 0, "A"), trk({ev("NoteOn", 5, 1, 62, 1, 10)}, 0, "B")});
    auto to = fourTracks();
    for (bool newTrack : {false, true}) {
        SCOPED_TRACE(newTrack ? "new track" : "existing track");
        const std::string fromBefore = state(*from), toBefore = state(*to);
        SongEdit source(*from), target(*to);
        // Rows 1 and 2 are every track of the two-track source, so deleting them is refused for
        // both an existing and a new target, and neither edit records anything.
        const ToolOutcome r = mergeTracks(source, target, {{1, 2}, newTrack, 2, "N", true});
        EXPECT_EQ(r.message, kMergeLastTrackMessage);
        EXPECT_TRUE(source.empty());
        EXPECT_TRUE(target.empty());
        EXPECT_EQ(state(*from), fromBefore);
        EXPECT_EQ(state(*to), toBefore);
    }
    // Without deleting, or with one source track left, it goes ahead.
    SongEdit source(*from), target(*to);
    ASSERT_TRUE(mergeTracks(source, target, {{1, 2}, true, 0, "N", false}).ok());
    // Deleting only row 2 leaves A, so the source song is not emptied.
    ASSERT_TRUE(mergeTracks(source, target, {{2}, true, 0, "M", true}).ok());
    EXPECT_EQ(headers(*from), std::vector<std::string>{"A"});
}

TEST(Merge, OnlyCheckedTracksAreDeletedWhateverTheirOffset) {
    // "Drums" carries the offset 99999999 but is not checked: it stays.
    auto song = fourTracks();
    SongEdit edit(*song);
    // Rows 2 and 4 are Bass and Lead. Both are deleted, and N is appended after Drums.
    ASSERT_TRUE(mergeTracks(edit, edit, {{2, 4}, true, 0, "N", true}).ok());
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Master", "Drums", "N"}));
}

TEST(Merge, UndoRestoresTheSong) {
    auto song = fourTracks();
    const std::string before = state(*song);
    SongEdit edit(*song);
    ASSERT_TRUE(mergeTracks(edit, edit, {{2, 3, 4}, false, 1, "", true}).ok());
    // take moves the recorded change out of the edit; undoing it must restore the exact state
    // string.
    SongChange change = edit.take();
    ASSERT_NE(state(*song), before);
    change.undo(*song);
    EXPECT_EQ(state(*song), before);
}
