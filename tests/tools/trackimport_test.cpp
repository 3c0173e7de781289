/*
 * Exercises TrackImport, which reads a second MIDI file into numbered rows and moves its tracks
 * into a receiving song through a SongEdit, and back out again. A transfer takes a track off the
 * rows and appends it to the song, converted to the song's resolution. transferBack appends a song
 * track to the rows. The tests also check convertTrackResolution on its own, refusals that leave
 * the song untouched, a failed read that keeps the earlier file, and one undo restoring every
 * move.
 */
#include <gtest/gtest.h>

#include "model/songio.h"
#include "tools/trackimport.h"
#include "core/trackrows.h"
#include "model/smf.h"
#include "tracktools_support.h"

using namespace tooltest;

namespace {

class Import : public TempDir {
protected:
    // A file of three tracks "A", "B", "C" at the given resolution: B has a quarter note at beat 1 and
    // an eighth at beat 2, C a half note.
    std::string writeFile(int32_t auflösung = 192, const std::string& name = "other.mid") {
        // The quarter note equals the resolution in ticks, so q / 2 is an eighth and 2 * q a half
        // note at any resolution.
        const int q = auflösung;
        auto f = songOf({trk({ev("Tempo;100", 0)}, 0, "A"),
                         trk({ev("NoteOn", 0, 1, 60, 100, q), ev("NoteOn", q, 1, 62, 100, q / 2)}, 0, "B"),
                         trk({ev("NoteOn", 0, 2, 40, 100, 2 * q)}, 0, "C")},
                        auflösung);
        saveSong(*f, dir / name);
        return (dir / name).string();
    }
    // The song that receives the tracks, with Master and Piano already in place.
    FilePtr receiving(int32_t auflösung = 192) {
        return songOf({trk({ev("Tempo;120", 0)}, 0, "Master"), trk({ev("NoteOn", 0, 1, 50, 1, 10)}, 0, "Piano")},
                      auflösung);
    }
};

}  // namespace

TEST_F(Import, AllMovesEveryTrackInFileOrder) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile()).ok());
    EXPECT_EQ(import.fileName(), "other.mid");
    // Rows are numbered from 1 and show each track's header and event count.
    EXPECT_EQ(import.rows(), (std::vector<std::string>{"1# A (1 Events)", "2# B (2 Events)", "3# C (1 Events)"}));
    auto song = receiving();
    SongEdit edit(*song);
    import.transferAll(edit);
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Master", "Piano", "A", "B", "C"}));
    // Moved tracks leave the row list.
    EXPECT_TRUE(import.rows().empty());
    // B becomes the song's fourth track; trackRows gives the same text without the count.
    EXPECT_EQ(trackRowsWithCount(*song)[3], "4# B (2 Events)");
    EXPECT_EQ(trackRows(*song)[3], "4# B");
}

TEST_F(Import, SingleMovesKeepTheOrderOfThePresses) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile()).ok());
    auto song = receiving();
    SongEdit edit(*song);
    import.transfer(edit, 2);   // B
    import.transfer(edit, 1);   // A
    import.transfer(edit, 9);   // no such row: nothing
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Master", "Piano", "B", "A"}));
    // Once B and A are gone, C is renumbered to row 1; row 9 did not exist and changed nothing.
    EXPECT_EQ(import.rows(), (std::vector<std::string>{"1# C (1 Events)"}));
}

TEST_F(Import, TransferTracksNamesTracksAsNumberedNow) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile()).ok());
    auto song = receiving();
    const std::string before = state(*song);
    SongEdit edit(*song);
    // A number beyond the three rows, a zero and a repeated number are each refused as a whole, so
    // even the valid 1 in {1, 4} is not moved.
    for (const std::vector<long long>& bad : {std::vector<long long>{1, 4}, {0}, {2, 2}}) {
        EXPECT_FALSE(import.transferTracks(edit, bad).ok());
        EXPECT_EQ(state(*song), before);
    }
    // Numbers name rows as they are numbered now and are taken in the given order, so C lands
    // before A.
    ASSERT_TRUE(import.transferTracks(edit, {3, 1}).ok());
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Master", "Piano", "C", "A"}));
}

TEST_F(Import, TracksAreConvertedToTheReceivingResolution) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile(384)).ok());
    auto song = receiving(480);
    SongEdit edit(*song);
    import.transferAll(edit);
    // B: a quarter at beat 1 and an eighth at beat 2, at 384 ticks; the same beats at 480.
    const Track& b = *song->trackCol[3];
    // At 384 ticks B's notes start at 0 and 384 with lengths 384 and 192; scaled by 480/384 they
    // become 0 and 480, 480 and 240, and C's half note of 768 becomes 960.
    EXPECT_EQ(starts(b), (std::vector<int>{0, 480}));
    EXPECT_EQ(lengths(b), (std::vector<int>{480, 240}));
    EXPECT_EQ(song->trackCol[4]->eventsCol[0]->Length, 960);
    // The receiving song keeps its own resolution.
    EXPECT_EQ(song->auflösung, 480);
}

