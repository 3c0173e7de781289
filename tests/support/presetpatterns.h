#pragma once
// The drum patterns Klangora ships as presets (data/Presets), built with the model: a master track and
// one drum track on channel 10 at 480 ticks per quarter note. Every note lasts to the next step of its
// grid, so a pattern ends where its bar ends and "Beat fortlaufend wiederholen" repeats it bar by bar.
// tests/support/make_presets.cpp turns them into preset files through klangora-cli preset.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

namespace presetpatterns {

// General MIDI drum keys.
enum Drum : uint8_t {
    kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kPedalHat = 44, kOpenHat = 46, kRide = 51,
};

constexpr int kQuarter = 480;

struct Pattern {
    std::string name;  // the preset's name
    int beatsPerBar = 4;
    int tempo = 120;
    std::shared_ptr<File> song;
};

inline void hits(Track& t, Drum key, int velocity, int length, std::initializer_list<int> times) {
    for (int at : times) {
        auto e = std::make_shared<EventO>();
        e->description = "NoteOn";
        e->Kanal = 10;
        e->value1 = key;
        e->value2 = static_cast<uint8_t>(velocity);
        e->Length = length;
        e->Starttime = at;
        t.eventsCol.push_back(std::move(e));
    }
}

inline Pattern makePattern(const std::string& name, int beatsPerBar, int tempo,
                           void (*fill)(Track& drums)) {
    auto song = std::make_shared<File>();
    song->auflösung = kQuarter;
    auto master = std::make_shared<Track>();
    auto takt = std::make_shared<EventO>();
    takt->description = "Takt;";
    takt->value1 = static_cast<uint8_t>(beatsPerBar);
    takt->value2 = 4;
    auto tempoEv = std::make_shared<EventO>();
    tempoEv->description = "Tempo;" + std::to_string(tempo);
    master->eventsCol = {takt, tempoEv};
    auto drums = std::make_shared<Track>();
    drums->header = name;
    // The drum channel at full volume first, so a preset sounds the same in any song.
    auto volume = std::make_shared<EventO>();
    volume->description = "ControlChange";
    volume->Kanal = 10;
    volume->value1 = 7;
    volume->value2 = 100;
    drums->eventsCol.push_back(volume);
    fill(*drums);
    song->trackCol = {master, drums};
    return {name, beatsPerBar, tempo, song};
}

// One bar of 4/4: hi-hat eighths, kick on 1, 3 and the "and" of 3, snare on 2 and 4.
inline void rock(Track& t) {
    hits(t, kClosedHat, 90, 240, {0, 480, 960, 1440});
    hits(t, kClosedHat, 65, 240, {240, 720, 1200, 1680});
    hits(t, kKick, 110, 240, {0, 960, 1200});
    hits(t, kSnare, 105, 480, {480, 1440});
}

// One bar of 4/4 in swung eighths (triplet feel): ride on the beat and on the last triplet of it.
inline void shuffle(Track& t) {
    hits(t, kRide, 95, 320, {0, 480, 960, 1440});
    hits(t, kRide, 70, 160, {320, 800, 1280, 1760});
    hits(t, kKick, 110, 480, {0, 960});
    hits(t, kSnare, 100, 480, {480, 1440});
}

// One bar of 3/4: kick on 1, snare and hi-hat on 2 and 3.
inline void waltz(Track& t) {
    hits(t, kKick, 110, 480, {0});
    hits(t, kSnare, 70, 480, {480, 960});
    hits(t, kClosedHat, 80, 480, {480, 960});
    hits(t, kPedalHat, 60, 480, {0});
}

// Two bars of 4/4: hi-hat eighths, the bass drum's dotted rhythm, the side stick's bossa clave.
inline void bossaNova(Track& t) {
    for (int bar = 0; bar < 2; ++bar) {
        const int b = bar * 4 * kQuarter;
        hits(t, kClosedHat, 75, 240, {b, b + 240, b + 480, b + 720, b + 960, b + 1200, b + 1440, b + 1680});
        hits(t, kKick, 100, 240, {b, b + 720, b + 960, b + 1680});
    }
    hits(t, kSideStick, 95, 240, {0, 720, 1440, 2400, 3120});
}

inline std::vector<Pattern> shippedPatterns() {
    return {makePattern("Rock", 4, 120, rock), makePattern("Shuffle", 4, 100, shuffle),
            makePattern("Walzer", 3, 160, waltz), makePattern("Bossa Nova", 4, 130, bossaNova)};
}

}  // namespace presetpatterns
