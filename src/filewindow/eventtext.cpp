/*
 * Turns song events into the texts of the event list and reads numbers typed into the editor.
 * Small helpers parse, round and clamp values and name notes, instruments, controllers, keys and
 * drums. TempoMap gathers the Tempo events of every track once, when it is built, so secondsAt
 * turns a tick into elapsed seconds with one binary search plus the time inside the last segment.
 * cellText picks one column's text from an event's description and bytes, a TempoMap and an
 * optional BarMap.
 */
#include "filewindow/eventtext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "core/helpers.h"
#include "core/settings.h"
#include "model/timing.h"

namespace evtext {

// Lenient parse: skips leading spaces and tabs, takes one sign, then digits and at most one point,
// and stops at the first other character; "  -12.5x" gives -12.5, "1.2.3" gives 1.2, and "abc" or
// "-." give 0.
double readNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::string num;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) num += char(text[i++].unicode());
    bool digits = false, point = false;
    for (; i < n; ++i) {
        QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            num += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    return std::strtod(num.c_str(), nullptr);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4; the caller's rounding mode is put
// back afterwards.
double roundEven(double v) {
    // nearbyint follows the current rounding mode; make sure it is to-nearest-even.
    const int old = std::fegetround();
    if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(v);
    if (old != FE_TONEAREST) std::fesetround(old);
    return r;
}

// Rounds before clamping, so 126.5 gives 126 and 127.6 gives 127.
uint8_t clampMidi(double v) {
    v = roundEven(v);
    if (!(v >= 0)) return 0;  // also NaN
    if (v >= 127) return 127;
    return uint8_t(v);
}

int pitchFromBytes(uint8_t value1, uint8_t value2) { return ::pitchFromBytes(value1, value2); }

// The bend is clamped to the signed 14-bit range before the int16_t cast, so 9000 is stored as
// 8191 instead of wrapping.
void pitchToBytes(int bend, uint8_t& value1, uint8_t& value2) {
    ::pitchToBytes(int16_t(std::clamp(bend, -8192, 8191)), value1, value2);
}

// Always ten characters: 42 gives "0000000042" and -42 gives "-000000042"; negating as int64_t
// keeps INT32_MIN from overflowing.
QString padStart(int32_t ticks) {
    if (ticks < 0) return QStringLiteral("-") + QString::number(-int64_t(ticks)).rightJustified(9, u'0');
    return QString::number(ticks).rightJustified(10, u'0');
}

QString secondsToText(double seconds) { return QString::fromLatin1(::secondsToText(seconds).c_str()); }

static QString latin(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QString noteText(int n) {
    if (n < 0 || n > 127) return {};
    // Octave is n / 12, so note 60 ends in " 5".
    return latin(pitchClassName(n)) + u' ' + QString::number(n / 12);
}

// "n:" plus the name when the table has an entry at n, so numbers past the table show as "n:"
// alone; outside 0..127 the text is empty.
static QString numbered(const std::vector<std::string>& names, int n) {
    if (n < 0 || n > 127) return {};
    QString s = QString::number(n) + u':';
    if (n < int(names.size())) s += latin(names[n]);
    return s;
}
QString instrumentText(int n) { return numbered(instrumentNames, n); }
QString controllerText(int n) { return numbered(controllerNames, n); }

// row is 1-based, so row 1 reads keyTable[0]; a null name gives an empty text.
QString keyName(int row) {
    if (row < 1 || row > int(keyTable.size())) return {};
    const char* name = keyTable[row - 1].name;
    return name ? QString::fromLatin1(name) : QString();
}

// Only notes 35 to 81 get a drum text; 36 reads drumNames[1].
QString drumText(int n) {
    if (n < 35 || n > 81) return {};
    const size_t i = size_t(n - 35);
    return QCoreApplication::translate("EventsPanel", "Kanal 10: ") +
           (i < drumNames.size() ? latin(drumNames[i]) : QString());
}

double tempoOf(const std::string& description) {
    const double bpm = tempoValue(description);
    return bpm > 0 ? bpm : 0;
}

// Resolution falls back to 192 when the song's auflösung is not positive.
TempoMap::TempoMap(const File& song) : resolution(song.auflösung > 0 ? song.auflösung : 192) {
    struct T {
        int64_t tick;
        size_t index;
        size_t track;
        double bpm;
    };
    std::vector<T> all;
    for (size_t t = 0; t < song.trackCol.size(); ++t) {
        const auto& evs = song.trackCol[t]->eventsCol;
        for (size_t i = 0; i < evs.size(); ++i) {
            const auto& d = evs[i]->description;
            if (d.compare(0, 5, "Tempo") != 0) continue;
            double bpm = tempoOf(d);
            if (bpm <= 0) bpm = 120;  // a broken tempo text must not stop the clock
            all.push_back({evs[i]->Starttime, i, t, bpm});
        }
    }
    // Ties at one tick: by event index, then by track (the order the writer uses).
    std::sort(all.begin(), all.end(), [](const T& a, const T& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.index != b.index) return a.index < b.index;
        return a.track < b.track;
    });
    // Each segment stores the seconds reached at its own tick; the stretch before the first tempo
    // event runs at 120 bpm, and two tempos at one tick add a zero-length stretch.
    double secs = 0;
    int64_t lastTick = 0;
    double lastBpm = 120;
    for (const auto& t : all) {
        secs += tickSeconds(double(t.tick - lastTick), lastBpm, resolution);
        segs_.push_back({t.tick, t.bpm, secs});
        lastTick = t.tick;
        lastBpm = t.bpm;
    }
}

// upper_bound finds the first segment after position, so the one before it is in force; a position
// exactly at a segment's tick takes that segment's bpm, and before any segment it is 120.
double TempoMap::bpmAt(int64_t position) const {
    auto it = std::upper_bound(segs_.begin(), segs_.end(), position,
                               [](int64_t p, const Seg& s) { return p < s.tick; });
    if (it == segs_.begin()) return 120;
    return std::prev(it)->bpm;
}

double TempoMap::secondsAt(int64_t position) const {
    if (position <= 0) return 0;
    auto it = std::upper_bound(segs_.begin(), segs_.end(), position,
                               [](int64_t p, const Seg& s) { return p < s.tick; });
    if (it == segs_.begin()) return tickSeconds(double(position), 120, resolution);
    const Seg& s = *std::prev(it);
    return s.seconds + tickSeconds(double(position - s.tick), s.bpm, resolution);
}

// Uses only the tempo at the start, so a length that crosses a tempo change is not split.
double TempoMap::durationAt(int64_t position, int64_t ticks) const {
    return tickSeconds(double(ticks), bpmAt(position), resolution);
}

// "Text;abc" gives "Text"; a description without ';' is returned whole.
std::string typeOf(const std::string& description) {
    auto p = description.find(';');
    return p == std::string::npos ? description : description.substr(0, p);
}

static bool hasTwoDataBytes(const std::string& d) {
    return d == "NoteOn" || d == "Aftertouch" || d == "ControlChange" || d == "Takt;";
}

static bool hasChannelColumn(const std::string& d) {
    return d == "ControlChange" || d == "ProgramChange" || d == "PitchWheel" || d == "NoteOn" ||
           d == "Aftertouch" || d == "ChannelPressure";
}

// splitText is true when something follows ';': such events show that text in Value1 and leave
// Value2, Length and Kanal empty, while "Tonart;" is not split and only loses its trailing ';' in
// the Type column.
QString cellText(const EventO& e, int column, const TempoMap& tempo, const BarMap* bars, int64_t startzeit) {
    const std::string& d = e.description;
    const auto semi = d.find(';');
    const bool splitText = semi != std::string::npos && semi + 1 < d.size();
    switch (column) {
    case ColStart:
        return padStart(e.Starttime);
    case ColBar:
        // Bars are looked up at the song tick, the track's Startzeit plus the event's own start.
        return bars ? QString::fromStdString(barText(bars->at(startzeit + e.Starttime))) : QString();
    case ColReal:
        return secondsToText(tempo.secondsAt(e.Starttime));
    case ColType:
        if (splitText) return latin(d.substr(0, semi));
        if (!d.empty() && d.back() == ';') return latin(d.substr(0, d.size() - 1));
        return latin(d);
    case ColValue1:
        if (isRawEvent(e)) {
            // Kept as it stood in the file: shown as its bytes, never edited here.
            const std::string text = rawEventText(e);
            // Without a ';' in the raw text, npos + 1 wraps to 0 and the whole text is shown.
            return latin(text.substr(text.find(';') + 1));
        }
        if (splitText) return latin(d.substr(semi + 1));
        if (d == "ControlChange") return controllerText(e.value1);
        if (d == "ProgramChange") return instrumentText(e.value1);
        if (d == "NoteOn" || d == "Aftertouch") return noteText(e.value1);
        if (d == "Tonart;") return keyName(e.value1);
        // Both bytes form one signed bend, so the Value2 column stays empty for PitchWheel.
        if (d == "PitchWheel") return QString::number(pitchFromBytes(e.value1, e.value2));
        return QString::number(e.value1);
    case ColValue2:
        if (splitText || d == "PitchWheel" || !hasTwoDataBytes(d)) return {};
        return QString::number(e.value2);
    case ColLength:
        return !splitText && d == "NoteOn" ? QString::number(e.Length) : QString();
    case ColKanal:
        return !splitText && hasChannelColumn(d) ? QString::number(e.Kanal) : QString();
    default:
        return {};
    }
}

}  // namespace evtext
