/*
 * Calls splitTrack directly on songs built in memory. The tests check which tracks it appends,
 * which events those tracks get, the outcome and flags it reports, and that undo through SongEdit
 * restores the song. mixedSong puts the track to split at index 1, with a Startzeit of 480,
 * between a master track and a last track. This lets the tests see the appended tracks at the end
 * and the later tracks moving up when the source is deleted.
 */
#include <gtest/gtest.h>

#include "tools/split.h"
#include "tracktools_support.h"

using namespace tooltest;

namespace {

// Master, the track to split (offset 480), a last track.
FilePtr mixedSong(std::vector<EventPtr> events) {
    return songOf({trk({ev("Tempo;120", 0)}, 0, "Master"), trk(std::move(events), 480, "Mix"),
                   trk({ev("NoteOn", 0, 2, 60, 100, 96)}, 0, "Last")});
}

}  // namespace

TEST(Split, ChannelsAndOtherEventsGoToNewTracksAtTheEnd) {
    // Channel 10 gets a note and a controller, and channel 1 a note; the tempo and the text have
    // no channel, and the program change is given channel 0.
    auto song = mixedSong({ev("NoteOn", 0, 10, 36, 100, 48), ev("Tempo;90", 0), ev("NoteOn", 10, 1, 60, 90, 96),
                           ev("Text;hallo", 20), ev("ControlChange", 30, 10, 7, 80), ev("ProgramChange", 40, 0, 5)});
    const TrackPtr source = song->trackCol[1];
    SongEdit edit(*song);
    const SplitResult r = splitTrack(edit, source, false);
    EXPECT_TRUE(r.outcome.ok());
    EXPECT_EQ(r.extracts, 2u);
    EXPECT_TRUE(r.nonChannelTrack);
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Master", "Mix", "Last", "Nicht Kanalbezogene Events-Track",
                                                       "Trackextrakt Kanal 1", "Trackextrakt Kanal 10"}));
    // The program change without a channel goes with channel 1, as the writer plays it.
    EXPECT_EQ(starts(*song->trackCol[3]), (std::vector<int>{0, 20}));
    EXPECT_EQ(starts(*song->trackCol[4]), (std::vector<int>{10, 40}));
    EXPECT_EQ(starts(*song->trackCol[5]), (std::vector<int>{0, 30}));
    // Only the channel extracts take over the source's Startzeit of 480; the non-channel track
    // starts at 0.
    EXPECT_EQ(song->trackCol[3]->Startzeit, 0);
    EXPECT_EQ(song->trackCol[4]->Startzeit, 480);
    EXPECT_EQ(song->trackCol[5]->Startzeit, 480);
    // Copies with every field, the source untouched.
    const EventPtr& copy = song->trackCol[5]->eventsCol[0];
    // Pointer inequality shows a new event object rather than a shared one.
    EXPECT_NE(copy, source->eventsCol[0]);
    EXPECT_EQ(copy->description, "NoteOn");
    EXPECT_EQ(copy->value1, 36);
    EXPECT_EQ(copy->Length, 48);
    // All six events stay on the source, since deletion was not asked.
    EXPECT_EQ(source->eventsCol.size(), 6u);
}

TEST(Split, Cases) {
    struct Case {
        const char* name;
        std::vector<EventPtr> events;
        bool deleteSource;
        std::vector<std::string> headers;
        std::string message;
    };
    // A track of only meta events still yields the non-channel track, yet the outcome carries the
    // kept-source message and the source stays even with deletion asked; an empty track adds
    // nothing.
    const Case cases[] = {
        {"one channel, no other events", {ev("NoteOn", 0, 3, 60, 1, 1), ev("PitchWheel", 5, 3, 0, 64)}, false,
         {"Master", "Mix", "Last", "Trackextrakt Kanal 3"}, ""},
        {"source deleted, later tracks move up", {ev("NoteOn", 0, 3, 60, 1, 1)}, true,
         {"Master", "Last", "Trackextrakt Kanal 3"}, ""},
        {"only meta events: the copy is made, the source stays", {ev("Tempo;100", 0), ev("Marker;A", 5)}, true,
         {"Master", "Mix", "Last", "Nicht Kanalbezogene Events-Track"}, kSplitNoChannelKeptMessage},
        {"empty track", {}, false, {"Master", "Mix", "Last"}, kSplitNoChannelMessage},
        {"empty track, delete asked", {}, true, {"Master", "Mix", "Last"}, kSplitNoChannelKeptMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto song = mixedSong(c.events);
        song->trackCol.shrink_to_fit();  // the new tracks move the list the source is passed from
        SongEdit edit(*song);
        const SplitResult r = splitTrack(edit, song->trackCol[1], c.deleteSource);
        EXPECT_EQ(headers(*song), c.headers);
        EXPECT_EQ(r.outcome.message, c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(r.outcome.title, "Track aufspalten");
        }
        // sourceDeleted is true only when deletion was asked and the outcome carries no message.
        EXPECT_EQ(r.sourceDeleted, c.deleteSource && c.message.empty());
    }
    EXPECT_EQ(std::string(kSplitNoChannelKeptMessage),
              "Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt. "
              "Der Quelltrack wurde nicht gelöscht.");
}

TEST(Split, EachRunStartsAfresh) {
    auto song = mixedSong({ev("NoteOn", 0, 1, 60, 1, 1), ev("Text;x", 0)});
    SongEdit edit(*song);
    splitTrack(edit, song->trackCol[1], false);
    // After the first run appends its two tracks at the end, index 2 is still Last.
    splitTrack(edit, song->trackCol[2], false);  // "Last": channel 2 only
    // The first run adds two tracks and the second only one, since Last has no non-channel events.
    ASSERT_EQ(song->trackCol.size(), 6u);
    EXPECT_EQ(song->trackCol[5]->header, "Trackextrakt Kanal 2");
    EXPECT_EQ(song->trackCol[5]->eventsCol.size(), 1u);  // nothing of the first run
}

TEST(Split, UndoRestoresTheSong) {
    auto song = mixedSong({ev("NoteOn", 0, 10, 36, 100, 48), ev("Tempo;90", 0), ev("NoteOn", 10, 1, 60, 90, 96)});
    const std::string before = state(*song);
    SongEdit edit(*song);
    splitTrack(edit, song->trackCol[1], true);
    // take hands over everything recorded in the edit; state also covers resolution, deAktiviert
    // and delays, which the dump alone leaves out.
    SongChange change = edit.take();
    ASSERT_NE(state(*song), before);
    change.undo(*song);
    EXPECT_EQ(state(*song), before);
}
