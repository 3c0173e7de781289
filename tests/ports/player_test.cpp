// Songs played in real time to a MIDI port on a JACK server made for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <fstream>

#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "support/jackserver.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// Polls the condition every 10 ms, at most ms / 10 times (1500 with the default of 15 s), and then
// returns quietly even if it never came true, so the caller's own assertions on the result report
// the failure.
void waitFor(const std::function<bool()>& done, int ms = 15000) {
    for (int i = 0; i < ms / 10 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Checks that the messages from index from on are exactly the 32 that end a playback: for each of
// the 16 channels in order, controller 64 set to 0 and then controller 123 (All Notes Off). A tail
// of any other length, order or value fails.
bool isAllNotesOffTail(const std::vector<jacktest::Arrival>& a, size_t from) {
    if (a.size() - from != 32) return false;
    for (int ch = 0; ch < 16; ++ch) {
        if (a[from + 2 * ch].bytes != Bytes{static_cast<unsigned char>(0xB0 | ch), 64, 0}) return false;
        if (a[from + 2 * ch + 1].bytes != Bytes{static_cast<unsigned char>(0xB0 | ch), 123, 0}) return false;
    }
    return true;
}

// Two tracks at 96 ticks per quarter; the tempo doubles after two seconds.
struct Expected {
    // Seconds after the first message at which this message should arrive.
    double seconds;
    Bytes bytes;
};
// Fills expected with the messages the port should get, in order, and returns the song as SMF
// bytes. At 96 ticks per quarter and 500000 microseconds per quarter, tick 96 is 0.5 s and tick
// 384 is 2 s. After that the quarter is 250000 microseconds, so tick 480 lands at 2 s + 0.25 s =
// 2.25 s.
std::string tempoSong(std::vector<Expected>& expected) {
    jacktest::SmfTrack tempo, notes;
    tempo.events = {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, {384, {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}}};
    notes.events = {
        {0, {0xC0, 0x05}},
        {0, {0xB0, 0x07, 0x64}},
        {0, {0x90, 0x3C, 0x64}},
        {96, {0x80, 0x3C, 0x00}},
        {192, {0xE0, 0x00, 0x50}},
        {288, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {480, {0x91, 0x40, 0x50}},
        {576, {0x81, 0x40, 0x00}},
    };
    // The file stores the SysEx with its length byte (0x05) after 0xF0. On the wire only F0 … F7
    // should arrive, so the expected bytes leave the length out.
    expected = {{0.0, {0xC0, 0x05}},          {0.0, {0xB0, 0x07, 0x64}}, {0.0, {0x90, 0x3C, 0x64}},
                {0.5, {0x80, 0x3C, 0x00}},     {1.0, {0xE0, 0x00, 0x50}},
                {1.5, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
                {2.25, {0x91, 0x40, 0x50}},    {2.5, {0x81, 0x40, 0x00}}};
    return jacktest::smfBytes(96, {tempo, notes});
}

}  // namespace

// Going by these cases, a stored name finds a listed port only where the two names differ at most
// in the trailing client:port numbers. The same device plugged in again under 28:0 finds 24:0, but
// a different device number or port suffix finds nothing. An empty name finds nothing.
TEST(MidiPorts, StoredNamesFindTheirPortAgain) {
    const std::vector<std::string> ports = {"Midi Through:Midi Through Port-0 14:0", "Keystation:Keystation MIDI 1 24:0",
                                            "fluidsynth:midi_00"};
    struct Case {
        const char* wanted;
        const char* found;
    } cases[] = {
        {"fluidsynth:midi_00", "fluidsynth:midi_00"},
        {"Keystation:Keystation MIDI 1 28:0", "Keystation:Keystation MIDI 1 24:0"},  // plugged in again
        {"Keystation:Keystation MIDI 2 24:0", ""},
        {"fluidsynth:midi_01", ""},
        {"", ""},
    };
    // The wanted name is streamed with a failure, so the output shows which case broke.
    for (const auto& c : cases) EXPECT_EQ(findMidiPort(ports, c.wanted), c.found) << c.wanted;
}

TEST(MidiPorts, ASongArrivesInOrderAndOnTime) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    EXPECT_NE(std::find(listMidiPorts().outputs.begin(), listMidiPorts().outputs.end(), recorder.portName()),
              listMidiPorts().outputs.end());

    std::vector<Expected> expected;
    MidiFilePlayer player;
    std::string error;
    ASSERT_TRUE(player.load(tempoSong(expected), error)) << error;
    // The length is the tick of the last event, the note-off at 576.
    EXPECT_EQ(player.length(), 576);
    MidiOutPort out;
    ASSERT_TRUE(out.open(recorder.portName(), error)) << error;
    player.start(out);
    // wait blocks until the player has played to the end.
    player.wait();
    EXPECT_EQ(player.position(), player.length());
    // Eight song messages plus the 32-message All Notes Off tail.
    waitFor([&] { return recorder.arrivals().size() >= expected.size() + 32; });
    // The extra pause lets any unexpected message arrive too, so the exact size check below
    // catches extras as well as gaps.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto got = recorder.arrivals();
    ASSERT_EQ(got.size(), expected.size() + 32);
    // Times against the median lateness, not against the first message: a first message held up by a busy
    // machine would make every later one look early. The clock, not the frame count: the dummy server's
    // frames fall behind whenever a cycle runs late.
    std::vector<double> late;
    // late[i] is how far message i arrived past its due time, both counted from the first arrival.
    // For example, a note-off received 0.503 s after the first message gives 0.503 - 0.5 = 0.003.
    for (size_t i = 0; i < expected.size(); ++i)
        late.push_back(double(got[i].micros - got[0].micros) / 1e6 - expected[i].seconds);
    std::vector<double> sorted = late;
    // nth_element puts the middle value in place without a full sort. With eight messages this is
    // index 4, the upper of the two middle values.
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].bytes, expected[i].bytes) << "event " << i;
        // A wrong tempo or tick would be off by a quarter of a second or more; the margin is for a
        // machine busy with other work (the benchmark measures the real timing).
        if (jacktest::kTimingMeasured) {
            EXPECT_NEAR(late[i], median, 0.06) << "event " << i;
        }
    }
    EXPECT_TRUE(isAllNotesOffTail(got, expected.size())) << "the end sends All Notes Off on every channel";
}

