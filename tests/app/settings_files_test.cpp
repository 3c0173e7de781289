// Settings and name files: formats, presence check, recent-file list, settings directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/helptexts.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/midisettings.h"

namespace fs = std::filesystem;

namespace {
// This is the shipped data directory, named by an environment variable.
std::string dataDir() { return std::getenv("KLANGORA_HOME"); }

// Each TempDir is unique per process and per instance through the static counter. It is removed on
// destruction, and the error_code form keeps a failed removal from throwing out of the destructor.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("klangora-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter()++));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    static int& counter() {
        static int c = 0;
        return c;
    }
    // The trailing separator gives the form in which these tests pass directories to
    // setProgramDir.
    std::string str() const { return path.string() + "/"; }
};

// Binary mode writes the bytes exactly as given, so "\r\n" stays as is.
void writeFile(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void copyData(const TempDir& t) {
    // findFileNoCase finds each required file whatever the case of its name in the data directory.
    // The copy always gets the exact required name.
    for (const char* n : requiredDataFiles) fs::copy_file(findFileNoCase(dataDir(), n), t.path / n);
}

// The guard restores the program directory and the writable override when the test ends, even when
// an ASSERT returns early.
struct ProgDirGuard {
    ~ProgDirGuard() {
        setProgramDir(dataDir());
        overrideProgramDirWritable(std::nullopt);
    }
};
}  // namespace

// A flag is set only by the exact text "1". Numbers are read from their leading digits, so "
// 12abc" gives 12 and "7 " gives 7. Growth is capped, so 300 gives 255. An empty line gives all
// zeros.
TEST(UserIni, FieldsAreReadAsTheirKind) {
    struct Case {
        const char* line;
        bool help, welcome;
        uint32_t marked, unmarked;
        int growth;
    } cases[] = {
        {"1;1;255;16711680;10", true, true, 255, 16711680, 10},
        {"0;1;0;0;0", false, true, 0, 0, 0},
        {"", false, false, 0, 0, 0},
        {"ja;2; 12abc;7 ;300", false, false, 12, 7, 255},  // only "1" sets; leading numbers; growth capped
        {"1;0;4294967295", true, false, 4294967295u, 0, 0},
    };
    for (const auto& c : cases) {
        // Both flags are first set to the opposite of the expected value, so each case proves that
        // readUserIni writes them.
        helpMessagesOn = !c.help;
        showWelcome = !c.welcome;
        readUserIni(c.line);
        EXPECT_EQ(helpMessagesOn, c.help) << c.line;
        EXPECT_EQ(showWelcome, c.welcome) << c.line;
        EXPECT_EQ(markedNoteColour, c.marked) << c.line;
        EXPECT_EQ(unmarkedNoteColour, c.unmarked) << c.line;
        EXPECT_EQ(growthSpeed, c.growth) << c.line;
    }
    // The default line is restored, and it must be written back unchanged.
    readUserIni("1;0;255;16711680;10");
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10");
}

TEST(UserIni, MidiPortsFollowTheOlderFields) {
    // The sixth and seventh fields are the output and input port names.
    readUserIni("1;0;255;16711680;10;fluidsynth:midi_00;Keystation:Keystation MIDI 1 24:0");
    EXPECT_EQ(growthSpeed, 10);
    EXPECT_EQ(midiOutputPort, "fluidsynth:midi_00");
    EXPECT_EQ(midiInputPort, "Keystation:Keystation MIDI 1 24:0");
    // Names may hold the field separator; they come back as they were.
    midiOutputPort = "Synth;1 100%";
    midiInputPort = "";
    const std::string text = userIniText();
    EXPECT_EQ(text, "1;0;255;16711680;10;Synth%3B1 100%25;");
    readUserIni(text);
    EXPECT_EQ(midiOutputPort, "Synth;1 100%");
    EXPECT_EQ(midiInputPort, "");
    // A file of an older version chooses no port: the built-in synthesiser.
    readUserIni("1;0;255;16711680;10");
    EXPECT_EQ(midiOutputPort, "");
    EXPECT_EQ(midiInputPort, "");
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10");
}

