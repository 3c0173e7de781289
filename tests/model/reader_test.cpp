#include <gtest/gtest.h>

#include "smf.h"

using smf::bytes;
using smf::kEnd;
using smf::vlq;

namespace {

std::string line(int64_t abs, int st, const std::string& d, int k = 0, int v1 = 0, int v2 = 0, int len = 0) {
    return std::to_string(abs) + "\t" + std::to_string(st) + "\t" + d + "\t" + std::to_string(k) + "\t" +
           std::to_string(v1) + "\t" + std::to_string(v2) + "\t" + std::to_string(len) + "\n";
}
std::string head(int tr, int startzeit, const std::string& header, int events) {
    return "track " + std::to_string(tr) + " startzeit=" + std::to_string(startzeit) + " header=" + header +
           " events=" + std::to_string(events) + "\n";
}
const std::string kRes = "auflösung 480\n";

struct ReadCase {
    const char* name;
    std::string data;
    std::string dump;
};

std::vector<ReadCase> readCases() {
    const std::string name = bytes({0x00, 0xFF, 0x03, 0x04}) + "Lead";
    const std::string x200(200, 'x');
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
             line(0, 0, "Tempo;119.9998") + line(0, 0, "Meta;Q\\x00\\x00\\x00")},
        {"key signatures by table row; an unknown key is kept as it stands",
         smf::file({bytes({0x00, 0xFF, 0x59, 0x02, 0x00, 0x00, 0x00, 0xFF, 0x59, 0x02, 0xFB, 0x01, 0x00, 0xFF, 0x59,
                           0x02, 0x08, 0x00, 0x0A, 0xC0, 0x01}) + kEnd}),
         kRes + head(1, 0, "", 4) + line(0, 0, "Tonart;", 0, 5) + line(0, 0, "Tonart;", 0, 30) +
             line(0, 0, "Meta;Y\\x08\\x00") + line(10, 10, "ProgramChange", 1, 1)},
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
         kRes + head(1, 0, "", 3) + line(0, 0, "SysExF0;C\\x10") + line(5, 5, "SysExF7; \\xF7") +
             line(5, 5, "SysEx;~\\x01")},
        {"stray data bytes and system messages are skipped",
         smf::file({bytes({0x00, 0x3C, 0x00, 0xF1, 0x7F, 0x00, 0xF6, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00})
                    + kEnd}),
         kRes + head(1, 0, "", 1) + line(0, 0, "NoteOn", 1, 60, 100, 96)},
        {"damaged: overlong chunk, no end of track, unknown chunk, trailing bytes",
         smf::file({}) + "XFIH" + smf::be32(3) + "abc" + "MTrk" + smf::be32(1000) +
             bytes({0x00, 0xB3, 0x07, 0x64, 0x10, 0x08, 0x10, 0x00}),
         kRes + head(1, 0, "", 2) + line(0, 0, "ControlChange", 4, 7, 100) + line(16, 16, "ControlChange", 4, 8, 16)},
        {"a wrong chunk length: the next track is still found",
         smf::file({}) + "MTrk" + smf::be32(2) + bytes({0x00, 0xC0, 0x01}) + kEnd + smf::track(
             bytes({0x00, 0xC1, 0x02}) + kEnd),
         kRes + head(1, 0, "", 0) + head(2, 0, "", 1) + line(0, 0, "ProgramChange", 2, 2)},
        {"4-byte delta times", smf::file({bytes({0x81, 0x80, 0x80, 0x00, 0xC0, 0x01}) + kEnd}),
         kRes + head(1, 0, "", 1) + line(2097152, 2097152, "ProgramChange", 1, 1)},
        {"empty file", "", "FAIL: Die Datei ist leer und kann nicht geöffnet werden."},
        {"not a MIDI file", "not a midi file", "FAIL: Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt."},
        {"header cut short", "MThd" + smf::be32(6) + bytes({0, 1}), "FAIL: Die Datei ist beschädigt: der Dateikopf ist unvollständig."},
        {"header without tracks", smf::file({}), "FAIL: Die Datei enthält keine Spur (MTrk) und kann nicht geöffnet werden."},
    };
}

}  // namespace

TEST(Reader, ReadsEveryCaseAsTheModelHoldsIt) {
    modelHooks() = {};
    for (const auto& c : readCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(smf::load(c.data), c.dump);
    }
}

TEST(Reader, FailedLoadLeavesNoHalfSong) {
    File song;
    ASSERT_TRUE(song.loadFromBytes(smf::file({bytes({0x00, 0xC0, 0x01}) + kEnd})));
    ASSERT_EQ(song.trackCol.size(), 1u);
    EXPECT_FALSE(song.loadFromBytes("garbage that is no song"));
    EXPECT_TRUE(song.trackCol.empty());
    EXPECT_FALSE(song.lastError.empty());
}

TEST(Reader, EveryConformanceFileOpensOrFailsWithAMessage) {
    const char* dir = std::getenv("KLANGORA_TEST_FIXTURES");
    if (!dir) GTEST_SKIP() << "KLANGORA_TEST_FIXTURES not set";
    const std::string base = std::string(dir) + "/smf-conformance/";
    int opened = 0;
    for (const char* name : {"test-empty-file.mid", "test-not-a-midi-file.mid", "test-empty.mid",
                             "test-corrupt-file-missing-byte.mid", "test-illegal-message-all.mid",
                             "test-non-midi-track.mid", "test-vlq-4-byte.mid", "test-karaoke-kar.mid"}) {
        SCOPED_TRACE(name);
        File song;
        song.filePath = base;
        song.doNotCheckFirstTrack = true;
        if (song.setFileName(name)) ++opened;
        else EXPECT_FALSE(song.lastError.empty());
    }
    EXPECT_EQ(opened, 6);
}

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
    ASSERT_TRUE(back.loadFromBytes(song.buildFileBytes()));
    EXPECT_EQ(dumpSong(back), dumpSong(song));
}