// Without a tempo event the song plays at the SMF default of 120 per minute, so a note starts
// every 0.25 s on channel 3. In 600 ms only about five note messages fall due, far fewer than the
// song's 200.
TEST(MidiPorts, StopEndsAtOnceWithAllNotesOff) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    ASSERT_TRUE(recorder.ok());
    jacktest::SmfTrack notes;
    for (uint32_t i = 0; i < 100; ++i) {
        notes.events.push_back({i * 48, {0x92, static_cast<unsigned char>(40 + i % 40), 0x50}});
        notes.events.push_back({i * 48 + 24, {0x82, static_cast<unsigned char>(40 + i % 40), 0x00}});
    }
    MidiFilePlayer player;
    std::string error;
    ASSERT_TRUE(player.load(jacktest::smfBytes(96, {notes}), error));
    MidiOutPort out;
    ASSERT_TRUE(out.open(recorder.portName(), error)) << error;
    player.start(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    player.stop();
    // The stop left the position before the last event's tick.
    EXPECT_LT(player.position(), player.length());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto got = recorder.arrivals();
    // More than the 32 tail messages means some notes played before the stop.
    ASSERT_GT(got.size(), 32u);
    // Fewer than 40 allows at most seven notes' messages before the tail. Messages still due after
    // the stop must not be sent.
    EXPECT_LT(got.size(), 40u) << "only what was due before the stop";
    EXPECT_TRUE(isAllNotesOffTail(got, got.size() - 32));
}

