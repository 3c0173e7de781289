// Playing a part of a song: the state at the start sent first, sounding notes left alone, passes of a
// range, metronome clicks on the beats, count-in, and the times a user types.
#include <gtest/gtest.h>

#include <map>

#include "model/smfscan.h"
#include "model/songio.h"
#include "support/songbuild.h"
#include "tools/playplan.h"

namespace {

using Msg = std::pair<int64_t, std::string>;  // play tick, bytes ("FF51..." for metas)

// Each int is narrowed to a char, so values from 128 to 255 give the raw status bytes that the
// scanned messages hold.
std::string bytesOf(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += char(c);
    return s;
}

// Meta events come back with their type held apart. Putting 0xFF and the type in front makes them
// comparable with the expected byte strings.
std::vector<Msg> messages(const std::string& smf) {
    const SmfScan scan = scanSmf(smf);
    EXPECT_TRUE(scan.ok);
    std::vector<Msg> out;
    for (const auto& m : scan.messages)
        out.push_back({m.tick, m.metaType >= 0 ? bytesOf({0xFF, m.metaType}) + m.bytes : m.bytes});
    return out;
}

// Without a password the bytes are a plain Standard MIDI File that scanSmf and makePlayFile can
// read. An empty result means the build failed.
std::string songBytes(File& song) {
    WriteOptions o;
    o.usePassword = false;
    std::string error;
    const std::string bytes = buildSongBytes(song, o, error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

File song(int32_t res, std::vector<TrackPtr> tracks) {
    File f;
    f.auflösung = res;
    f.trackCol = std::move(tracks);
    return f;
}

int countOf(const std::vector<Msg>& ms, const std::string& bytes) {
    int n = 0;
    for (const auto& m : ms) n += m.second == bytes;
    return n;
}

}  // namespace

TEST(PlayPlan, FromATickSendsTheStateThereFirstAndStrikesNoSoundingNote) {
    File f = song(96, {trk({ev("Tempo;120", 0), ev("Tempo;60", 960)}),
                       trk({ev("ProgramChange", 0, 1, 5), ev("ControlChange", 0, 1, 7, 100), ev("NoteOn", 0, 1, 40, 90, 2000),
                            ev("ProgramChange", 480, 1, 7), ev("ControlChange", 600, 1, 7, 80),
                            ev("PitchWheel", 700, 1, 0, 80), ev("ControlChange", 800, 2, 10, 20),
                            ev("NoteOn", 1000, 1, 60, 100, 100), ev("NoteOn", 1200, 2, 62, 100, 50)})});
    const std::string smf = songBytes(f);
    // Play tick 0 is song tick 1000, at 96 ticks per quarter.
    const PlayFile pf = makePlayFile(smf, BarMap(f), {.from = 1000});
    ASSERT_TRUE(pf.error.empty()) << pf.error;
    const std::vector<Msg> got = messages(pf.bytes);

    // State before the first event, in the order it was set; then the note at the start tick.
    const std::vector<Msg> head = {
        {0, bytesOf({0xC0, 7})},                    // program as at 480
        {0, bytesOf({0xB0, 7, 80})},                // volume as at 600
        {0, bytesOf({0xE0, 0, 80})},                // pitch wheel as at 700
        {0, bytesOf({0xB1, 10, 20})},               // pan of channel 2 as at 800
        {0, bytesOf({0xFF, 0x51, 0x0F, 0x42, 0x40})},  // 60 per minute, as at 960
        {0, bytesOf({0x90, 60, 100})},
    };
    // Other metas, such as names and track ends, are dropped, so only channel messages and tempo
    // are compared with head.
    std::vector<Msg> firstMessages;
    for (const auto& m : got)
        if (m.second[0] != char(0xFF) || m.second[1] == 0x51) firstMessages.push_back(m);
    ASSERT_GE(firstMessages.size(), head.size());
    EXPECT_EQ(std::vector<Msg>(firstMessages.begin(), firstMessages.begin() + long(head.size())), head);
    // The note begun at 0 still sounds at 1000: neither struck again nor ended by a stray note-off.
    EXPECT_EQ(countOf(got, bytesOf({0x90, 40, 90})), 0);
    EXPECT_EQ(countOf(got, bytesOf({0x80, 40, 0})) + countOf(got, bytesOf({0x90, 40, 0})), 0);
    EXPECT_EQ(countOf(got, bytesOf({0xC0, 5})), 0) << "only the program in force at the start";
    // Later events keep their distance to the start.
    EXPECT_EQ(std::count(got.begin(), got.end(), Msg{200, bytesOf({0x91, 62, 100})}), 1);
    EXPECT_EQ(pf.map.songTick(200), 1200);
}

TEST(PlayPlan, ARangeLoopsWithEachNoteOncePerPassAndNothingAtTheSeam) {
    // Notes: one before the range still sounding in it, one inside, one crossing its end, one after it.
    File f = song(96, {trk({ev("NoteOn", 300, 1, 50, 80, 300), ev("NoteOn", 480, 1, 60, 100, 96),
                            ev("NoteOn", 900, 1, 64, 100, 1000), ev("NoteOn", 1440, 1, 67, 100, 96),
                            ev("ControlChange", 700, 1, 11, 30)})});
    // The range from 480 to 1440 is 960 ticks long, so two passes make 1920 play ticks.
    const PlayFile pf = makePlayFile(songBytes(f), BarMap(f), {.from = 480, .to = 1440, .passes = 2});
    ASSERT_TRUE(pf.error.empty()) << pf.error;
    const std::vector<Msg> got = messages(pf.bytes);
    EXPECT_EQ(scanSmf(pf.bytes).endTick, 2 * 960) << "the file ends where the second pass ends";

    std::map<std::string, std::vector<int64_t>> at;
    for (const auto& m : got) at[m.second].push_back(m.first);
    // Note 60 at 480 with length 96 sounds from 0 to 96 in pass one and from 960 to 1056 in pass
    // two.
    EXPECT_EQ(at[bytesOf({0x90, 60, 100})], (std::vector<int64_t>{0, 960}));
    EXPECT_EQ(at[bytesOf({0x80, 60, 0})], (std::vector<int64_t>{96, 1056}));
    // Note 64 starts at 900, which is 420 into each pass. Its length of 1000 would end it at 1900,
    // past the range, so its off is cut to the end of the pass.
    EXPECT_EQ(at[bytesOf({0x90, 64, 100})], (std::vector<int64_t>{420, 1380}));
    EXPECT_EQ(at[bytesOf({0x80, 64, 0})], (std::vector<int64_t>{960, 1920})) << "ended at the range's end";
    EXPECT_TRUE(at[bytesOf({0x90, 67, 100})].empty()) << "--to ends before its tick";
    // Note 50 runs from 300 to 600. It is sounding when the range begins but began before it, so
    // it is neither struck nor ended.
    EXPECT_TRUE(at[bytesOf({0x90, 50, 80})].empty());
    EXPECT_TRUE(at[bytesOf({0x80, 50, 0})].empty());
    // Each pass sends the range's own controller changes again.
    EXPECT_EQ(at[bytesOf({0xB0, 11, 30})], (std::vector<int64_t>{220, 1180}));
    // At the seam the ending note goes off before the next pass strikes anything.
    size_t off = 0, on = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] == Msg{960, bytesOf({0x80, 64, 0})}) off = i;
        if (got[i] == Msg{960, bytesOf({0x90, 60, 100})}) on = i;
    }
    EXPECT_LT(off, on);

    // Play ticks map back into the range. 960 starts pass two at song tick 480, 1000 is 40 ticks
    // into it at 520, and 1920, the very end, gives the range end 1440 rather than wrapping.
    struct { int64_t play, song; } mapCases[] = {{0, 480}, {959, 1439}, {960, 480}, {1000, 520}, {1920, 1440}};
    for (auto c : mapCases) EXPECT_EQ(pf.map.songTick(c.play), c.song) << c.play;
    PlayMap endless = pf.map;
    endless.endless = true;
    // Endless play wraps by the range length: 4807 mod 960 = 7, giving song tick 480 + 7.
    EXPECT_EQ(endless.songTick(5 * 960 + 7), 487);
}

