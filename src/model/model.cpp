// Song model basics: the vocabulary tables, copies, hooks and the small song queries.
#include "model/model.h"

#include <algorithm>
#include <array>
#include <new>

#include "model/convert.h"
#include "model/songio.h"
#include "model/uitext.h"

// The count of data bytes from the description table, or -1 for a description the table does not
// list.
int EventO::values() const { return dataByteCount(description); }

uint8_t Track::Kanal() const {
    // The channel of the track's last event; 1 when the track is empty or that event has Kanal 0.
    if (eventsCol.empty() || eventsCol.back()->Kanal == 0) return 1;
    return eventsCol.back()->Kanal;
}

EventPtr copyEvent(const EventO& e) { return std::make_shared<EventO>(e); }

// Each event is copied into a new object, so edits to the copy never reach the original track.
// Only the fields listed here are carried over.
TrackPtr copyTrack(const Track& t) {
    auto n = std::make_shared<Track>();
    n->header = t.header;
    n->Startzeit = t.Startzeit;
    n->deAktiviert = t.deAktiviert;
    n->endOfTrack = t.endOfTrack;
    n->eventsCol.reserve(t.eventsCol.size());
    for (auto& e : t.eventsCol) n->eventsCol.push_back(copyEvent(*e));
    return n;
}

bool isRawEvent(const EventO& e) {
    const std::string& d = e.description;
    return d.compare(0, 5, "Meta;") == 0 || d.compare(0, 8, "SysExF0;") == 0 || d.compare(0, 8, "SysExF7;") == 0;
}

