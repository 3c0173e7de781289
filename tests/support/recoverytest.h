#pragma once
// What the recovery tests share: the edit they make (one more note on the song's last track, each at its own
// tick, so a test can make the same change to its own copy of the song and compare), the song they open, and
// songs compared as klangora-cli dump prints them.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/songedit.h"
#include "model/songio.h"

inline void addRecoveryTestNote(SongEdit& e) {
    const TrackPtr& t = e.song().trackCol.back();
    auto n = std::make_shared<EventO>();
    n->description = "NoteOn";
    n->Kanal = 3;
    n->value1 = static_cast<uint8_t>(60 + t->eventsCol.size() % 24);
    n->value2 = 99;
    n->Length = 120;
    n->Starttime = static_cast<int32_t>(480 * (t->eventsCol.size() + 1));
    e.append(t, n);
}

inline std::string recoveryTestSong() {
    return std::string(std::getenv("KLANGORA_TEST_FIXTURES")) + "/playback/scale-2s.mid";
}

// The file bytes of a song as a save writes them (every track).
inline std::string savedBytes(const File& song) {
    WriteOptions o;
    o.include.assign(song.trackCol.size(), true);
    std::string error;
    return buildSongBytes(song, o, error);
}

// The song in bytes as klangora-cli dump prints it, or why it cannot be read.
inline std::string dumpOf(const std::string& bytes) {
    File f;
    f.doNotCheckFirstTrack = true;
    return f.loadFromBytes(bytes) ? dumpSong(f) : "(unlesbar) " + f.lastError;
}

// A program directory of its own in dir/prog with the build's data files, so its recovery folder is the test's.
inline void makeTestProgramDir(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "prog");
    for (auto& e : fs::directory_iterator(std::getenv("KLANGORA_HOME")))
        if (e.is_regular_file() && e.path().extension() != "" &&
            e.path().filename().string().find("klangora") == std::string::npos)
            fs::copy_file(e.path(), dir / "prog" / e.path().filename());
}
