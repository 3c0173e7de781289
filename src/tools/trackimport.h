#pragma once
// Track import ("Kanalimport"): reads a MIDI file into a private song and moves whole tracks between it
// and an open song ("->", "Alle ->", "<-", "<- Alle"). Changes of the open song go through its SongEdit;
// the private song is this object's own and is discarded with it, the file on disk is never changed.
// A track that reaches a song of another resolution is converted to it, so it plays at the same musical
// positions.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/tool.h"

inline constexpr const char* kImportTitle = KLANGORA_TR_NOOP("Tools", "Kanalimport");
inline constexpr const char* kImportLastTrackMessage =
    KLANGORA_TR_NOOP("Tools", "Der letzte Track eines Liedes kann nicht herausgenommen werden. Ein Lied braucht mindestens einen Track.");

class TrackImport {
public:
    TrackImport();
    ~TrackImport();

    // Reads path + name (path keeps its trailing "/") into a new private song, without the first-track
    // question. A failed read changes nothing here: the earlier import song stays, and the outcome carries
    // the German reason.
    ToolOutcome importFile(const std::string& path, const std::string& name);
    // The same for a whole path.
    ToolOutcome importFile(const std::string& fullPath);

    bool hasFile() const { return song_ != nullptr; }
    const File* song() const { return song_.get(); }
    const std::string& fileName() const { return name_; }  // shown above the import list
    // The import list, "3# Strings (845 Events)"; the receiving song's list is trackRowsWithCount.
    std::vector<std::string> rows() const;

    // "->": moves track row (1-based) of the import song to the end of the receiving song. A row that
    // names no track does nothing.
    void transfer(SongEdit& receiving, long long row);
    // "Alle ->": every track of the import song, in order.
    void transferAll(SongEdit& receiving);
    // "<-": moves track row of the receiving song to the end of the import song. Nothing happens without
    // an import file or for a row that names no track; the song's only track stays (refused).
    ToolOutcome transferBack(SongEdit& receiving, long long row);
    // "<- Alle": every track of the receiving song but the last, which stays (refused, with the message).
    ToolOutcome transferBackAll(SongEdit& receiving);
    // Moves the named tracks (1-based, as numbered now) of the import song, in the order given, to the end
    // of the receiving song. Refused before anything moves when a number names no track or comes twice.
    ToolOutcome transferTracks(SongEdit& receiving, const std::vector<long long>& numbers);

private:
    void moveIn(SongEdit& receiving, TrackPtr track);
    int32_t resolutionOf(const Track* track) const;

    std::unique_ptr<File> song_;
    std::string name_;
    // Tracks sent back keep the ticks of the song they came from until they move on.
    std::unordered_map<const Track*, int32_t> resolution_;
};
