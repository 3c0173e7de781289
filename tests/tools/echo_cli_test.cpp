/*
 * Runs the echo command of the command-line tool through the GeneratorCli fixture, whose write,
 * run, read and path helpers handle the input songs, the runs and the output. One test checks the
 * written echo track: its name, its offset, a channel free in the source song, the program change
 * and the velocities scaled by the volume percentage. The other test checks that refused values
 * end with status 1 and usage errors with status 2. Each failing case must put its message on
 * stderr and leave no output file.
 */
#include "support/songbuild.h"
#include "tools/generator_cli.h"

namespace {

class EchoCli : public GeneratorCli {
protected:
    // Master track and "Bass" on channel 2: a program change and two notes.
    std::string fixture() {
        // The Bass events all use channel 2, and the master track has no channel events, so
        // channel 1 is free for the echo.
        File f;
        f.auflösung = 480;
        f.trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
        f.trackCol.push_back(trk({ev("ProgramChange", 0, 2, 33), ev("NoteOn", 0, 2, 40, 100, 240),
                                  ev("NoteOn", 480, 2, 43, 64, 240)},
                                 0, "Bass"));
        // write returns the path of the written file, which is then passed as the input argument.
        return write(f, "bass.mid");
    }
};

// "start description kanal value1 value2" of every event of a track.
std::vector<std::string> lines(const Track& t) {
    // value2 of each NoteOn is the value the volume scales, so these lines show the scaling.
    std::vector<std::string> out;
    for (const auto& e : t.eventsCol)
        out.push_back(std::to_string(e->Starttime) + " " + e->description + " " + std::to_string(e->Kanal) + " " +
                      std::to_string(e->value1) + " " + std::to_string(e->value2));
    return out;
}

}  // namespace

TEST_F(EchoCli, WritesTheEchoTrack) {
    const std::string in = fixture(), out = path("echo.mid");
    // Worked: volume 50 turns 100 into 50 and 64 into 32. A delay of 120 on a source offset of 0
    // gives a Startzeit of 120, and the source's program change 33 is replaced by 48 on channel 1.
    Result r = run({"echo", in, out, "--track", "2", "--delay", "120", "--volume", "50", "--instrument", "48",
                    "--name", "Echo Bässe"});
    ASSERT_EQ(r.status, 0) << r.err;
    File song = read(out);
    ASSERT_EQ(song.trackCol.size(), 3u);
    EXPECT_EQ(song.trackCol[2]->header, "Echo B\xe4sse");  // stored as Latin-1, as the windows type it
    EXPECT_EQ(song.trackCol[2]->Startzeit, 120);  // the file keeps the delay as the track's offset
    EXPECT_EQ(lines(*song.trackCol[2]),
              (std::vector<std::string>{"0 ProgramChange 1 48 0", "0 NoteOn 1 40 50", "480 NoteOn 1 43 32"}));

    // Without --instrument and --name: the window's first instrument and proposed name.
    r = run({"echo", in, out, "--track", "2", "--delay", "0", "--volume", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    song = read(out);
    EXPECT_EQ(song.trackCol[2]->header, "Echo des Tracks 2 Bass");
    EXPECT_EQ(song.trackCol[2]->Startzeit, 0);
    EXPECT_EQ(lines(*song.trackCol[2]),
              (std::vector<std::string>{"0 ProgramChange 1 0 0", "0 NoteOn 1 40 127", "480 NoteOn 1 43 127"}));
}

TEST_F(EchoCli, RefusalsAndWrongUsage) {
    const std::string in = fixture(), out = path("echo.mid");
    struct Case { std::vector<std::string> args; int status; std::string err; };
    // Status 1 covers values that parse but are refused: volume 0, delay -5, track 3 and
    // instrument 128. Status 2 covers option text that doesn't parse or is missing: an empty
    // delay, zwei, Piano, no --delay, and the unknown --tempo.
    const Case cases[] = {
        {{"--track", "2", "--delay", "10", "--volume", "0"}, 1, "gültigen Wert für die Lautstärke"},
        {{"--track", "2", "--delay", "-5", "--volume", "80"}, 1, "gültigen Wert für die Verzögerung"},
        {{"--track", "2", "--delay", "", "--volume", "80"}, 2, "--delay braucht eine Zahl"},
        {{"--track", "3", "--delay", "10", "--volume", "80"}, 1, "Das Lied hat keinen Track 3, es hat 2 Tracks."},
        {{"--track", "2", "--delay", "10", "--volume", "80", "--instrument", "128"}, 1, "Bitte wählen Sie ein Instrument"},
        {{"--track", "2", "--volume", "80"}, 2, "--delay fehlt"},
        {{"--track", "zwei", "--delay", "10", "--volume", "80"}, 2, "Aufruf:"},
        {{"--track", "2", "--delay", "10", "--volume", "80", "--instrument", "Piano"}, 2, "Aufruf:"},
        {{"--track", "2", "--delay", "10", "--volume", "80", "--tempo", "1"}, 2, "unbekannte Option --tempo"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"echo", in, out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.err);
        const Result r = run(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // No case may create the output file.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // A missing input song is a failure at run time, status 1, not a usage error.
    const Result missing = run({"echo", path("none.mid"), out, "--track", "2", "--delay", "1", "--volume", "80"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("konnte nicht gelesen werden"), std::string::npos) << missing.err;
    // Without an output path the remaining arguments don't fit the usage, so the status is 2.
    EXPECT_EQ(run({"echo", in, "--track", "2", "--delay", "1", "--volume", "80"}).status, 2);
}
