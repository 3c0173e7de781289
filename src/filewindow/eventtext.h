#pragma once
// Texts and numbers of the event list and editor: reading typed numbers, the row texts,
// and real playing times from a song's tempo events.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/barmap.h"
#include "model/model.h"

namespace evtext {

// Leading decimal number of a typed text: blanks skipped, optional sign, "." as decimal point.
// A text that does not begin with a number reads 0; trailing characters are ignored.
double readNumber(const QString& text);
// Nearest whole number, halves to the even neighbour.
double roundEven(double v);
// 0..127, never wraps.
uint8_t clampMidi(double v);

int pitchFromBytes(uint8_t value1, uint8_t value2);          // -8192..8191
void pitchToBytes(int bend, uint8_t& value1, uint8_t& value2);  // bend in -8192..8191

QString padStart(int32_t ticks);  // 480 -> "0000000480"
QString secondsToText(double seconds);  // 75.5 -> "1:15.500"

// Note text of n (0..127), e.g. "C 5"; "" outside.
QString noteText(int n);
QString instrumentText(int n);   // "0:Acoustic Grand Piano"
QString controllerText(int n);   // "7:Volume"
QString keyName(int row);        // keyTable row 1..30, "" outside
QString drumText(int n);         // "Kanal 10: <name>" for 35..81, else ""

// Tempo events of a song in time order, with the seconds at which each one starts.
// Time in front of the first tempo event runs at 120 bpm, the MIDI default.
class TempoMap {
public:
    TempoMap() = default;
    explicit TempoMap(const File& song);
    // Seconds from the song start to tick position.
    double secondsAt(int64_t position) const;
    // Seconds that ticks last at the tempo in effect at position.
    double durationAt(int64_t position, int64_t ticks) const;
    int32_t resolution = 192;

private:
    struct Seg {
        int64_t tick;
        double bpm;
        double seconds;  // start of this segment
    };
    std::vector<Seg> segs_;
    double bpmAt(int64_t position) const;
};

// bpm of a "Tempo;..." description ("," read as "."); 0 when it holds no positive number.
double tempoOf(const std::string& description);

// The column texts of an event row. "Takt" (ColBar) is the event's playing position (its track's
// Startzeit + Starttime) in bars; without a bar map it is empty.
enum Col { ColStart, ColBar, ColReal, ColType, ColValue1, ColValue2, ColLength, ColKanal, ColCount };
QString cellText(const EventO& e, int column, const TempoMap& tempo, const BarMap* bars = nullptr,
                 int64_t startzeit = 0);

// Type of an event as the editor names it: the description up to its first ";".
std::string typeOf(const std::string& description);

}  // namespace evtext
