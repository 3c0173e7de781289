/*
 * Runs the effect subcommand of the command-line tool on a small song and checks the MIDI file it
 * writes. GeneratorCli's write saves the fixture. Each case appends its options to "effect IN
 * OUT", and run returns the exit status and stderr. read then reloads OUT so that the non-note
 * events of one track can be compared as text. Status 0 means the file was written, 1 is a refusal
 * by the effect with its own message, and 2 is a command line the tool rejects; no refusal may
 * leave OUT behind.
 */
#include "support/songbuild.h"
#include "tools/generator_cli.h"

namespace {

class EffectCli : public GeneratorCli {
protected:
    // Master track with a tempo; "Piano" on channel 3 with a pan event, its last event at 3000.
    std::string fixture() {
        File f;
        f.auflösung = 480;
        f.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Master"));
        f.trackCol.push_back(trk({ev("ControlChange", 0, 3, 10, 64), ev("NoteOn", 0, 3, 60, 100, 480),
                                  ev("NoteOn", 3000, 3, 62, 100, 480)},
                                 0, "Piano"));
        return write(f, "effect.mid");
    }
};

// "start description kanal value1 value2" of the track's events that are not notes.
std::vector<std::string> others(const Track& t) {
    std::vector<std::string> out;
    // Skips only NoteOn, so the fixture's old pan event stays in the list and shows whether a kind
    // replaced it or left it alone.
    for (const auto& e : t.eventsCol)
        if (e->description != "NoteOn")
            out.push_back(std::to_string(e->Starttime) + " " + e->description + " " + std::to_string(e->Kanal) +
                          " " + std::to_string(e->value1) + " " + std::to_string(e->value2));
    return out;
}

}  // namespace

TEST_F(EffectCli, WritesEachKind) {
    const std::string in = fixture(), out = path("out.mid");
    struct Case { std::vector<std::string> args; size_t track; std::vector<std::string> expected; };
    // Track 2 on the command line is trackCol[1]. With six values over the Piano's 3000 ticks at
    // interval 1000, the step at tick t takes value number round(6 * t / 3000), at least 1:
    // numbers 1, 2, 4 and 6, so 0, 32, 96 and 127. An interval of 5000 still ends with a step at
    // 3000, where wheel value 0 is stored as 0 and 64. The per-event velocity kind accepts an
    // empty interval and adds no event, so only the old pan remains.
    const Case cases[] = {
        {{"--kind", "Stereo-Raumverteilung", "--interval", "1000", "--values", "0,32,64,96,127,127", "--track", "2"},
         1, {"0 ControlChange 3 10 0", "1000 ControlChange 3 10 32", "2000 ControlChange 3 10 96",
             "3000 ControlChange 3 10 127"}},
        {{"--kind", "PitchWheel (Drehrad)", "--interval", "5000", "--values", "-8192,0", "--track", "2"}, 1,
         {"0 ControlChange 3 10 64", "0 PitchWheel 3 0 0", "3000 PitchWheel 3 0 64"}},
        {{"--kind", "Tempo", "--interval", "1500", "--values", "0,250,500", "--all"}, 0,
         {"0 Tempo;3.576279 0 0 0", "1500 Tempo;250 0 0 0", "3000 Tempo;500 0 0 0"}},
        {{"--kind", "Lautstärken (jedes Events)", "--interval", "", "--values", "0,50", "--track", "2"}, 1,
         {"0 ControlChange 3 10 64"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args = {"effect", in, out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Every case writes the same OUT, so the check after the loop sees only the last case, the
        // velocity kind.
        const File song = read(out);
        EXPECT_EQ(others(*song.trackCol[c.track]), c.expected);
    }
    // The velocities of the last case: event i of 3 takes value round(1 + i * 2 / 3), 0 becomes 1.
    const File song = read(out);
    // Three events, the pan and both notes: changing velocities added nothing.
    EXPECT_EQ(song.trackCol[1]->eventsCol.size(), 3u);
    for (const auto& e : song.trackCol[1]->eventsCol)
        if (e->description == "NoteOn") {
            EXPECT_EQ(e->value2, 50);
        }

    // Channel volume on all tracks: sixteen events per step in track 1.
    const Result r = run({"effect", in, out, "--kind", "Lautstärken (kanalbezogen)", "--interval", "0", "--values",
                          "100", "--all"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With --all, every step goes into trackCol[0], after the fixture's tempo. An interval of 0
    // means 1000, so the steps fall at 0, 1000, 2000 and 3000, and each step writes channels 1 to
    // 16.
    const auto written = others(*read(out).trackCol[0]);
    ASSERT_EQ(written.size(), 1u + 4 * 16);
    EXPECT_EQ(written[1], "0 ControlChange 1 7 100");
    // Entry 64 is the last one: the fourth step's channel 16.
    EXPECT_EQ(written[64], "3000 ControlChange 16 7 100");
}

TEST_F(EffectCli, RefusalsAndWrongUsage) {
    const std::string in = fixture(), out = path("out.mid");
    struct Case { std::vector<std::string> args; int status; std::string err; };
    // Status 1 carries the effect's own messages: a fractional or negative interval, or a track
    // the song lacks (the command line counts from 1, so 0 is refused too). The same status covers
    // a value outside the kind's range, a track-bound kind given only --all, and an empty value
    // list. Status 2 marks command-line errors: an unknown kind, values that are not numbers,
    // neither --track nor --all, and a missing --interval.
    const Case cases[] = {
        {{"--kind", "Tempo", "--interval", "1.5", "--values", "1", "--all"}, 1, "Interval ist ungültig"},
        {{"--kind", "Tempo", "--interval", "-1", "--values", "1", "--all"}, 1, "Interval ist ungültig"},
        {{"--kind", "Stereo-Raumverteilung", "--interval", "10", "--values", "1", "--track", "5"}, 1,
         "Das Lied hat keinen Track 5"},
        {{"--kind", "Tempo", "--interval", "10", "--values", "1", "--track", "0"}, 1, "Das Lied hat keinen Track 0"},
        {{"--kind", "Notenwerte", "--interval", "", "--values", "1,128", "--track", "2"}, 1,
         "Der Wert 128 liegt außerhalb dessen, was die Zeichnung für „Notenwerte“ ergeben kann: 0 bis 127."},
        {{"--kind", "Tempo", "--interval", "10", "--values", "-1", "--all"}, 1, "0 bis 500"},
        {{"--kind", "Notenwerte", "--interval", "10", "--values", "1", "--all"}, 1, "bitte zuerst einen Zieltrack"},
        {{"--kind", "Tempo", "--interval", "10", "--values", "", "--all"}, 1, "Die Bildanalyse war erfolglos"},
        {{"--kind", "Hall", "--interval", "10", "--values", "1", "--all"}, 2, "unbekannte Effektart"},
        {{"--kind", "Tempo", "--interval", "10", "--values", "1,x", "--all"}, 2, "--values"},
        {{"--kind", "Tempo", "--interval", "10", "--values", "1"}, 2, "--track oder --all"},
        {{"--kind", "Tempo", "--values", "1", "--all"}, 2, "--interval fehlt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<std::string> args = {"effect", in, out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // A refusal must not leave even a partial OUT behind.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
