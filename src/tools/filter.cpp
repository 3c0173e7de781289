// The event filter: matching, the hit list and the actions on the hits.
#include "tools/filter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/helpers.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/settings.h"

namespace {

constexpr const char* kTitle = "Filter";
constexpr const char* kNoNoteMessage = KLANGORA_TR_NOOP(
    "Tools",
    "Der von Ihnen eingegebene Wert konnte nicht interpretiert werden. Geben Sie entweder eine Note in der Form "
    "[Notenname][Leertaste][Oktave] ein, oder eine Zahl, die der gewünschten Note entspricht (s. Noten-Fenster).");
constexpr const char* kNoOperatorMessage =
    KLANGORA_TR_NOOP("Tools", "Bitte wählen Sie zuerst ein Rechenzeichen (+, -, *, /, % oder =) aus.");
constexpr const char* kDivideByZeroMessage =
    KLANGORA_TR_NOOP("Tools", "Durch 0 kann nicht geteilt werden. Bitte geben Sie einen anderen Wert als 0 ein.");

// The three types whose value 2 is neither compared, shown nor offered as a property;
// fieldEnabled, hitRowTexts and propertyList all go by this one list, so they stay in step.
bool hasNoValue2(std::string_view type) {
    return type == "ProgramChange" || type == "ChannelPressure" || type == "PitchWheel";
}

// Only a PitchWheel's value 1 is a signed pitch; invertHits uses this to negate it instead of
// taking 127 minus it.
bool isPitchValue(FilterField f, std::string_view type) { return f == FilterField::Value1 && type == "PitchWheel"; }

// Decimal text of v in a caller's buffer.
std::string_view decimal(int64_t v, char (&buf)[24]) {
    // 24 bytes hold any int64_t in decimal (at most 20 characters with the sign), so to_chars
    // cannot run out of room here.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return {buf, size_t(r.ptr - buf)};
}

// The property of e as a plain number (a PitchWheel's value 1 is its signed pitch).
int64_t readProperty(const EventO& e, FilterField f) {
    switch (f) {
        case FilterField::Starttime: return e.Starttime;
        case FilterField::Value1:
            // A PitchWheel's pitch spans both data bytes, so reading value 1 combines value1 and
            // value2 into one signed number.
            return e.description == "PitchWheel" ? pitchFromBytes(e.value1, e.value2) : int64_t(e.value1);
        case FilterField::Value2: return e.value2;
        case FilterField::Length: return e.Length;
        case FilterField::Kanal: return e.Kanal;
    }
    return 0;
}

// Stores v (already limited) into e.
void writeProperty(EventO& e, FilterField f, int64_t v) {
    switch (f) {
        case FilterField::Starttime: e.Starttime = int32_t(v); break;
        case FilterField::Value1:
            // Writing a PitchWheel's value 1 splits the pitch back into both bytes, so value2
            // changes too; v must already lie in -8192..8191, or the int16_t cast would wrap.
            if (e.description == "PitchWheel") pitchToBytes(int16_t(v), e.value1, e.value2);
            else e.value1 = uint8_t(v);
            break;
        case FilterField::Value2: e.value2 = uint8_t(v); break;
        case FilterField::Length: e.Length = int32_t(v); break;
        case FilterField::Kanal: e.Kanal = uint8_t(v); break;
    }
}

bool offersProperty(std::string_view type, FilterField f) {
    // Goes by the same list the window shows, so an action is refused for exactly the properties
    // the window leaves out.
    const auto list = propertyList(type);
    return std::find(list.begin(), list.end(), f) != list.end();
}

ToolOutcome missingProperty(std::string_view type, FilterField f) {
    // The field's word depends on the type, e.g. "Lautstärke" for NoteOn and "Wert 2" for the
    // others.
    return ToolOutcome::refused(kTitle,
                                fillIn(uiText("Tools", "Die Eigenschaft \"%1\" gibt es beim Eventtyp %2 nicht."),
                                       {std::string(fieldLabel(f, type)), std::string(type)}));
}

// A start time or a length beyond what a file can store is refused before anything changes.
template <class Compute>
ToolOutcome checkFileTimes(const FilterHits& hits, FilterField property, Compute compute) {
    // Only start time and length can pass kLastFileTick; the other properties are clamped far
    // below it, so they need no pass.
    if (property != FilterField::Starttime && property != FilterField::Length) return ToolOutcome::done();
    for (const FilterHit& h : hits.rows) {
        if (!h.checked) continue;
        // Every checked hit is tried before changeChecked writes anything, so one value that is
        // too far refuses the whole action and leaves the song as it was.
        if (limitProperty(property, hits.type, compute(readProperty(*h.event, property))) > kLastFileTick)
            return ToolOutcome::refused(
                kTitle, fillIn(property == FilterField::Starttime
                                   ? uiText("Tools",
                                            "Die Startzeit eines markierten Events läge damit über %1 Ticks; weiter "
                                            "reicht keine MIDI-Datei. Es wurde nichts verändert.")
                                   : uiText("Tools",
                                            "Die Länge einer markierten Note läge damit über %1 Ticks; weiter reicht "
                                            "keine MIDI-Datei. Es wurde nichts verändert."),
                               {std::to_string(kLastFileTick)}));
    }
    return ToolOutcome::done();
}

// Gives every checked hit the value compute(old) of property, recording each event it changes.
template <class Compute>
void changeChecked(SongEdit& edit, FilterHits& hits, FilterField property, Compute compute) {
    for (const FilterHit& h : hits.rows) {
        if (!h.checked) continue;
        EventO& e = *h.event;
        const int64_t old = readProperty(e, property);
        // The result is clamped to what the property may hold; e.g. "+ 200" on a NoteOn velocity
        // of 100 gives 300, stored as 127.
        const int64_t v = limitProperty(property, hits.type, compute(old));
        // An event whose value stays the same is neither handed to edit nor written, so it is not
        // recorded as a change.
        if (v == old) continue;
        // edit is told about the event before the new value is written into it.
        edit.touchEvent(hits.track, h.event);
        writeProperty(e, property, v);
    }
    // Every row is checked again after an action, also the ones the user had unchecked.
    hits.checkAll();
}

}  // namespace

