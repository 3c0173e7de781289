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

// The furthest a time or a length of a song may reach: one time step of a MIDI file (four bytes of seven bits)
// goes no further, and with every Starttime, Startzeit and Length within 0..kLastFileTick a song can always be
// written. Every tool and field that sets one keeps to it.
inline constexpr int32_t kLastFileTick = 0x0FFFFFFF;  // 268435455
// v within 0..kLastFileTick, for edits that move or stretch events step by step.
inline int32_t clampFileTick(int64_t v) { return int32_t(v < 0 ? 0 : v > kLastFileTick ? kLastFileTick : v); }

// Event descriptions: channel events have no ";" ("NoteOn", "ControlChange" ...); meta and
// system-exclusive events name their kind in front of the first ";" and carry Kanal 0:
//   "Tempo;" + bpm, "Takt;", "Tonart;", "SysEx;" + data (F0 ... F7, both left out),
//   "Text;", "Copyright;", "Instrumentenbeschreibung;", "Lyric;", "Marker;", "Cue Pt;" + text,
//   "Header;" + text: a further track name (the first one is Track::header), at its time.
// Events the model has no type for are kept as they stand in the file and written back byte
// for byte at their time (isRawEvent):
//   "Meta;" + one type byte + the data bytes: any other meta event (sequence number, port 0x21,
//      SMPTE offset 0x54, sequencer-specific 0x7F, texts 0x08..0x0F, a channel prefix after the
//      first, and tempo, time or key signatures the model cannot hold);
//   "SysExF0;" + data: an F0 packet without its closing F7 (the first part of a divided message);
//   "SysExF7;" + data: an F7 packet (continuation or escape), data exactly as in the file.
// The channel prefix in front of a track's first event is the writer's own (it carries Startzeit).
struct EventO {
    std::string description;  // "NoteOn", "Tempo;120", "Lyric;text", "SysEx;<bytes>" ...
    uint8_t Kanal = 0;        // 1..16 for channel events, 0 for meta/SysEx
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    int32_t Length = 0;       // ticks, NoteOn only
    int32_t Starttime = 0;    // ticks on the track's time line
    int32_t delay = 0;        // ticks to the next event
    // "Takt;" read from a file: its metronome bytes (MIDI clocks per click, 32nd notes per quarter),
    // written back as they were. 0 for a signature Klangora made: the writer puts in 24 and 8.
    uint8_t clocksPerClick = 0;
    uint8_t thirtySecondsPerQuarter = 0;

    // Data byte count of the description's type (dataByteCountCol); -1 when the type has none.
    int values() const;
    bool isMeta() const { return description.find(';') != std::string::npos; }
};
using EventPtr = std::shared_ptr<EventO>;

// Kept as it stands in the file ("Meta;", "SysExF0;", "SysExF7;"): shown, moved and deleted, not edited.
bool isRawEvent(const EventO& e);
// Readable form of a raw event: its kind, the meta type and the data as hex bytes,
// e.g. "Meta;54: 60 00 03 00 00" or "SysExF7;43 10 F7". Other events: the description.
std::string rawEventText(const EventO& e);

struct Track {
    std::vector<EventPtr> eventsCol;
    std::string header;       // track name, "" when none
    int32_t Startzeit = 0;    // offset in ticks added to every Starttime
    bool deAktiviert = false;
    // Where the file ended the track (Starttime scale) when that lay after its last event: the
    // silence at its end is written back. 0 when the end followed the events.
    int32_t endOfTrack = 0;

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
    bool damaged = false;       // the last load found the file damaged or incomplete (read as far as possible)
    std::string damageReason;   // German, why, when damaged
    uint16_t format = 1;        // the format word of the file read (0, 1, 2); songs are written as format 1
    // Chunks other than the header and the tracks ("XFIH" ...), each whole as in the file (type,
    // length, data): written back after the tracks.
    std::vector<std::string> extraChunks;

    const std::string& fileName() const { return fileName_; }
    // Stores the name and loads filePath + name. Returns false (and sets lastError,
    // leaves trackCol empty) when the file cannot be read as a MIDI file.
    bool setFileName(const std::string& name);
    // Parses bytes already in memory (same rules as setFileName).
    bool loadFromBytes(const std::string& bytes);

    // Former entry points, kept until every caller uses writeSongFile / buildSongBytes (songio.h).
    // Both run the save-time first-track move on the song (moveFirstTrackEvents) once the bytes
    // are known to be writable, as saving always did; doResort is ignored (delays are not written back).
    // SaveFile writes filePathOut + fileNameOut; on failure the old file is untouched and lastError says why.
    bool SaveFile(bool doResort = true, bool usePassword = true);
    std::string buildFileBytes(bool doResort = true, bool usePassword = true);

    void ReCountDelay(int trackNr);     // 1-based
    int32_t GlobalStarttimeMax() const;
    int ActiveCount() const;
    uint8_t freeKanal() const;

private:
    bool parseBytes(const std::string& bytes);
    std::string fileName_;
};
using FilePtr = std::shared_ptr<File>;

// "Die Datei ist beschädigt oder unvollständig; " + the reason + what that means for the user;
// "" when the song is not damaged.
std::string damageMessage(const File& song);
// What opening a format-2 song means for it (its tracks are patterns, played and saved side by
// side as format 1); "" for other songs.
std::string formatWarning(const File& song);

// Program-wide vocabulary tables (filled at first use).
const std::string& descriptionForNibble(const std::string& nibbleBits);  // "1001" -> "NoteOn"
const std::string& statusNibbleFor(const std::string& description);      // "NoteOn" -> "1001"
int dataByteCount(const std::string& description);                       // -1 if not in table
const std::string& metaTextKind(int type);                               // 1 -> "Text", "" if none
int metaTextNumber(const std::string& kind);                             // "Text" -> 1, 0 if none
struct KeyRow { const char* name; uint8_t sf; uint8_t mi; };
extern const std::array<KeyRow, 30> keyTable;                            // rows 1..30 at [0..29]
int keyTableRow(uint8_t sf, uint8_t mi);                                 // 1..30, 0 if none
