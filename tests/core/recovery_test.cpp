// Recovery copies without windows: where they live, their format and damage, the snapshot they are written
// from, the folder locks that keep two processes apart, and the .bak of a run's first save.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/progdir.h"
#include "core/recovery.h"
#include "model/convert.h"
#include "model/songio.h"
#include "support/recoverytest.h"
#include "support/songbuild.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder under the system temp folder, named after the test and this process's id so
// that parallel runs of the binary do not share it. It is emptied on creation, in case an earlier
// run with the same id left it behind, and removed with the object.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name) {
        path = fs::temp_directory_path() / ("klangora-recovery-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    // The trailing slash lets tests append file names by plain concatenation and lets recovery
    // folders be compared as path prefixes.
    std::string str() const { return path.string() + "/"; }
};

// Sets an environment variable, or unsets it when value is null, for the object's lifetime. The
// destructor puts back the earlier value or its absence, so one case's setting does not leak into
// the next case or test.
struct EnvVar {
    std::string name;
    std::optional<std::string> old;
    EnvVar(const char* n, const char* value) : name(n) {
        // The value is copied into a string at once because a later setenv may invalidate the
        // pointer getenv returned.
        if (const char* v = std::getenv(n)) old = v;
        if (value) ::setenv(n, value, 1);
        else ::unsetenv(n);
    }
    ~EnvVar() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

// A song with a tempo track, a track holding one event of each channel kind plus SysEx and a
// marker, and an empty track, so a round trip through a recovery copy passes every kind of event
// and an empty track. pass stays empty unless a test wants a password song.
FilePtr smallSong(const std::string& pass = "") {
    auto s = std::make_shared<File>();
    s->auflösung = 480;
    s->pass = pass;
    s->trackCol = {trk({ev("Tempo;100", 0), ev("Lyric;ein Text, lang genug", 10)}, 0, "Tempo"),
                   trk({ev("NoteOn", 0, 2, 60, 90, 240), ev("ControlChange", 5, 2, 7, 100), ev("NoteOn", 480, 2, 64, 80, 10),
                        ev("ProgramChange", 6, 2, 19), ev("PitchWheel", 7, 2, 0, 70), ev("Aftertouch", 8, 2, 60, 3),
                        ev("ChannelPressure", 9, 2, 44), ev("SysEx;\x41\x10\x42", 11), ev("Marker;Refrain", 12)},
                       30, "Melodie"),
                   trk({}, 0, "leer")};
    return s;
}

}  // namespace

// Each case fixes whether the program folder counts as writable and what XDG_STATE_HOME holds. A
// writable program folder wins, else an absolute XDG_STATE_HOME, else the fallback under HOME,
// which points into the temp folder so the expected path is known.
TEST(Recovery, RootLiesBesideWritableSettingsElseInTheStateFolder) {
    TempDir home("root");
    const std::string prog = home.str() + "prog/";
    fs::create_directories(prog);
    // The program folder and the writable override are process-wide, which is why both are reset
    // after the loop.
    setProgramDir(prog);
    struct Case {
        bool writable;
        const char* state;
        std::string want;
    };
    const Case cases[] = {
        {true, "/elsewhere/state", prog + "recovery/"},
        {false, "/elsewhere/state", "/elsewhere/state/klangora/recovery/"},
        {false, nullptr, home.str() + ".local/state/klangora/recovery/"},
        {false, "relativ/state", home.str() + ".local/state/klangora/recovery/"},  // only absolute paths count
    };
    // HOME is set once for all cases, while XDG_STATE_HOME is set per case inside the loop and
    // restored when s goes out of scope at the end of each pass.
    EnvVar h("HOME", home.str().c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        overrideProgramDirWritable(c.writable);
        EnvVar s("XDG_STATE_HOME", c.state);
        EXPECT_EQ(recoveryRoot(), c.want);
    }
    // Resets both process-wide settings before the test returns, so later tests start with no
    // program folder and no forced answer.
    overrideProgramDirWritable(std::nullopt);
    setProgramDir("");
}

