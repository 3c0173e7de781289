/*
 * Tests the encoding of a song as standard MIDI file bytes. Songs are put together with trk and ev
 * and written with buildFileBytes, buildSongBytes or SaveFile. They are checked either by
 * comparing raw track bodies, cut out by body, or by reading the bytes back with loadFromBytes and
 * comparing dumps. Further checks confirm that writing leaves the song untouched, pick which
 * tracks a write includes, and make sure content a file cannot hold is refused without harming the
 * old file. Others cover the German texts for system errors. Most tests reset modelHooks() first,
 * so no hook left by another test fires.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/helpers.h"
#include "support/songbuild.h"
#include "smf.h"

using smf::bytes;

namespace {

// Body of track chunk i (0-based) of written bytes.
std::string body(const std::string& file, size_t i) {
    // Starts after the header chunk: 8 bytes of id and length plus its 6 data bytes.
    size_t pos = 14;
    for (;;) {
        const auto* d = reinterpret_cast<const uint8_t*>(file.data());
        // Each chunk's length is the big-endian 32-bit number that follows its 4-byte id.
        const uint32_t len = uint32_t(d[pos + 4]) << 24 | uint32_t(d[pos + 5]) << 16 | uint32_t(d[pos + 6]) << 8 | d[pos + 7];
        // Counts down to chunk i. The loop only ends there, so that chunk must exist.
        if (i-- == 0) return file.substr(pos + 8, len);
        pos += 8 + len;
    }
}

// One writer case: the tracks that follow an empty first track, and the exact body expected for
// the last of them.
struct WriteCase {
    const char* name;
    std::vector<TrackPtr> tracks;  // track 1 stays meta only, so nothing moves
    std::string body;              // expected body of the last track
};

}  // namespace

// In each case the song is an empty track 1 followed by the case's tracks, so the first-track
// rules move nothing. The last track's body must match byte for byte. Reading it back must keep
// its offset, and the song must keep its size.
TEST(Writer, EncodesTracksInTheStandardForm) {
    modelHooks() = {};
    // 200 characters are more than 127, so the lyric's length takes more than one byte in the
    // file.
    const std::string x200(200, 'x');
    const std::vector<WriteCase> cases = {
        {"one note: prefix, note-on, note-off after Length",
         {trk({ev("NoteOn", 0, 1, 60, 100, 480)})},
         bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})},
        {"running status for every repeated status byte; written again after a meta event",
         {trk({ev("NoteOn", 0, 1, 60, 1, 10), ev("NoteOn", 0, 1, 61, 2, 10), ev("NoteOn", 0, 1, 62, 3, 10),
               ev("Text;t", 0), ev("NoteOn", 0, 1, 63, 4, 10)})},
         bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x00, 0x90, 0x3C, 0x01, 0x00, 0x3D, 0x02, 0x00, 0x3E, 0x03, 0x00,
                0xFF, 0x01, 0x01, 't', 0x00, 0x90, 0x3F, 0x04, 0x0A, 0x80, 0x3F, 0x00, 0x00, 0x3E, 0x00, 0x00,
                0x3D, 0x00, 0x00, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})},
        {"a note ending where the next starts: its note-off comes first",
         {trk({ev("NoteOn", 0, 2, 60, 100, 96), ev("NoteOn", 96, 2, 60, 90, 96)})},
         bytes({0x00, 0xFF, 0x20, 0x01, 0x01, 0x00, 0x91, 0x3C, 0x64, 0x60, 0x81, 0x3C, 0x00, 0x00, 0x91, 0x3C, 0x5A,
                0x60, 0x81, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})},
        {"a note of length 0: its note-off never comes before its note-on",
         {trk({ev("NoteOn", 5, 1, 60, 100, 0), ev("ControlChange", 5, 1, 7, 1)})},
         bytes({0x05, 0xFF, 0x20, 0x01, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x00, 0xB0, 0x07, 0x01, 0x00, 0x80, 0x3C,
                0x00, 0x00, 0xFF, 0x2F, 0x00})},
        {"Startzeit: prefix at the earliest event, then the offset; meta events keep their ticks",
         {trk({ev("Marker;m", 10), ev("ProgramChange", 30, 4, 7)}, 480, "P")},
         bytes({0x00, 0xFF, 0x03, 0x01, 'P', 0x0A, 0xFF, 0x20, 0x01, 0x03, 0x83, 0x60, 0xFF, 0x06, 0x01, 'm', 0x14,
                0xC3, 0x07, 0x00, 0xFF, 0x2F, 0x00})},
        {"meta events: tempo with comma or point, 3/4, 6/8, key, SysEx and long texts",
         {trk({ev("Tempo;117,1875", 0), ev("Tempo;117.1875", 0), ev("Tempo;3", 0), ev("Takt;", 0, 0, 3, 4),
               ev("Takt;", 0, 0, 6, 8), ev("Tonart;", 0, 0, 30), ev("SysEx;\x7E;\x01", 0), ev("Lyric;" + x200, 0)})},
         bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xD0, 0x00, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xD0, 0x00, 0x00, 0xFF, 0x51,
                0x03, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x58, 0x04, 0x06,
                0x03, 0x18, 0x08, 0x00, 0xFF, 0x59, 0x02, 0xFB, 0x01, 0x00, 0xF0, 0x04, 0x7E, ';', 0x01, 0xF7, 0x00,
                0xFF, 0x05, 0x81, 0x48}) + x200 + bytes({0x00, 0xFF, 0x2F, 0x00})},
        {"a track with neither name nor events", {trk({})}, bytes({0x00, 0xFF, 0x2F, 0x00})},
        {"an empty track keeps its offset", {trk({}, 300)},
         bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x82, 0x2C, 0xFF, 0x2F, 0x00})},
        {"a further name on a track without one: an empty first name goes in front",
         {trk({ev("ProgramChange", 0, 1, 5), ev("Header;B", 10)})},
         bytes({0x00, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x20, 0x01, 0x00, 0x00, 0xC0, 0x05, 0x0A, 0xFF, 0x03, 0x01, 'B',
                0x00, 0xFF, 0x2F, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        File song;
        // An empty first track leaves a save nothing to move.
        song.trackCol.push_back(trk({}));
        for (const auto& t : c.tracks) song.trackCol.push_back(t);
        const std::string out = song.buildFileBytes();
        ASSERT_FALSE(out.empty()) << song.lastError;
        // The last track's chunk index is the number of tracks minus one; escapeBytes makes a
        // mismatch readable.
        EXPECT_EQ(escapeBytes(body(out, song.trackCol.size() - 1)), escapeBytes(c.body));
        File back;
        ASSERT_TRUE(back.loadFromBytes(out));
        // The track offset survives a write and a read.
        EXPECT_EQ(back.trackCol.back()->Startzeit, c.tracks.back()->Startzeit);
        // The song itself is unchanged: no note-offs left behind, nothing moved.
        EXPECT_EQ(song.trackCol.size(), c.tracks.size() + 1);
        // The event count is unchanged, so writing added no note-off events to the track.
        EXPECT_EQ(song.trackCol.back()->eventsCol.size(), c.tracks.back()->eventsCol.size());
    }
}

// A master track from newMasterTrack(120) plus an empty track, at 192 ticks per quarter, gives
// exactly these bytes. Read back, it yields two tracks, with the time signature and tempo on the
// first.
TEST(Writer, NewSongTemplateFile) {
    File song;
    song.auflösung = 192;
    song.trackCol = {newMasterTrack(120), trk({})};
    const std::string out = song.buildFileBytes();
    EXPECT_EQ(escapeBytes(out),
              escapeBytes("MThd" + bytes({0, 0, 0, 6, 0, 1, 0, 2, 0, 0xC0}) + "MTrk" +
                          bytes({0, 0, 0, 0x13, 0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x51,
                                 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00}) +
                          "MTrk" + bytes({0, 0, 0, 4, 0x00, 0xFF, 0x2F, 0x00})));
    File back;
    ASSERT_TRUE(back.loadFromBytes(out));
    EXPECT_EQ(dumpSong(back), "auflösung 192\ntrack 1 startzeit=0 header= events=2\n0\t0\tTakt;\t0\t3\t4\t0\n"
                              "0\t0\tTempo;120\t0\t0\t0\t0\ntrack 2 startzeit=0 header= events=0\n");
}

TEST(Writer, OpenSaveOpenKeepsEveryEvent) {
    modelHooks() = {};
    // Lengths, offsets, metas before the first channel event, overlapping channels. A negative
    // offset cannot be written: what would lie before tick 0 starts at 0 and still ends in time.
    File song;
    // Track 3 has offset -5. Its note at 0 would start at -5 and end at 2, so it is written at 0
    // with length 2, and the channel pressure at 10 lands at 5. Track 2's offset of 1000 puts its
    // events between 1007 and 1300.
    song.trackCol = {trk({ev("Tempo;133.3333", 0), ev("Takt;", 96, 0, 7, 8), ev("Text;t", 5000)}),
                     trk({ev("Marker;a", 7), ev("NoteOn", 100, 3, 60, 1, 1), ev("NoteOn", 100, 4, 60, 2, 50),
                          ev("PitchWheel", 20, 3, 0, 64), ev("NoteOn", 300, 3, 61, 3, 17000)}, 1000, "B"),
                     trk({ev("ChannelPressure", 10, 16, 5), ev("NoteOn", 0, 16, 1, 127, 7)}, -5),
                     trk({ev("Copyright;c", 0)}, 200)};
    // This first write is compared below with a second write of what was read.
    const std::string once = song.buildFileBytes();
    File back;
    ASSERT_TRUE(back.loadFromBytes(once));
    // Events come back in time order per track, with the track offsets added into their starts.
    EXPECT_EQ(smf::events(dumpSong(back)),
              "0 Tempo;133.3333 0 0 0 0\n96 Takt; 0 7 8 0\n5000 Text;t 0 0 0 0\n"
              "1007 Marker;a 0 0 0 0\n1020 PitchWheel 3 0 64 0\n1100 NoteOn 3 60 1 1\n1100 NoteOn 4 60 2 50\n"
              "1300 NoteOn 3 61 3 17000\n"
              "0 NoteOn 16 1 127 2\n5 ChannelPressure 16 5 0 0\n"
              "200 Copyright;c 0 0 0 0\n");
    // Saved again, the file comes out byte for byte the same.
    EXPECT_EQ(back.buildFileBytes(), once);
}

// Details the file held that no edit touched must be written again as they were read. These are
// the metronome bytes of time signatures, silence after the last event, foreign chunks and exact
// tempo microseconds. A format-2 file is written as format 1.
TEST(Writer, WhatTheFileHadAndNobodyEditedComesBack) {
    modelHooks() = {};
    const std::string end = bytes({0xFF, 0x2F, 0x00});
    // Two chunks of a kind other than MTrk, one with three data bytes and one empty, are placed
    // between the tracks of the input.
    const std::string xfih = "XFIH" + smf::be32(3) + bytes({0x01, 0x02, 0x03});
    const std::string xfkm = "XFKM" + smf::be32(0);
    struct Case {
        const char* name;
        std::string file;   // as read
        std::string saved;  // as written, and written again after reading that
    };
    // In the chunk case, smf::file({}) gives a header with no tracks. replace sets the low byte of
    // its track count to 2, matching the two tracks appended by hand.
    const std::vector<Case> cases = {
        {"metronome bytes of time signatures: 18 and 12 clocks per click, 16 32nds per quarter",
         smf::file({bytes({0x00, 0xFF, 0x58, 0x04, 0x06, 0x03, 0x12, 0x08, 0x00, 0xFF, 0x58, 0x04, 0x09, 0x03, 0x0C,
                           0x08, 0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x10, 0x00}) + end}),
         ""},
        {"silence after the last event, also on a track without events",
         smf::file({bytes({0x00, 0xFF, 0x03, 0x01, 'A', 0x87, 0x40}) + end,
                    bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x00, 0xC0, 0x05, 0x87, 0x40}) + end,
                    bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00, 0x60}) + end}),
         ""},
        {"a track without events keeps its offset and the silence in front of it",
         smf::file({bytes({0x10, 0xFF, 0x20, 0x01, 0x00, 0x64}) + end}), ""},
        {"chunks of other kinds go behind the tracks, as they were",
         smf::file({}).replace(11, 1, 1, '\x02') + xfih + smf::track(bytes({0x00}) + end) + xfkm +
             smf::track(bytes({0x00}) + end),
         smf::file({bytes({0x00}) + end, bytes({0x00}) + end}) + xfih + xfkm},
        {"slow tempos keep their microseconds (seven digits of the tempo would not say them)",
         smf::file({bytes({0x00, 0xFF, 0x51, 0x03, 0x3D, 0x09, 0x01, 0x00, 0xFF, 0x51, 0x03, 0x7E, 0x6B, 0x37, 0x00,
                           0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFE, 0x00}) + end}),
         ""},
        {"a format-2 song is written as format 1", smf::file({bytes({0x00}) + end}, 480, 2),
         smf::file({bytes({0x00}) + end})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty saved means the output must equal the input.
        const std::string saved = c.saved.empty() ? c.file : c.saved;
        File song;
        // This keeps loading from asking about, or moving, track 1's events, so the song stays as
        // the file had it.
        song.doNotCheckFirstTrack = true;
        ASSERT_TRUE(song.loadFromBytes(c.file)) << song.lastError;
        EXPECT_FALSE(song.damaged) << song.damageReason;
        std::string error;
        // error collects any problem text and is printed if the bytes differ.
        const std::string once = buildSongBytes(song, WriteOptions{}, error);
        EXPECT_EQ(escapeBytes(once), escapeBytes(saved)) << error;
        File back;
        back.doNotCheckFirstTrack = true;
        ASSERT_TRUE(back.loadFromBytes(once)) << back.lastError;
        // Writing what was read gives the same bytes again, and the two songs dump alike.
        EXPECT_EQ(escapeBytes(buildSongBytes(back, WriteOptions{}, error)), escapeBytes(saved));
        EXPECT_EQ(dumpSong(back), dumpSong(song));
    }
    // Signatures Klangora makes get the standard bytes; a song read from a format-2 file says what it means.
    File made;
    made.trackCol = {trk({ev("Takt;", 0, 0, 6, 8)})};
    std::string error;
    // A 6/8 signature built in memory must come out with the expected time-signature bytes.
    EXPECT_NE(buildSongBytes(made, WriteOptions{}, error).find(bytes({0x58, 0x04, 0x06, 0x03, 0x18, 0x08})),
              std::string::npos);
    EXPECT_EQ(formatWarning(made), "");
    // Setting format to 2 alone is enough to make formatWarning name the format.
    made.format = 2;
    EXPECT_NE(formatWarning(made).find("MIDI-Format 2"), std::string::npos);
}

TEST(Writer, ConformanceFilesSurviveOpenSaveOpen) {
    // Fixture files come from the directory named by this variable; without it, the test is
    // skipped.
    const char* dir = std::getenv("KLANGORA_TEST_FIXTURES");
    if (!dir) GTEST_SKIP() << "KLANGORA_TEST_FIXTURES not set";
    modelHooks() = {};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(dir) + "/smf-conformance")) {
        File first;
        first.doNotCheckFirstTrack = true;
        // Files the reader refuses are skipped and not counted.
        if (!first.loadFromBytes(readWholeFile(entry.path().string()))) continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        std::string error;
        const std::string bytes1 = buildSongBytes(first, WriteOptions{}, error);
        // Writing a song that was read must report no error.
        ASSERT_EQ(error, "");
        File second;
        second.doNotCheckFirstTrack = true;
        ASSERT_TRUE(second.loadFromBytes(bytes1));
        EXPECT_FALSE(second.damaged) << second.damageReason;
        // The file holds the song as the save-time move leaves it: every track, name, offset and
        // event (metas, SysEx, overlapping notes and their lengths) in the same order.
        moveFirstTrackEvents(first);
        EXPECT_EQ(dumpSong(second), dumpSong(first));
        // The second write equals the first, so saving a reopened file is stable.
        EXPECT_EQ(buildSongBytes(second, WriteOptions{}, error), bytes1);
    }
    // More than 60 files must have been read, so a wrong or empty directory fails the test instead
    // of passing it.
    EXPECT_GT(files, 60);
}

namespace {
// Every field of every track and event, delays and the song's own fields included.
std::string fingerprint(const File& s) {
    // Pointer addresses of tracks and events are included, so replacing an object, not only
    // changing a field, changes the fingerprint.
    std::string out = std::to_string(s.auflösung) + "|" + s.curJob + "|" + std::to_string(s.progressValue) + "|" +
                      std::to_string(s.changed) + "\n";
    for (const auto& t : s.trackCol) {
        out += std::to_string(reinterpret_cast<uintptr_t>(t.get())) + " " + t->header + " " +
               std::to_string(t->Startzeit) + " " + std::to_string(t->deAktiviert) + "\n";
        for (const auto& e : t->eventsCol)
            out += std::to_string(reinterpret_cast<uintptr_t>(e.get())) + " " + e->description + " " +
                   std::to_string(e->Kanal) + " " + std::to_string(e->value1) + " " + std::to_string(e->value2) + " " +
                   std::to_string(e->Length) + " " + std::to_string(e->Starttime) + " " + std::to_string(e->delay) + "\n";
    }
    return out;
}
// "name: description, description | name: ..." of every track of a file.
std::string tracksOf(const std::string& bytes) {
    File f;
    f.doNotCheckFirstTrack = true;
    // A failed read returns FAIL with the reader's error, so the comparison shows why it failed.
    if (!f.loadFromBytes(bytes)) return "FAIL " + f.lastError;
    std::string out;
    for (const auto& t : f.trackCol) {
        if (!out.empty()) out += " | ";
        out += t->header + ":";
        for (const auto& e : t->eventsCol) out += " " + e->description;
    }
    return out;
}
}  // namespace

// The song has channel events on track 1 and a deactivated track 3. Each set of write options must
// produce its expected track list, while every field and object of the song, and of the lead
// track, stays as before.
TEST(Writer, WritingNeverChangesTheSong) {
    modelHooks() = {};
    File song;
    song.trackCol = {trk({ev("Tempo;100", 0), ev("NoteOn", 0, 1, 60, 100, 10), ev("ControlChange", 5, 1, 7, 90),
                          ev("ProgramChange", 8, 1, 3)}, 0, "Master"),
                     trk({ev("NoteOn", 20, 2, 62, 100, 10)}, 0, "Zwei"),
                     trk({ev("ChannelPressure", 30, 3, 9)}, 0, "Drei")};
    song.trackCol[2]->deAktiviert = true;
    // Song fields that a write could touch get recognisable values for the fingerprint to check.
    song.curJob = "vorher";
    song.progressValue = 42;
    song.changed = true;
    const auto lead = newMasterTrack(120);
    struct Case {
        const char* name;
        std::vector<bool> include;
        TrackPtr lead;
        std::string tracks;
    };
    // include picks tracks by position, and an empty list writes the active tracks. leadTrack is
    // written before the chosen tracks with an empty name, as the expected lists show.
    const std::vector<Case> cases = {
        {"default: track 1's channel events go to an extra track in the file only", {}, nullptr,
         "Master: Tempo;100 ControlChange | Zwei: NoteOn | Kanalbezogene Events auf Track 1: NoteOn ProgramChange"},
        {"track 1 not written: nothing of it in the file", {false, true, false}, nullptr, "Zwei: NoteOn"},
        {"a deactivated track chosen explicitly", {true, false, true}, nullptr,
         "Master: Tempo;100 ControlChange | Drei: ChannelPressure | Kanalbezogene Events auf Track 1: NoteOn "
         "ProgramChange"},
        {"one-track play file: the lead track first", {false, true}, lead, ": Takt; Tempo;120 | Zwei: NoteOn"},
    };
    const std::string before = fingerprint(song);
    // The lead track is fingerprinted through a temporary File, since fingerprint takes a song.
    const std::string leadBefore = fingerprint([&] { File f; f.trackCol = {lead}; return f; }());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteOptions o;
        o.include = c.include;
        o.leadTrack = c.lead;
        int last = -1;
        // Keeps the last percentage reported; a finished write must report 100.
        o.progress = [&](int percent, const std::string&) { last = percent; };
        std::string error;
        const std::string bytes = buildSongBytes(song, o, error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(tracksOf(bytes), c.tracks);
        EXPECT_EQ(last, 100);
        // After each case the song must be unchanged, down to the addresses of its objects.
        EXPECT_EQ(fingerprint(song), before);
    }
    EXPECT_EQ(fingerprint([&] { File f; f.trackCol = {lead}; return f; }()), leadBefore);
    // The save question needs no write: the query says what a save would move.
    EXPECT_TRUE(firstTrackNeedsMove(song));
    // Once deactivated, track 1 is neither written nor checked, so nothing needs moving.
    song.trackCol[0]->deAktiviert = true;
    EXPECT_FALSE(firstTrackNeedsMove(song));
    EXPECT_FALSE(moveFirstTrackEvents(song));  // a deactivated track 1 gives nothing to a hidden new track
    // The song keeps its three tracks.
    EXPECT_EQ(song.trackCol.size(), 3u);
}

// Overlapping notes, notes of length 0 and notes sharing a tick must read back with their lengths
// and then write again to identical bytes.
TEST(Writer, OverlappingNotesComeBackUnchanged) {
    modelHooks() = {};
    struct Case {
        const char* name;
        std::vector<EventPtr> notes;
        std::string back;  // smf::events of the written track, read again
    };
    const std::vector<Case> cases = {
        {"overlapping notes of one key, as dragged in the piano roll",
         {ev("NoteOn", 0, 1, 60, 100, 100), ev("NoteOn", 50, 1, 60, 90, 100)},
         "0 NoteOn 1 60 100 100\n50 NoteOn 1 60 90 100\n"},
        {"a chain of three", {ev("NoteOn", 0, 1, 60, 1, 30), ev("NoteOn", 10, 1, 60, 2, 30), ev("NoteOn", 20, 1, 60, 3, 30)},
         "0 NoteOn 1 60 1 30\n10 NoteOn 1 60 2 30\n20 NoteOn 1 60 3 30\n"},
        {"a note of length 0, alone and beside a longer one at its tick",
         {ev("NoteOn", 5, 1, 60, 100, 0), ev("NoteOn", 9, 1, 62, 100, 20), ev("NoteOn", 9, 1, 62, 80, 0)},
         "5 NoteOn 1 60 100 0\n9 NoteOn 1 62 80 0\n9 NoteOn 1 62 100 20\n"},
        {"two notes at one tick, the longer listed first: the shorter is written first",
         {ev("NoteOn", 0, 3, 64, 100, 96), ev("NoteOn", 0, 3, 64, 50, 48)},
         "0 NoteOn 3 64 50 48\n0 NoteOn 3 64 100 96\n"},
        {"one key on two channels at one tick, the shorter written first: the offs keep their order when saved again",
         {ev("NoteOn", 0, 1, 60, 100, 10), ev("NoteOn", 0, 2, 60, 90, 5), ev("NoteOn", 0, 1, 60, 80, 5)},
         "0 NoteOn 1 60 80 5\n0 NoteOn 2 60 90 5\n0 NoteOn 1 60 100 10\n"},
        {"a note ending where the next one starts", {ev("NoteOn", 0, 1, 60, 100, 96), ev("NoteOn", 96, 1, 60, 90, 96)},
         "0 NoteOn 1 60 100 96\n96 NoteOn 1 60 90 96\n"},
        // A note lying wholly inside an earlier one of its key: a file keeps only the order of the
        // note-offs, so the first off ends the first note. Starts and ends stay, as every player hears them.
        {"a note inside a longer one of the same key", {ev("NoteOn", 0, 1, 60, 100, 100), ev("NoteOn", 50, 1, 60, 90, 10)},
         "0 NoteOn 1 60 100 60\n50 NoteOn 1 60 90 50\n"},
    };
    // Each case follows an empty track 1. In the last case the note-offs fall at ticks 60 and 100.
    // The first off ends the note begun at 0, so the lengths read back are 60 and 100 - 50 = 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        File song;
        song.trackCol = {trk({}), trk(c.notes)};
        std::string error;
        const std::string once = buildSongBytes(song, WriteOptions{}, error);
        File back;
        back.doNotCheckFirstTrack = true;
        ASSERT_TRUE(back.loadFromBytes(once));
        EXPECT_EQ(smf::events(dumpSong(back)), c.back);
        EXPECT_EQ(buildSongBytes(back, WriteOptions{}, error), once);  // and stays so
    }
}

TEST(Writer, SysExPacketsOfManyBytesComeBack) {
    modelHooks() = {};
    // A length of 128 bytes and more starts with a byte of 128..255, which files of the earlier program
    // used as the whole length; a packet with an F7 where that reading would end must still come back.
    // Bytes at places in a packet of 130: an F7 where the one-byte reading ends (127), followed by what
    // looks like the next event; then also where it ends with one leading 0x80 byte.
    auto packet = [](std::vector<std::pair<size_t, char>> bytes) {
        // 130 filler bytes, so the packet's length needs more than one byte.
        std::string data(130, '\x11');
        for (auto [at, b] : bytes) data[at] = b;
        // The event description is the SysExF0; prefix followed by the 130 data bytes.
        return "SysExF0;" + data;
    };
    // An F7 at 127, followed by bytes that look like a delta and a status byte.
    const std::vector<std::pair<size_t, char>> once = {{127, '\xF7'}, {128, '\x00'}, {129, '\x90'}};
    auto more = once;
    more.insert(more.end(), {{125, '\xF7'}, {126, '\x00'}});
    for (const auto& description : {packet({}), packet(once), packet(more)}) {
        File song;
        // A note after the packet shows that the reader resumes at the right place.
        song.trackCol = {trk({}), trk({ev(description, 10), ev("NoteOn", 20, 1, 60, 100, 5)})};
        std::string error;
        const std::string once = buildSongBytes(song, WriteOptions{}, error);
        File back;
        back.doNotCheckFirstTrack = true;
        ASSERT_TRUE(back.loadFromBytes(once));
        EXPECT_FALSE(back.damaged) << back.damageReason;
        ASSERT_EQ(back.trackCol.size(), 2u);
        ASSERT_EQ(back.trackCol[1]->eventsCol.size(), 2u);
        // The packet comes back byte for byte.
        EXPECT_EQ(escapeBytes(back.trackCol[1]->eventsCol[0]->description), escapeBytes(description));
        EXPECT_EQ(buildSongBytes(back, WriteOptions{}, error), once);
    }
}

// Invalid content must stop a save before anything is written. The old file keeps its bytes, the
// song stays unchanged and marked as changed, and lastError holds the message. After that come a
// failed save into a missing directory and a good save that leaves no temporary file.
TEST(Writer, RefusesWhatAFileCannotHoldAndKeepsTheOldFile) {
    namespace fs = std::filesystem;
    // The directory is named with the process id, so parallel runs do not collide.
    const fs::path dir = fs::temp_directory_path() / ("klangora_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string target = (dir / "song.mid").string();
    { std::ofstream(target) << "old"; }
    std::vector<std::string> warnings;
    modelHooks() = {};
    // Warnings are collected to check that a refused save does not warn.
    modelHooks().warn = [&](const std::string& t) { warnings.push_back(t); };
    struct Bad { const char* name; EventPtr e; const char* message; };
    const std::vector<Bad> bad = {
        {"denominator 3", ev("Takt;", 0, 0, 4, 3), "Track 1 enthält eine Taktangabe 4/3. Eine MIDI-Datei kann nur Zweierpotenzen (1, 2, 4, 8 ...) als Nenner speichern. Die Datei wurde nicht gespeichert."},
        {"key row 31", ev("Tonart;", 0, 0, 31), "Track 1 enthält eine ungültige Tonart (31). Die Datei wurde nicht gespeichert."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        warnings.clear();
        File song;
        song.trackCol = {trk({b.e, ev("NoteOn", 0, 1, 60, 100, 10)})};
        song.filePathOut = dir.string() + "/";
        song.fileNameOut = "song.mid";
        song.changed = true;
        EXPECT_FALSE(song.SaveFile());
        EXPECT_EQ(song.lastError, b.message);
        EXPECT_TRUE(warnings.empty());  // the caller shows lastError
        EXPECT_EQ(song.trackCol.size(), 1u);  // not even the first-track move happened
        // A refused save keeps the song marked as changed.
        EXPECT_TRUE(song.changed);
        EXPECT_EQ(readWholeFile(target), "old");
    }
    // A directory that does not exist: nothing written, the caller is told why.
    File song;
    song.trackCol = {trk({})};
    song.filePathOut = dir.string() + "/missing/";
    song.fileNameOut = "x.mid";
    EXPECT_FALSE(song.SaveFile());
    EXPECT_NE(song.lastError.find("konnte nicht geschrieben werden"), std::string::npos);
    // A good save replaces the file and leaves no temporary file behind.
    song.filePathOut = dir.string() + "/";
    song.fileNameOut = "song.mid";
    song.changed = true;
    EXPECT_TRUE(song.SaveFile());
    // A good save clears changed.
    EXPECT_FALSE(song.changed);
    EXPECT_EQ(readWholeFile(target).substr(0, 4), "MThd");
    // Only song.mid is left in the directory, so no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // Removes the test directory and everything in it.
    fs::remove_all(dir);
}

// Three text events are listed out of time order, two of them sharing tick 100; the expected
// delays pin how ReCountDelay treats the tie.
TEST(Writer, ReCountDelayFollowsTimeOrder) {
    File song;
    song.trackCol = {trk({ev("Text;c", 300), ev("Text;a", 100), ev("Text;b", 100)})};
    song.ReCountDelay(1);
    const auto& e = song.trackCol[0]->eventsCol;
    EXPECT_EQ(e[0]->delay, 0);
    EXPECT_EQ(e[1]->delay, 0);    // the earlier-listed one of the two at tick 100
    // 200 is the gap from tick 100 to tick 300.
    EXPECT_EQ(e[2]->delay, 200);
}

// The deactivated track is left out. Byte 11, the low byte of the header's track count, is 2, and
// the second track read back is the one on channel 2.
TEST(Writer, SkipsDeactivatedTracks) {
    File song;
    song.trackCol = {trk({}), trk({ev("ProgramChange", 0, 1, 1)}), trk({ev("ProgramChange", 0, 2, 2)})};
    song.trackCol[1]->deAktiviert = true;
    const std::string out = song.buildFileBytes();
    EXPECT_EQ(static_cast<uint8_t>(out[11]), 2);
    File back;
    ASSERT_TRUE(back.loadFromBytes(out));
    ASSERT_EQ(back.trackCol.size(), 2u);
    EXPECT_EQ(back.trackCol[1]->eventsCol.at(0)->Kanal, 2);
}

// For each listed errno and each access kind, the text must use German words of its own, with
// neither the system's strerror text nor the Systemfehler fallback.
TEST(Writer, SystemErrorsAreSaidInGerman) {
    for (int e : {ENOENT, ENOTDIR, EACCES, EPERM, EIO, ENOSPC, EDQUOT, EROFS, ENAMETOOLONG, ELOOP, EISDIR, ETXTBSY,
                  EBUSY, EMFILE, ENFILE, ENOMEM, EFBIG, EOVERFLOW, EINVAL, EXDEV, EAGAIN, EPIPE, ENXIO, ENODEV,
                  ESTALE, ETIMEDOUT, ENOTCONN, EEXIST, ENOTEMPTY, ENOTSUP}) {
        for (FileAccess a : {FileAccess::Read, FileAccess::WriteFolder, FileAccess::WriteFile}) {
            SCOPED_TRACE(std::string(std::strerror(e)) + " " + std::to_string(int(a)));
            const std::string text = systemErrorText(e, a);
            EXPECT_EQ(text.find(std::strerror(e)), std::string::npos) << text;
            EXPECT_EQ(text.rfind("Systemfehler", 0), std::string::npos) << text;
        }
    }
    // Only what is too rare for words of its own keeps the system's text, with its number.
    EXPECT_EQ(systemErrorText(EHWPOISON, FileAccess::Read).rfind("Systemfehler " + std::to_string(EHWPOISON) + " (", 0), 0u);
    // As reading and saving say it.
    const std::string tooLong = "/tmp/" + std::string(300, 'x') + ".mid";
    std::string error;
    // A failed read returns an empty string and puts the full sentence, with the path, into error.
    EXPECT_EQ(readWholeFile(tooLong, &error), "");
    EXPECT_EQ(error, "Die Datei \"" + tooLong + "\" konnte nicht gelesen werden: Der Dateiname oder der Pfad ist zu lang.");
    // A failed write returns false and fills error with the same reason under the write wording.
    EXPECT_FALSE(writeWholeFile(tooLong, "x", &error));
    EXPECT_EQ(error, "Die Datei \"" + tooLong + "\" konnte nicht geschrieben werden: Der Dateiname oder der Pfad ist zu lang.");
}