// ---------------------------------------------------------------- types, fields, comparisons

bool isFilterEventType(std::string_view type) {
    // The check is a plain scan of the six offered types; any other text, even a known MIDI type,
    // is rejected.
    return std::find(filterEventTypes.begin(), filterEventTypes.end(), type) != filterEventTypes.end();
}

bool usesNoteText(std::string_view type) { return type == "NoteOn" || type == "Aftertouch"; }

std::string_view fieldLabel(FilterField f, std::string_view type) {
    const bool note = type == "NoteOn";
    switch (f) {
        case FilterField::Starttime: return "Startzeit";
        // The same field has a note word for NoteOn and a generic word for every other type,
        // Aftertouch included.
        case FilterField::Value1: return note ? "Notenwert" : "Wert 1";
        case FilterField::Value2: return note ? "Lautstärke" : "Wert 2";
        case FilterField::Length: return "Länge";
        case FilterField::Kanal: return "Kanal";
    }
    return {};
}

std::optional<FilterField> fieldFromLabel(std::string_view label) {
    if (label == "Startzeit") return FilterField::Starttime;
    // Both words map to one field, so a label from either kind of type is understood.
    if (label == "Notenwert" || label == "Wert 1") return FilterField::Value1;
    if (label == "Lautstärke" || label == "Wert 2") return FilterField::Value2;
    if (label == "Länge") return FilterField::Length;
    if (label == "Kanal") return FilterField::Kanal;
    return std::nullopt;
}

bool fieldEnabled(FilterField f, std::string_view type) {
    if (f == FilterField::Length) return type == "NoteOn";
    if (f == FilterField::Value2) return !hasNoValue2(type);
    return true;
}

// Indexes by the enum's value, so comparisonTexts must stay in the same order as Comparison.
std::string_view comparisonText(Comparison c) { return comparisonTexts[size_t(c)]; }

std::optional<Comparison> comparisonFromText(std::string_view text) {
    // The index found becomes the enum value, which relies on the same order as comparisonText.
    for (size_t i = 0; i < comparisonTexts.size(); ++i)
        if (comparisonTexts[i] == text) return Comparison(i);
    return std::nullopt;
}

bool isOrderComparison(Comparison c) {
    return c == Comparison::Less || c == Comparison::Greater || c == Comparison::LessEqual ||
           c == Comparison::GreaterEqual;
}

// Every other pair of field and comparison is offered.
bool comparisonOffered(FilterField f, Comparison c) { return !(f == FilterField::Kanal && c == Comparison::EndsWith); }

namespace {
bool orderHolds(double v, double c, Comparison how) {
    switch (how) {
        case Comparison::Less: return v < c;
        case Comparison::Greater: return v > c;
        case Comparison::LessEqual: return v <= c;
        case Comparison::GreaterEqual: return v >= c;
        // Text comparisons never reach this; any of them gives false.
        default: return false;
    }
}
}  // namespace