// Keeps the text up to the first ";" and writes every following byte as two hex digits with spaces
// between them. In a Meta event the first byte is followed by ":". A Meta event with bytes 03 41
// 42 gives "Meta;03: 41 42", and "SysExF0;" with bytes 7E 01 gives "SysExF0;7E 01".
std::string rawEventText(const EventO& e) {
    if (!isRawEvent(e)) return e.description;
    static const char hex[] = "0123456789ABCDEF";
    const std::string& d = e.description;
    const size_t semi = d.find(';');
    std::string out = d.substr(0, semi + 1);
    size_t from = semi + 1;
    auto put = [&](unsigned char c) {
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    if (out == "Meta;" && from < d.size()) {
        put(static_cast<unsigned char>(d[from++]));
        out += ':';
    }
    for (size_t i = from; i < d.size(); ++i) {
        if (i > semi + 1) out += ' ';
        put(static_cast<unsigned char>(d[i]));
    }
    return out;
}

namespace {
// v * to / from, rounded to the nearest whole number, halves to the even neighbour.
int32_t rescale(int64_t v, int64_t from, int64_t to) {
    // Works on the 64-bit product first, so v * to is divided only once.
    const int64_t n = v * to;
    int64_t q = n / from, r = n % from;
    // Integer division rounds toward zero, so for a negative product the quotient and remainder
    // are moved to floor division; this lets the rounding test below hold for negative values too.
    if (r < 0) {
        r += from;
        q -= 1;
    }
    // Rounds halves to the even neighbour: with from 2 and to 1, v 5 gives 2.5 and stays 2, v 7
    // gives 3.5 and becomes 4, and v -3 gives -1.5 and becomes -2.
    if (2 * r > from || (2 * r == from && (q & 1) != 0)) ++q;
    // Results outside the int32_t range are clamped to its ends.
    return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}
}  // namespace

void convertTrackResolutionInPlace(Track& track, int32_t from, int32_t to) {
    // A non-positive or unchanged resolution leaves the track as it is.
    if (from <= 0 || to <= 0 || from == to) return;
    track.Startzeit = rescale(track.Startzeit, from, to);
    track.endOfTrack = rescale(track.endOfTrack, from, to);
    for (auto& e : track.eventsCol) {
        e->Starttime = rescale(e->Starttime, from, to);
        // A positive Length never shrinks to 0: a Length of 1 going from 960 to 96 rounds to 0 and
        // is raised to 1. A Length of 0 stays 0.
        if (e->Length > 0) e->Length = std::max<int32_t>(1, rescale(e->Length, from, to));
        else if (e->Length < 0) e->Length = rescale(e->Length, from, to);
        e->delay = rescale(e->delay, from, to);
    }
}

// Rescales a copy and leaves the given track untouched.
TrackPtr convertTrackResolution(const Track& track, int32_t from, int32_t to) {
    TrackPtr t = copyTrack(track);
    convertTrackResolutionInPlace(*t, from, to);
    return t;
}

std::string damageMessage(const File& song) {
    // An empty text when the song is not marked damaged; otherwise damageReason fills %1.
    if (!song.damaged) return {};
    return fillIn(uiText("Model", "Die Datei ist beschädigt oder unvollständig; %1 Klangora zeigt, was sich lesen "
                                  "ließ; beim Speichern wird nur dieser Teil geschrieben."),
                  {song.damageReason});
}

std::string formatWarning(const File& song) {
    // Only songs read as format 2 get this warning.
    if (song.format != 2) return {};
    return uiText("Model",
                  "Die Datei ist im MIDI-Format 2 gespeichert: ihre Tracks sind voneinander unabhängige Muster, die "
                  "nacheinander gedacht sind. Klangora spielt sie gleichzeitig ab und speichert das Lied im Format 1; "
                  "andere Programme spielen die Muster danach ebenfalls gleichzeitig.");
}

ModelHooks& modelHooks() {
    // One set of hooks for the whole program, created on the first call; each hook stays empty
    // until something assigns it.
    static ModelHooks h;
    return h;
}

void pumpMessages() {
    if (modelHooks().pump) modelHooks().pump();
}

bool File::setFileName(const std::string& name) {
    // The name is stored even when opening fails.
    fileName_ = name;
    std::string error;
    std::string bytes;
    try {
        // The path is filePath followed directly by name.
        bytes = readWholeFile(filePath + name, &error);
    } catch (const std::bad_alloc&) {
        trackCol.clear();
        damaged = false;
        lastError = uiText("Model", "Der Arbeitsspeicher reicht nicht aus, um diese Datei zu öffnen. Die Datei wurde nicht geöffnet.");
        return false;
    }
    // An empty result is either a read error, whose text error already holds, or an empty file,
    // which gets its own message.
    if (bytes.empty()) {
        trackCol.clear();
        damaged = false;
        lastError = !error.empty() ? error
                                    : fillIn(uiText("Model", "Die Datei \"%1\" ist leer und kann nicht geöffnet werden."),
                                             {filePath + name});
        return false;
    }
    // When loading fails, the save path keeps its old value.
    if (!loadFromBytes(bytes)) return false;
    // Saving writes back to where the song came from until the user picks another name.
    filePathOut = filePath;
    fileNameOut = name;
    return true;
}

// The largest Starttime of any event, without adding the track's Startzeit; 0 when no event is
// later than 0.
int32_t File::GlobalStarttimeMax() const {
    int32_t m = 0;
    for (const auto& t : trackCol)
        for (const auto& e : t->eventsCol) m = std::max(m, e->Starttime);
    return m;
}

// Counts the tracks that are not deactivated.
int File::ActiveCount() const {
    return static_cast<int>(std::count_if(trackCol.begin(), trackCol.end(),
                                          [](const TrackPtr& t) { return !t->deAktiviert; }));
}

// The lowest channel from 1 to 16 that no event uses, skipping 10; 1 when all of them are taken.
uint8_t File::freeKanal() const {
    std::array<bool, 256> used{};
    for (const auto& t : trackCol)
        for (const auto& e : t->eventsCol) used[e->Kanal] = true;
    for (int k = 1; k <= 16; ++k)
        if (k != 10 && !used[k]) return static_cast<uint8_t>(k);
    return 1;
}

// ---- vocabulary tables ----

namespace {
struct NibbleRow { const char* bits; const char* description; };
// Each status bit pattern paired with its description; SysEx has eight bits, the others four.
constexpr NibbleRow kNibbles[] = {
    {"1001", "NoteOn"},        {"1000", "NoteOff"},         {"1010", "Aftertouch"},
    {"1011", "ControlChange"}, {"1100", "ProgramChange"},   {"1101", "ChannelPressure"},
    {"1110", "PitchWheel"},    {"11110111", "SysEx"},
};
struct CountRow { const char* description; int count; };
// Matching is exact, so "Takt;", "Tonart;" and "SysEx;" match only those strings themselves.
constexpr CountRow kCounts[] = {
    {"NoteOn", 2},  {"NoteOff", 2},    {"Aftertouch", 2}, {"ControlChange", 2},
    {"ProgramChange", 1}, {"ChannelPressure", 1}, {"PitchWheel", 2}, {"Takt;", 2},
    {"Instrument", 1}, {"Tonart;", 1}, {"SysEx;", 0},
};
// Index 0 is empty, so the index of each kind equals its meta type number from 1 to 7.
const std::array<std::string, 8> kMetaKinds = {"", "Text", "Copyright", "Header", "Instrumentenbeschreibung",
                                               "Lyric", "Marker", "Cue Pt"};
// Returned by reference when a lookup finds nothing, so callers always get a reference that stays
// valid.
const std::string kEmpty;
}  // namespace

const std::string& descriptionForNibble(const std::string& nibbleBits) {
    // Built once on the first call; each lookup then searches the pairs in table order.
    static const auto table = [] {
        std::array<std::pair<std::string, std::string>, std::size(kNibbles)> t;
        for (size_t i = 0; i < std::size(kNibbles); ++i) t[i] = {kNibbles[i].bits, kNibbles[i].description};
        return t;
    }();
    for (const auto& [bits, d] : table)
        if (bits == nibbleBits) return d;
    return kEmpty;
}

// The same search in reverse: description to bit pattern, kEmpty when the description is not
// listed.
const std::string& statusNibbleFor(const std::string& description) {
    static const auto table = [] {
        std::array<std::pair<std::string, std::string>, std::size(kNibbles)> t;
        for (size_t i = 0; i < std::size(kNibbles); ++i) t[i] = {kNibbles[i].description, kNibbles[i].bits};
        return t;
    }();
    for (const auto& [d, bits] : table)
        if (d == description) return bits;
    return kEmpty;
}

// -1 tells an unknown description apart from "ProgramChange" and the others that have a real
// count.
int dataByteCount(const std::string& description) {
    for (const auto& r : kCounts)
        if (description == r.description) return r.count;
    return -1;
}

const std::string& metaTextKind(int type) {
    if (type >= 1 && type <= 7) return kMetaKinds[static_cast<size_t>(type)];
    return kEmpty;
}

// 0 when the kind is not found; "" never matches, because the search starts at 1.
int metaTextNumber(const std::string& kind) {
    for (int i = 1; i <= 7; ++i)
        if (kMetaKinds[static_cast<size_t>(i)] == kind) return i;
    return 0;
}

// Each row pairs a key name with its sf and mi bytes; major rows have mi 0 and minor rows mi 1.
// The rows are not sorted by sf.
const std::array<KeyRow, 30> keyTable{{
    {"Cb Major", 249, 0}, {"Ab Minor", 249, 1}, {"Gb Major", 250, 0}, {"Eb Minor", 250, 1},
    {"C Major", 0, 0},    {"A Minor", 0, 1},    {"G Major", 1, 0},    {"E Minor", 1, 1},
    {"D Major", 2, 0},    {"B Minor", 2, 1},    {"A Major", 3, 0},    {"F# Minor", 3, 1},
    {"E Major", 4, 0},    {"C# Minor", 4, 1},   {"B Major", 5, 0},    {"G# Minor", 5, 1},
    {"F# Major", 6, 0},   {"C# Major", 7, 0},   {"A# Minor", 7, 1},   {"F Major", 255, 0},
    {"D Minor", 255, 1},  {"Bb Major", 254, 0}, {"G Minor", 254, 1},  {"Eb Major", 253, 0},
    {"C Minor", 253, 1},  {"D# Minor", 6, 1},   {"Ab Major", 252, 0}, {"F Minor", 252, 1},
    {"Db Major", 251, 0}, {"Bb Minor", 251, 1},
}};

// Returns the row's position counted from 1 (sf 0 with mi 1 gives 6, "A Minor"), so 0 can mean "no
// such key".
int keyTableRow(uint8_t sf, uint8_t mi) {
    for (size_t i = 0; i < keyTable.size(); ++i)
        if (keyTable[i].sf == sf && keyTable[i].mi == mi) return static_cast<int>(i + 1);
    return 0;
}
