// klangora-cli filter on a small song written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/model.h"
#include "support/clirun.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

using Result = clitest::CliResult;

// Each test gets a fresh directory with IN written by the model's own SaveFile and OUT only named,
// so every case can check whether the tool created OUT.
class FilterCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a tool to run, the tests of this fixture are skipped rather than failed.
        if (clitest::cliUnderTest().empty()) GTEST_SKIP() << "KLANGORA_CLI not set";
        // The process id in the name keeps runs of the test binary at the same time out of each
        // other's directories.
        dir = fs::temp_directory_path() / ("klangora_filter_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Track 2: three notes on channel 1 and 2, one with velocity 127 on channel 10, a controller, a bend.
        File song;
        song.auflösung = 480;
        song.trackCol.push_back(trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Master"));
        song.trackCol.push_back(trk({ev("NoteOn", 0, 1, 60, 100, 240), ev("ControlChange", 0, 1, 7, 100),
                                     ev("NoteOn", 480, 1, 62, 90, 240), ev("PitchWheel", 100, 1, 0, 64),
                                     ev("NoteOn", 960, 2, 64, 80, 480), ev("NoteOn", 1920, 10, 61, 127, 1)},
                                    0, "Klavier"));
        // SaveFile takes the directory, with its trailing slash, and the file name separately.
        song.filePathOut = dir.string() + "/";
        song.fileNameOut = "in.mid";
        // If IN cannot be written, lastError gives the reason before any case runs.
        ASSERT_TRUE(song.SaveFile()) << song.lastError;
        in = (dir / "in.mid").string();
        out = (dir / "out.mid").string();
    }
    void TearDown() override {
        // dir stays empty when SetUp skips, so nothing is removed then.
        if (!dir.empty()) fs::remove_all(dir);
    }
    // args is a single string; the cases wrap paths and conditions that hold spaces or '|' in
    // single quotes.
    Result run(const std::string& args) { return clitest::runCli({dir, false}, args); }
    // Track 2 and after of a song as klangora-cli dump prints them.
    std::string dumpFrom2(const std::string& path) {
        // The path is quoted the same way the cases quote theirs.
        const Result r = run("dump '" + path + "'");
        const size_t at = r.out.find("track 2");
        // With no track 2 in the output, the whole output is returned so that the failed
        // comparison shows it.
        return at == std::string::npos ? r.out : r.out.substr(at);
    }
    std::string in, out;
    fs::path dir;
};

// Header of track 2 while it still holds its six events; cases that delete events spell out their
// own header.
const std::string kTrack2 = "track 2 startzeit=0 header=Klavier events=6\n";

}  // namespace

TEST_F(FilterCli, ListPrintsTheHitsAsTheListShowsThemAndWritesNothing) {
    struct Case {
        std::string args;
        std::string stdoutText;
    };
    // The list shows note numbers as names (60 as C 5, 62 as D 5, 61 as C# 5) and ends with the
    // number of hits. The bend's Wert 1 shows as 0 with the second value and length blank, and the
    // controller's Wert 1 shows its number and name.
    const Case cases[] = {
        {"--type NoteOn --list",
         "Startzeit\tNotenwert\tLautstärke\tLänge\tKanal\n"
         "0\tC 5\t100\t240\t1\n480\tD 5\t90\t240\t1\n960\tE 5\t80\t480\t2\n1920\tC# 5\t127\t1\t10\n"
         "Angezeigte Events: 4\n"},
        // "d5" is taken as typed into the note box ("D 5"); several conditions must all hold.
        {"--type NoteOn --where 'Notenwert|kleiner als|d5' --where 'Kanal|ist gleich|1' --list",
         "Startzeit\tNotenwert\tLautstärke\tLänge\tKanal\n0\tC 5\t100\t240\t1\nAngezeigte Events: 1\n"},
        {"--type NoteOn --where 'Notenwert|beginnt mit|c' --where 'Startzeit|größer als|0' --list",
         "Startzeit\tNotenwert\tLautstärke\tLänge\tKanal\n1920\tC# 5\t127\t1\t10\nAngezeigte Events: 1\n"},
        {"--type NoteOn --where 'Notenwert|kleiner als|62' --list",
         "Startzeit\tNotenwert\tLautstärke\tLänge\tKanal\nAngezeigte Events: 0\n"},
        {"--type PitchWheel --where 'Wert 1|größer als|-100' --list",
         "Startzeit\tWert 1\tWert 2\tLänge\tKanal\n100\t0\t\t\t1\nAngezeigte Events: 1\n"},
        {"--type ControlChange --list",
         "Startzeit\tWert 1\tWert 2\tLänge\tKanal\n0\t7:Kanallautstärke (MSB)\t100\t\t1\nAngezeigte Events: 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Each case runs with IN alone and with IN and OUT: --list prints the same text either way
        // and never creates OUT.
        for (const std::string& files : {"'" + in + "'", "'" + in + "' '" + out + "'"}) {
            const Result r = run("filter " + files + " --track 2 " + c.args);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out, c.stdoutText);
            EXPECT_FALSE(fs::exists(out));
        }
    }
}

