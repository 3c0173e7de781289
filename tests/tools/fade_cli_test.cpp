/*
 * Runs the fade subcommand on a small song and compares the velocities of the notes in the file it
 * writes. The melody goes from 100 to a 90 at 1200, and the second track ends the song at 3840. So
 * a lead-in and a fade-out each find notes in range and a note outside to ramp towards. Status 1
 * marks the fade's own refusals, 2 a command line the tool rejects, and neither leaves OUT behind.
 */
#include "support/songbuild.h"
#include "tools/generator_cli.h"

namespace {

class FadeCli : public GeneratorCli {
protected:
    // Master track; a melody with notes at 0, 240, 480, 720, 960 (velocity 100) and 1200 (90); a second
    // melody with one note at 3840, where the song ends.
    std::string fixture() {
        File f;
        f.auflösung = 480;
        f.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Master"));
        auto melody = trk({}, 0, "Melodie");
        for (int t : {0, 240, 480, 720, 960}) melody->eventsCol.push_back(ev("NoteOn", t, 1, 60, 100, 100));
        melody->eventsCol.push_back(ev("NoteOn", 1200, 1, 62, 90, 100));
        f.trackCol.push_back(melody);
        f.trackCol.push_back(trk({ev("NoteOn", 3000, 2, 50, 80, 100), ev("NoteOn", 3840, 2, 50, 100, 100)}, 0, "Ende"));
        return write(f, "fade.mid");
    }
};

// NoteOn velocities (value2) only, in list order.
std::vector<int> velocities(const Track& t) {
    std::vector<int> v;
    for (const auto& e : t.eventsCol)
        if (e->description == "NoteOn") v.push_back(e->value2);
    return v;
}

}  // namespace

TEST_F(FadeCli, RampsTheChosenRange) {
    const std::string in = fixture(), out = path("out.mid");
    // Lead-in of 960 ticks on track 2: five notes in range, ramping from 10 towards the 90 at
    // 1200, 16 per note.
    Result r = run({"fade", in, out, "--lead-in", "--ticks", "960", "--degree", "stark", "--track", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    File song = read(out);
    EXPECT_EQ(velocities(*song.trackCol[1]), (std::vector<int>{10, 26, 42, 58, 74, 90}));
    EXPECT_EQ(velocities(*song.trackCol[2]), (std::vector<int>{80, 100}));

    // The whole file's last 840 ticks, from a start velocity of 200 (limited to 127) up to the note at 1200.
    r = run({"fade", in, out, "--fade-out", "--ticks", "840", "--degree", "200", "--all"});
    ASSERT_EQ(r.status, 0) << r.err;
    song = read(out);
    // This run starts from IN again, so the melody shows its original velocities. Only the second
    // track's notes at 3000 and 3840 are in range, ramped from the 90 at 1200 to 127 in two steps:
    // 90 + 37 / 2 = 108.5, halved to even as 108.
    EXPECT_EQ(velocities(*song.trackCol[1]), (std::vector<int>{100, 100, 100, 100, 100, 90}));
    EXPECT_EQ(velocities(*song.trackCol[2]), (std::vector<int>{108, 127}));
}

TEST_F(FadeCli, RefusalsAndWrongUsage) {
    const std::string in = fixture(), out = path("out.mid");
    struct Case { std::vector<std::string> args; int status; std::string err; };
    // Ticks of -1 leave the lead-in with no note, a status 1 like the missing track. Status 2
    // covers both or neither of --lead-in and --fade-out, both or neither of --track and --all,
    // ticks that are not a number, and an unknown or missing degree.
    const Case cases[] = {
        {{"--lead-in", "--ticks", "-1", "--degree", "mittel", "--track", "2"}, 1, "keine Noten gefunden"},
        {{"--fade-out", "--ticks", "100", "--degree", "mittel", "--track", "4"}, 1, "Das Lied hat keinen Track 4"},
        {{"--lead-in", "--fade-out", "--ticks", "1", "--degree", "stark", "--all"}, 2, "--lead-in oder --fade-out"},
        {{"--ticks", "1", "--degree", "stark", "--all"}, 2, "--lead-in oder --fade-out"},
        {{"--lead-in", "--ticks", "1", "--degree", "stark"}, 2, "--track oder --all"},
        {{"--lead-in", "--ticks", "1", "--degree", "stark", "--track", "2", "--all"}, 2, "--track oder --all"},
        {{"--lead-in", "--ticks", "viele", "--degree", "stark", "--all"}, 2, "--ticks"},
        {{"--lead-in", "--ticks", "1", "--degree", "extrem", "--all"}, 2, "--degree"},
        {{"--lead-in", "--ticks", "1", "--all"}, 2, "--degree fehlt"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"fade", in, out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.err);
        const Result r = run(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
