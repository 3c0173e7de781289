/*
 * Tests the MIDI reader. Each test builds Standard MIDI File bytes with the smf.h helpers and
 * loads them through smf::load or File::loadFromBytes. It then compares the text dump, the events
 * or the damage fields with expected values built by line() and head(). The areas covered are
 * note-on/note-off pairing, which is also checked against referenceLengths on random tracks;
 * events with no model type, which must be written back byte for byte; damaged files and wrong
 * chunk lengths; the track-count limit; and fixture files from the directory named by
 * KLANGORA_TEST_FIXTURES. Most tests first reset modelHooks() so hooks left by another test do not
 * act during loading.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <random>

#include "smf.h"

using smf::bytes;
using smf::kEnd;
using smf::vlq;

namespace {

// One event line of dumpSong: seven tab-separated fields, namely absolute tick, Starttime,
// description, Kanal, value1, value2 and Length. abs is st plus the track's startzeit; in the
// prefix case 480 + 100 gives 580. k is the status low nibble plus one, so 0x90 gives 1 and 0xB3
// gives 4. smf::events keeps every field except st.
std::string line(int64_t abs, int st, const std::string& d, int k = 0, int v1 = 0, int v2 = 0, int len = 0) {
    return std::to_string(abs) + "\t" + std::to_string(st) + "\t" + d + "\t" + std::to_string(k) + "\t" +
           std::to_string(v1) + "\t" + std::to_string(v2) + "\t" + std::to_string(len) + "\n";
}
// The track line dumpSong writes before that track's events; header is the track name taken from
// the first FF 03 meta, and events counts only the lines that follow, not the end of track.
std::string head(int tr, int startzeit, const std::string& header, int events) {
    return "track " + std::to_string(tr) + " startzeit=" + std::to_string(startzeit) + " header=" + header +
           " events=" + std::to_string(events) + "\n";
}
// First line of every dump, matching the division of 480 that smf::file writes by default.
const std::string kRes = "auflösung 480\n";

// name labels the case in SCOPED_TRACE, data holds the file bytes, and dump is either the expected
// dumpSong text or "FAIL: " followed by lastError.
struct ReadCase {
    const char* name;
    std::string data;
    std::string dump;
};

std::vector<ReadCase> readCases() {
    // A track-name meta at delta 0; it becomes head's header= and never appears as an event line.
    const std::string name = bytes({0x00, 0xFF, 0x03, 0x04}) + "Lead";
    // 200 bytes is too long for a one-byte VLQ length, so these texts show the two length forms:
    // FF 06 C8 takes 0xC8 as a plain byte (200), while FF 07 81 48 is the VLQ 1*128 + 72 = 200.
    const std::string x200(200, 'x');
    // Worked values used below: 83 60 is the VLQ 3*128 + 96 = 480 ticks, so a note-off 480 ticks
    // later gives Length 480. Tempo 0x07A120 = 500000 µs per quarter gives 60000000 / 500000 =
    // 120. 0x07D000 = 512000 gives 117.1875, and 500001 gives 119.99976, printed as 119.9998. The
    // delta 81 80 80 00 is 1 << 21 = 2097152. After a channel prefix at tick 100, the delay of 480
    // becomes startzeit while events keep Starttime 100.
    return {
        {"standard track: name, delta 0, end of track",
         smf::file({name + bytes({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x00}) + kEnd}),
         kRes + head(1, 0, "Lead", 1) + line(0, 0, "NoteOn", 1, 60, 100, 480)},
        {"channel prefix carries the track offset",
         smf::file({name + bytes({0x00, 0xFF, 0x20, 0x01, 0x00, 0x83, 0x60, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00}) + kEnd}),
         kRes + head(1, 480, "Lead", 1) + line(480, 0, "NoteOn", 1, 60, 100, 96)},
        {"prefix at a later tick keeps that tick as Starttime",
         smf::file({bytes({0x64, 0xFF, 0x20, 0x01, 0x02, 0x83, 0x60, 0xC2, 0x05, 0x00, 0xFF, 0x01, 0x01}) + "m" + kEnd}),
         kRes + head(1, 480, "", 2) + line(580, 100, "ProgramChange", 3, 5) + line(580, 100, "Text;m")},
        {"without a prefix a delay before the first event is not an offset",
         smf::file({name + bytes({0x83, 0x60, 0x90, 0x3C, 0x64, 0x00, 0x3C, 0x00}) + kEnd}),
         kRes + head(1, 0, "Lead", 1) + line(480, 480, "NoteOn", 1, 60, 100, 0)},
        {"note-on velocity 0 and note-off end notes; a second note-on ends the first",
         smf::file({bytes({0x00, 0x90, 0x3C, 0x64, 0x60, 0x90, 0x3C, 0x50, 0x60, 0x80, 0x3C, 0x00,
                           0x00, 0x91, 0x40, 0x10, 0x81, 0x40, 0x40, 0x00}) + kEnd}),
         kRes + head(1, 0, "", 3) + line(0, 0, "NoteOn", 1, 60, 100, 96) + line(96, 96, "NoteOn", 1, 60, 80, 96) +
             line(192, 192, "NoteOn", 2, 64, 16, 192)},
        {"a note still open lasts to the end of its track, at least one tick",
         smf::file({bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0x90, 0x3E, 0x64, 0x83, 0x60, 0x80, 0x3E, 0x00}) + kEnd,
                    bytes({0x00, 0x90, 0x3C, 0x64}) + kEnd}),
         kRes + head(1, 0, "", 2) + line(0, 0, "NoteOn", 1, 60, 100, 480) + line(0, 0, "NoteOn", 1, 62, 100, 480) +
             head(2, 0, "", 1) + line(0, 0, "NoteOn", 1, 60, 100, 1)},
        {"tempo texts with up to 7 digits; a zero tempo is kept as it stands",
         smf::file({bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xD0, 0x00,
                           0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x21, 0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}) + kEnd}),
         kRes + head(1, 0, "", 4) + line(0, 0, "Tempo;120") + line(0, 0, "Tempo;117.1875") +
             line(0, 0, "Tempo;119.9998") + line(0, 0, "Meta;51: 00 00 00")},
        {"key signatures by table row; an unknown key is kept as it stands",
         smf::file({bytes({0x00, 0xFF, 0x59, 0x02, 0x00, 0x00, 0x00, 0xFF, 0x59, 0x02, 0xFB, 0x01, 0x00, 0xFF, 0x59,
                           0x02, 0x08, 0x00, 0x0A, 0xC0, 0x01}) + kEnd}),
         kRes + head(1, 0, "", 4) + line(0, 0, "Tonart;", 0, 5) + line(0, 0, "Tonart;", 0, 30) +
             line(0, 0, "Meta;59: 08 00") + line(10, 10, "ProgramChange", 1, 1)},
        {"time signatures: standard power of two and the earlier program's form",
         smf::file({bytes({0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x58, 0x04, 0x06, 0x03, 0x0C,
                           0x08, 0x00, 0xFF, 0x58, 0x08, 0x06, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x58, 0x0C, 0x05, 0x02,
                           0x18, 0x08}) + kEnd}),
         kRes + head(1, 0, "", 4) + line(0, 0, "Takt;", 0, 3, 4) + line(0, 0, "Takt;", 0, 6, 8) +
             line(0, 0, "Takt;", 0, 6, 8) + line(0, 0, "Takt;", 0, 5, 12)},
        {"texts keep every byte, also ';' and one-byte lengths of the earlier program",
         smf::file({bytes({0x00, 0xFF, 0x01, 0x04}) + "a;b\\" + bytes({0x00, 0xFF, 0x05, 0x02, 0xE4, 0x0A}) +
                    bytes({0x00, 0xFF, 0x06, 0xC8}) + x200 + bytes({0x00, 0xFF, 0x07, 0x81, 0x48}) + x200 +
                    bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0x3C, 0x00}) + kEnd}),
         kRes + head(1, 0, "", 5) + line(0, 0, "Text;a;b\\x5C") + line(0, 0, "Lyric;\\xE4\\x0A") +
             line(0, 0, "Marker;" + x200) + line(0, 0, "Cue Pt;" + x200) + line(0, 0, "NoteOn", 1, 60, 100, 0)},
        {"running status survives meta events and SysEx",
         smf::file({bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x01, 0x78, 0x00, 0xF0, 0x02, 0x01, 0xF7, 0x60,
                           0x3C, 0x00}) + kEnd}),
         kRes + head(1, 0, "", 3) + line(0, 0, "NoteOn", 1, 60, 100, 96) + line(0, 0, "Text;x") +
             line(0, 0, "SysEx;\\x01")},
        {"SysEx without F7 and the F7 packet that continues it stay packets of their own",
         smf::file({bytes({0x00, 0xF0, 0x02, 0x43, 0x10, 0x05, 0xF7, 0x02, 0x20, 0xF7, 0x00, 0xF0, 0x03, 0x7E, 0x01,
                           0xF7}) + kEnd}),
         kRes + head(1, 0, "", 3) + line(0, 0, "SysExF0;43 10") + line(5, 5, "SysExF7;20 F7") +
             line(5, 5, "SysEx;~\\x01")},
        {"stray data bytes and system messages are skipped",
         smf::file({bytes({0x00, 0x3C, 0x00, 0xF1, 0x7F, 0x00, 0xF6, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00})
                    + kEnd}),
         kRes + head(1, 0, "", 1) + line(0, 0, "NoteOn", 1, 60, 100, 96)},
        {"damaged: overlong chunk, no end of track, unknown chunk, trailing bytes",
         smf::file({}) + "XFIH" + smf::be32(3) + "abc" + "MTrk" + smf::be32(1000) +
             bytes({0x00, 0xB3, 0x07, 0x64, 0x10, 0x08, 0x10, 0x00}),
         kRes + head(1, 0, "", 2) + line(0, 0, "ControlChange", 4, 7, 100) + line(16, 16, "ControlChange", 4, 8, 16)},
        {"a wrong chunk length: the track keeps its events and the next one is still found",
         smf::file({}) + "MTrk" + smf::be32(2) + bytes({0x00, 0xC0, 0x01}) + kEnd + smf::track(
             bytes({0x00, 0xC1, 0x02}) + kEnd),
         kRes + head(1, 0, "", 1) + line(0, 0, "ProgramChange", 1, 1) + head(2, 0, "", 1) +
             line(0, 0, "ProgramChange", 2, 2)},
        {"4-byte delta times", smf::file({bytes({0x81, 0x80, 0x80, 0x00, 0xC0, 0x01}) + kEnd}),
         kRes + head(1, 0, "", 1) + line(2097152, 2097152, "ProgramChange", 1, 1)},
        {"empty file", "", "FAIL: Die Datei ist leer und kann nicht geöffnet werden."},
        {"not a MIDI file", "not a midi file", "FAIL: Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt."},
        {"header cut short", "MThd" + smf::be32(6) + bytes({0, 1}), "FAIL: Die Datei ist beschädigt: der Dateikopf ist unvollständig."},
        {"header without tracks", smf::file({}), "FAIL: Die Datei enthält keine Spur (MTrk) und kann nicht geöffnet werden."},
    };
}

}  // namespace

// Every readCases entry must produce its dump exactly, or the exact "FAIL: " message when the load
// is refused.
TEST(Reader, ReadsEveryCaseAsTheModelHoldsIt) {
    modelHooks() = {};
    for (const auto& c : readCases()) {
        // The case name appears in any failure report, so a mismatch can be traced to its row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(smf::load(c.data), c.dump);
    }
}

// A File that held a song and is then loaded with bad bytes must end with no tracks and a message,
// not with the tracks of the earlier load.
TEST(Reader, FailedLoadLeavesNoHalfSong) {
    File song;
    // First a valid one-track song, so trackCol holds something the failed load has to clear.
    ASSERT_TRUE(song.loadFromBytes(smf::file({bytes({0x00, 0xC0, 0x01}) + kEnd})));
    ASSERT_EQ(song.trackCol.size(), 1u);
    // The second load reuses the same object; the tracks from the first load must not survive it.
    EXPECT_FALSE(song.loadFromBytes("garbage that is no song"));
    EXPECT_TRUE(song.trackCol.empty());
    EXPECT_FALSE(song.lastError.empty());
}

// Of the eight named fixtures, exactly six must open; each one that does not open must leave a
// non-empty lastError.
TEST(Reader, EveryConformanceFileOpensOrFailsWithAMessage) {
    const char* dir = std::getenv("KLANGORA_TEST_FIXTURES");
    // Without the fixture directory the test is skipped rather than failed.
    if (!dir) GTEST_SKIP() << "KLANGORA_TEST_FIXTURES not set";
    const std::string base = std::string(dir) + "/smf-conformance/";
    int opened = 0;
    for (const char* name : {"test-empty-file.mid", "test-not-a-midi-file.mid", "test-empty.mid",
                             "test-corrupt-file-missing-byte.mid", "test-illegal-message-all.mid",
                             "test-non-midi-track.mid", "test-vlq-4-byte.mid", "test-karaoke-kar.mid"}) {
        SCOPED_TRACE(name);
        File song;
        // base ends in '/', since setFileName opens the file found under filePath plus the given
        // name.
        song.filePath = base;
        song.doNotCheckFirstTrack = true;
        // A file that opens is counted; otherwise only a non-empty message is required.
        if (song.setFileName(name)) ++opened;
        else EXPECT_FALSE(song.lastError.empty());
    }
    EXPECT_EQ(opened, 6);
}

// A file in the form the earlier program wrote, with division 192, must produce this exact dump.
// Note the 200-character text and the second track with startzeit 480, whose events have absolute
// ticks 480, 576 and 672 against Starttimes 0, 96 and 192.
TEST(Reader, FileOfTheEarlierProgramOpens) {
    const char* dir = std::getenv("KLANGORA_TEST_FIXTURES");
    if (!dir) GTEST_SKIP() << "KLANGORA_TEST_FIXTURES not set";
    File song;
    song.filePath = std::string(dir) + "/model/";
    song.doNotCheckFirstTrack = true;
    ASSERT_TRUE(song.setFileName("earlier-program.mid")) << song.lastError;
    EXPECT_EQ(dumpSong(song), "auflösung 192\n" + head(1, 0, "", 3) + line(0, 0, "Takt;", 0, 6, 8) +
                                  line(0, 0, "Tempo;120") + line(0, 0, "Text;" + std::string(200, 'o')) +
                                  head(2, 480, "Bass ", 3) + line(480, 0, "NoteOn", 2, 48, 100, 96) +
                                  line(576, 96, "NoteOn", 2, 50, 100, 96) + line(672, 192, "SysEx;A\\x10B"));
    // Written in the standard form, it reads back the same.
    File back;
    back.doNotCheckFirstTrack = true;
    // The bytes written by buildFileBytes are loaded into a fresh File, and its dump must equal
    // the first one.
    ASSERT_TRUE(back.loadFromBytes(song.buildFileBytes()));
    EXPECT_EQ(dumpSong(back), dumpSong(song));
}

// One key's note-offs pair with its note-ons as referenceLengths describes. In the first case, ons
// at 0 and 50 and offs at 100 and 150 give lengths 100 and 100. In the second case the only off
// goes to the later note, so the first ends at the second note-on (length 50). The third case uses
// running status: three ons at 0, 10 and 20 and offs at 30 and 40 give lengths 10, 20 and 20.
TEST(Reader, NoteOffsEndTheEarliestSoundingNoteOfTheirKey) {
    modelHooks() = {};
    struct Case {
        const char* name;
        std::string body;
        // Compared with smf::events output, which drops the Starttime column, so each line reads
        // tick, description, Kanal, values and Length.
        std::string events;  // smf::events of the dump
    };
    const std::vector<Case> cases = {
        {"on, on, off, off: both notes keep their lengths",
         bytes({0x00, 0x90, 0x3C, 0x64, 0x32, 0x90, 0x3C, 0x50, 0x32, 0x80, 0x3C, 0x00, 0x32, 0x80, 0x3C, 0x00}),
         "0 NoteOn 1 60 100 100\n50 NoteOn 1 60 80 100\n"},
        {"on, on, off: the first ends at the second, as before",
         bytes({0x00, 0x90, 0x3C, 0x64, 0x32, 0x90, 0x3C, 0x50, 0x32, 0x80, 0x3C, 0x00}),
         "0 NoteOn 1 60 100 50\n50 NoteOn 1 60 80 50\n"},
        {"on, on, on, off, off: only the first lacks an off of its own",
         bytes({0x00, 0x90, 0x3C, 0x64, 0x0A, 0x3C, 0x50, 0x0A, 0x3C, 0x40, 0x0A, 0x3C, 0x00, 0x0A, 0x3C, 0x00}),
         "0 NoteOn 1 60 100 10\n10 NoteOn 1 60 80 20\n20 NoteOn 1 60 64 20\n"},
        {"a stray off before the notes is spare and ends nothing",
         bytes({0x00, 0x80, 0x3C, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x0A, 0x90, 0x3C, 0x50, 0x0A, 0x80, 0x3C, 0x00}),
         "0 NoteOn 1 60 100 10\n10 NoteOn 1 60 80 10\n"},
        {"other keys and channels pair on their own",
         bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0x91, 0x3C, 0x64, 0x05, 0x90, 0x3E, 0x64, 0x05, 0x81, 0x3C, 0x00, 0x05,
                0x80, 0x3E, 0x00, 0x05, 0x80, 0x3C, 0x00}),
         "0 NoteOn 1 60 100 20\n0 NoteOn 2 60 100 10\n5 NoteOn 1 62 100 10\n"},
        {"note-on and note-off at one tick: length 0",
         bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0x3C, 0x00}), "0 NoteOn 1 60 100 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // kEnd is appended to every body so each track closes with a regular end of track.
        EXPECT_EQ(smf::events(smf::load(smf::file({c.body + kEnd}))), c.events);
    }
}

// The pairing rule written out plainly, key by key with the whole track in view: where the offs of a
// key suffice, each ends the earliest sounding note; a note that cannot get an off of its own ends at
// the next note-on of its key (at least 1 tick); notes left sounding last to the track's end (at least 1).
std::vector<int> referenceLengths(const std::vector<std::pair<int, int>>& marks, int endTick) {
    // marks: (key, tick), key < 0 for a note-off of key -key - 1
    std::vector<int> lengths;
    // noteOf maps a mark's index to its note number, meaning its place among the note-ons; it
    // stays -1 for offs. startOf holds each note's start tick, and lengths follow the same note
    // order.
    std::vector<int> noteOf(marks.size(), -1), startOf;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].first >= 0) {
            noteOf[i] = static_cast<int>(startOf.size());
            startOf.push_back(marks[i].second);
        }
    // -1 marks a length not yet set; every note gets a length from one of the three rules below.
    lengths.assign(startOf.size(), -1);
    // Only keys 0 to 3 are checked, the range the random test generates.
    for (int key = 0; key < 4; ++key) {
        std::deque<int> sounding;
        // Counts of this key's ons and offs still ahead of the current position; both shrink as
        // the loop passes them.
        long onsLeft = 0, offsLeft = 0;
        for (const auto& m : marks) {
            if (m.first == key) ++onsLeft;
            if (m.first == -key - 1) ++offsLeft;
        }
        for (size_t i = 0; i < marks.size(); ++i) {
            const auto [k, tick] = marks[i];
            if (k == key) {
                // On a new note-on, the oldest sounding notes are ended here while sounding plus
                // ons ahead outnumber offs ahead, because not all of them can still get an off.
                // For ons at 0 and 50 and one off at 100, at tick 50: 1 + 1 > 1, so the first note
                // ends with length 50. With two offs ahead, 2 > 2 fails and the first note keeps
                // sounding.
                while (!sounding.empty() && long(sounding.size()) + onsLeft > offsLeft) {
                    lengths[sounding.front()] = std::max(1, tick - startOf[sounding.front()]);
                    sounding.pop_front();
                }
                sounding.push_back(noteOf[i]);
                --onsLeft;
            } else if (k == -key - 1) {
                --offsLeft;
                // An off while nothing of its key is sounding is spare and changes no length,
                // though it still lowers offsLeft.
                if (!sounding.empty()) {
                    // No minimum of 1 here: an off at the note's own tick gives length 0.
                    lengths[sounding.front()] = tick - startOf[sounding.front()];
                    sounding.pop_front();
                }
            }
        }
        // Notes still sounding last until endTick, and at least 1 tick.
        for (int n : sounding) lengths[n] = std::max(1, endTick - startOf[n]);
    }
    return lengths;
}

// Random tracks of note-ons and note-offs on channel 1, keys 60 to 63 and deltas of 0, 5 or 10,
// compared note by note with referenceLengths. The fixed seed makes all 400 rounds repeatable.
TEST(Reader, NotePairingFollowsTheRuleOnEveryMixOfOverlaps) {
    modelHooks() = {};
    std::mt19937 random(17);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<int, int>> marks;
        std::string body;
        int tick = 0;
        const int count = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < count; ++i) {
            const int delta = static_cast<int>(random() % 3) * 5;
            const int key = static_cast<int>(random() % 4);
            const bool on = random() % 2 == 0;
            tick += delta;
            marks.emplace_back(on ? key : -key - 1, tick);
            // Deltas stay below 128, so each vlq is one byte; the key index is added to 60, so
            // mark key k is note 60 + k.
            body += vlq(static_cast<uint32_t>(delta)) + bytes({on ? 0x90 : 0x80, 60 + key, on ? 100 : 0});
        }
        // A delta of 7 before the end of track places the track end 7 ticks after the last mark,
        // which is why endTick is tick + 7.
        body += bytes({0x07}) + bytes({0xFF, 0x2F, 0x00});
        File song;
        ASSERT_NE(smf::load(smf::file({body}), &song).substr(0, 4), "FAIL");
        const std::vector<int> expected = referenceLengths(marks, tick + 7);
        std::vector<int> got;
        // Note-offs are folded into lengths and the end of track is not an event, so eventsCol
        // holds one entry per note-on in order.
        for (const auto& e : song.trackCol.at(0)->eventsCol) got.push_back(e->Length);
        EXPECT_EQ(got, expected);
    }
}

// Metas and SysEx packets with no model type are kept as raw events, written as hex bytes in the
// dump. Texts 08 and 0F show 'p' and 'q' as 70 and 71. A second track name becomes a Header text
// event, since only the first fills header. The SysEx packets keep their F0/F7 kind and bytes, so
// writing them again must reproduce the track body exactly.
TEST(Reader, EventsWithoutAModelTypeAreKeptAsTheyStand) {
    modelHooks() = {};
    // Sequence number, port, SMPTE offset, sequencer-specific, texts 8 and 15, an unknown type, a second
    // track name, a second channel prefix, an F0 packet without F7 and its F7 continuation.
    const std::string body = bytes({0x00, 0xFF, 0x03, 0x01, 'A', 0x00, 0xFF, 0x00, 0x02, 0x00, 0x07, 0x00, 0xFF,
                                    0x21, 0x01, 0x02, 0x00, 0xFF, 0x54, 0x05, 0x60, 0x00, 0x03, 0x00, 0x00, 0x0A,
                                    0xFF, 0x7F, 0x03, 0x00, 0x00, 0x41, 0x00, 0xFF, 0x08, 0x01, 'p', 0x00, 0xFF,
                                    0x0F, 0x01, 'q', 0x00, 0xFF, 0x60, 0x00, 0x05, 0xFF, 0x03, 0x01, 'B', 0x00,
                                    0xFF, 0x20, 0x01, 0x05, 0x00, 0xF0, 0x02, 0x43, 0x10, 0x05, 0xF7, 0x02, 0x20,
                                    0xF7, 0x00, 0xF7, 0x01, 0xF8}) + kEnd;
    File song;
    EXPECT_EQ(smf::events(smf::load(smf::file({body}), &song)),
              "0 Meta;00: 00 07 0 0 0 0\n0 Meta;21: 02 0 0 0 0\n0 Meta;54: 60 00 03 00 00 0 0 0 0\n"
              "10 Meta;7F: 00 00 41 0 0 0 0\n10 Meta;08: 70 0 0 0 0\n10 Meta;0F: 71 0 0 0 0\n10 Meta;60: 0 0 0 0\n"
              "15 Header;B 0 0 0 0\n15 Meta;20: 05 0 0 0 0\n15 SysExF0;43 10 0 0 0 0\n20 SysExF7;20 F7 0 0 0 0\n"
              "20 SysExF7;F8 0 0 0 0\n");
    // The first FF 03 sets the track header instead of producing an event.
    EXPECT_EQ(song.trackCol.at(0)->header, "A");
    // At least 11 events are required so that index 10 exists before it is read.
    ASSERT_GE(song.trackCol[0]->eventsCol.size(), 11u);
    // Index 0 is the sequence-number meta, 7 is "Header;B" and 10 is the F7 packet "20 F7".
    EXPECT_TRUE(isRawEvent(*song.trackCol[0]->eventsCol[0]));
    EXPECT_FALSE(isRawEvent(*song.trackCol[0]->eventsCol[7]));  // "Header;B" is a text
    EXPECT_TRUE(isRawEvent(*song.trackCol[0]->eventsCol[10]));
    // Written back byte for byte at their time: the body is the same.
    std::string error;
    // Written with default options; an empty error string means the writer accepted every event.
    const std::string out = buildSongBytes(song, WriteOptions{}, error);
    ASSERT_EQ(error, "");
    // Offset 22 skips the 14-byte MThd chunk and the 8-byte MTrk head, leaving only the track
    // body; escapeBytes makes any difference readable.
    EXPECT_EQ(escapeBytes(out.substr(22)), escapeBytes(body));
}

// Damaged files still load as far as they can be read. damaged, damageReason, the track count and
// damageMessage must match each case. The cases that are harmless (a stray byte, an unknown chunk,
// a missing end of track, a system message) must not be flagged. SMPTE timing is refused outright.
TEST(Reader, DamagedFilesOpenAsFarAsTheyGoAndSaySo) {
    modelHooks() = {};
    // A note at tick 0 ended by a note-off 0x60 = 96 ticks later.
    const std::string notes = bytes({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00});
    // Two tracks of 12 body bytes each. In the "head" case, 14 + 8 + 12 + 5 bytes keep the header,
    // the whole first chunk and 5 of the second track's 8 head bytes.
    const std::string whole = smf::file({notes + kEnd, notes + kEnd});
    struct Case {
        const char* name;
        std::string data;
        // An empty reason means the file must load without the damaged flag.
        std::string reason;  // "" = not damaged
        size_t tracks;
    };
    const std::vector<Case> cases = {
        {"whole", whole, "", 2},
        {"cut inside the second track", whole.substr(0, whole.size() - 3),
         "Track 2 ist kürzer als angegeben: die Datei endet vorzeitig.", 2},
        {"cut inside an event of a track whose length fits",
         smf::file({bytes({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C})}), "Track 1 endet mitten in einem Event.", 1},
        {"cut in the head of the second track", whole.substr(0, 14 + 8 + 12 + 5),
         "die Datei endet im Kopf von Track 2.", 1},
        {"fewer tracks than the header announces", smf::file({notes + kEnd}).replace(11, 1, 1, '\x03'),
         "der Dateikopf kündigt 3 Tracks an, die Datei enthält nur 1.", 1},
        {"bytes that belong to no chunk", smf::file({notes + kEnd}) + bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                                                                0x07, 0x08, 0x09}),
         "hinter Track 1 stehen Bytes, die zu keinem Abschnitt der Datei gehören.", 1},
        {"bytes before the first track", smf::file({}) + bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09}) +
                                             smf::track(notes + kEnd),
         "vor Track 1 stehen Bytes, die zu keinem Abschnitt der Datei gehören.", 1},
        {"a meta event longer than its track", smf::file({bytes({0x00, 0xFF, 0x01, 0x10, 'a', 'b'})}),
         "Track 1 endet mitten in einem Meta- oder SysEx-Event.", 1},
        {"division 0: read at 192 ticks", smf::file({notes + kEnd}, 0),
         "der Dateikopf gibt als Auflösung 0 Ticks je Viertelnote an; Klangora rechnet mit 192.", 1},
        // Harmless: a stray byte at the end, an unknown chunk, no end of track, system messages in a track.
        {"one stray byte at the end", whole + "*", "", 2},
        {"an unknown chunk", smf::file({notes + kEnd}) + "Junk" + smf::be32(2) + "xy", "", 1},
        {"no end of track", smf::file({notes}), "", 1},
        {"a system message inside a track", smf::file({bytes({0x00, 0xF4}) + notes + kEnd}), "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        File song;
        song.doNotCheckFirstTrack = true;
        ASSERT_TRUE(song.loadFromBytes(c.data)) << song.lastError;
        EXPECT_EQ(song.damaged, !c.reason.empty());
        EXPECT_EQ(song.damageReason, c.reason);
        EXPECT_EQ(song.trackCol.size(), c.tracks);
        // damageMessage wraps the reason in a fixed sentence; when there is no damage it must
        // return an empty string.
        const std::string message = c.reason.empty() ? std::string()
                                                     : "Die Datei ist beschädigt oder unvollständig; " + c.reason +
                                                           " Klangora zeigt, was sich lesen ließ; beim Speichern wird "
                                                           "nur dieser Teil geschrieben.";
        EXPECT_EQ(damageMessage(song), message);
    }
    File smpte;
    // Division 0xE728 has its top bit set: 0xE7 is -25 as a signed byte (frames per second) and
    // 0x28 is 40 ticks per frame. The load must fail and leave no tracks.
    EXPECT_FALSE(smpte.loadFromBytes(smf::file({notes + kEnd}, 0xE728)));  // -25 frames, 40 ticks per frame
    EXPECT_EQ(smpte.lastError, "Die Datei zählt ihre Zeit in SMPTE-Bildern (25 Bilder je Sekunde) statt in Ticks je "
                               "Viertelnote. Solche Dateien kann Klangora nicht öffnen.");
    EXPECT_TRUE(smpte.trackCol.empty());
}

// Each of the four length fields (the header's and each track's) is shifted by -3 to +3 or set to
// 0xFFFFFFFF. Every variant must still produce the intact file's dump and report the matching
// reason.
TEST(Reader, WrongChunkLengthsLoseNoTrack) {
    modelHooks() = {};
    const std::string tracks[] = {
        bytes({0x00, 0xFF, 0x03, 0x05}) + "Tempo" + bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x58,
                                                           0x04, 0x03, 0x02, 0x18, 0x08, 0x83, 0x60, 0xFF, 0x51, 0x03,
                                                           0x0F, 0x42, 0x40}) + kEnd,
        bytes({0x00, 0xFF, 0x03, 0x04}) + "Bass" + bytes({0x00, 0xC1, 0x21, 0x00, 0x91, 0x28, 0x64, 0x60, 0x81, 0x28,
                                                          0x00, 0x10, 0xB1, 0x07, 0x50}) + kEnd,
        bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x05, 0x92, 0x3C, 0x50, 0x30, 0x3C, 0x00}) + kEnd,
    };
    const std::string whole = smf::file({tracks[0], tracks[1], tracks[2]});
    File intact;
    // The dump of the intact file is the target every altered copy must reach.
    const std::string expected = smf::load(whole, &intact);
    ASSERT_FALSE(intact.damaged);
    ASSERT_EQ(intact.trackCol.size(), 3u);
    // Where each length field stands: the header's, then one per track.
    std::vector<size_t> fields = {4};
    for (size_t pos = 14, i = 0; i < 3; ++i) {
        fields.push_back(pos + 4);
        pos += 8 + tracks[i].size();
    }
    // The true lengths, in the same order as fields; real plus off gives the wrong value to write.
    const uint32_t real[] = {6, uint32_t(tracks[0].size()), uint32_t(tracks[1].size()), uint32_t(tracks[2].size())};
    for (size_t chunk = 0; chunk < fields.size(); ++chunk) {
        // Offset 0 is left out, because an unchanged length would not be damage.
        for (int64_t off : {int64_t(-3), int64_t(-2), int64_t(-1), int64_t(1), int64_t(2), int64_t(3), int64_t(0xFFFFFFFF)}) {
            // 0xFFFFFFFF is written as it stands rather than added to the true length.
            const uint32_t len = off == int64_t(0xFFFFFFFF) ? 0xFFFFFFFFu : uint32_t(int64_t(real[chunk]) + off);
            SCOPED_TRACE("chunk " + std::to_string(chunk) + " length " + std::to_string(len));
            std::string data = whole;
            data.replace(fields[chunk], 4, smf::be32(len));
            File song;
            EXPECT_EQ(smf::load(data, &song), expected);
            EXPECT_TRUE(song.damaged);
            // Chunk indices 1 to 3 are tracks 1 to 3, since index 0 is the header. A header length
            // below 6 gets its own reason.
            std::string reason = "Track " + std::to_string(chunk) + " hat eine falsche Längenangabe.";
            if (chunk == 0) reason = len < 6 ? "der Dateikopf ist kürzer als 6 Bytes." : "der Dateikopf hat eine falsche Längenangabe.";
            // When the last track claims more bytes than remain, including 0xFFFFFFFF, the reason
            // is that the file ends early.
            if (chunk == 3 && (off > 0))
                reason = "Track 3 ist kürzer als angegeben: die Datei endet vorzeitig.";
            EXPECT_EQ(song.damageReason, reason);
        }
    }
}

TEST(Reader, RefusesMoreTracksThanAFileCanHold) {
    modelHooks() = {};
    // An MTrk chunk holding only an end of track: 12 bytes.
    const std::string empty = smf::track(kEnd);
    for (size_t count : {size_t(65535), size_t(65536)}) {
        SCOPED_TRACE(count);
        // Bytes 10 and 11 are the header's track count, set to 65535 whatever number of chunks
        // follows.
        std::string data = smf::file({}).replace(10, 2, bytes({0xFF, 0xFF}));
        data.reserve(data.size() + count * empty.size());
        for (size_t i = 0; i < count; ++i) data += empty;
        File song;
        song.doNotCheckFirstTrack = true;
        const bool opened = song.loadFromBytes(data);
        // 65535 tracks must load completely; one more must be refused with the given message and
        // no tracks kept.
        EXPECT_EQ(opened, count == 65535);
        EXPECT_EQ(song.trackCol.size(), opened ? count : 0u);
        if (!opened) {
            EXPECT_EQ(song.lastError, "Die Datei enthält mehr als 65535 Tracks. So viele kann eine MIDI-Datei nicht "
                                      "speichern; Klangora öffnet sie nicht.");
        }
    }
}

// Every .mid in the conformance directory is opened, and only the one that really lacks a byte may
// come out flagged as damaged.
TEST(Reader, OnlyTheReallyDamagedConformanceFileIsFlagged) {
    const char* dir = std::getenv("KLANGORA_TEST_FIXTURES");
    if (!dir) GTEST_SKIP() << "KLANGORA_TEST_FIXTURES not set";
    modelHooks() = {};
    std::vector<std::string> flagged;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(dir) + "/smf-conformance")) {
        // Files of other types in the directory are ignored.
        if (entry.path().extension() != ".mid") continue;
        File song;
        song.doNotCheckFirstTrack = true;
        song.filePath = entry.path().parent_path().string() + "/";
        // A file that fails to open is not counted as flagged, even though it may be damaged.
        if (song.setFileName(entry.path().filename().string()) && song.damaged)
            flagged.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(flagged, std::vector<std::string>{"test-corrupt-file-missing-byte.mid"});
}