bool MatchCondition(std::string_view value, std::string_view criterion, Comparison how) {
    // An empty criterion holds for every value, whatever the comparison.
    if (criterion.empty()) return true;
    switch (how) {
        // substr stops at the value's end, so a criterion longer than the value never matches.
        case Comparison::BeginsWith: return value.substr(0, criterion.size()) == criterion;
        case Comparison::EndsWith:
            // The size test comes first: without it, value.size() - criterion.size() would wrap
            // round for a short value.
            return value.size() >= criterion.size() && value.substr(value.size() - criterion.size()) == criterion;
        case Comparison::Equal: return value == criterion;
        case Comparison::NotEqual: return value != criterion;
        // Both sides are read as numbers only here; e.g. value "64" with criterion "100" under
        // "kleiner als" holds, although "64" is greater as text.
        default: return orderHolds(readNumber(value), readNumber(criterion), how);
    }
}

// ---------------------------------------------------------------- note texts

std::optional<int> noteFromText(std::string_view text) {
    // Scans all 128 notes and gives the lowest one whose text matches; case and blanks must match
    // exactly.
    for (int n = 0; n < 128; ++n)
        if (noteTextOf(n) == text) return n;
    return std::nullopt;
}

std::optional<int> noteFromOperand(std::string_view text) {
    // Only ASCII a..z are raised, so bytes of other letters stay as they are.
    std::string up(text);
    for (char& c : up)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    for (int n = 0; n < 128; ++n)
        if (noteTextOf(n) == up || noteName(n) == up) return n;
    return std::nullopt;
}

bool isNumberText(std::string_view text) {
    // Only blanks are removed; tabs and other whitespace stay and make the text no number.
    std::string t;
    for (char c : text)
        if (c != ' ') t += c;
    return isDecimalText(t);
}

NoteEntry formatNoteEntry(std::string_view type, std::string_view text, size_t caret) {
    NoteEntry out{std::string(text), std::min(caret, text.size())};
    // Numbers and types without note texts are left as typed; only the caret is limited to the
    // text's length.
    if (!usesNoteText(type) || isNumberText(text)) return out;
    std::string& t = out.text;
    // e.g. "c4" with caret 2 gets a blank at 1, giving "c 4" and caret 3, later raised to "C 4".
    if (t.size() > 1 && t[1] != '#' && t[1] != ' ') {
        t.insert(1, 1, ' ');
        ++out.caret;
    }
    // e.g. "c#4" with caret 3 skips the first step and gets a blank at 2, giving "C# 4" with caret
    // 4.
    if (t.size() > 2 && t[1] == '#' && t[2] != ' ') {
        t.insert(2, 1, ' ');
        ++out.caret;
    }
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // Each inserted blank moves the caret one byte on, which this limits to the new text's length.
    out.caret = std::min(out.caret, t.size());
    return out;
}

std::string valueOneText(const EventO& e) {
    // The note text takes value1 alone; a PitchWheel reads both bytes as one signed pitch.
    if (usesNoteText(e.description)) return noteTextOf(e.value1);
    if (e.description == "PitchWheel") return std::to_string(pitchFromBytes(e.value1, e.value2));
    return std::to_string(e.value1);
}

// ---------------------------------------------------------------- building the hit list

std::vector<EventPtr> FilterHits::checkedEvents() const {
    // Gives the events in row order.
    std::vector<EventPtr> out;
    for (const FilterHit& h : rows)
        if (h.checked) out.push_back(h.event);
    return out;
}

void FilterHits::checkAll() {
    for (FilterHit& h : rows) h.checked = true;
}