// The head of a copy records where the song belongs and how it was saved. Each case must come back
// field by field with the song bytes unchanged, including a path with a newline and a percent
// sign, a name with umlauts and a semicolon, the untitled flag, and savedAt values of 0 and 1.
TEST(Recovery, CopyRecordsWhereTheSongBelongsAndItsBytes) {
    TempDir dir("format");
    const std::string song = savedBytes(*smallSong());
    const RecoveryInfo infos[] = {
        {"/home/a/Musik/", "Lied.mid", 480, false, false, 1765670000},
        {"/tmp/mit\nZeilenumbruch und 100%/", "Ä;ö.mid", 96, false, true, 1},
        {"/opt/klangora/", "Unbenannt.mid", 192, true, false, 0},
    };
    for (const RecoveryInfo& info : infos) {
        SCOPED_TRACE(info.filePath);
        // Each case overwrites the same file, so a read sees only that case's bytes.
        const std::string path = dir.str() + "copy.kgr";
        ASSERT_TRUE(writeWholeFile(path, recoveryCopyBytes(info, song)));
        const RecoveryCopy c = readRecoveryCopy(path);
        // An empty damage text means the copy was read without complaint.
        EXPECT_EQ(c.damage, "");
        EXPECT_EQ(c.info.filePath, info.filePath);
        EXPECT_EQ(c.info.fileName, info.fileName);
        EXPECT_EQ(c.info.auflösung, info.auflösung);
        EXPECT_EQ(c.info.untitled, info.untitled);
        EXPECT_EQ(c.info.password, info.password);
        EXPECT_EQ(c.info.savedAt, info.savedAt);
        EXPECT_EQ(c.songBytes, song);
    }
}