// Points the JACK client at a server name nothing runs, so opening any port fails.
TEST(MidiPorts, NoServerOrAGonePortIsSaidInGerman) {
    MidiOutPort out;
    std::string error;
    setenv("JACK_DEFAULT_SERVER", "klangora_test_no_server", 1);
    EXPECT_FALSE(out.open("empfaenger:in", error));
    // The message names the missing port and, checked on the next line, points to the built-in
    // synthesizer.
    EXPECT_NE(error.find("„empfaenger:in“ ist nicht vorhanden"), std::string::npos) << error;
    EXPECT_NE(error.find("eingebauten Synthesizer"), std::string::npos) << error;
    EXPECT_FALSE(out.isOpen());
    // A call that must return at once even though no port was opened.
    out.allNotesOff();  // on a closed port: nothing happens, nothing hangs
}

// ---------------------------------------------------------------------------------------------
// klangora-cli ports / play

namespace {
// Exit status, standard output and standard error of one command-line run.
struct CliRun {
    int status;
    std::string out, err;
};
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Runs the program named by KLANGORA_CLI, or klangora-cli from the path, through the shell, with
// output and errors redirected into files in a temporary folder named after the process id. Status
// is -1 when the process did not exit normally. The folder is removed after both files are read.
CliRun runCli(const std::string& args) {
    const char* cli = std::getenv("KLANGORA_CLI");
    const fs::path dir = fs::temp_directory_path() / ("klangora_ports_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string cmd = std::string("'") + (cli ? cli : "klangora-cli") + "' " + args + " >'" +
                            (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int st = std::system(cmd.c_str());
    CliRun r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(dir / "out"), slurp(dir / "err")};
    fs::remove_all(dir);
    return r;
}
}  // namespace

TEST(MidiPortsCli, ListsPortsAndPlaysOneTrackToAPort) {
    jacktest::Server server;
    REQUIRE_JACK(server);
    jacktest::Recorder recorder("empfaenger");
    jacktest::Sender keyboard("tastatur");
    ASSERT_TRUE(recorder.ok() && keyboard.ok());

    const CliRun ports = runCli("ports");
    EXPECT_EQ(ports.status, 0) << ports.err;
    // Outputs are the ports one can play to, here the recorder's in. Inputs are ports that send,
    // here the keyboard's out.
    EXPECT_EQ(ports.out, "Ausgänge:\n  empfaenger:in\nEingänge:\n  tastatur:out\n");

    jacktest::SmfTrack tempo, first, second;
    tempo.events = {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}};
    first.events = {{0, {0x90, 60, 100}}, {96, {0x80, 60, 0}}};
    second.events = {{0, {0x91, 72, 90}}, {48, {0x81, 72, 0}}, {96, {0x91, 74, 90}}, {144, {0x81, 74, 0}}};
    const fs::path song = fs::temp_directory_path() / ("klangora_ports_song_" + std::to_string(getpid()) + ".mid");
    std::ofstream(song, std::ios::binary) << jacktest::smfBytes(96, {tempo, first, second});

    // --track counts the tempo track as 1, so track 3 is the second note track.
    const CliRun play = runCli("play '" + song.string() + "' --port empfaenger:in --track 3");
    EXPECT_EQ(play.status, 0) << play.err;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<Bytes> notes;
    for (const auto& a : recorder.arrivals())
        if ((a.bytes[0] & 0xF0) == 0x90 && a.bytes[2] > 0) notes.push_back(a.bytes);
    EXPECT_EQ(notes, (std::vector<Bytes>{{0x91, 72, 90}, {0x91, 74, 90}})) << "track 3 alone";

    const CliRun gone = runCli("play '" + song.string() + "' --port weg:in");
    // A port that is not there is reported by name on standard error.
    EXPECT_NE(gone.err.find("Der MIDI-Anschluss „weg:in“ ist nicht vorhanden"), std::string::npos) << gone.err;
    const CliRun usage = runCli("play '" + song.string() + "' --track x");
    // A track that is not a number is a usage error, status 2.
    EXPECT_EQ(usage.status, 2);
    fs::remove(song);
}