FilterHits BuildFilter(const TrackPtr& track, const FilterSettings& settings) {
    FilterHits hits;
    // Track and type are set before the null test, so a missing track gives an empty list that
    // still names the type.
    hits.track = track;
    hits.type = settings.type;
    if (!track) return hits;
    const std::string& type = settings.type;
    const bool notes = usesNoteText(type);

    // Conditions that can fail, with their criterion read once. Order comparisons compare plain numbers:
    // the leading number of a value's decimal text is the value itself.
    struct Check {
        FilterField field;
        Comparison how;
        std::string_view criterion;
        double number;
    };
    std::vector<Check> checks;
    for (const FilterCondition& c : settings.conditions) {
        // A condition on a field the type has disabled is dropped whatever its criterion.
        if (!fieldEnabled(c.field, type)) continue;
        const bool order = isOrderComparison(c.comparison);
        if (c.field == FilterField::Value1 && notes && order) {
            // A note is compared by its number; a criterion that names no note leaves nothing to show.
            const auto n = noteFromText(c.criterion);
            // Returning here leaves the list empty, as if no event met the conditions.
            if (!n) return hits;
            checks.push_back({c.field, c.comparison, c.criterion, double(*n)});
            continue;
        }
        // For every other condition an empty criterion is skipped here, so the event loop only
        // meets criteria that can fail.
        if (c.criterion.empty()) continue;
        checks.push_back({c.field, c.comparison, c.criterion, order ? readNumber(c.criterion) : 0.0});
    }

    // The 128 note texts are built once for the whole track instead of once per event and
    // condition.
    std::array<std::string, 128> noteTexts;
    if (notes)
        for (int n = 0; n < 128; ++n) noteTexts[size_t(n)] = noteTextOf(n);

    hits.rows.reserve(track->eventsCol.size());
    char buf[24];
    for (const EventPtr& ep : track->eventsCol) {
        const EventO& e = *ep;
        // Events of other types are skipped before any condition is read.
        if (e.description != type) continue;
        bool hit = true;
        for (const Check& c : checks) {
            if (isOrderComparison(c.how)) {
                // Order comparisons use the stored number, so no text is built for them.
                hit = orderHolds(double(readProperty(e, c.field)), c.number, c.how);
            } else {
                // The note text is looked up with value1 masked to 0..127, which keeps the index
                // inside the table.
                const std::string_view text = c.field == FilterField::Value1 && notes
                                                  ? std::string_view(noteTexts[e.value1 & 0x7F])
                                                  : decimal(readProperty(e, c.field), buf);
                hit = MatchCondition(text, c.criterion, c.how);
            }
            // The first failing condition ends the checks for this event.
            if (!hit) break;
        }
        // Every new row starts checked.
        if (hit) hits.rows.push_back({ep, true});
    }
    // Reserved whole, since growing a big list page by page costs more than the scan; a short list gives it back.
    if (hits.rows.size() < hits.rows.capacity() / 2) hits.rows.shrink_to_fit();
    return hits;
}

size_t dropVanishedHits(const File& song, FilterHits& hits) {
    const size_t before = hits.rows.size();
    if (before == 0) return 0;
    const auto& col = song.trackCol;
    // With the track gone from the song none of its events can still be acted on, so the whole
    // list goes.
    if (!hits.track || std::find(col.begin(), col.end(), hits.track) == col.end()) {
        hits.rows.clear();
        return before;
    }
    std::unordered_set<const EventO*> present;
    present.reserve(hits.track->eventsCol.size());
    // The raw pointers of the track's current events let each row be looked up once instead of
    // scanning the track per row.
    for (const EventPtr& e : hits.track->eventsCol) present.insert(e.get());
    std::erase_if(hits.rows, [&](const FilterHit& h) {
        // A row goes when its event is null, no longer on the track, or has changed type, e.g.
        // after a conversion.
        return !h.event || !present.count(h.event.get()) || h.event->description != hits.type;
    });
    return before - hits.rows.size();
}

std::array<std::string, 5> hitColumnHeaders(std::string_view type) {
    return {"Startzeit", std::string(fieldLabel(FilterField::Value1, type)),
            std::string(fieldLabel(FilterField::Value2, type)), "Länge", "Kanal"};
}

std::array<std::string, 5> hitRowTexts(const EventO& e, std::string_view type) {
    std::array<std::string, 5> row;
    row[0] = std::to_string(e.Starttime);
    if (usesNoteText(type)) {
        // Note types show value 1 as a note text and fill no name from the tables.
        row[1] = noteTextOf(e.value1);
    } else if (type == "ProgramChange" || type == "ControlChange") {
        const auto& names = type == "ProgramChange" ? instrumentNames : controllerNames;
        row[1] = std::to_string(e.value1) + ':';
        // The name is added only when value1 indexes the table; otherwise the text ends at the
        // colon, e.g. "7:Volume" or just "7:".
        if (e.value1 < names.size()) row[1] += names[e.value1];
    } else if (type == "PitchWheel") {
        row[1] = std::to_string(pitchFromBytes(e.value1, e.value2));
    } else {
        row[1] = std::to_string(e.value1);
    }
    // Types without a value 2 leave that column "", and only NoteOn fills the length.
    if (!hasNoValue2(type)) row[2] = std::to_string(e.value2);
    if (type == "NoteOn") row[3] = std::to_string(e.Length);
    row[4] = std::to_string(e.Kanal);
    return row;
}