TEST(ImportConversion, RoundsTickValuesAndKeepsNotesAudible) {
    auto t = trk({ev("NoteOn", 384, 1, 60, 1, 192), ev("NoteOn", 1, 1, 60, 1, 1), ev("Tempo;90", 576),
                  ev("NoteOn", 5, 1, 60, 1, 2)},
                 96, "X");
    // delay is set after construction so its scaling is checked too: 192 x 480 / 384 = 240.
    t->eventsCol[0]->delay = 192;
    const TrackPtr up = convertTrackResolution(*t, 384, 480);
    EXPECT_EQ(starts(*up), (std::vector<int>{480, 1, 720, 6}));  // 1.25 -> 1, 6.25 -> 6
    EXPECT_EQ(lengths(*up), (std::vector<int>{240, 1, 0, 2}));   // 1.25 -> 1, 2.5 -> 2
    // The track's Startzeit is scaled the same way: 96 x 480 / 384 = 120.
    EXPECT_EQ(up->Startzeit, 120);
    EXPECT_EQ(up->eventsCol[0]->delay, 240);
    EXPECT_EQ(up->header, "X");
    EXPECT_EQ(up->eventsCol[2]->description, "Tempo;90");  // beats per minute do not depend on ticks
    // Downward the factor is 96/480 = 0.2: 192 gives 38.4, rounded to 38, while lengths 1 and 2
    // give 0.2 and 0.4 and are raised to 1; the tempo's length 0 stays 0.
    const TrackPtr down = convertTrackResolution(*t, 480, 96);
    EXPECT_EQ(lengths(*down), (std::vector<int>{38, 1, 0, 1}));  // a note keeps at least one tick
    EXPECT_EQ(starts(*t), (std::vector<int>{384, 1, 576, 5}));   // the original is untouched
}

TEST_F(Import, BackMovesAndTheLastTrackStays) {
    auto song = receiving();
    song->trackCol.push_back(trk({}, 0, "X"));
    song->trackCol.push_back(trk({}, 0, "Y"));
    SongEdit edit(*song);
    TrackImport import;
    // No import file: "<-" does nothing.
    EXPECT_TRUE(import.transferBack(edit, 1).ok());
    EXPECT_TRUE(import.transferBackAll(edit).ok());
    EXPECT_EQ(song->trackCol.size(), 4u);

    ASSERT_TRUE(import.importFile(writeFile()).ok());
    // Row 3 is X; back-moved tracks join the end of the rows, and transferBackAll takes Master and
    // Piano in song order but leaves Y, the only track left, and reports kImportLastTrackMessage.
    ASSERT_TRUE(import.transferBack(edit, 3).ok());
    const ToolOutcome all = import.transferBackAll(edit);
    EXPECT_EQ(all.message, kImportLastTrackMessage);
    EXPECT_EQ(all.title, "Kanalimport");
    EXPECT_EQ(headers(*song), (std::vector<std::string>{"Y"}));
    EXPECT_EQ(import.rows(), (std::vector<std::string>{"1# A (1 Events)", "2# B (2 Events)", "3# C (1 Events)",
                                                       "4# X (0 Events)", "5# Master (1 Events)",
                                                       "6# Piano (1 Events)"}));
    // With one track left, a single back move gets the same refusal.
    EXPECT_EQ(import.transferBack(edit, 1).message, kImportLastTrackMessage);
}

TEST_F(Import, ATrackSentBackReturnsUnchanged) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile(96)).ok());
    auto song = receiving(480);
    // Converting 7 ticks down to 96 per quarter and back up would not give 7 again, so this note
    // shows whether the track returns with its own values.
    song->trackCol[1]->eventsCol.push_back(ev("NoteOn", 7, 1, 52, 1, 3));  // not a multiple of 480 / 96
    // Dumped as a one-track song at 480, so the comparison covers only Piano's events and fields.
    const std::string piano = dumpSong(*songOf({copyTrack(*song->trackCol[1])}, 480));
    SongEdit edit(*song);
    // Piano becomes row 4 after A, B and C, and transfer(edit, 4) brings it back to the song's
    // track 2.
    ASSERT_TRUE(import.transferBack(edit, 2).ok());
    import.transfer(edit, 4);
    EXPECT_EQ(dumpSong(*songOf({song->trackCol[1]}, 480)), piano);
}

TEST_F(Import, AFailedReadKeepsTheEarlierFile) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile()).ok());
    const auto rows = import.rows();
    std::FILE* f = std::fopen((dir / "bad.mid").c_str(), "wb");
    std::fputs("kein MIDI", f);
    std::fclose(f);
    // A file that is not MIDI and a missing path both fail, and the earlier file name and rows
    // stay in place.
    for (const std::string& path : {(dir / "bad.mid").string(), (dir / "missing.mid").string()}) {
        const ToolOutcome r = import.importFile(path);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_EQ(import.fileName(), "other.mid");
        EXPECT_EQ(import.rows(), rows);
    }
}

TEST_F(Import, TheFirstTrackIsNotChecked) {
    // A format-0 file: notes on the first track. Reading it for the import asks nothing and moves nothing.
    const std::string bytes = smf::file({smf::bytes({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}) + smf::kEnd}, 96, 0);
    std::FILE* f = std::fopen((dir / "format0.mid").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    int questions = 0;
    // The hook counts every yes/no question and answers yes, so any question asked while reading
    // would show in the count.
    modelHooks().askYesNo = [&](const std::string&) { return ++questions > 0; };
    TrackImport import;
    ASSERT_TRUE(import.importFile((dir / "format0.mid").string()).ok());
    modelHooks().askYesNo = nullptr;
    EXPECT_EQ(questions, 0);
    // The first track has no name, so the row shows an empty header between the two spaces.
    EXPECT_EQ(import.rows(), (std::vector<std::string>{"1#  (1 Events)"}));
}

TEST_F(Import, UndoRestoresTheReceivingSong) {
    TrackImport import;
    ASSERT_TRUE(import.importFile(writeFile(96)).ok());
    auto song = receiving();
    const std::string before = state(*song);
    SongEdit edit(*song);
    import.transfer(edit, 2);
    // Row 1 is Master; the forward and back moves go into the same edit, and take yields one
    // change that undoes them all together.
    ASSERT_TRUE(import.transferBack(edit, 1).ok());
    import.transferAll(edit);
    SongChange change = edit.take();
    ASSERT_NE(state(*song), before);
    change.undo(*song);
    EXPECT_EQ(state(*song), before);
}