TEST_F(FilterCli, ActionsWriteTheChangedSong) {
    struct Case {
        std::string args;
        std::string track2;  // dump of OUT from track 2 on
        std::string note;    // expected on stderr ("" = nothing)
    };
    // Velocity +20 on channel 1 gives 120 and 110, and inverting gives 127 - v, so 100, 90 and 80
    // become 27, 37 and 47. Wert 1 - 10000 brings the bend down to 0 0. A controller converted to
    // a note keeps 7 and 100, with length 1. Conversion to ChannelPressure drops the second value
    // and warns on stderr. "Kanal beginnt mit 1" matches channels 1 and 10, so the copy in track 3
    // holds three notes.
    const Case cases[] = {
        {"--type NoteOn --where 'Kanal|ist gleich|1' --set 'Lautstärke|+|20'",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t120\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t62\t110\t240\n960\t960\tNoteOn\t2\t64\t80\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         ""},
        {"--type NoteOn --where 'Startzeit|kleiner als|500' --set 'Notenwert|=|c 6'",
         kTrack2 + "0\t0\tNoteOn\t1\t72\t100\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t72\t90\t240\n960\t960\tNoteOn\t2\t64\t80\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         ""},
        // 127 inverted stops at velocity 1: a velocity of 0 would end the note.
        {"--type NoteOn --invert Lautstärke",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t27\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t62\t37\t240\n960\t960\tNoteOn\t2\t64\t47\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t1\t1\n",
         ""},
        {"--type PitchWheel --set 'Wert 1|-|10000'",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t100\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t0\t0\n"
                   "480\t480\tNoteOn\t1\t62\t90\t240\n960\t960\tNoteOn\t2\t64\t80\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         ""},
        {"--type ControlChange --convert NoteOn",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t100\t240\n0\t0\tNoteOn\t1\t7\t100\t1\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t62\t90\t240\n960\t960\tNoteOn\t2\t64\t80\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         ""},
        {"--type NoteOn --where 'Kanal|ist gleich|2' --convert ChannelPressure",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t100\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t62\t90\t240\n960\t960\tChannelPressure\t2\t64\t0\t0\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         "Hinweis: Die Eventtypen NoteOn und ChannelPressure haben unterschiedliche Anzahlen an Eigenschaften"},
        {"--type NoteOn --where 'Startzeit|größer gleich|960' --delete",
         "track 2 startzeit=0 header=Klavier events=4\n"
         "0\t0\tNoteOn\t1\t60\t100\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
         "480\t480\tNoteOn\t1\t62\t90\t240\n",
         ""},
        {"--type NoteOn --where 'Kanal|beginnt mit|1' --copy-to-new-track",
         kTrack2 + "0\t0\tNoteOn\t1\t60\t100\t240\n0\t0\tControlChange\t1\t7\t100\t0\n100\t100\tPitchWheel\t1\t0\t64\t0\n"
                   "480\t480\tNoteOn\t1\t62\t90\t240\n960\t960\tNoteOn\t2\t64\t80\t480\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n"
                   "track 3 startzeit=0 header= events=3\n"
                   "0\t0\tNoteOn\t1\t60\t100\t240\n480\t480\tNoteOn\t1\t62\t90\t240\n"
                   "1920\t1920\tNoteOn\t10\t61\t127\t1\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // OUT is removed first so that each dump comes from this case's run.
        fs::remove(out);
        const Result r = run("filter '" + in + "' '" + out + "' --track 2 " + c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Actions print nothing on stdout, and stderr carries only the expected note.
        EXPECT_EQ(r.out, "");
        if (c.note.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
        }
        EXPECT_EQ(dumpFrom2(out), c.track2);
    }
}

TEST_F(FilterCli, RefusalsAndWrongUsageWriteNothing) {
    struct Case {
        std::string args;  // after "filter IN"
        int status;
        std::string err;
    };
    const std::string o = " '" + out + "'";
    // Status 1 is a refusal of the values given and status 2 a command line the tool does not
    // accept: an empty operator is status 1, an unknown one such as ^ status 2. A condition on a
    // field the chosen type lacks, such as Länge for a controller or Wert 2 for a bend, is a usage
    // error that names the field.
    const Case cases[] = {
        {o + " --track 2 --type NoteOn --set 'Lautstärke|/|0'", 1, "Durch 0 kann nicht geteilt werden"},
        {o + " --track 2 --type NoteOn --set 'Notenwert|=|xyz'", 1,
         "Der von Ihnen eingegebene Wert konnte nicht interpretiert werden."},
        {o + " --track 2 --type NoteOn --set 'Lautstärke||5'", 1, "Rechenzeichen"},
        // Times a file cannot store are refused before writing, with the filter's message, not the writer's.
        {o + " --track 2 --type NoteOn --set 'Startzeit|*|100000000'", 1,
         "Die Startzeit eines markierten Events läge damit über 268435455 Ticks"},
        {o + " --track 2 --type NoteOn --set 'Länge|=|300000000'", 1,
         "Die Länge einer markierten Note läge damit über 268435455 Ticks"},
        {o + " --track 5 --type NoteOn --delete", 1, "Das Lied hat keinen Track 5"},
        {o + " --track 2 --type NoteOn", 2, "genau eine Aktion"},
        {o + " --track 2 --type NoteOn --delete --list", 2, "genau eine Aktion"},
        {o + " --track 2 --type NoteOn --set 'Kanal|=|1' --set 'Kanal|=|2'", 2, "genau eine Aktion"},
        {" --track 2 --type NoteOn --delete", 2, "IN und OUT"},
        {o + " --type NoteOn --delete", 2, "--track"},
        {o + " --track zwei --type NoteOn --delete", 2, "--track"},
        {o + " --track 2 --type Tempo --delete", 2, "--type"},
        {o + " --track 2 --type NoteOn --where 'Farbe|ist gleich|1' --delete", 2, "Farbe"},
        {o + " --track 2 --type NoteOn --where 'Kanal|endet mit|1' --delete", 2, "endet mit"},
        {o + " --track 2 --type ControlChange --where 'Länge|ist gleich|1' --delete", 2, "Länge"},
        {o + " --track 2 --type NoteOn --where 'Startzeit' --delete", 2, "unvollständig"},
        {o + " --track 2 --type NoteOn --set 'Lautstärke|^|2'", 2, "Rechenzeichen"},
        {o + " --track 2 --type PitchWheel --set 'Wert 2|+|1'", 2, "Wert 2"},
        {o + " --track 2 --type NoteOn --invert Startzeit", 2, "invertieren"},
        {o + " --track 2 --type NoteOn --convert Tempo", 2, "--convert"},
        {o + " --track 2 --type NoteOn --delete --loud", 2, "--loud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run("filter '" + in + "'" + c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        if (c.status == 2) {
            // Each usage error also prints the usage line.
            EXPECT_NE(r.err.find("klangora-cli filter IN OUT"), std::string::npos);
        }
        EXPECT_EQ(r.out, "");
        // No case may leave OUT behind, not even the refusals found late, such as start times past
        // the file's limit.
        EXPECT_FALSE(fs::exists(out));
    }

    // A missing IN fails at reading with status 1, and OUT is not created.
    const Result unreadable = run("filter '" + (dir / "missing.mid").string() + "' '" + out +
                                  "' --track 2 --type NoteOn --delete");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("konnte nicht gelesen werden"), std::string::npos) << unreadable.err;
    EXPECT_FALSE(fs::exists(out));

    // An OUT in a directory that does not exist fails at writing with status 1.
    const Result unwritable = run("filter '" + in + "' /nonexistent/dir/out.mid --track 2 --type NoteOn --delete");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("konnte nicht geschrieben werden"), std::string::npos) << unwritable.err;
}
