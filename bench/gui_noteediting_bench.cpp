// Editing notes as musicians do, on big songs: the velocity lane painted under a track of 200,000 notes,
// transposing 200,000 marked notes with their undo step (the computation, and the editor's Ctrl+Up with the
// editor following), and a frame of the canvas with the other tracks of a 1,000,000-event song behind.
//
//   bench_gui_noteediting_bench --song=big.mid [benchmark flags]
//     big.mid: the 1,000,000-event song (bench/bigsmf.py 1000000 big.mid 16); run_noteediting_bench.sh makes it.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <unordered_set>

#include "app/appstate.h"
#include "chordtrack.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "noteeditor/notelane.h"
#include "noteeditor/notenobj.h"
#include "tools/transpose.h"

namespace {

std::string g_song;

std::unique_ptr<NotenObj> makeEditor(double faktor) {
    noteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
    auto ed = std::make_unique<NotenObj>();
    ed->resize(1400, 800);
    ed->show();
    ed->auflösung = 192;
    ed->InitLength();
    ed->faktor = faktor;
    return ed;
}

// The lane of velocities under 200,000 notes, cursor in the middle of the track, every note marked or none.
void BM_LanePaint(benchmark::State& state) {
    auto ed = makeEditor(double(state.range(0)));
    ed->DrawNotes(chordTrack(200000));
    ed->SetSel(std::min(300000.0, NotenObj::kPicWidth * ed->faktor / 2) / ed->faktor, ed->CalcYPos(65), true);
    if (state.range(1)) ed->MarkAll();
    QWidget* lane = ed->lane();
    QImage img(lane->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        lane->render(&img);
        benchmark::ClobberMemory();
    }
    state.counters["lane_px"] = lane->width() * lane->height();
}
BENCHMARK(BM_LanePaint)->Args({50, 0})->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

// The transposition as "Transponieren..." runs it: one step of the song's history, and its undo.
void BM_Transpose200000Marked(benchmark::State& state) {
    auto song = std::make_shared<File>();
    TrackPtr t = chordTrack(200000);
    song->trackCol = {t};
    SongDocument doc(song);
    std::unordered_set<const EventO*> marked;
    for (const EventPtr& e : t->eventsCol) marked.insert(e.get());
    TransposeParams p;
    p.semitones = 1;
    p.scope = TransposeScope::Marked;
    p.track = t;
    p.marked = &marked;
    for (auto _ : state) {
        doc.edit("Transponieren", [&](SongEdit& e) { transpose(e, p); });
        doc.undo();
    }
    state.counters["notes"] = double(marked.size());
}
BENCHMARK(BM_Transpose200000Marked)->Unit(benchmark::kMillisecond);

// Ctrl+Up on 200,000 marked notes in the note editor, which follows the change, and its undo.
void BM_CtrlUp200000Marked(benchmark::State& state) {
    auto ed = makeEditor(200);
    auto song = std::make_shared<File>();
    TrackPtr t = chordTrack(200000);
    song->trackCol = {t};
    SongDocument doc(song);
    ed->setDocument(&doc);
    ed->DrawNotes(t);
    ed->MarkAll();
    for (auto _ : state) {
        ed->moveMarked(1, 0);
        doc.undo();
    }
    state.counters["notes"] = double(ed->noteCol.size());
}
BENCHMARK(BM_CtrlUp200000Marked)->Unit(benchmark::kMillisecond);

struct BigSong {
    FilePtr song = std::make_shared<File>();
    std::unique_ptr<SongDocument> doc;
    size_t events = 0;
};

BigSong& bigSong() {
    static BigSong b = [] {
        BigSong s;
        const auto slash = g_song.find_last_of('/');
        s.song->filePath = slash == std::string::npos ? std::string() : g_song.substr(0, slash + 1);
        s.song->doNotCheckFirstTrack = true;
        if (g_song.empty() || !s.song->setFileName(slash == std::string::npos ? g_song : g_song.substr(slash + 1)))
            fprintf(stderr, "no song (--song=big.mid): %s\n", s.song->lastError.c_str());
        for (const auto& t : s.song->trackCol) s.events += t->eventsCol.size();
        s.doc = std::make_unique<SongDocument>(s.song);
        return s;
    }();
    return b;
}

// A frame of the canvas showing track 2 with the other tracks behind, scrolled one step each time; the
// indexes of the other tracks are built before (the first frame, reported by BM_OtherTracksFirstFrame).
void BM_OtherTracksFrame(benchmark::State& state) {
    BigSong& b = bigSong();
    if (b.song->trackCol.size() < 3) return state.SkipWithError("no song");
    auto ed = makeEditor(double(state.range(0)));
    ed->setDocument(b.doc.get());
    ed->DrawNotes(b.song->trackCol[1]);
    ed->setOtherTracksShown(true);
    ed->SetSel(40.0, ed->CalcYPos(62), true);
    QWidget* vp = ed->canvasWidget();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    vp->render(&img);
    const int base = ed->scroll->value();
    int step = 1;
    for (auto _ : state) {
        ed->scroll->setValue(base + step);
        step = -step;
        vp->render(&img);
        benchmark::ClobberMemory();
    }
    state.counters["song_events"] = double(b.events);
}
BENCHMARK(BM_OtherTracksFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_OtherTracksFirstFrame(benchmark::State& state) {
    BigSong& b = bigSong();
    if (b.song->trackCol.size() < 3) return state.SkipWithError("no song");
    auto ed = makeEditor(200);
    ed->setDocument(b.doc.get());
    ed->DrawNotes(b.song->trackCol[1]);
    ed->SetSel(40.0, ed->CalcYPos(62), true);
    QWidget* vp = ed->canvasWidget();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        ed->setDocument(b.doc.get());  // forgets the indexes
        ed->setOtherTracksShown(true);
        state.ResumeTiming();
        vp->render(&img);
        state.PauseTiming();
        ed->setOtherTracksShown(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OtherTracksFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!strncmp(argv[i], "--song=", 7)) g_song = argv[i] + 7;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
