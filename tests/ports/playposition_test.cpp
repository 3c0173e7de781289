// Where the music is, on a JACK server of the test's own: the port player's reported position against the
// song's tempo map, a range looped without a gap, the metronome's clicks on the beats, and edits taken
// into a loop while it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "model/smfscan.h"
#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "support/clirun.h"
#include "support/jackserver.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

int64_t nowMicros() { return jacktest::steadyMicrosNow(); }
int64_t micros(MidiFilePlayer::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

// 96 ticks per quarter; 120 per minute, 240 from tick 384 (two seconds) on; notes every eighth.
std::string tempoChangeSong() {
    jacktest::SmfTrack tempo, notes;
    tempo.events = {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, {384, {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}}};
    for (uint32_t t = 0; t < 768; t += 48) {
        notes.events.push_back({t, {0x90, 60, 100}});
        notes.events.push_back({t + 24, {0x80, 60, 0}});
    }
    return jacktest::smfBytes(96, {tempo, notes});
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

clitest::CliResult runCli(const std::string& args) {
    return clitest::runCli({fs::temp_directory_path(), false, {}}, args);
}

fs::path writeSong(const std::string& bytes, const std::string& name) {
    const fs::path p = fs::temp_directory_path() / ("klangora_pos_" + std::to_string(getpid()) + "_" + name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// Arrival times against the times they should have. A player thread that starts late sends its first
// messages late and the rest on time, so each arrival is measured against the median lateness, not against
// the first arrival; the median itself must stay small (a gap at the start would show there).
class Timing {
public:
    void expect(double got, double want, std::string what) { rows_.push_back({got, want, std::move(what)}); }
    void check(double margin) const {
        if (!jacktest::kTimingMeasured) return;
        std::vector<double> late;
        for (const Row& r : rows_) late.push_back(r.got - r.want);
        const double m = median(late);
        EXPECT_LT(std::abs(m), 0.06) << "the song starts where it should";
        for (const Row& r : rows_) EXPECT_NEAR(r.got - r.want, m, margin) << r.what;
    }

private:
    struct Row {
        double got, want;
        std::string what;
    };
    std::vector<Row> rows_;
};

// Note-ons that arrived, by key: seconds after the first arrival, by the steady clock of the cycle that
// took them. The dummy server's frame count falls behind the clock whenever a cycle runs late, so frames
// would make a later pass look early on a busy machine.
std::map<int, std::vector<double>> noteOnTimes(const jacktest::Recorder& r) {
    std::map<int, std::vector<double>> out;
    const auto got = r.arrivals();
    if (got.empty()) return out;
    for (const auto& a : got)
        if (a.bytes.size() == 3 && (a.bytes[0] & 0xF0) == 0x90 && a.bytes[2] > 0)
            out[a.bytes[1] | (a.bytes[0] & 0x0F) << 8].push_back(double(a.micros - got[0].micros) / 1e6);
    return out;
}

}  // namespace

TEST(PlayPosition, ThePortPlayerReportsThePositionOfTheTempoMap) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    const std::string song = tempoChangeSong();
    const SmfScan scan = scanSmf(song);
    const SmfClock clock(scan);
    MidiFilePlayer player;
    std::string error;
    ASSERT_TRUE(player.load(song, error)) << error;
    MidiOutPort out;
    ASSERT_TRUE(out.open(recorder.portName(), error)) << error;
    player.start(out);
    const int64_t start = micros(player.startedAt());
    // The time the reported tick stands for, against the time that has passed: before and after the
    // tempo change, between events as well as on them.
    std::vector<double> errorsMs;
    int64_t last = 0;
    bool backwards = false;
    while (player.running()) {
        const int64_t before = nowMicros();
        const int64_t tick = player.position();
        const int64_t after = nowMicros();
        if (tick < last) backwards = true;
        last = tick;
        if (tick > 0 && tick < player.length())
            errorsMs.push_back(std::abs(double(clock.micros(tick)) - double(before + after) / 2 + double(start)) / 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(7));
    }
    EXPECT_FALSE(backwards);
    EXPECT_EQ(player.position(), player.length());
    ASSERT_GT(errorsMs.size(), 200u);
    // One tick lasts 5.2 ms before the change and 2.6 ms after it; a wrong tempo would be off by seconds.
    EXPECT_LT(median(errorsMs), 4.0);
    std::vector<double> sorted = errorsMs;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_LT(sorted[sorted.size() * 9 / 10], 15.0) << "a busy machine may hold single samples back";
}

TEST(PlayPosition, ALoopPlaysEachNoteOncePerPassWithNoGapAtTheSeam) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    // Half a second per pass: notes at 0 and 0.25 s, the second ringing to the pass's end.
    jacktest::SmfTrack notes;
    notes.events = {{0, {0x90, 60, 100}}, {24, {0x80, 60, 0}}, {48, {0x90, 64, 100}}, {96, {0x80, 64, 0}}};
    MidiFilePlayer player;
    std::string error;
    ASSERT_TRUE(player.load(jacktest::smfBytes(96, {notes}), error)) << error;
    MidiOutPort out;
    ASSERT_TRUE(out.open(recorder.portName(), error)) << error;
    player.setLooping(true);
    player.start(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(1150));
    // The position counts from 0 in each pass.
    EXPECT_LT(player.position(), 96);
    player.setLooping(false);  // the pass that plays is the last
    player.wait();
    const auto on = noteOnTimes(recorder);
    ASSERT_EQ(on.at(60).size(), 3u);
    ASSERT_EQ(on.at(64).size(), 3u);
    // A restart at the end (the watch's 10 ms and a new start each time) would add up over the passes; the
    // margin is for a machine busy with other work.
    Timing timing;
    for (int pass = 0; pass < 3; ++pass) {
        timing.expect(on.at(60)[size_t(pass)], 0.5 * pass, "pass " + std::to_string(pass) + ": the seam adds no time");
        timing.expect(on.at(64)[size_t(pass)], 0.5 * pass + 0.25, "pass " + std::to_string(pass));
    }
    timing.check(0.015);
}

TEST(PlayPosition, ALoopTakesTheEditedSongAtTheTickReached) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    auto song = [](int key) {
        jacktest::SmfTrack notes;
        notes.events = {{0, {0x90, 60, 100}}, {24, {0x80, 60, 0}},
                        {72, {0x90, static_cast<unsigned char>(key), 100}}, {84, {0x80, static_cast<unsigned char>(key), 0}},
                        {96, {0xB0, 80, 0}}};  // the pass ends here
        return jacktest::smfBytes(96, {notes});
    };
    MidiFilePlayer player;
    std::string error;
    ASSERT_TRUE(player.load(song(70), error)) << error;
    MidiOutPort out;
    ASSERT_TRUE(out.open(recorder.portName(), error)) << error;
    player.setLooping(true);
    player.start(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // early in the first pass
    ASSERT_TRUE(player.reload(song(72), error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(650));  // into the second pass
    const int64_t reached = player.position();
    player.stop();
    EXPECT_GT(reached, 0);
    const auto on = noteOnTimes(recorder);
    EXPECT_EQ(on.count(70), 0u) << "the old note is never played";
    ASSERT_GE(on.count(72), 1u);
    ASSERT_EQ(on.at(60).size(), 2u) << "the note before the edit is not struck again";
    Timing timing;
    timing.expect(on.at(60)[0], 0, "the first note");
    timing.expect(on.at(72)[0], 0.375, "the edited note keeps its time");
    timing.expect(on.at(60)[1], 0.5, "the next pass");
    timing.check(0.01);
}

TEST(PlayPositionCli, FromToLoopAndMetronomeReachThePort) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    // 6/8 at 120 quarters per minute: an eighth lasts a quarter second, a bar 1.5 s. A program change
    // in the first bar, notes on every eighth of bars 1 and 2 and one held from bar 1 into bar 2.
    jacktest::SmfTrack meta, notes;
    meta.events = {{0, {0xFF, 0x58, 0x04, 6, 3, 24, 8}}, {0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}};
    notes.events = {{0, {0xC0, 12}}, {0, {0x90, 40, 90}}};
    for (uint32_t t = 0; t < 576; t += 48) {
        notes.events.push_back({t, {0x90, static_cast<unsigned char>(60 + t / 48), 100}});
        notes.events.push_back({t + 24, {0x80, static_cast<unsigned char>(60 + t / 48), 0}});
    }
    notes.events.push_back({400, {0x80, 40, 0}});
    std::stable_sort(notes.events.begin(), notes.events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const fs::path file = writeSong(jacktest::smfBytes(96, {meta, notes}), "sechsachtel.mid");

    // From bar 1 beat 5 up to bar 2 beat 3, twice, with clicks.
    const auto run = runCli("play '" + file.string() + "' --port " + recorder.portName() +
                              " --from 1:5 --to 2:3 --loop 2 --metronome");
    ASSERT_EQ(run.status, 0) << run.err;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto got = recorder.arrivals();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].bytes, (Bytes{0xC0, 12})) << "the program of the start comes first";
    const auto on = noteOnTimes(recorder);
    // Eighths 5 and 6 of bar 1 and 1, 2 of bar 2: keys 64..67, each once per pass, a second apart.
    Timing timing;
    for (int key = 64; key <= 67; ++key) {
        ASSERT_EQ(on.count(key), 1u) << key;
        ASSERT_EQ(on.at(key).size(), 2u) << key;
        timing.expect(on.at(key)[0], 0.25 * (key - 64), "key " + std::to_string(key));
        timing.expect(on.at(key)[1], 1.0 + 0.25 * (key - 64), "key " + std::to_string(key) + ", second pass");
    }
    EXPECT_EQ(on.count(40), 0u) << "the held note is not struck in the middle";
    EXPECT_EQ(on.count(63) + on.count(68), 0u) << "nothing outside the range";
    // Clicks on channel 10: the accent on bar 2's first eighth (0.5 s into each pass), the others plain.
    const int accent = 9 << 8 | 76, plain = 9 << 8 | 77;
    ASSERT_EQ(on.count(accent), 1u);
    ASSERT_EQ(on.at(accent).size(), 2u);
    timing.expect(on.at(accent)[0], 0.5, "accent");
    timing.expect(on.at(accent)[1], 1.5, "accent, second pass");
    ASSERT_EQ(on.count(plain), 1u);
    const std::vector<double> expected = {0.0, 0.25, 0.75, 1.0, 1.25, 1.75};
    ASSERT_EQ(on.at(plain).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) timing.expect(on.at(plain)[i], expected[i], "click " + std::to_string(i));
    timing.check(0.01);

    const auto bad = runCli("play '" + file.string() + "' --from 2:7");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("Takt 2 hat nur 6 Schläge"), std::string::npos) << bad.err;
    fs::remove(file);
    const auto badLoop = runCli("play x.mid --loop 0");
    EXPECT_EQ(badLoop.status, 2);
    EXPECT_NE(badLoop.err.find("--loop braucht eine Anzahl"), std::string::npos) << badLoop.err;
}
