// Diagram benchmarks: collecting the points of a track of 200,000 events, entering the "Diagramm" tab on
// it, and repainting the chart after one scroll step at the zooms 0.25, 1 and 10. "spread" puts an event
// every 48 ticks (a long chart, few points per screen); "dense" one every tick (at zoom 0.25 more than
// half the track on one screen). Offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <random>

#include "app/appstate.h"
#include "filewindow/diagrampanel.h"
#include "filewindow/diagramview.h"
#include "filewindow/fileform.h"

namespace {

// Notes, volume and pitch-wheel events in shuffled list order (the tools append out of time order).
TrackPtr bigTrack(int n, int spacing) {
    std::mt19937 rnd(11);
    auto t = std::make_shared<Track>();
    t->eventsCol.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<EventO>();
        switch (i % 8) {
            case 0: e->description = "ControlChange"; e->value1 = 7; e->value2 = uint8_t(rnd() % 128); break;
            case 1: e->description = "PitchWheel"; e->value1 = uint8_t(rnd() % 128); e->value2 = uint8_t(rnd() % 128); break;
            default: e->description = "NoteOn"; e->value1 = uint8_t(30 + rnd() % 60); e->value2 = 90; e->Length = 40;
        }
        e->Kanal = 1;
        e->Starttime = i * spacing;
        t->eventsCol.push_back(e);
    }
    std::shuffle(t->eventsCol.begin(), t->eventsCol.end(), rnd);
    return t;
}

File songWith(TrackPtr t) {
    File f;
    f.auflösung = 192;
    f.trackCol = {std::move(t)};
    return f;
}

void BM_BuildDiagram(benchmark::State& state) {
    const auto type = DiagramType(state.range(0));
    File song = songWith(bigTrack(200000, 48));
    size_t points = 0;
    for (auto _ : state) {
        DiagramData d = buildDiagram(song, *song.trackCol[0], type, diagramProperties(type).empty() ? "" : "Wert 1");
        points = d.points.size();
        benchmark::DoNotOptimize(d);
    }
    state.SetLabel(diagramTypeNames[size_t(type)]);
    state.counters["points"] = double(points);
}
BENCHMARK(BM_BuildDiagram)
    ->Arg(int(DiagramType::NoteOn))
    ->Arg(int(DiagramType::PitchWheel))
    ->Arg(int(DiagramType::Volume))
    ->Unit(benchmark::kMillisecond);

// Entering the tab on the big track: the search, the chart's layout and the first paint.
void BM_EnterDiagramTab(benchmark::State& state) {
    auto f = std::make_shared<File>();
    f->auflösung = 192;
    f->progressValue = 100;
    f->trackCol = {bigTrack(200000, 48)};
    FileForm* w = fileFormOf(showSong(f));
    w->resize(1200, 800);
    w->show();
    w->LadeGeneralInformation();
    QApplication::processEvents();
    for (auto _ : state) {
        w->selectTab(QStringLiteral("Diagramm"));
        w->DiagrammPic->SearchTrack();
        w->DiagrammPic->Chart->viewport()->repaint();
        state.PauseTiming();
        w->selectTab(QStringLiteral("Events"));
        QApplication::processEvents();
        state.ResumeTiming();
    }
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
}
BENCHMARK(BM_EnterDiagramTab)->Unit(benchmark::kMillisecond)->Iterations(5);

// One scroll step and the repaint it causes. Args: zoom x 100, spacing in ticks.
void BM_ScrollStepRepaint(benchmark::State& state) {
    const double zoom = double(state.range(0)) / 100.0;
    const int spacing = int(state.range(1));
    File song = songWith(bigTrack(200000, spacing));
    DiagramView view;
    view.resize(1200, 600);
    view.show();
    view.setData(buildDiagram(song, *song.trackCol[0], DiagramType::NoteOn, "Notenwert"));
    view.setZoom(zoom);
    QApplication::processEvents();
    QScrollBar* bar = view.horizontalScrollBar();
    // Start where the chart is full of points.
    bar->setValue(std::min(bar->maximum(), 20));
    int step = 1;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0) step = -step;
        bar->setValue(bar->value() + step);
        view.viewport()->repaint();
    }
    state.SetLabel(spacing == 1 ? "dense" : "spread");
    state.counters["chart_cm"] = view.chartWidthCm();
}
BENCHMARK(BM_ScrollStepRepaint)
    ->ArgsProduct({{25, 100, 1000}, {48, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