// Each case feeds readRecoveryCopy a damaged file and checks the start of its message, and whether
// the head was still read, which shows in the file name coming back.
TEST(Recovery, DamagedCopiesSayWhatIsWrong) {
    TempDir dir("damage");
    const std::string whole = recoveryCopyBytes({"/a/", "b.mid", 480, false, false, 5}, savedBytes(*smallSong()));
    // The head ends at the first blank line, so headEnd is the index of the first body byte.
    const size_t headEnd = whole.find("\n\n") + 2;
    std::string flipped = whole;
    // XOR with 0x40 changes one body byte 20 bytes past the head while keeping the length, so only
    // the content check can notice it.
    flipped[headEnd + 20] ^= 0x40;
    struct Case {
        std::string bytes;
        std::string damageStart;
        bool named;
    };
    const Case cases[] = {
        {whole.substr(0, whole.size() - 7), "Die Wiederherstellungskopie ist unvollständig: es fehlen 7 von ", true},
        {flipped, "Die Wiederherstellungskopie ist beschädigt: ihr Inhalt stimmt nicht", true},
        {whole.substr(0, headEnd - 30), "Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.", false},
        {"MThd garbage", "Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.", false},
        {"", "Die Wiederherstellungskopie ist leer.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damageStart);
        const std::string path = dir.str() + "copy.kgr";
        ASSERT_TRUE(writeWholeFile(path, c.bytes));
        const RecoveryCopy r = readRecoveryCopy(path);
        // Only the start of the message is compared, because the incomplete case goes on with the
        // total size, which depends on the song's saved bytes.
        EXPECT_EQ(r.damage.compare(0, c.damageStart.size(), c.damageStart), 0) << r.damage;
        // named is true only for the two body damages, where the head was whole. Cutting 30 bytes
        // before the head's end, a foreign file or an empty one leaves no name.
        EXPECT_EQ(r.info.fileName == "b.mid", c.named);
    }
}

// The copy must hold the song as it was when the snapshot was taken: before is recorded first,
// then the live song is edited, and the written copy's dump must still equal before.
TEST(Recovery, CopyIsWrittenFromASnapshotLaterEditsCannotReach) {
    TempDir dir("snapshot");
    FilePtr song = smallSong();
    const std::string before = dumpOf(savedBytes(*song));
    auto snap = std::make_unique<SongSnapshot>(snapshotOf(*song));
    // Edits after the snapshot: values changed in place, an event removed, a track added.
    song->trackCol[1]->eventsCol[0]->value1 = 10;
    song->trackCol[1]->eventsCol.pop_back();
    song->trackCol.push_back(trk({ev("NoteOn", 0, 1, 1, 1, 1)}));
    song->auflösung = 96;
    FilePtr frozen = songOf(*snap);
    snap.reset();  // the song's events are its own
    const std::string path = dir.str() + "song1.kgr";
    std::string error;
    // The info passed has its password flag false, and the song has no password, so the copy read
    // back reports none.
    ASSERT_TRUE(writeRecoveryCopy(path, *frozen, {"/x/", "y.mid", 480, false, false, 7}, error)) << error;
    const RecoveryCopy c = readRecoveryCopy(path);
    EXPECT_EQ(c.damage, "");
    EXPECT_EQ(dumpOf(c.songBytes), before);
    EXPECT_FALSE(c.info.password);
}

TEST(Recovery, PasswordSongsCopyIsScrambledWithItsPassword) {
    TempDir dir("password");
    FilePtr song = smallSong("geheim");
    const std::string path = dir.str() + "song1.kgr";
    std::string error;
    // The info passed says there is no password, yet the copy read back says there is one, so the
    // flag in the file follows the song's own password and not this argument.
    ASSERT_TRUE(writeRecoveryCopy(path, *song, {"/x/", "y.mid", 480, false, false, 7}, error)) << error;
    const std::string raw = readWholeFile(path);
    // None of the plain song's MIDI chunk tags, its lyric text or its password may appear in the
    // file.
    EXPECT_EQ(raw.find("MThd"), std::string::npos);
    EXPECT_EQ(raw.find("MTrk"), std::string::npos);
    EXPECT_EQ(raw.find("ein Text"), std::string::npos);
    EXPECT_EQ(raw.find("geheim"), std::string::npos);  // nor the password itself
    const RecoveryCopy c = readRecoveryCopy(path);
    EXPECT_TRUE(c.info.password);
    // The expected bytes come from the same song with its password cleared, and unscrambling the
    // stored bytes with the password must give exactly those bytes.
    song->pass.clear();
    EXPECT_EQ(dumpOf(unscrambleText("geheim", c.songBytes)), dumpOf(savedBytes(*song)));
}

// running stays alive and so keeps its folder locked, dead is released as if its process had
// ended, and own stands for this process. Only dead's copies may be offered.
TEST(Recovery, FoldersOfRunningProcessesAreLeftAlone) {
    TempDir root("folders");
    std::string error;
    auto running = RecoveryFolder::create(root.str(), error);
    ASSERT_TRUE(running) << error;
    auto dead = RecoveryFolder::create(root.str(), error);
    ASSERT_TRUE(dead) << error;
    auto own = RecoveryFolder::create(root.str(), error);
    ASSERT_TRUE(own) << error;
    EXPECT_NE(running->dir(), dead->dir());
    const std::string song = savedBytes(*smallSong());
    ASSERT_TRUE(writeWholeFile(running->newCopyPath(), recoveryCopyBytes({"/r/", "running.mid", 480, false, false, 3}, song)));
    // dead2 is written before dead1 but carries the later savedAt, so the order checked below
    // comes from savedAt and not from the order of writing.
    ASSERT_TRUE(writeWholeFile(dead->newCopyPath(), recoveryCopyBytes({"/d/", "dead2.mid", 480, false, false, 2}, song)));
    ASSERT_TRUE(writeWholeFile(dead->newCopyPath(), recoveryCopyBytes({"/d/", "dead1.mid", 480, false, false, 1}, song)));
    // The atomic writer's half-written temporary file is no copy.
    ASSERT_TRUE(writeWholeFile(dead->dir() + ".song9.kgr.Ab12Cd", "halb"));
    ASSERT_TRUE(writeWholeFile(own->newCopyPath(), recoveryCopyBytes({"/o/", "own.mid", 480, false, false, 4}, song)));
    // A folder whose process ended without a copy left: removed at once.
    auto empty = RecoveryFolder::create(root.str(), error);
    const std::string emptyDir = empty->dir();
    empty.reset();
    const std::string deadDir = dead->dir();
    dead.reset();  // the process ends without cleaning up: its lock goes with it

    // claim skips own's folder by name and running's folder by its lock, takes dead's folder, and
    // removes the empty folder on the way.
    auto left = LeftoverCopies::claim(root.str(), own->dir());
    ASSERT_EQ(left->copies().size(), 2u);
    EXPECT_EQ(left->copies()[0].info.fileName, "dead1.mid");  // oldest first
    EXPECT_EQ(left->copies()[1].info.fileName, "dead2.mid");
    EXPECT_FALSE(fs::exists(emptyDir));
    // While claimed, a second process starting now sees nothing.
    EXPECT_TRUE(LeftoverCopies::claim(root.str(), "")->empty());

    // Recovering one moves it into this process's folder; the other stays for the next start.
    const std::string moved = left->adopt(0, *own);
    // A non-empty path means the copy was moved.
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.compare(0, own->dir().size(), own->dir()), 0);
    EXPECT_EQ(readRecoveryCopy(moved).info.fileName, "dead1.mid");
    // Releasing the claim lets the next claim see the copy still left in dead's folder.
    left.reset();
    auto again = LeftoverCopies::claim(root.str(), own->dir());
    ASSERT_EQ(again->copies().size(), 1u);
    EXPECT_EQ(again->copies()[0].info.fileName, "dead2.mid");
    // discardAll deletes what is left. Once again is released, dead's emptied folder is gone,
    // while running's folder and the adopted copy stay.
    again->discardAll();
    again.reset();
    EXPECT_FALSE(fs::exists(deadDir));
    EXPECT_TRUE(fs::exists(running->dir()));
    EXPECT_TRUE(fs::exists(moved));
    // removeAll deletes own's folder together with the adopted copy in it.
    own->removeAll();
    EXPECT_FALSE(fs::exists(own->dir()));
}

