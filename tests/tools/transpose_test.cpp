// Transposing: which notes move, drums left out unless taken along, the refusal that changes nothing, and
// undo giving back the song's bytes.
#include <gtest/gtest.h>

#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/transpose.h"
#include "tracktools_support.h"

using namespace tooltest;

namespace {

// Collects value1 of every event, so the expected lists include the controller's 7 to show that it
// never moves.
std::vector<int> pitches(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol) v.push_back(e->value1);
    return v;
}

// Track 1: tempo and a text; track 2: two notes on channel 1, a drum note, a controller (value1 7, which must
// not move); track 3: a note high up.
FilePtr threeTracks() {
    return songOf({trk({ev("Tempo;120", 0), ev("Text;x", 0)}, 0, "Master"),
                   trk({ev("NoteOn", 0, 1, 60, 100, 96), ev("NoteOn", 96, 10, 36, 100, 48),
                        ev("ControlChange", 100, 1, 7, 90), ev("NoteOn", 192, 1, 64, 90, 96)},
                       0, "Melodie"),
                   trk({ev("NoteOn", 0, 2, 120, 80, 96)}, 0, "Oben")});
}

// Encodes the song with default write options and expects no error, so songs can be compared by
// the bytes a file would hold.
std::string bytes(const File& song) {
    std::string error;
    std::string b = buildSongBytes(song, WriteOptions{}, error);
    EXPECT_EQ(error, "");
    return b;
}

}  // namespace

TEST(Transpose, MovesTheChosenNotesAndLeavesDrumsAndOtherEventsAlone) {
    struct Case {
        const char* what;
        TransposeScope scope;
        long long semitones;
        bool drums;
        std::vector<int> track2, track3;
        size_t moved;
    };
    // Track scope moves only track 2's notes, Song scope every track's notes, and Marked only
    // marked notes; channel-10 notes move only with drums taken along, even when marked.
    const Case cases[] = {
        {"track up", TransposeScope::Track, 5, false, {65, 36, 7, 69}, {120}, 2},
        {"track down with drums", TransposeScope::Track, -12, true, {48, 24, 7, 52}, {120}, 3},
        {"song up", TransposeScope::Song, 7, false, {67, 36, 7, 71}, {127}, 3},
        {"song with drums", TransposeScope::Song, 2, true, {62, 38, 7, 66}, {122}, 4},
        {"marked only", TransposeScope::Marked, 3, false, {60, 36, 7, 67}, {120}, 1},
        {"marked drum left out", TransposeScope::Marked, 3, false, {60, 36, 7, 67}, {120}, 1},
        {"nothing by 0", TransposeScope::Song, 0, true, {60, 36, 7, 64}, {120}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilePtr song = threeTracks();
        const TrackPtr t2 = song->trackCol[1];
        // Only channel 1's second note (64) is marked; the drum note is added just for the case
        // named after it.
        std::unordered_set<const EventO*> marked{t2->eventsCol[3].get()};
        if (std::string(c.what) == "marked drum left out") marked.insert(t2->eventsCol[1].get());
        TransposeParams p;
        p.semitones = c.semitones;
        p.scope = c.scope;
        p.track = t2;
        p.marked = &marked;
        p.includeDrums = c.drums;
        SongEdit edit(*song);
        const TransposeResult r = transpose(edit, p);
        EXPECT_TRUE(r.outcome.ok()) << r.outcome.message;
        EXPECT_EQ(r.moved, c.moved);
        EXPECT_EQ(pitches(*t2), c.track2);
        EXPECT_EQ(pitches(*song->trackCol[2]), c.track3);
        // A transposition that moves no note leaves the edit empty.
        EXPECT_EQ(edit.empty(), c.moved == 0);
    }
}

TEST(Transpose, RefusesWhenNotesWouldLeaveTheRangeAndSaysHowMany) {
    struct Case {
        TransposeScope scope;
        long long semitones;
        bool drums;
        std::string message;
    };
    // +8 would take track 3's 120 to 128, -37 with drums would take the drum 36 to -1, and -65
    // pushes 60 and 64 below 0 while the drum is left out.
    const Case cases[] = {
        {TransposeScope::Song, 8, false,
         "Beim Transponieren um +8 Halbtöne würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert."},
        {TransposeScope::Track, -37, true,
         "Beim Transponieren um -37 Halbtöne würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert."},
        {TransposeScope::Song, -65, false,
         "Beim Transponieren um -65 Halbtöne würden 2 Noten den Bereich 0 bis 127 verlassen. Es wurde nichts "
         "transponiert."},
        {TransposeScope::Song, 1000000000000LL, true,
         "Beim Transponieren um +1000000000000 Halbtöne würden 4 Noten den Bereich 0 bis 127 verlassen. Es wurde "
         "nichts transponiert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FilePtr song = threeTracks();
        const std::string before = state(*song);
        TransposeParams p;
        p.semitones = c.semitones;
        p.scope = c.scope;
        p.track = song->trackCol[1];
        p.includeDrums = c.drums;
        SongEdit edit(*song);
        const TransposeResult r = transpose(edit, p);
        EXPECT_EQ(r.outcome.message, c.message);
        EXPECT_EQ(r.outcome.title, "Transponieren");
        EXPECT_EQ(r.moved, 0u);
        EXPECT_TRUE(edit.empty());
        // The refusal is all or nothing: the song and the edit stay as they were.
        EXPECT_EQ(state(*song), before);
    }
    // With one semitone and one note, the message uses the singular forms.
    EXPECT_EQ(transposeRefusal(1, -1),
              "Beim Transponieren um -1 Halbton würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts "
              "transponiert.");
}

TEST(Transpose, UndoGivesBackTheSongsBytesAndRedoTheTransposedOnes) {
    FilePtr song = threeTracks();
    const std::string before = bytes(*song);
    TransposeParams p;
    p.semitones = -4;
    p.scope = TransposeScope::Song;
    p.includeDrums = true;
    SongEdit edit(*song);
    // In Song scope with drums, all four notes move by -4.
    ASSERT_EQ(transpose(edit, p).moved, 4u);
    const std::string after = bytes(*song);
    ASSERT_NE(after, before);
    SongChange change = edit.take();
    change.undo(*song);
    // Undo and redo are compared on encoded bytes, so any difference that would reach the file
    // shows.
    EXPECT_EQ(bytes(*song), before);
    change.redo(*song);
    EXPECT_EQ(bytes(*song), after);
}

class TransposeCli : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        // Returns early when CliTest has skipped the test, since the temporary directory was then
        // not created.
        if (IsSkipped()) return;
        FilePtr song = threeTracks();
        saveSong(*song, dir / "in.mid");
    }
};

