#pragma once
// The event filter: the events of one type on one track that meet a set of conditions, shown as a checked
// hit list, and the actions on those hits (property arithmetic, inversion, type conversion, deletion, a new
// track from the selected ones). Used by the filter window, by `klangora-cli filter` and by the tests.
//
// The hit list holds the track's own events, never positions: an event changed or removed elsewhere can
// never make an action hit another one, and every action first drops the hits that left the track.
// Texts of the window (labels, messages, questions) are UTF-8; the row texts are bytes like the name tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "tools/tool.h"

// ---- event types, fields and comparisons ----

// The types the filter offers, in the window's order; the first is the initial choice.
inline constexpr std::array<std::string_view, 6> filterEventTypes = {
    "NoteOn", "Aftertouch", "ControlChange", "ProgramChange", "ChannelPressure", "PitchWheel"};
bool isFilterEventType(std::string_view type);
// NoteOn and Aftertouch show and compare their value 1 as a note text ("C 5").
bool usesNoteText(std::string_view type);

// The five event properties a condition or an action reads: start time, value 1, value 2, length, channel.
enum class FilterField { Starttime, Value1, Value2, Length, Kanal };
inline constexpr std::array<FilterField, 5> filterFields = {FilterField::Starttime, FilterField::Value1,
                                                            FilterField::Value2, FilterField::Length,
                                                            FilterField::Kanal};
// The window's word for a field under a type: "Startzeit", "Notenwert" or "Wert 1", "Lautstärke" or "Wert 2",
// "Länge", "Kanal".
std::string_view fieldLabel(FilterField f, std::string_view type);
// Either word of a field ("Notenwert" and "Wert 1" are both value 1).
std::optional<FilterField> fieldFromLabel(std::string_view label);
// Whether the window's condition on f is enabled for type (length: NoteOn only; value 2: not for
// ProgramChange, ChannelPressure, PitchWheel).
bool fieldEnabled(FilterField f, std::string_view type);

enum class Comparison { BeginsWith, EndsWith, Equal, Less, Greater, LessEqual, GreaterEqual, NotEqual };
inline constexpr std::array<std::string_view, 8> comparisonTexts = {
    "beginnt mit", "endet mit", "ist gleich", "kleiner als", "größer als", "kleiner gleich", "größer gleich",
    "ungleich"};
std::string_view comparisonText(Comparison c);
std::optional<Comparison> comparisonFromText(std::string_view text);
bool isOrderComparison(Comparison c);
// The channel's combo has no "endet mit".
bool comparisonOffered(FilterField f, Comparison c);

// One condition: an empty criterion is not applied. Order comparisons read both texts as typed numbers.
bool MatchCondition(std::string_view value, std::string_view criterion, Comparison how);

// ---- note texts ----

// The first note 0..127 whose note text ("C 5") equals text exactly.
std::optional<int> noteFromText(std::string_view text);
// A note operand: text in upper case equal to a note text ("C 5") or to name and octave without the blank ("C5").
std::optional<int> noteFromOperand(std::string_view text);
// Whether text, blanks removed, is a decimal number (sign, digits, one ".").
bool isNumberText(std::string_view text);

// The note box after a change: for NoteOn and Aftertouch a text that is not a number gets a blank after the
// name ("c#4" -> "C# 4", "c4" -> "C 4") and upper case. caret is a byte position.
struct NoteEntry {
    std::string text;
    size_t caret = 0;
};
NoteEntry formatNoteEntry(std::string_view type, std::string_view text, size_t caret);

// The value-1 text a condition compares: a note text for NoteOn and Aftertouch, the signed pitch value for
// PitchWheel, value 1 in decimal for the others.
std::string valueOneText(const EventO& e);

// ---- building the hit list ----

struct FilterCondition {
    FilterField field = FilterField::Starttime;
    Comparison comparison = Comparison::BeginsWith;
    std::string criterion;  // as typed; "" = not applied
};

struct FilterSettings {
    std::string type = "NoteOn";
    // All must hold. The window gives its five conditions; conditions on fields the type has disabled are
    // not applied.
    std::vector<FilterCondition> conditions;
};

struct FilterHit {
    EventPtr event;
    bool checked = true;
};