std::string hitCountText(size_t n) { return fillIn(uiText("Tools", "Angezeigte Events: %1"), {std::to_string(n)}); }

std::string staleHitCountText(size_t n) {
    // The stale text wraps the normal count, so both show the same number.
    return fillIn(uiText("Tools", "%1 – die Liste ist nicht mehr aktuell, „Filtern“ erstellt sie neu."),
                  {hitCountText(n)});
}

// ---------------------------------------------------------------- actions

std::optional<Operator> operatorFromText(std::string_view text) {
    // Like comparisonFromText, this relies on operatorTexts following the order of Operator.
    for (size_t i = 0; i < operatorTexts.size(); ++i)
        if (operatorTexts[i] == text) return Operator(i);
    return std::nullopt;
}

std::vector<FilterField> propertyList(std::string_view type) {
    // Start time and value 1 come first and channel last for every type; the order is the window's
    // list order.
    std::vector<FilterField> list{FilterField::Starttime, FilterField::Value1};
    if (!hasNoValue2(type)) list.push_back(FilterField::Value2);
    if (type == "NoteOn") list.push_back(FilterField::Length);
    list.push_back(FilterField::Kanal);
    return list;
}

bool invertible(FilterField f) { return f == FilterField::Value1 || f == FilterField::Value2; }

int64_t NewValue(int64_t old, Operator op, double w) {
    // The sum is formed in double, so it cannot overflow int64_t before rounding; limits come
    // later from limitProperty.
    const double o = double(old);
    double v = 0;
    switch (op) {
        case Operator::Plus: v = o + w; break;
        case Operator::Minus: v = o - w; break;
        case Operator::Times: v = o * w; break;
        case Operator::Divide: v = o / w; break;
        // e.g. old 80 with "% 50" gives 40.
        case Operator::Percent: v = o * w / 100; break;
        case Operator::Assign: v = w; break;
    }
    // Halves go to the even neighbour: 5 "/" 2 gives 2.5, stored as 2, while 7 "/" 2 gives 3.5,
    // stored as 4.
    return roundEven(v);
}

int64_t limitProperty(FilterField f, std::string_view type, int64_t v) {
    constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
    switch (f) {
        case FilterField::Starttime:
        case FilterField::Length: return std::clamp<int64_t>(v, 0, kMax32);
        case FilterField::Value1: return type == "PitchWheel" ? std::clamp<int64_t>(v, -8192, 8191)
                                                              : std::clamp<int64_t>(v, 0, 127);
        // A NoteOn's velocity never drops below 1, so no action can turn a note into a silent
        // NoteOn.
        case FilterField::Value2: return std::clamp<int64_t>(v, type == "NoteOn" ? 1 : 0, 127);
        case FilterField::Kanal: return std::clamp<int64_t>(v, 1, 16);
    }
    return v;
}

ToolOutcome ApplyOperation(SongEdit& edit, FilterHits& hits, FilterField property, std::optional<Operator> op,
                           std::string& wert) {
    // Hits whose events left the track are dropped before anything is checked, so no step below
    // reads them.
    dropVanishedHits(edit.song(), hits);
    // An empty list is no error: the action does nothing and reports success.
    if (hits.empty()) return ToolOutcome::done();
    if (!offersProperty(hits.type, property)) return missingProperty(hits.type, property);
    if (!op) return ToolOutcome::refused(kTitle, kNoOperatorMessage);
    std::optional<int> note;
    // A number typed for a note's value 1 is used as the note number itself; only other text is
    // read as a note.
    if (usesNoteText(hits.type) && property == FilterField::Value1 && !isNumberText(wert)) {
        note = noteFromOperand(wert);
        if (!note) return ToolOutcome::refused(kTitle, kNoNoteMessage);
    }
    const double w = note ? double(*note) : readNumber(wert);
    // The zero test sees the operand after reading, so any text that reads as zero is refused, not
    // only "0".
    if (*op == Operator::Divide && w == 0) return ToolOutcome::refused(kTitle, kDivideByZeroMessage);
    const auto compute = [&](int64_t old) { return NewValue(old, *op, w); };
    // The start time and length check runs over all checked hits before changeChecked writes any
    // of them.
    if (ToolOutcome far = checkFileTimes(hits, property, compute); !far.ok()) return far;
    changeChecked(edit, hits, property, compute);
    // wert is rewritten only after the change was made; a refused action leaves the typed operand
    // as it was.
    if (note) wert = noteTextOf(*note);
    return ToolOutcome::done();
}

