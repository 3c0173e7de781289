/*
 * Checks the core helpers: conversions between numbers and bit texts, pitch-bend bytes, value
 * clamping, VLQ and status-byte lookup, token cutting and padding, and cutting old meta content
 * into pieces. It also covers whole-file reads and writes, with their German refusal messages,
 * kept permissions and kept links. Further tests cover track builders, the German track summary
 * and saving settings files. Tests that touch the disk work in a temporary directory named after
 * the process id and remove it at the end. The settings test sets global program-directory state
 * and resets it before leaving.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/helpers.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/trackinfo.h"
#include "model/songio.h"
#include "model/timing.h"
#include "support/songbuild.h"

TEST(Helpers, BinaryTextsAndMidiValues) {
    // The second argument is the width; the value is zero-padded to it, so 5 at width 8 gives
    // 00000101.
    EXPECT_EQ(toBinaryText(5, 8), "00000101");
    EXPECT_EQ(toBinaryText(0, 4), "0000");
    EXPECT_EQ(toBinaryText(0xF7, 8), "11110111");
    EXPECT_EQ(fromBinaryText("1001"), 9);
    // The x counts as a 0 bit, so 1x1 reads as binary 101, which is 5.
    EXPECT_EQ(fromBinaryText("1x1"), 5);
    EXPECT_TRUE(isStatusBitText("10010000"));
    EXPECT_FALSE(isStatusBitText("0111"));
    EXPECT_EQ(statusNibbleText("10010011"), "1001");

    uint8_t v1 = 9, v2 = 9;
    // Zero bend is the 14-bit centre 8192: the low 7 bits are 0 and the high 7 bits are 64.
    pitchToBytes(0, v1, v2);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 64);
    // Each row is low byte, high byte and bend, with bend = high × 128 + low − 8192. For example,
    // {1, 64} gives 8193 − 8192 = 1, and {127, 127} gives 16383 − 8192 = 8191. Every row must also
    // convert back to the same bytes.
    const std::tuple<int, int, int> pitch[] = {{0, 64, 0}, {127, 127, 8191}, {0, 0, -8192}, {1, 64, 1}};
    for (auto [a, b, bend] : pitch) {
        EXPECT_EQ(pitchFromBytes(static_cast<uint8_t>(a), static_cast<uint8_t>(b)), bend);
        pitchToBytes(static_cast<int16_t>(bend), v1, v2);
        EXPECT_EQ(v1, a);
        EXPECT_EQ(v2, b);
    }
    EXPECT_EQ(clampMidiValue(200), 127);
    EXPECT_EQ(clampMidiValue(-3), 0);
    EXPECT_EQ(clampMidiValue(64), 64);
    // 0x83 has its high bit set, so the quantity continues, and 0x60 ends it after 2 bytes. A run
    // of bytes that never ends the quantity gives 0.
    EXPECT_EQ(vlqLength("\x83\x60\x90"), 2);
    EXPECT_EQ(vlqLength("\x90\x91"), 0);
    // Gives the 1-based position of the first byte with its high bit set, or 0 when there is none.
    EXPECT_EQ(statusBytePos("\x01\x02\x90"), 3);
    EXPECT_EQ(statusBytePos("\x01"), 0);
}

TEST(Helpers, TokensAndPadding) {
    std::string s = "a;b;";
    // Each call returns the text before the separator and removes the separator as well. Once the
    // string is empty the result is empty, and text without a separator is returned whole.
    EXPECT_EQ(cutToken(s, ";"), "a");
    EXPECT_EQ(cutToken(s, ";"), "b");
    EXPECT_EQ(cutToken(s, ";"), "");
    EXPECT_EQ(s, "");
    s = "abc";
    EXPECT_EQ(cutToken(s, ";"), "abc");
    EXPECT_EQ(s, "");
    EXPECT_EQ(padLeft(6, '0', "42"), "000042");
    EXPECT_EQ(padRight(4, ' ', "ab"), "ab  ");
    // Padding is capped at 20 characters, so width 40 around 1 gives 20 zeros and the 1, not 39.
    EXPECT_EQ(padLeft(40, '0', "1"), std::string(20, '0') + "1");  // at most 20 pad characters
    // A text longer than the width is kept whole, not cut.
    EXPECT_EQ(padLeft(2, '0', "12345"), "12345");
    // repeat20 gives 20 copies of its text: 2 characters × 20 = 40.
    EXPECT_EQ(repeat20("ab").size(), 40u);
}

TEST(Helpers, PiecesAtMetaMarkers) {
    // The old piece-wise scheme: cut at FF, a tempo body keeps an FF inside its value.
    std::string content = std::string("\x90\x3C\x64\x00\xFF\x51\x03\x07\xA1\xFF\x00\xFF\x01\x01x", 15);
    // Each piece ends before the next FF, and that FF is dropped. The FF among the tempo's value
    // bytes stays inside the second piece, together with the 00 that follows.
    EXPECT_EQ(escapeBytes(nextPiece(content)), "\\x90<d\\x00");
    EXPECT_EQ(escapeBytes(nextPiece(content)), "Q\\x03\\x07\\xA1\\xFF\\x00");
    EXPECT_EQ(escapeBytes(nextPiece(content)), "\\x01\\x01x");
    EXPECT_EQ(content, "");
}

TEST(Helpers, WholeFilesAreReplacedSafely) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("klangora_helpers_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string f = (dir / "a.bin").string();
    std::string all;
    // All 256 byte values, so a text-mode write or a write that stopped at a NUL would fail the
    // comparison.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    std::string err;
    ASSERT_TRUE(writeWholeFile(f, all, &err)) << err;
    EXPECT_EQ(readWholeFile(f), all);
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(writeWholeFile(f, "neu", &err));
    EXPECT_EQ(readWholeFile(f), "neu");
    struct stat st {};
    ::stat(f.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // permissions of the replaced file kept
    EXPECT_FALSE(writeWholeFile((dir / "nope" / "b.bin").string(), "x", &err));
    EXPECT_NE(err.find("konnte nicht geschrieben werden: Das Verzeichnis existiert nicht."), std::string::npos);
    // Saving through a link replaces the linked file and keeps the link.
    fs::path link = dir / "link.bin";
    // The link points at a.bin, so writing through it must change a.bin while the link stays a
    // link.
    fs::create_symlink(f, link);
    ASSERT_TRUE(writeWholeFile(link.string(), "durch den Link", &err)) << err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readWholeFile(f), "durch den Link");
    fs::remove(link);
    // Writing to a path that is a directory fails, and reading one gives an empty string, like a
    // missing file.
    EXPECT_FALSE(writeWholeFile(dir.string(), "x", &err));
    EXPECT_EQ(readWholeFile((dir / "missing").string()), "");
    EXPECT_EQ(readWholeFile(dir.string()), "");
    // After the link is removed, only a.bin may remain, so no write, failed or not, may leave a
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    fs::remove_all(dir);
}

TEST(Helpers, TrackBuilders) {
    // The master track holds a signature (3 and 4 in this test) followed by the tempo. 117.1875
    // keeps its decimals while 120 is written without any.
    TrackPtr m = newMasterTrack(117.1875f);
    ASSERT_EQ(m->eventsCol.size(), 2u);
    EXPECT_EQ(m->eventsCol[0]->description, "Takt;");
    EXPECT_EQ(m->eventsCol[0]->value1, 3);
    EXPECT_EQ(m->eventsCol[0]->value2, 4);
    EXPECT_EQ(m->eventsCol[1]->description, "Tempo;117.1875");
    EXPECT_EQ(newMasterTrack(120)->eventsCol[1]->description, "Tempo;120");

    Track t;
    t.header = "H";
    t.Startzeit = 7;
    t.eventsCol = {ev("NoteOn", 10, 1, 60, 100, 5), ev("ControlChange", 12, 1, 7, 90), ev("NoteOn", 20, 1, 61, 3, 5)};
    // A non-zero delay on the source, so the check below shows the copy resets it.
    t.eventsCol[0]->delay = 2;
    // Copies to channel 5 with velocity 50: note velocity 100 becomes 50, velocity 3 becomes 1,
    // and the control change keeps its 90.
    TrackPtr c = copyTrackToChannel(t, 5, 50);
    EXPECT_EQ(c->header, "H");
    EXPECT_EQ(c->Startzeit, 7);
    EXPECT_EQ(c->eventsCol[0]->Kanal, 5);
    EXPECT_EQ(c->eventsCol[0]->value2, 50);
    EXPECT_EQ(c->eventsCol[0]->delay, 0);       // not copied
    EXPECT_EQ(c->eventsCol[1]->value2, 90);     // only note velocities scale
    EXPECT_EQ(c->eventsCol[2]->value2, 1);      // a note-on never gets velocity 0
    // The source still has channel 1, so the copy has its own events.
    EXPECT_EQ(t.eventsCol[0]->Kanal, 1);
}

TEST(TrackInfo, SummaryText) {
    File song;
    song.auflösung = 480;
    auto master = std::make_shared<Track>();
    master->eventsCol = {ev("Tempo;120", 0), ev("Tempo;60", 1920)};
    auto t = std::make_shared<Track>();
    // Startzeit adds 480 to each event. The earliest event, the program change at 0, lands at 480,
    // and the latest note, at 3360, lands at 3840. At 480 ticks a quarter, 1920 ticks at 120 take
    // 2 s and the remaining 1920 at 60 take 4 s.
    t->Startzeit = 480;
    for (int i = 0; i < 12; ++i) t->eventsCol.push_back(ev("NoteOn", 3360 - i * 100, 1, 60, 100, 10));
    t->eventsCol.push_back(ev("ProgramChange", 0, 1, 5));
    t->eventsCol.push_back(ev("ControlChange", 10, 1, 7, 1));
    t->eventsCol.push_back(ev("ControlChange", 20, 1, 10, 1));
    song.trackCol = {master, t};
    // first: 480 ticks = 0.5 s; last 3840 = 2 s at 120 + 4 s at 60.
    EXPECT_EQ(trackInfoText(*t, 480, song),
              "Erster Event:       480\t (0:00.500)\r\n"
              "Letzter Event:      3840\t (0:06.000)\r\n"
              "\r\n"
              "             12 Noten\r\n"
              "              1 Programchange-Events\r\n"
              "              2 ControlChange-Events\r\n"
              "\r\n"
              "15 Events");
    Track empty;
    // An empty track shows both times as 0 and leaves the count block blank.
    EXPECT_EQ(trackInfoText(empty, 480, song),
              "Erster Event:         0\t (0:00.000)\r\nLetzter Event:         0\t (0:00.000)\r\n\r\n\r\n0 Events");
    Track metas;
    // One event of each meta kind. The summary lists them in its own fixed order, not in event
    // order.
    metas.eventsCol = {ev("Lyric;la", 0), ev("Cue Pt;x", 0), ev("Copyright;c", 0), ev("SysEx;\x01", 0),
                       ev("Takt;", 0, 0, 3, 4), ev("Tonart;", 0, 0, 5), ev("Text;a;b", 0)};
    const std::string text = trackInfoText(metas, 480, song);
    EXPECT_NE(text.find("              1 Tonartwechsel\r\n              1 Systemexklusive Events\r\n"
                        "              1 Taktwechsel\r\n              1 Urheberrechteinträge (Copyright)\r\n"
                        "              1 Texteinträge\r\n              1 Songtexte (Lyric)\r\n"
                        "              1 Cue Points\r\n"),
              std::string::npos)
        << text;
}

TEST(Helpers, ReadingRefusesWhatIsNoSong) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("klangora_read_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string fifo = (dir / "pipe").string(), big = (dir / "big.mid").string();
    // No writer ever opens the pipe, so the test would hang if the reader opened it before
    // refusing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    { std::ofstream(big, std::ios::binary) << "MThd"; }
    // One byte over the limit, which the message gives as 256 MB.
    fs::resize_file(big, kMaxFileBytes + 1);  // sparse: no disk space needed
    struct Case { std::string path, message; };
    const Case cases[] = {
        {"/dev/zero", "Es ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe)."},
        {fifo, "Es ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe)."},
        {dir.string(), "Es ist ein Verzeichnis."},
        {big, "Sie ist größer als 256 MB."},
        {(dir / "missing.mid").string(), "Sie existiert nicht."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(readWholeFile(c.path, &error), "");
        EXPECT_EQ(error, "Die Datei \"" + c.path + "\" konnte nicht gelesen werden: " + c.message);
    }
    fs::remove_all(dir);
}

TEST(Helpers, SettingsAreWrittenByTheOneWriterAndFailuresAreSaid) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("klangora_settings_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The program directory is given with a trailing slash; the files below are looked up directly
    // inside it.
    setProgramDir(dir.string() + "/");
    // Forces the directory to count as writable, so saving is attempted in the temporary
    // directory.
    overrideProgramDirWritable(true);
    hotKeysChanged = false;
    // An empty string means every settings file was written.
    EXPECT_EQ(saveSettingsFiles(), "");
    EXPECT_EQ(readWholeFile((dir / "user.ini").string()), userIniText());
    EXPECT_EQ(readWholeFile((dir / "lastOpenedFiles.ini").string()), recentFilesText());
    // user.ini cannot be replaced (a directory stands there); the others are still written.
    fs::remove(dir / "user.ini");
    fs::remove(dir / "lastOpenedFiles.ini");
    // A directory under the name user.ini makes that one write fail, while the other files are
    // still written.
    fs::create_directory(dir / "user.ini");
    const std::string error = saveSettingsFiles();
    EXPECT_EQ(error, "Die Einstellungen konnten nicht gespeichert werden.\nDie Datei \"" + (dir / "user.ini").string() +
                         "\" konnte nicht geschrieben werden: Unter diesem Namen gibt es ein Verzeichnis.");
    EXPECT_TRUE(fs::exists(dir / "lastOpenedFiles.ini"));
    // Resets the global overrides so later tests see the normal program directory.
    overrideProgramDirWritable(std::nullopt);
    setProgramDir("");
    fs::remove_all(dir);
}
