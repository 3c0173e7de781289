// File window benchmarks: filling the event list of one big track, and opening a big song
// to a usable window. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
// The 1,000,000-event song comes from KLANGORA_BIG_SONG (see bench/run_filewindow_bench.sh);
// that benchmark is skipped without it.
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <fstream>
#include <random>

#include "app/appstate.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"

namespace {

// Reads the second field of /proc/self/statm (resident pages) and multiplies by 4, so the result
// is KiB only with 4 KiB pages; if the file can't be read it returns 0.
long rssKiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * 4;
}

// A track of n events of the usual mix, listed in shuffled time order so the sort has work.
TrackPtr bigTrack(int n) {
    // A fixed seed gives every run the same track.
    std::mt19937 rnd(7);
    auto t = std::make_shared<Track>();
    t->header = "Gross";
    t->eventsCol.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<EventO>();
        // Of each ten events one is volume controller 7, one a pitch wheel, one a lyric and seven
        // are notes; for example i = 13 gives a NoteOn with key 40 + 13 % 40 = 53.
        switch (i % 10) {
        case 0: e->description = "ControlChange"; e->value1 = 7; e->value2 = 100; break;
        case 1: e->description = "PitchWheel"; e->value1 = 0; e->value2 = 64; break;
        case 2: e->description = "Lyric;la"; break;
        default: e->description = "NoteOn"; e->value1 = uint8_t(40 + i % 40); e->value2 = 90; e->Length = 96;
        }
        e->Kanal = uint8_t(1 + i % 16);
        // Random start times in 0..4,999,999 leave the list unsorted and may repeat.
        e->Starttime = int32_t(rnd() % 5000000);
        t->eventsCol.push_back(e);
    }
    return t;
}

// Run at the end of each benchmark so the next one starts with no song open.
void closeAll() {
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
}

void BM_FillEventList(benchmark::State& state) {
    const int n = int(state.range(0));
    auto f = std::make_shared<File>();
    f->auflösung = 192;
    f->progressValue = 100;
    f->trackCol = {bigTrack(n)};
    f->trackCol[0]->eventsCol.push_back(std::make_shared<EventO>(EventO{"Tempo;100", 1, 0, 0, 0, 0, 0, 0, 0}));
    auto* w = fileFormOf(showSong(f));
    w->resize(1200, 800);
    w->show();
    w->LadeGeneralInformation();
    QApplication::processEvents();
    // With signals blocked, changing to tab 2 runs no tab-change handler, so the list is filled
    // only by the timed FillEventList call below.
    w->TabStrip1->blockSignals(true);
    w->TabStrip1->setCurrentIndex(2);
    w->TabStrip1->blockSignals(false);

    // The counters report the size measured after the last iteration's fill and paint, minus this
    // starting size.
    const long before = rssKiB();
    long after = before;
    for (auto _ : state) {
        w->EventsPic->FillEventList();
        // Painting the first screen belongs to a usable list.
        w->EventsPic->repaint();
        after = rssKiB();
        state.PauseTiming();
        // Clearing is untimed so every iteration fills the list from empty.
        w->EventsPic->clearList();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(n);
    state.counters["list_MiB"] = double(after - before) / 1024.0;
    state.counters["process_MiB"] = double(after) / 1024.0;
    closeAll();
}
BENCHMARK(BM_FillEventList)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Sorting after an edit: one event added to a filled list of n rows.
void BM_AddOneRow(benchmark::State& state) {
    const int n = int(state.range(0));
    auto f = std::make_shared<File>();
    f->progressValue = 100;
    f->trackCol = {bigTrack(n)};
    auto* w = fileFormOf(showSong(f));
    w->LadeGeneralInformation();
    w->selectTab(QStringLiteral("Events"));
    int32_t start = 0;
    for (auto _ : state) {
        auto e = std::make_shared<EventO>();
        e->description = "Text;x";
        // Evaluated as (start * 997) % 5,000,000, which scatters the new events across the track;
        // for example start 3 gives 2,991.
        e->Starttime = start++ * 997 % 5000000;
        f->trackCol[0]->eventsCol.push_back(e);
        // Passes the track's size including the event just pushed.
        w->EventsPic->AddEventRow(e, int(f->trackCol[0]->eventsCol.size()));
    }
    closeAll();
}
BENCHMARK(BM_AddOneRow)->Arg(200000)->Unit(benchmark::kMicrosecond);

void BM_OpenBigSong(benchmark::State& state) {
    const QString path = qEnvironmentVariable("KLANGORA_BIG_SONG");
    if (path.isEmpty()) {
        state.SkipWithError("KLANGORA_BIG_SONG not set");
        return;
    }
    const long before = rssKiB();
    long after = before;
    size_t events = 0, biggest = 0;
    for (auto _ : state) {
        auto f = std::make_shared<File>();
        // With no slash, slash is -1, so the folder is empty and the name is the whole path;
        // "/a/b.mid" gives folder "/a/" and name "b.mid".
        const int slash = path.lastIndexOf(u'/');
        f->filePath = path.left(slash + 1).toStdString();
        f->filePathOut = f->filePath;
        f->fileNameOut = path.mid(slash + 1).toStdString();
        auto* w = fileFormOf(showSong(f));
        w->resize(1200, 800);
        w->show();
        // Loading is timed, and it happens after the window is shown.
        if (!f->setFileName(f->fileNameOut)) {
            state.SkipWithError(f->lastError.c_str());
            closeAll();
            return;
        }
        f->progressValue = 100;
        w->LadeGeneralInformation();
        // The biggest track on the "Events" tab: a window the user can work in.
        int big = 1;
        events = 0;
        for (size_t i = 0; i < f->trackCol.size(); ++i) {
            events += f->trackCol[i]->eventsCol.size();
            if (f->trackCol[i]->eventsCol.size() > f->trackCol[size_t(big - 1)]->eventsCol.size()) big = int(i) + 1;
        }
        biggest = f->trackCol[size_t(big - 1)]->eventsCol.size();
        // The combo box index is 0-based, hence big - 1.
        w->TrackCmb->setCurrentIndex(big - 1);
        w->selectTab(QStringLiteral("Events"));
        w->TrackCmb_Click();
        QApplication::processEvents();
        w->repaint();
        // Memory is read while the window is still open, before the untimed close.
        after = rssKiB();
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
    state.counters["events"] = double(events);
    state.counters["biggest_track"] = double(biggest);
    state.counters["peak_MiB_added"] = double(after - before) / 1024.0;
}
BENCHMARK(BM_OpenBigSong)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // An explicitly set platform is kept; otherwise the benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
