#pragma once
// The song model: a File holds Tracks, a Track holds EventOs.
// Texts, SysEx data and file contents are byte strings (one char per byte).
// Lists are stored 0-based; the numbers users see (track 1, event A1) are 1-based.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct EventO {
    std::string description;  // "NoteOn", "Tempo;120", "Lyric;text", "SysEx;<bytes>" ...
    uint8_t Kanal = 0;        // 1..16 for channel events, 0 for meta/SysEx
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    int32_t Length = 0;       // ticks, NoteOn only
    int32_t Starttime = 0;    // ticks on the track's time line
    int32_t delay = 0;        // ticks to the next event

    // Data byte count of the description's type (dataByteCountCol); -1 when the type has none.
    int values() const;
    bool isMeta() const { return description.find(';') != std::string::npos; }
};
using EventPtr = std::shared_ptr<EventO>;

struct Track {
    std::vector<EventPtr> eventsCol;
    std::string header;       // track name, "" when none
    int32_t Startzeit = 0;    // offset in ticks added to every Starttime
    bool deAktiviert = false;

    // Kanal of the last event; 1 when there is none or it is 0.
    uint8_t Kanal() const;
};
using TrackPtr = std::shared_ptr<Track>;

EventPtr copyEvent(const EventO& e);
TrackPtr copyTrack(const Track& t);

// Questions and notices the model raises. The application routes them to dialogs;
// tests and the command line set their own. Texts are UTF-8.
struct ModelHooks {
    // First-track question: true = Yes.
    std::function<bool(const std::string& text)> askYesNo;
    // Password prompt; "" ends the unlock loop.
    std::function<std::string(const std::string& prompt, const std::string& title)> askPassword;
    // Warnings (wrong password, save-time first-track move). A failed save only sets lastError.
    std::function<void(const std::string& text)> warn;
    // Lets the user interface process its messages during long jobs.
    std::function<void()> pump;
};
ModelHooks& modelHooks();
void pumpMessages();  // calls modelHooks().pump when set

class File {
public:
    std::vector<TrackPtr> trackCol;
    uint8_t fileNr = 0;
    int32_t auflösung = 192;
    std::string filePath;       // directory, with trailing separator
    std::string filePathOut;
    std::string fileNameOut;
    std::string pass;           // "" = no password
    std::string curJob;
    uint8_t progressValue = 0;
    bool doNotCheckFirstTrack = false;
    int16_t timeForOpening = 0;
    bool changed = false;       // set by every edit, cleared by a successful save
    std::string lastError;      // German text of the last failed load or save

    const std::string& fileName() const { return fileName_; }
    // Stores the name and loads filePath + name. Returns false (and sets lastError,
    // leaves trackCol empty) when the file cannot be read as a MIDI file.
    bool setFileName(const std::string& name);
    // Parses bytes already in memory (same rules as setFileName).
    bool loadFromBytes(const std::string& bytes);

    // Writes filePathOut + fileNameOut as a format-1 SMF. Returns whether the file was written;
    // on failure the old file is untouched and lastError says why.
    bool SaveFile(bool doResort = true, bool usePassword = true);
    // Builds the bytes SaveFile would write (after the first-track move), or "" with lastError set.
    std::string buildFileBytes(bool doResort = true, bool usePassword = true);

    void ReCountDelay(int trackNr);     // 1-based
    int32_t GlobalStarttimeMax() const;
    int ActiveCount() const;
    uint8_t freeKanal() const;

private:
    std::string fileName_;
};
using FilePtr = std::shared_ptr<File>;

// Program-wide vocabulary tables (filled at first use).
const std::string& descriptionForNibble(const std::string& nibbleBits);  // "1001" -> "NoteOn"
const std::string& statusNibbleFor(const std::string& description);      // "NoteOn" -> "1001"
int dataByteCount(const std::string& description);                       // -1 if not in table
const std::string& metaTextKind(int type);                               // 1 -> "Text", "" if none
int metaTextNumber(const std::string& kind);                             // "Text" -> 1, 0 if none
struct KeyRow { const char* name; uint8_t sf; uint8_t mi; };
extern const std::array<KeyRow, 30> keyTable;                            // rows 1..30 at [0..29]
int keyTableRow(uint8_t sf, uint8_t mi);                                 // 1..30, 0 if none