TEST_F(TransposeCli, TransposesATrackOrTheSong) {
    auto r = run("transpose in.mid out.mid --semitones 5 --track 2");
    ASSERT_EQ(r.status, 0) << r.err;
    FilePtr out = loadSong(dir / "out.mid");
    std::vector<int> notes;
    for (const auto& e : out->trackCol[1]->eventsCol)
        if (e->description == "NoteOn") notes.push_back(e->value1);
    // Only NoteOn events are collected, so the controller is left out: channel-1 notes move by 5
    // and the drum 36 stays.
    EXPECT_EQ(notes, (std::vector<int>{65, 36, 69}));
    r = run("transpose in.mid out2.mid --semitones -2 --all --include-drums");
    ASSERT_EQ(r.status, 0) << r.err;
    out = loadSong(dir / "out2.mid");
    notes.clear();
    for (const auto& t : out->trackCol)
        for (const auto& e : t->eventsCol)
            if (e->description == "NoteOn") notes.push_back(e->value1);
    // With --all and --include-drums every note of every track moves by -2, track 3's 120
    // included.
    EXPECT_EQ(notes, (std::vector<int>{58, 34, 62, 118}));
}

TEST_F(TransposeCli, RefusalsAndUsage) {
    // An out-of-range result exits with 1 and the refusal text; --track together with --all,
    // neither of them, or a non-numeric or missing --semitones is a usage error with status 2.
    const CliCase cases[] = {
        {"transpose in.mid out.mid --semitones 8 --all", 1,
         "Beim Transponieren um +8 Halbtöne würde 1 Note den Bereich 0 bis 127 verlassen."},
        {"transpose in.mid out.mid --semitones 1 --track 4", 1, "keinen Track 4"},
        {"transpose in.mid out.mid --semitones 1", 2, "Aufruf:"},
        {"transpose in.mid out.mid --semitones 1 --track 2 --all", 2, "Aufruf:"},
        {"transpose in.mid out.mid --semitones zwei --track 2", 2, "--semitones"},
        {"transpose in.mid out.mid --track 2", 2, "--semitones"},
        {"transpose in.mid --semitones 1 --track 2", 2, "Aufruf:"},
        {"transpose in.mid out.mid --semitones 1 --track 2 --drums", 2, "unbekannte Option --drums"},
    };
    expectRefusals(cases);
}