TEST(PlayPlan, MetronomeClicksFallOnTheBeatsWithTheBarAccented) {
    // In 3/4 a beat is a quarter of 96 ticks; in 6/8 it is an eighth of 48 ticks. Both make a bar
    // 288 ticks long. The bar's first beat gets the accent click and every other beat the plain
    // click.
    struct Case {
        const char* name;
        int num, den;
        std::vector<int64_t> accents, clicks;  // in the first 2 bars at 96 ticks per quarter
    } cases[] = {
        {"3/4", 3, 4, {0, 288}, {96, 192, 384, 480}},
        {"6/8", 6, 8, {0, 288}, {48, 96, 144, 192, 240, 336, 384, 432, 480, 528}},
    };
    for (const auto& c : cases) {
        // The note of length 576 makes the song two bars long, so the clicks stop there.
        File f = song(96, {trk({ev("Takt;", 0, 0, c.num, c.den)}), trk({ev("NoteOn", 0, 1, 60, 100, 576)})});
        const PlayFile pf = makePlayFile(songBytes(f), BarMap(f), {.metronome = true});
        ASSERT_TRUE(pf.error.empty()) << pf.error;
        std::vector<int64_t> accents, clicks;
        for (const auto& m : messages(pf.bytes)) {
            // Clicks go out with status 0x99, at velocity 127 for the accent and 90 for the
            // others.
            if (m.second == bytesOf({0x99, kClickAccentNote, 127})) accents.push_back(m.first);
            if (m.second == bytesOf({0x99, kClickNote, 90})) clicks.push_back(m.first);
        }
        EXPECT_EQ(accents, c.accents) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(PlayPlan, CountInIsOneBarOfClicksBeforeTheSong) {
    File f = song(96, {trk({ev("Takt;", 0, 0, 3, 4), ev("Tempo;90", 0)}), trk({ev("NoteOn", 0, 1, 60, 100, 96)})});
    const PlayFile pf = makePlayFile(songBytes(f), BarMap(f), {.countIn = true});
    ASSERT_TRUE(pf.error.empty());
    // One 3/4 bar at 96 ticks per quarter is 288 ticks, and the whole song is shifted by that
    // much.
    EXPECT_EQ(pf.map.countIn, 288);
    std::vector<Msg> clicks;
    int64_t noteAt = -1, tempoAt = -1;
    for (const auto& m : messages(pf.bytes)) {
        // Any note-on whose low nibble is the click channel counts, whatever its key.
        if ((uint8_t(m.second[0]) & 0xF0) == 0x90 && (m.second[0] & 0x0F) == kClickChannel) clicks.push_back(m);
        if (m.second == bytesOf({0x90, 60, 100})) noteAt = m.first;
        if (m.second.substr(0, 2) == bytesOf({0xFF, 0x51}) && tempoAt < 0) tempoAt = m.first;
    }
    EXPECT_EQ(clicks, (std::vector<Msg>{{0, bytesOf({0x99, kClickAccentNote, 127})},
                                        {96, bytesOf({0x99, kClickNote, 90})},
                                        {192, bytesOf({0x99, kClickNote, 90})}}));
    EXPECT_EQ(noteAt, 288);
    EXPECT_EQ(tempoAt, 0) << "the count-in runs at the song's tempo";
    EXPECT_TRUE(pf.map.inCountIn(100));
    // Play tick 298 is 10 ticks past the end of the count-in.
    EXPECT_EQ(pf.map.songTick(288 + 10), 10);
}

TEST(PlayPlan, AnEmptyRangeIsRefused) {
    File f = song(96, {trk({ev("NoteOn", 0, 1, 60, 100, 96)})});
    const std::string smf = songBytes(f);
    // Starting at 500 falls after the only note ends at 96. A range whose start equals its end is
    // empty, and one that starts after its end is reversed.
    for (PlayRange r : {PlayRange{.from = 500}, PlayRange{.from = 50, .to = 50}, PlayRange{.from = 60, .to = 10}}) {
        const PlayFile pf = makePlayFile(smf, BarMap(f), r);
        EXPECT_TRUE(pf.bytes.empty());
        EXPECT_NE(pf.error.find("gibt es nichts abzuspielen"), std::string::npos) << pf.error;
    }
    // Input that is not MIDI data is refused as well.
    EXPECT_FALSE(makePlayFile("kein MIDI", BarMap(f), {}).error.empty());
}

TEST(PlayPlan, TimesAreTicksOrBarAndBeat) {
    // 4/4 holds for bars 1 and 2 at 384 ticks each, and 3/4 starts at tick 768, which is bar 3.
    File f = song(96, {trk({ev("Takt;", 0, 0, 4, 4), ev("Takt;", 768, 0, 3, 4)})});
    const BarMap bars(f);
    struct Case {
        const char* text;
        int64_t tick;     // -1: refused
        const char* why;  // part of the message
    } cases[] = {
        {"1920", 1920, ""},   {"0", 0, ""},          {"1:1", 0, ""},      {"2:3", 576, ""},
        {"3:2", 864, ""},     {"3:2:10", 874, ""},   {"3:4", -1, "nur 3 Schläge"},
        {"2:1:96", -1, "nur 96 Ticks"},              {"0:1", -1, "keine Zeit"},
        {"-5", -1, "keine Zeit"},                    {"12a", -1, "keine Zeit"},
        {"", -1, "keine Zeit"},                      {"1:2:3:4", -1, "keine Zeit"},
        {"99999999999999999999", -1, "keine Zeit"},  {"2:", -1, "keine Zeit"},
    };
    // Bar:beat:tick counts bars and beats from 1 and ticks from 0: 2:3 is 384 + 2 * 96 = 576, and
    // 3:2:10 is 768 + 96 + 10 = 874. Bar 3 has 3 beats and a beat has 96 ticks, so 3:4 and 2:1:96
    // are out of range. Bar 0, signs, trailing text, four parts, an empty part and a number too
    // large are not times.
    for (const auto& c : cases) {
        // A value that no case expects, so a stale tick cannot pass.
        int64_t tick = -7;
        std::string error;
        const bool ok = parsePlayTime(c.text, bars, tick, error);
        EXPECT_EQ(ok, c.tick >= 0) << c.text;
        if (c.tick >= 0) EXPECT_EQ(tick, c.tick) << c.text;
        else EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
    }
}