// keepBackupBeforeFirstSave returns an empty string when there is nothing to report and a note
// otherwise. It copies the file to .bak only on its first call for a path in this process, so
// later saves keep the state from before the run.
TEST(Recovery, FirstSaveOfARunKeepsTheOldFileAsBak) {
    TempDir dir("bak");
    const std::string song = dir.str() + "lied.mid";
    ASSERT_TRUE(writeWholeFile(song, "vorher"));
    EXPECT_EQ(keepBackupBeforeFirstSave(song), "");
    EXPECT_EQ(readWholeFile(song + ".bak"), "vorher");
    // Later saves of the run leave the .bak as the file was before the run.
    ASSERT_TRUE(writeWholeFile(song, "nachher"));
    EXPECT_EQ(keepBackupBeforeFirstSave(song), "");
    EXPECT_EQ(readWholeFile(song + ".bak"), "vorher");

    // A file written first in this run has no earlier state to keep.
    const std::string fresh = dir.str() + "neu.mid";
    // fresh does not exist at its first call, so nothing is copied. The second call, after the
    // file was written, is no longer the first and makes no .bak either.
    EXPECT_EQ(keepBackupBeforeFirstSave(fresh), "");
    ASSERT_TRUE(writeWholeFile(fresh, "erste Fassung"));
    EXPECT_EQ(keepBackupBeforeFirstSave(fresh), "");
    EXPECT_FALSE(fs::exists(fresh + ".bak"));

    // Where the backup cannot be written it is refused with a note, and the old .bak name stays as it is.
    const std::string blocked = dir.str() + "gesperrt.mid";
    ASSERT_TRUE(writeWholeFile(blocked, "alt"));
    // A directory under the .bak name makes the copy fail. The note names the file and the reason,
    // and both the directory and the song file stay as they were.
    fs::create_directory(blocked + ".bak");
    const std::string note = keepBackupBeforeFirstSave(blocked);
    EXPECT_EQ(note, "Keine Sicherung gesperrt.mid.bak angelegt: Die Datei \"" + blocked +
                        ".bak\" konnte nicht geschrieben werden: Unter diesem Namen gibt es ein Verzeichnis.");
    EXPECT_TRUE(fs::is_directory(blocked + ".bak"));
    EXPECT_EQ(readWholeFile(blocked), "alt");
}
