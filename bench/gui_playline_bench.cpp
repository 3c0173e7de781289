// The play line while a song of 1,000,000 events plays: the note editor's frame time with the moving line
// (the line set from the player's position and the dirty strips painted, about 60 times a second; page
// turns counted apart), and the player's timing error at the port (p50, p99 of event times against the
// song's tempo map, as bench/run_midiports_bench.sh measures), both at once, on a JACK dummy server of its
// own.
//
//   bench_gui_playline_bench [--seconds=20]
//   bench_gui_playline_bench --screenshot=out.png --song=file.mid [--track=N] [--from=T --to=T --at=T]
//     the file window with the song, a looped range and the play line, as a PNG (the manual's picture).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "model/smfscan.h"
#include "model/songio.h"
#include "model/timing.h"
#include "tools/playplan.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/notenobj.h"
#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "playback/playform.h"
#include "support/jackserver.h"

namespace {

// Returns the text after "name=" from the first argument that starts with it, or fallback if there
// is none. The '=' must follow the name directly, so "--songs=x" does not match "--song".
std::string arg(int argc, char** argv, const char* name, const std::string& fallback = {}) {
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
    return fallback;
}

// Two tracks of notes, 250,000 notes each (1,000,000 events with their note-offs), sixteenths at
// 480 ticks per quarter and 120 per minute.
FilePtr bigSong() {
    // The tempo track holds one event, "Tempo;120". Each note track starts a note every 120 ticks
    // (a sixteenth at 480 per quarter), each 100 ticks long.
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    auto tempo = std::make_shared<Track>();
    auto t = std::make_shared<EventO>();
    t->description = "Tempo;120";
    tempo->eventsCol.push_back(t);
    f->trackCol.push_back(tempo);
    for (int k = 0; k < 2; ++k) {
        auto tr = std::make_shared<Track>();
        tr->eventsCol.reserve(250000);
        for (int i = 0; i < 250000; ++i) {
            auto e = std::make_shared<EventO>();
            e->description = "NoteOn";
            e->Kanal = uint8_t(k + 1);
            e->Starttime = i * 120;
            e->Length = 100;
            // Track 0 plays pitches 36..59 on channel 1 and track 1 plays 60..83 on channel 2,
            // stepping by 7 modulo 24.
            e->value1 = uint8_t(36 + k * 24 + (i * 7) % 24);
            e->value2 = 90;
            tr->eventsCol.push_back(e);
        }
        f->trackCol.push_back(tr);
    }
    return f;
}

// Sorts v in place, so the caller's order is lost, and takes index floor(q*n) capped at n-1. For n
// = 200 and q = 0.99 that is index 198; an empty vector gives 0.
double at(std::vector<double>& v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// Reads the song from the --song file and shows it in the file window on the chosen track. It sets
// a loop range and the play line from bar:beat texts, fills the position label and saves a grab of
// the window.
int screenshot(int argc, char** argv) {
    const std::string out = arg(argc, argv, "--screenshot");
    auto song = std::make_shared<File>();
    std::string error;
    QFile in(QString::fromStdString(arg(argc, argv, "--song")));
    if (!in.open(QIODevice::ReadOnly) || !song->loadFromBytes(in.readAll().toStdString())) {
        std::fprintf(stderr, "%s: %s\n", arg(argc, argv, "--song").c_str(), song->lastError.c_str());
        return 1;
    }
    song->fileNameOut = QFileInfo(in.fileName()).fileName().toStdString();
    SongDocument* doc = showSong(song);
    FileForm* w = fileFormOf(doc);
    w->resize(1280, 760);
    w->show();
    // The track number is 1-based with default 2, hence the index track - 1.
    const int track = std::stoi(arg(argc, argv, "--track", "2"));
    w->TrackCmb->setCurrentIndex(track - 1);
    w->TrackCmb_Click();
    QApplication::processEvents();
    const BarMap& bars = doc->bars();
    // Converts a bar:beat text such as "3:1" to ticks through the song's bars. The result starts
    // at 0, and parse errors are not reported.
    auto tick = [&](const char* name, const char* fallback) {
        int64_t t = 0;
        parsePlayTime(arg(argc, argv, name, fallback), bars, t, error);
        return t;
    };
    NotenObj* ed = w->NotenObj1;
    ed->loopRange().setRange(tick("--from", "3:1"), tick("--to", "5:1"));
    ed->scroll->setValue(0);
    w->metronomeButton->setChecked(true);
    const int64_t line = tick("--at", "4:2");
    ed->setPlayPosition(line);
    const BarPos p = bars.at(line);
    // Shows bar and beat of the line, and its time in seconds from the song's tempo clock.
    w->PositionLbl->setText(QString::fromUtf8("Takt %1:%2 – %3")
                                .arg(p.bar)
                                .arg(p.beat)
                                .arg(QString::fromStdString(secondsToText(double(songTempoClock(*song).micros(line)) / 1e6))));
    QApplication::processEvents();
    // grab() renders the whole window, so the label and the loop range appear in the picture.
    if (!w->grab().toImage().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    noteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    // The screenshot path returns before any JACK server is started.
    if (!arg(argc, argv, "--screenshot").empty()) return screenshot(argc, argv);
    const double seconds = std::stod(arg(argc, argv, "--seconds", "20"));

    // The benchmark starts its own JACK server and exits with 1 if the server is not ready.
    jacktest::Server server(64);
    if (!server.ready()) {
        std::fprintf(stderr, "JACK-Server startet nicht: %s\n", server.whyNot().c_str());
        return 1;
    }
    // The player's port is opened on this recorder's port, so the recorder receives everything the
    // player sends.
    jacktest::Recorder rec("messung");
    FilePtr song = bigSong();
    WriteOptions options;
    options.usePassword = false;
    std::string error;
    // An empty result means the build failed, with the reason in error.
    const std::string bytes = buildSongBytes(*song, options, error);
    MidiFilePlayer player;
    MidiOutPort out;
    if (bytes.empty() || !player.load(bytes, error) || !out.open(rec.portName(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const SmfScan scan = scanSmf(bytes);
    size_t events = 0;
    // Only messages with a negative metaType, that is non-meta messages, count as events.
    for (const auto& m : scan.messages) events += m.metaType < 0;
    std::printf("song: %zu events, %.1f s; played for %.0f s\n", events, double(player.micros(player.length())) / 1e6,
                seconds);

    SongDocument doc(song);
    NotenObj ed;
    ed.resize(1400, 800);
    ed.show();
    ed.setDocument(&doc);
    ed.auflösung = 480;
    ed.InitLength();
    ed.faktor = 50;
    // Track index 1 is the first note track, drawn at faktor 50.
    ed.DrawNotes(song->trackCol[1]);
    QApplication::processEvents();

    // The frames: the line from the player's position, then what is dirty painted at once.
    std::vector<double> frames, pages;
    player.start(out);
    // The player's start time is the zero point for all due times below.
    const auto start = player.startedAt();
    QElapsedTimer clock;
    clock.start();
    int lastScroll = ed.hScrollValue();
    while (clock.elapsed() < seconds * 1000) {
        QElapsedTimer frame;
        frame.start();
        // Each frame sets the line from the player's position, then processEvents paints what
        // became dirty; both are inside the frame time.
        ed.setPlayPosition(player.position());
        QApplication::processEvents();
        const double ms = double(frame.nsecsElapsed()) / 1e6;
        (ed.hScrollValue() != lastScroll ? pages : frames).push_back(ms);
        lastScroll = ed.hScrollValue();
        // Sleeps for the rest of a 16 ms frame, about 60 frames a second. A frame that took longer
        // is followed at once.
        const auto next = std::chrono::milliseconds(16) - std::chrono::nanoseconds(frame.nsecsElapsed());
        if (next.count() > 0) std::this_thread::sleep_for(next);
    }
    player.stop();
    // Waits 200 ms after stopping before the recorder's arrivals are read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Port timing, matched by bytes as the port benchmark does.
    const SmfClock songClock(scan);
    std::vector<int64_t> due;
    std::vector<std::string> sent;
    // Each non-meta message gets its due time in microseconds from its tick and its bytes, in file
    // order.
    for (const auto& m : scan.messages)
        if (m.metaType < 0) {
            due.push_back(songClock.micros(m.tick));
            sent.push_back(m.bytes);
        }
    const int64_t t0 = std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count();
    std::vector<double> delays;
    size_t j = 0;
    // Arrivals are walked in order while j moves forward through the sent messages until the bytes
    // match, so each sent message is matched at most once. The first arrival with no match ends
    // the walk. With t0 = 1,000,000, a due time of 250,000 and an arrival at 1,250,800, the delay
    // is 800 µs.
    for (const auto& a : rec.arrivals()) {
        const std::string b(a.bytes.begin(), a.bytes.end());
        while (j < sent.size() && sent[j] != b) ++j;
        if (j == sent.size()) break;
        delays.push_back(double(a.micros - (t0 + due[j])));
        ++j;
    }
    const double median = at(delays, 0.5);
    std::vector<double> jitter;
    // Subtracting the median delay removes the constant latency, leaving each event's timing
    // error.
    for (double d : delays) jitter.push_back(std::abs(d - median));
    // Returns the largest value, or 0 for an empty vector.
    auto most = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    std::printf("note editor frames with the moving line: %zu, p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", frames.size(),
                at(frames, 0.5), at(frames, 0.99), most(frames));
    std::printf("page turns (whole view repainted): %zu, p50 %.3f ms, max %.3f ms\n", pages.size(), at(pages, 0.5),
                most(pages));
    std::printf("player at the port: %zu events, delay median %.3f ms; timing error p50 %.3f ms, p99 %.3f ms, "
                "max %.3f ms\n",
                delays.size(), median / 1000, at(jitter, 0.5) / 1000, at(jitter, 0.99) / 1000, most(jitter) / 1000);
    return 0;
}
