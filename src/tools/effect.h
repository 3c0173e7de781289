#pragma once
// Effects drawn as a graph. The user draws a curve; every pixel column that holds the pen's colour gives one
// value (its topmost set pixel, by the effect kind's row formula), and the list of values is spread over the
// song: as note values or velocities of a track's notes, or as a new series of tempo, pan, channel-volume or
// pitch-wheel events spaced by an interval.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/tool.h"

enum class EffectKind { NoteValues, Velocities, ChannelVolume, Tempo, Pan, PitchWheel };

// What the window shows for a kind. "Auf alle Tracks anwenden" is hidden, shown unchecked, or checked and
// disabled (the tempo lives on track 1 and acts on the whole song).
enum class AllTracksBox { Hidden, Unchecked, CheckedDisabled };

struct EffectKindInfo {
    EffectKind kind;
    const char* name;           // entry of the kind list
    const char* topLabel;       // scale labels of the drawing area
    const char* bottomLabel;
    const char* intervalLabel;  // "" = no interval box
    AllTracksBox allTracks;
    const char* helpTopic;      // help text shown while the kind is chosen; "" = hide the help bar
    const char* eventsNoun;     // status texts: "3 Stereoevents löschen"
};

// The six kinds in the window's order; the first is chosen when it opens.
const std::array<EffectKindInfo, 6>& effectKinds();
const EffectKindInfo& effectKindInfo(EffectKind kind);
// The kind listed under name, nullptr for none.
const EffectKindInfo* effectKindNamed(std::string_view name);

// Value of pixel row y (0 = top) of a drawing area whose lowest row is lastRow: for the byte kinds
// round(128 - 128 y / lastRow) within 0..127, for "Tempo" 500 - 500 y / lastRow, for "PitchWheel (Drehrad)"
// round(8192 - 16384 y / lastRow).
float effectRowValue(EffectKind kind, int y, int lastRow);

// The drawing as the window hands it over: one cell per position the pen can reach, set where it is black.
// An area whose pen positions run from 0 to W and 0 to H is a grid of W + 1 by H + 1 cells, so the bottom
// row H gives the kind's lowest value and the right-most column counts too.
class PixelGrid {
public:
    PixelGrid(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void set(int x, int y, bool on = true);
    bool isSet(int x, int y) const;

private:
    int width_, height_;
    std::vector<uint8_t> cells_;  // row by row
};

// The lowest and the highest value effectRowValue gives for kind: 0..127, 0..500 for "Tempo",
// -8192..8192 for "PitchWheel (Drehrad)" (the top row; written as 8191).
std::pair<int, int> effectValueRange(EffectKind kind);
// One value per column that holds a set cell, left to right, from the column's topmost set cell. Columns
// without one add nothing, so gaps in the drawing close up.
std::vector<float> columnValues(const PixelGrid& grid, EffectKind kind);

struct EffectSettings {
    EffectKind kind = EffectKind::NoteValues;
    long long track = 0;     // target track, 1-based; 0 = none chosen
    bool allTracks = false;  // "Auf alle Tracks anwenden" (honoured only where the kind shows the box)
    std::string interval;    // the interval box's text, ticks between written events
};

// The first page's check: the target track, then the interval text.
ToolOutcome checkEffectSettings(const File& song, const EffectSettings& settings);

// "Fertig stellen": refused when values is empty or the first page's check fails; otherwise writes the
// values into the song through edit.
ToolOutcome applyEffect(SongEdit& edit, const EffectSettings& settings, const std::vector<float>& values);