ToolOutcome invertHits(SongEdit& edit, FilterHits& hits, FilterField property) {
    dropVanishedHits(edit.song(), hits);
    if (hits.empty()) return ToolOutcome::done();
    if (!offersProperty(hits.type, property)) return missingProperty(hits.type, property);
    if (!invertible(property))
        return ToolOutcome::refused(
            kTitle, KLANGORA_TR_NOOP("Tools", "Nur Notenwert, Lautstärke, Wert 1 und Wert 2 lassen sich invertieren."));
    const bool pitch = isPitchValue(property, hits.type);
    // Limits still apply: a pitch of -8192 negates to 8192 and is stored as 8191, and a velocity
    // of 127 inverts to 0 and is stored as 1.
    changeChecked(edit, hits, property, [&](int64_t old) { return pitch ? -old : 127 - old; });
    return ToolOutcome::done();
}

std::string convertQuestion(const File& song, FilterHits& hits, std::string_view target) {
    dropVanishedHits(song, hits);
    if (hits.empty()) return {};
    // Every row left has the list's type.
    if (dataByteCount(hits.type) == dataByteCount(std::string(target))) return {};
    return fillIn(uiText("Tools",
                         "Achtung! \nDie Eventtypen %1 und %2 haben unterschiedliche Anzahlen an "
                         "Eigenschaften. Eine Umwandlung ist dennoch möglich. Die Folgen davon sind "
                         "unvorhersehbar. Soll der aktuelle Vorgang dennoch fortgesetzt werden?"),
                  {hits.type, std::string(target)});
}

ToolOutcome convertHits(SongEdit& edit, FilterHits& hits, std::string_view target) {
    // The target is checked before the list is touched, so an unknown type leaves hits as they
    // were.
    if (!isFilterEventType(target))
        return ToolOutcome::refused(kTitle, fillIn(uiText("Tools", "In den Eventtyp %1 kann nicht umgewandelt werden."),
                                                   {std::string(target)}));
    dropVanishedHits(edit.song(), hits);
    const bool toNote = target == "NoteOn";
    for (const FilterHit& h : hits.rows) {
        if (!h.checked) continue;
        // A full copy of the event is changed and handed over whole, so setEvent gets every field
        // at once.
        EventO v = *h.event;
        v.description = target;
        if (toNote) {
            // A NoteOn needs length and velocity of at least 1; larger values are kept.
            v.Length = std::max(v.Length, 1);
            v.value2 = std::max<uint8_t>(v.value2, 1);
        }
        edit.setEvent(hits.track, h.event, v);
    }
    return ToolOutcome::done();
}

ToolOutcome deleteHits(SongEdit& edit, FilterHits& hits) {
    dropVanishedHits(edit.song(), hits);
    // The checked events are gathered first so the track can drop them all in one call to remove.
    std::unordered_set<const EventO*> gone;
    gone.reserve(hits.rows.size());
    for (const FilterHit& h : hits.rows)
        if (h.checked) gone.insert(h.event.get());
    edit.remove(hits.track, gone);
    // The removed rows leave the list as well, so it shows only the unchecked ones that stay on
    // the track.
    std::erase_if(hits.rows, [](const FilterHit& h) { return h.checked; });
    return ToolOutcome::done();
}

ToolOutcome copyHitsToNewTrack(SongEdit& edit, FilterHits& hits, const std::vector<EventPtr>& selected,
                               std::string header) {
    dropVanishedHits(edit.song(), hits);
    if (hits.empty()) return ToolOutcome::done();
    std::unordered_set<const EventO*> chosen;
    chosen.reserve(selected.size());
    // Selected events that are not in the list are ignored.
    for (const EventPtr& e : selected) chosen.insert(e.get());
    auto track = std::make_shared<Track>();
    track->header = std::move(header);
    // The copies keep their place in time only with the source track's offset.
    track->Startzeit = hits.track->Startzeit;
    // Walking the list instead of selected keeps the copies in list order, whatever order the
    // selection came in.
    for (const FilterHit& h : hits.rows)
        if (chosen.count(h.event.get())) track->eventsCol.push_back(copyEvent(*h.event));
    // The new track is added through edit.
    edit.appendTrack(std::move(track));
    return ToolOutcome::done();
}
