// What arrives from a keyboard, turned into a track at the song's tempo and resolution.
#include <gtest/gtest.h>

#include "support/jackserver.h"
#include "playback/recording.h"

TEST(Recording, MessagesBecomeEventsAtTheSongsTicks) {
    // 96 ticks per quarter, 120 per minute, 60 per minute from tick 192 (one second) on.
    jacktest::SmfTrack tempo;
    tempo.events = {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, {192, {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}}};
    const SmfClock clock(scanSmf(jacktest::smfBytes(96, {tempo})));
    const std::vector<RecordedMessage> in = {
        {250000, {0x90, 60, 100}},   // tick 48
        {500000, {0x80, 60, 0}},     // 96
        {600000, {0xF8}},            // clock: not part of a song
        {750000, {0xB3, 64, 127}},   // 144
        {1500000, {0x93, 62, 90}},   // one second at 120, half a second at 60: 192 + 48
        {1750000, {0x93, 62, 80}},   // the same key again ends the first
        {2000000, {0x93, 62, 0}},    // 192 + 96
        {2000000, {0xE3, 0x7F, 0x7F}},
        {2250000, {0x9F, 36, 70}},   // held at the stop
        {2300000, {0x80}},           // cut message
    };
    const TrackPtr t = recordedTrack(in, clock, 2500000);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->header, "Aufnahme");
    struct Want {
        const char* description;
        int kanal, v1, v2, start, length;
    } want[] = {
        {"NoteOn", 1, 60, 100, 48, 48},     {"ControlChange", 4, 64, 127, 144, 0}, {"NoteOn", 4, 62, 90, 240, 24},
        {"NoteOn", 4, 62, 80, 264, 24},     {"PitchWheel", 4, 0x7F, 0x7F, 288, 0}, {"NoteOn", 16, 36, 70, 312, 24},
    };
    ASSERT_EQ(t->eventsCol.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const EventO& e = *t->eventsCol[i];
        EXPECT_EQ(e.description, want[i].description);
        EXPECT_EQ(e.Kanal, want[i].kanal);
        EXPECT_EQ(e.value1, want[i].v1);
        EXPECT_EQ(e.value2, want[i].v2);
        EXPECT_EQ(e.Starttime, want[i].start);
        EXPECT_EQ(e.Length, want[i].length);
    }
    EXPECT_EQ(recordedTrack({{0, {0xF8}}, {10, {0xFE}}}, clock, 100), nullptr) << "nothing of a song arrived";
}