// The hit list as the window holds it: row i shows rows[i].event, in track order.
struct FilterHits {
    TrackPtr track;    // the source track
    std::string type;  // the filter's event type
    std::vector<FilterHit> rows;

    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    std::vector<EventPtr> checkedEvents() const;
    void checkAll();
};

// The events of track that have settings.type and meet every condition. A value-1 condition with an order
// comparison on a note type needs a note text as its criterion ("C 5"); without one the list is empty.
FilterHits BuildFilter(const TrackPtr& track, const FilterSettings& settings);

// Drops the rows whose event is no longer on the hit list's track, whose track has left the song, or whose
// event no longer has the list's type. Returns how many went. Every action calls it first.
size_t dropVanishedHits(const File& song, FilterHits& hits);

// The list's column headers and one row's texts: start time, value 1 (note text, "7:Volume", "0:Piano",
// signed pitch or number), value 2, length, channel; "" where the type shows nothing.
std::array<std::string, 5> hitColumnHeaders(std::string_view type);
std::array<std::string, 5> hitRowTexts(const EventO& e, std::string_view type);
// "Angezeigte Events: n"
std::string hitCountText(size_t n);
// The count of a list that the song has moved away from (filtering by hand), with what to do about it.
std::string staleHitCountText(size_t n);

// ---- actions on the hits ----

enum class Operator { Plus, Minus, Times, Divide, Percent, Assign };
inline constexpr std::array<std::string_view, 6> operatorTexts = {"+", "-", "*", "/", "%", "="};
std::optional<Operator> operatorFromText(std::string_view text);

// The window's property list ("Eigenschaft") for type: start time, value 1, value 2 (not for ProgramChange,
// ChannelPressure, PitchWheel), length (NoteOn), channel.
std::vector<FilterField> propertyList(std::string_view type);
// "Invertieren" is offered for value 1 and value 2 only.
bool invertible(FilterField f);

// One new value from old and operand w, computed wide and rounded halves to even; no limits. w must not be 0
// for "/".
int64_t NewValue(int64_t old, Operator op, double w);
// What the property of an event of type may hold: start time and length 0..2^31-1, values 0..127, a NoteOn's
// velocity 1..127 (0 would end the note), channel 1..16, a PitchWheel's value 1 (the signed pitch) -8192..8191.
int64_t limitProperty(FilterField f, std::string_view type, int64_t v);

// "Anwenden": applies op with the operand typed in wert to the property of every checked hit. On a note type's
// value 1 a non-number operand is read as a note ("c 5") and wert shows its note text afterwards. Refused
// without a change: no operator, a note operand that names no note, "/" by 0, a property the type lacks, a
// start time or length beyond kLastFileTick (what a file can store).
// Afterwards every row is checked again.
ToolOutcome ApplyOperation(SongEdit& edit, FilterHits& hits, FilterField property, std::optional<Operator> op,
                           std::string& wert);
// "Invertieren": 127 - value (a PitchWheel's value 1: -pitch) for every checked hit, limited as above.
ToolOutcome invertHits(SongEdit& edit, FilterHits& hits, FilterField property);

// The question "Umwandeln" asks when the hits' type and target differ in their number of data values;
// "" when there is none to ask (or no hit is left). Its title is convertQuestionTitle, its buttons Yes and No.
inline constexpr const char* convertQuestionTitle = KLANGORA_TR_NOOP("Tools", "Achtung!");
std::string convertQuestion(const File& song, FilterHits& hits, std::string_view target);
// "Umwandeln" (after a Yes): the checked hits get type target; converted to NoteOn they get at least length 1
// and velocity 1. The window builds the filter again afterwards.
ToolOutcome convertHits(SongEdit& edit, FilterHits& hits, std::string_view target);
// "Löschen": removes the checked hits from the track in one pass. The window builds the filter again.
ToolOutcome deleteHits(SongEdit& edit, FilterHits& hits);
// "Erstellen": appends a new track named header, with the source track's offset, holding copies of the
// selected hits in list order. The window builds the filter again.
ToolOutcome copyHitsToNewTrack(SongEdit& edit, FilterHits& hits, const std::vector<EventPtr>& selected,
                               std::string header);
// The input box "Erstellen" asks for the new track's header.
inline constexpr const char* newTrackPrompt = KLANGORA_TR_NOOP("Tools", "Bitte geben Sie den Track-Header ein");
inline constexpr const char* newTrackTitle = KLANGORA_TR_NOOP("Tools", "Track Header");
