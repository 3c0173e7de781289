/*
 * Checks createEcho, which copies one source track of a song into a new track, recorded in a
 * SongEdit. The copy plays on a free channel with a new program change, velocities scaled by a
 * percentage, and the track offset moved by a delay. The helpers build a two-track song whose Bass
 * track starts at 96, plus settings that are valid by default, and each test varies one of them.
 * Refusals are compared with the exact window messages and must leave both the edit and the song's
 * dump unchanged. Undo and redo go through the change taken from the edit.
 */
#include <gtest/gtest.h>

#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/echo.h"

namespace {

// Master track, then "Bass" on channel 2: a program change, a controller, a lyric and two notes.
File bassSong(int velocity = 100) {
    // The velocity parameter sets only the first note; the second note stays at 64.
    File f;
    f.auflösung = 480;
    f.trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
    f.trackCol.push_back(trk({ev("ProgramChange", 0, 2, 33), ev("ControlChange", 0, 2, 7, 90),
                              ev("Lyric;la", 0), ev("NoteOn", 0, 2, 40, velocity, 240),
                              ev("NoteOn", 480, 2, 43, 64, 240)},
                             96, "Bass"));
    return f;
}

// Volume and delay are strings, as typed in the window; track 2 is the Bass track.
EchoSettings settings(std::string volume = "80", std::string delay = "120") {
    EchoSettings s;
    s.track = 2;
    s.volume = std::move(volume);
    s.delay = std::move(delay);
    s.instrument = 48;
    s.name = "Echo";
    return s;
}

const char* const kVolumeMessage =
    "Bitte geben Sie einen gültigen Wert für die Lautstärke an. Die Lautstärkeangabe ist prozentual zur "
    "Originallautstärke des jeweiligen Tons. Nur positive Ganzzahlen sind gültig.";
const char* const kDelayMessage =
    "Bitte geben Sie einen gültigen Wert für die Verzögerung ein. Gültige Werte sind positive Ganzzahlen.";

}  // namespace

TEST(Echo, CopiesTheTrackOntoAFreeChannelWithTheChosenInstrument) {
    File song = bassSong();
    SongEdit edit(song);
    ASSERT_TRUE(createEcho(edit, settings()).ok());
    ASSERT_EQ(song.trackCol.size(), 3u);
    const Track& echo = *song.trackCol[2];
    EXPECT_EQ(echo.header, "Echo");
    // 96 + 120 = 216.
    EXPECT_EQ(echo.Startzeit, 96 + 120);  // the delay rides on the track's offset
    // Channel 1 is free (the master track's events have none). The source's program change is replaced.
    ASSERT_EQ(echo.eventsCol.size(), 5u);
    // Worked: at 80 percent, 100 becomes 80 and 64 becomes 51.2, kept as 51; every event, the
    // lyric included, moves to channel 1.
    const std::string expected[] = {"ProgramChange 0 1 48 0", "ControlChange 0 1 7 90", "Lyric;la 0 1 0 0",
                                    "NoteOn 0 1 40 80", "NoteOn 480 1 43 51"};
    for (size_t i = 0; i < 5; ++i) {
        const EventO& e = *echo.eventsCol[i];
        EXPECT_EQ(e.description + " " + std::to_string(e.Starttime) + " " + std::to_string(e.Kanal) + " " +
                      std::to_string(e.value1) + " " + std::to_string(e.value2),
                  expected[i]);
    }
    // Note lengths are copied unchanged.
    EXPECT_EQ(echo.eventsCol[3]->Length, 240);
    EXPECT_EQ(song.trackCol[1]->eventsCol[3]->value2, 100);  // the source stays as it was
}