// The number of pairs comes from the non-empty fields only, rounded as the case comments say. A
// missing note in the last pair reads as 0.
TEST(Hotkeys, PairsAreCountedFromNonEmptyFields) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> keys;
    } cases[] = {
        {"65;60;83;62", {{65, 60}, {83, 62}}},
        {"65;60;83", {{65, 60}, {83, 0}}},            // 1.5 pairs round to 2
        {"65;60;83;62;70", {{65, 60}, {83, 62}}},     // 2.5 pairs round to 2
        {";;65;;60;", {{65, 60}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        readHotkeys(c.text);
        std::vector<std::pair<int, int>> got;
        for (auto& h : hotKeys) got.emplace_back(h.key, h.note);
        EXPECT_EQ(got, c.keys) << c.text;
    }
    // The text is rebuilt from the loaded pairs in the same order.
    readHotkeys("65;60;83;62");
    EXPECT_EQ(hotkeysText(), "65;60;83;62");
}

TEST(RecentFiles, ListKeepsOrderOfKnownPathsAndDropsMissingFiles) {
    TempDir t;
    const std::string a = t.str() + "a.mid", b = t.str() + "b.mid", gone = t.str() + "gone.mid";
    writeFile(a, "x");
    writeFile(b, "x");
    // Empty entries and files that no longer exist are dropped. The rest keep their order and fill
    // from the front.
    readRecentFiles({"", gone, a, b});
    EXPECT_EQ(recentFiles[0], a);
    EXPECT_EQ(recentFiles[1], b);
    EXPECT_EQ(recentFiles[2], "");
    // The text always has four lines, each ending in "\r\n", including the empty ones.
    EXPECT_EQ(recentFilesText(), a + "\r\n" + b + "\r\n\r\n\r\n");

    EXPECT_FALSE(addRecentFile(b));  // already listed: nothing moves
    EXPECT_EQ(recentFiles[0], a);
    // A new path goes to the front and returns true. The list holds four, so the oldest drops off
    // the end: after c, d and e, b is gone.
    EXPECT_TRUE(addRecentFile("/x/c.mid"));
    EXPECT_EQ((std::array<std::string, 4>{"/x/c.mid", a, b, ""}), recentFiles);
    addRecentFile("/x/d.mid");
    addRecentFile("/x/e.mid");
    EXPECT_EQ((std::array<std::string, 4>{"/x/e.mid", "/x/d.mid", "/x/c.mid", a}), recentFiles);
    recentFiles = {};
}

TEST(DataFiles, EachMissingFileGetsItsOwnMessage) {
    ProgDirGuard guard;
    // The expected names are in the same order as requiredDataFiles, so heads[i] names the file
    // removed in pass i.
    const char* heads[7] = {"HotKeys.ini", "Instrumente.txt", "ControlChange.txt", "Noten.txt",
                            "user.ini", "lastOpenedFiles.ini", "Schlagzeuginstrumente.txt"};
    for (int i = 0; i < 7; ++i) {
        TempDir t;
        copyData(t);
        fs::remove(t.path / requiredDataFiles[i]);
        setProgramDir(t.str());
        overrideProgramDirWritable(true);
        const std::string msg = missingDataFileMessage();
        // The message names the directory without the trailing separator that t.str() passed to
        // setProgramDir.
        EXPECT_EQ(msg, std::string("Die Datei '") + heads[i] + "' wurde im Verzeichnis " + t.path.string() +
                           " nicht gefunden. Ohne Sie ist das Programm nicht funktionsfähig. Sie können nach Ihr "
                           "manuell suchen, und sie in das o.g. Verzeichnis kopieren. Sollte sich diese Datei nicht "
                           "auf Ihrem Rechner befinden, dann installieren sie das Programm neu.");
    }
    TempDir t;
    copyData(t);
    fs::rename(t.path / "Noten.txt", t.path / "NOTEN.TXT");  // names match without regard to case
    setProgramDir(t.str());
    EXPECT_EQ(missingDataFileMessage(), "");
}

// The shipped tables hold 128 instruments, 47 drum names for keys 35 to 81 (index = key − 35) and
// 128 controller names kept as Latin-1 bytes. Note 60 is "C5" and 71 is "H5".
TEST(DataFiles, ShippedNameTablesLoad) {
    setProgramDir(dataDir());
    loadInstrumentNames();
    loadDrumNames();
    loadControllerNames();
    loadNoteNames();
    ASSERT_EQ(instrumentNames.size(), 128u);
    EXPECT_EQ(instrumentNames[0], "Acoustic Grand Piano");
    EXPECT_EQ(instrumentNames[127], "Gunshot");
    ASSERT_EQ(drumNames.size(), 47u);
    EXPECT_EQ(drumNames[0], "Acoustic Bass Drum");  // key 35
    EXPECT_EQ(drumNames[46], "Open Triangle");      // key 81
    ASSERT_EQ(controllerNames.size(), 128u);
    EXPECT_EQ(controllerNames[7], "Kanallautst\xe4rke (MSB)");  // Latin-1 bytes
    EXPECT_EQ(controllerNames[3], "undefiniert");
    EXPECT_EQ(noteName(60), "C5");
    EXPECT_EQ(noteName(71), "H5");
}

TEST(SettingsDir, UnwritableProgramDirUsesSeededConfigDir) {
    ProgDirGuard guard;
    TempDir prog, config;
    copyData(prog);
    // The second field of this user.ini is "1", so welcome is on. The test sets it off before
    // saving, so the saved text differs from the shipped one.
    writeFile(prog.path / "user.ini", "0;1;1;2;3");
    setProgramDir(prog.str());
    overrideProgramDirWritable(false);
    // getenv's result is copied into a std::string because a later setenv may invalidate the
    // pointer.
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);

    // With the program directory unwritable, settings go to a subfolder of XDG_CONFIG_HOME. That
    // folder is first seeded with the program directory's user.ini.
    EXPECT_EQ(settingsDir(), (config.path / "klangora").string() + "/");
    EXPECT_EQ(readFile(config.path / "klangora" / "user.ini"), "0;1;1;2;3");  // seeded
    loadUserIniFile();
    EXPECT_TRUE(showWelcome);
    showWelcome = false;
    hotKeysChanged = false;
    saveSettingsFiles();
    EXPECT_EQ(readFile(config.path / "klangora" / "user.ini"), userIniText());
    EXPECT_EQ(readFile(prog.path / "user.ini"), "0;1;1;2;3");  // the shipped copy stays as it was
    // No temporary file may remain after saving.
    EXPECT_FALSE(fs::exists(config.path / "klangora" / "user.ini.tmp"));

    if (oldXdg) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST(HelpTexts, AllKeysHoldParagraphsAndQuotedOnesAreExact) {
    fillHelpTexts();
    // There are 45 keys, and each must hold more than 30 characters of text.
    EXPECT_EQ(helpTextKeys().size(), 45u);
    EXPECT_EQ(helpTexts.size(), 45u);
    for (auto& k : helpTextKeys()) EXPECT_GT(helpTexts[k].size(), 30u) << k;
    EXPECT_EQ(helpTexts["Takt"], "Dieser Event legt die Taktart fest.");
    EXPECT_EQ(helpTexts["MainForm"],
              "Hier können Sie Dateien öffnen, schließen, speichern, sowie auf alle Funktionen und Fenster des "
              "Programms zugreifen.");
}
