// The note editor with its grid and bar ruler on a track of 200,000 events in a song with 1,000 time
// signatures: one frame (canvas and ruler painted) at zooms from 50 to 500 ticks per centimetre, at
// several rasters; the finest raster and zoom paint the most lines.
//
//   bench_gui_bars_bench [benchmark flags]
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "noteeditor/notecanvas.h"
#include "noteeditor/notenobj.h"

namespace {

// 384 ticks a quarter. Track 1: 1,000 signatures (2/4 to 7/8, some inside a bar), one every 600 ticks.
// Track 2: 200,000 notes, chords of eight every 24 ticks over 600,000 ticks.
FilePtr bigSong() {
    static FilePtr song = [] {
        auto f = std::make_shared<File>();
        f->auflösung = 384;
        auto master = std::make_shared<Track>();
        for (int i = 0; i < 1000; ++i) {
            auto e = std::make_shared<EventO>();
            e->description = "Takt;";
            e->Starttime = i * 600;
            e->value1 = static_cast<uint8_t>(2 + i % 6);
            e->value2 = i % 3 ? 4 : 8;
            master->eventsCol.push_back(e);
        }
        auto notes = std::make_shared<Track>();
        notes->eventsCol.reserve(200000);
        for (int i = 0; i < 200000; ++i) {
            auto e = std::make_shared<EventO>();
            e->description = "NoteOn";
            e->Kanal = 1;
            e->Starttime = (i / 8) * 24;
            e->Length = 24 + (i * 37) % 169;
            e->value1 = static_cast<uint8_t>(30 + (i * 7 + (i / 8) * 5) % 70);
            e->value2 = static_cast<uint8_t>(40 + i % 80);
            notes->eventsCol.push_back(e);
        }
        f->trackCol = {master, notes};
        return f;
    }();
    return song;
}

void BM_FrameWithGridAndRuler(benchmark::State& state) {
    noteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    const double faktor = static_cast<double>(state.range(0));
    const Raster raster = *rasterFromName(rasterNames()[static_cast<size_t>(state.range(1))]);
    SongDocument doc(bigSong());
    NotenObj ed;
    ed.resize(1400, 800);
    ed.show();
    ed.setDocument(&doc);
    ed.setRaster(raster);
    ed.faktor = faktor;
    ed.DrawNotes(doc.song().trackCol[1]);
    // The middle of the song, the middle of the pitches.
    ed.SetSel(300000.0 / faktor, ed.CalcYPos(65), true);
    QWidget* vp = ed.canvasWidget();
    QWidget* ruler = ed.ruler();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    QImage top(ruler->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vp->render(&img);
        ruler->render(&top);
        benchmark::ClobberMemory();
    }
    state.SetLabel("faktor " + std::to_string(state.range(0)) + ", Raster " + rasterName(raster));
}
// Rasters by their place in the list: 6 = 1/32, 9 = 1/16T, 0 = "Aus".
BENCHMARK(BM_FrameWithGridAndRuler)
    ->ArgsProduct({{50, 100, 200, 350, 500}, {6, 9, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
