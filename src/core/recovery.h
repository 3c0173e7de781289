#pragma once
// Recovery copies: songs with unsaved changes are written to a folder of the running process, so that the
// next start after a crash or a kill can offer them again. Plain C++: where the folders live, the lock that
// tells a running process's folder from a dead one's, the copy format, and the snapshot a copy is written
// from off the user-interface thread. Also the one ".bak" of a file before its first save in a run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

// The folder that holds one folder per running process: beside the settings when the program directory
// can be written (a build tree, a portable copy, KLANGORA_HOME), else $XDG_STATE_HOME/klangora/recovery
// (default ~/.local/state/klangora/recovery). Ends with the separator.
std::string recoveryRoot();

// What a copy records besides the song's bytes.
struct RecoveryInfo {
    std::string filePath;    // the song's directory (filePathOut), with its trailing separator
    std::string fileName;    // the song's file name (fileNameOut)
    int32_t auflösung = 192;
    bool untitled = false;   // "Neu": never saved under a name of the user's
    bool password = false;   // the song bytes are scrambled with the song's password
    int64_t savedAt = 0;     // when the copy was written, seconds since 1970 (UTC)
};

// A copy file: a short text head naming the song, then the song's file bytes.
std::string recoveryCopyBytes(const RecoveryInfo& info, const std::string& songBytes);

struct RecoveryCopy {
    std::string path;       // the copy file
    RecoveryInfo info;      // as far as the head could be read
    std::string songBytes;  // as far as they could be read
    std::string damage;     // German, why the copy is not whole; "" when it is
};
// Reads a copy; never fails: a copy that cannot be read whole says why in damage.
RecoveryCopy readRecoveryCopy(const std::string& path);

// The parts of a song the writer uses, copied so that later edits cannot change them. Taken on the
// user-interface thread, so it is kept small: 16 bytes an event, channel event types as a number, the rare
// texts (meta events, system exclusive data) apart.
struct SongSnapshot {
    struct Event {
        int32_t Starttime = 0;
        int32_t Length = 0;
        uint8_t Kanal = 0, value1 = 0, value2 = 0;
        uint8_t type = 0;   // 1..7: a channel event type; 0: the description is texts[text]
        uint32_t text = 0;
    };
    struct TrackPart {
        std::string header;
        int32_t Startzeit = 0;
        size_t first = 0, count = 0;  // its events in events
    };
    int32_t auflösung = 192;
    std::string pass;
    std::vector<TrackPart> tracks;
    std::vector<Event> events;
    std::vector<std::string> texts;
};
SongSnapshot snapshotOf(const File& song);
// The song of a snapshot, for the writer (made on the writer's thread).
FilePtr songOf(const SongSnapshot& snapshot);

// Writes song's copy to path through the song writer and the atomic writer: every track, scrambled with the
// song's password when it has one. False with a German error; the copy at path then stays as it was.
bool writeRecoveryCopy(const std::string& path, const File& song, const RecoveryInfo& info, std::string& error);

// This process's own folder under the root, locked while the process runs; a crash or a kill ends the lock
// with the process, which is how the next start knows the folder is left over.
class RecoveryFolder {
public:
    // Creates and locks a new folder under root; nullptr with a German error when it cannot.
    static std::unique_ptr<RecoveryFolder> create(const std::string& root, std::string& error);
    ~RecoveryFolder();  // releases the lock, leaves the folder
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    const std::string& dir() const { return dir_; }  // ends with the separator
    // A file name in the folder no copy has had yet.
    std::string newCopyPath();
    // Normal end: the folder and everything in it goes.
    void removeAll();

private:
    RecoveryFolder(std::string dir, int lockFd) : dir_(std::move(dir)), lockFd_(lockFd) {}
    std::string dir_;
    int lockFd_ = -1;
    unsigned serial_ = 0;
};

// The copies in the folders of processes that ended without cleaning up. Each folder stays locked by this
// object while it lives, so a second process starting meanwhile neither offers nor deletes them.
class LeftoverCopies {
public:
    // Claims every folder under root but own whose lock is free; folders without copies are removed at once.
    static std::unique_ptr<LeftoverCopies> claim(const std::string& root, const std::string& ownDir);
    ~LeftoverCopies();  // releases the locks; the copies stay for the next start
    LeftoverCopies(const LeftoverCopies&) = delete;
    LeftoverCopies& operator=(const LeftoverCopies&) = delete;

    // Oldest first.
    const std::vector<RecoveryCopy>& copies() const { return copies_; }
    bool empty() const { return copies_.empty(); }
    // Moves copy i into folder (it then belongs to this process); its new path, "" when it could not move.
    std::string adopt(size_t i, RecoveryFolder& folder);
    // Deletes every copy not adopted, and the folders.
    void discardAll();

private:
    LeftoverCopies() = default;
    struct Held {
        std::string dir;
        int lockFd = -1;
    };
    std::vector<Held> folders_;
    std::vector<RecoveryCopy> copies_;
    std::vector<bool> adopted_;
};

// Before the first save over path in this run: the file as it is kept as path + ".bak" (written atomically).
// "" when that is done or nothing was there to keep; otherwise a short German note why no backup was made.
// Each path is backed up once per run, so the .bak keeps the file as it was before this run changed it.
std::string keepBackupBeforeFirstSave(const std::string& path);
