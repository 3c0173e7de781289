// Writes a real 3-minute song for the render benchmark with Klangora's own model and writer: 90 bars
// of 4/4 at 120 per minute, a I-V-vi-IV progression with drums, bass, sustained piano chords, strings
// and a melody, about the polyphony of a pop arrangement.
// Usage: make_render_song OUT.mid
#include <cstdio>
#include <memory>
#include <string>

#include "model/model.h"
#include "model/songio.h"

namespace {
constexpr int kRes = 480, kBar = 4 * kRes, kBars = 90;

EventPtr ev(const std::string& d, int at, int kanal, int v1, int v2 = 0, int len = 0) {
    auto e = std::make_shared<EventO>();
    e->description = d;
    e->Starttime = at;
    e->Kanal = uint8_t(kanal);
    e->value1 = uint8_t(v1);
    e->value2 = uint8_t(v2);
    e->Length = len;
    return e;
}

TrackPtr track(const std::string& name) {
    auto t = std::make_shared<Track>();
    t->header = name;
    return t;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_render_song AUS.mid\n");
        return 2;
    }
    File song;
    song.auflösung = kRes;
    auto lead = track("Klangora Benchmark");
    lead->eventsCol = {ev("Tempo;120", 0, 0, 0)};
    auto drums = track("Schlagzeug"), bass = track("Bass"), piano = track("Klavier"), strings = track("Streicher"),
         melody = track("Melodie");
    piano->eventsCol.push_back(ev("ProgramChange", 0, 1, 0));
    bass->eventsCol.push_back(ev("ProgramChange", 0, 2, 33));
    strings->eventsCol.push_back(ev("ProgramChange", 0, 3, 48));
    melody->eventsCol.push_back(ev("ProgramChange", 0, 4, 73));
    for (int ch = 1; ch <= 4; ++ch) piano->eventsCol.push_back(ev("ControlChange", 0, ch, 91, 40));  // reverb

    const int roots[4] = {48, 55, 57, 53};                  // C G A F
    const int thirds[4] = {4, 4, 3, 4};                     // major, major, minor, major
    const int tune[8] = {0, 2, 4, 7, 9, 7, 4, 2};           // scale steps above the root, one per half bar
    for (int bar = 0; bar < kBars; ++bar) {
        const int t0 = bar * kBar, root = roots[bar % 4], third = thirds[bar % 4];
        for (int beat = 0; beat < 4; ++beat) {
            const int t = t0 + beat * kRes;
            drums->eventsCol.push_back(ev("NoteOn", t, 10, beat % 2 ? 38 : 36, 110, 60));   // kick / snare
            drums->eventsCol.push_back(ev("NoteOn", t, 10, 42, 80, 60));                    // hi-hat
            drums->eventsCol.push_back(ev("NoteOn", t + kRes / 2, 10, 42, 60, 60));
            bass->eventsCol.push_back(ev("NoteOn", t, 2, root - 12 + (beat == 3 ? 7 : 0), 100, kRes - 40));
        }
        for (int n : {0, third, 7, 12}) piano->eventsCol.push_back(ev("NoteOn", t0, 1, root + n, 70, kBar - 60));
        for (int n : {0, third, 7}) strings->eventsCol.push_back(ev("NoteOn", t0, 3, root + 12 + n, 50, kBar));
        if (bar % 8 >= 4) {  // the melody answers every second phrase
            for (int half = 0; half < 2; ++half) {
                const int step = tune[(bar * 2 + half) % 8];
                melody->eventsCol.push_back(ev("NoteOn", t0 + half * kBar / 2, 4, root + 24 + step, 90, kBar / 2 - 30));
            }
        }
    }
    song.trackCol = {lead, drums, bass, piano, strings, melody};
    std::string error;
    if (!writeSongFile(song, argv[1], WriteOptions{}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