TEST(Echo, VelocitiesAreWholePercentagesWithinOneTo127) {
    struct Case { int velocity; const char* percent; int expected; };
    // The result is the integer part of velocity times percent over 100, held within 1..127. For
    // example, 101 at 50 gives 50.5, kept as 50, and 3 at 10 gives 0.3, raised to 1.
    const Case cases[] = {
        {101, "50", 50},   // 50.5 loses its fraction
        {100, "300", 127}, // above the seven-bit limit
        {100, "70", 70},   // a float factor of 0.7 gave 69
        {3, "10", 1},      // 0 would end the note instead of playing it
        {100, "999999999999", 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        File song = bassSong(c.velocity);
        SongEdit edit(song);
        ASSERT_TRUE(createEcho(edit, settings(c.percent)).ok());
        EXPECT_EQ(song.trackCol[2]->eventsCol[3]->value2, c.expected);
    }
}

TEST(Echo, TakesTheLowestChannelNoEventUsesButTheDrums) {
    struct Case { std::vector<int> used; int expected; };
    // Worked: with 1 to 9 and 11 used, and 2 used by the source, channel 10 is passed over as the
    // drum channel, so 12 is the lowest free one. With everything but 10 in use, the echo falls
    // back to 1. In the last case channel 10 being in use does not change the answer 3.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, 12},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}, 1},
        {{1, 10}, 3},  // the source plays on 2
    };
    for (const auto& c : cases) {
        File song = bassSong();
        // An extra track whose notes occupy the listed channels.
        auto other = trk({});
        for (int k : c.used) other->eventsCol.push_back(ev("NoteOn", 0, k, 60, 100, 10));
        song.trackCol.push_back(other);
        SongEdit edit(song);
        ASSERT_TRUE(createEcho(edit, settings()).ok());
        // The echo is appended after the extra track, so back() is the echo, and every one of its
        // events must be on the expected channel.
        for (const auto& e : song.trackCol.back()->eventsCol) EXPECT_EQ(e->Kanal, c.expected);
    }
}

TEST(Echo, RefusesWithTheWindowsMessagesAndChangesNothing) {
    struct Case { const char* what; long long track; const char* volume; int instrument; const char* delay;
                  const char* message; };
    // Track 0 and track 3 of a two-track song give the same message, and volume is checked before
    // instrument. The delay limit works out as 96 + 268435360 = 268435456, one tick beyond
    // 268435455, so the largest allowed delay is 268435455 - 96 = 268435359.
    const Case cases[] = {
        {"no track", 0, "80", 0, "10", "Bitte geben Sie den Quelltrack zur Erstellung eines Echos ein"},
        {"track beyond the song", 3, "80", 0, "10", "Bitte geben Sie den Quelltrack zur Erstellung eines Echos ein"},
        {"volume 0", 2, "0", 0, "10", kVolumeMessage},
        {"volume empty", 2, "", 0, "10", kVolumeMessage},
        {"no instrument", 2, "80", -1, "10", "Bitte wählen Sie ein Instrument, mit dem das Echo gespielt werden soll."},
        {"volume before instrument", 2, "0", -1, "10", kVolumeMessage},
        {"delay empty", 2, "80", 0, "", kDelayMessage},
        {"delay -5", 2, "80", 0, "-5", kDelayMessage},
        // The source starts at 96: the echo's offset would lie beyond what a file can store.
        {"delay one tick too far", 2, "80", 0, "268435360",
         "Mit dieser Verzögerung begänne das Echo nach Tick 268435455; weiter reicht keine MIDI-Datei. Die "
         "Verzögerung darf hier höchstens 268435359 Ticks betragen."},
        {"delay beyond 32-bit ticks", 2, "80", 0, "2147483600",
         "Mit dieser Verzögerung begänne das Echo nach Tick 268435455; weiter reicht keine MIDI-Datei. Die "
         "Verzögerung darf hier höchstens 268435359 Ticks betragen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        File song = bassSong();
        const std::string before = dumpSong(song);
        EchoSettings s = settings(c.volume, c.delay);
        s.track = c.track;
        s.instrument = c.instrument;
        SongEdit edit(song);
        const ToolOutcome r = createEcho(edit, s);
        // Messages are compared in full, not by substring.
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.title, "Fehler");
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(dumpSong(song), before);
    }
    // A delay of 0 is valid: the echo starts with the source; so is the furthest a file stores.
    File song = bassSong();
    SongEdit edit(song);
    // Both runs use the same edit and song, so the second echo becomes the fourth track.
    ASSERT_TRUE(createEcho(edit, settings("80", "0")).ok());
    EXPECT_EQ(song.trackCol[2]->Startzeit, 96);
    ASSERT_TRUE(createEcho(edit, settings("80", "268435359")).ok());
    EXPECT_EQ(song.trackCol[3]->Startzeit, 268435455);
}

TEST(Echo, ProposedNameAndUndo) {
    File song = bassSong();
    // The proposed name joins the track number and the source track's header.
    EXPECT_EQ(echoDefaultName(song, 2), "Echo des Tracks 2 Bass");
    const std::string before = dumpSong(song);
    SongEdit edit(song);
    ASSERT_TRUE(createEcho(edit, settings()).ok());
    SongChange change = edit.take();
    // After undo the dump matches the original; redo brings back the third track.
    change.undo(song);
    EXPECT_EQ(dumpSong(song), before);
    change.redo(song);
    EXPECT_EQ(song.trackCol.size(), 3u);
}
