// Note editor on a track of 100,000 notes: DrawNotes, painting one viewport, one scroll step, hovering;
// pasting 40,000 notes into a song's track (one step of its history) and taking the paste back.
//
//   bench_gui_noteeditor_bench [benchmark flags]
//   bench_gui_noteeditor_bench --screenshot=out.png [--song=file.mid] [--track=N] [--faktor=50]
//     renders the editor with the notes of a song (or of the benchmark track) into a PNG;
//     --screenshot=- keeps the editor open instead.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "noteeditor/notenobj.h"

namespace {

// Chords of eight notes every 24 ticks over 70 rows: 12,500 chords, 300,000 ticks.
TrackPtr bigTrack() {
    static TrackPtr t = [] {
        auto tr = std::make_shared<Track>();
        tr->eventsCol.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            auto e = std::make_shared<EventO>();
            e->description = "NoteOn";
            e->Kanal = 1;
            e->Starttime = (i / 8) * 24;
            e->Length = 24 + (i * 37) % 169;
            e->value1 = static_cast<uint8_t>(30 + (i * 7 + (i / 8) * 5) % 70);
            e->value2 = static_cast<uint8_t>(40 + i % 80);
            tr->eventsCol.push_back(e);
        }
        return tr;
    }();
    return t;
}

void setUpTables() {
    noteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
}

std::unique_ptr<NotenObj> makeEditor(double faktor) {
    setUpTables();
    auto ed = std::make_unique<NotenObj>();
    ed->resize(1400, 800);
    ed->show();
    ed->auflösung = 192;
    ed->InitLength();
    ed->faktor = faktor;
    return ed;
}

void BM_DrawNotes(benchmark::State& state) {
    auto ed = makeEditor(state.range(0));
    TrackPtr t = bigTrack();
    for (auto _ : state) {
        ed->DrawNotes(t);
        benchmark::DoNotOptimize(ed->noteCol.size());
    }
    state.counters["notes"] = static_cast<double>(ed->noteCol.size());
}
BENCHMARK(BM_DrawNotes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Cursor in the middle of the notes' time range that fits on the canvas, middle pitch.
void placeInTheMiddle(NotenObj& ed) {
    double ticks = std::min(150000.0, NotenObj::kPicWidth * ed.faktor / 2);
    ed.SetSel(ticks / ed.faktor, ed.CalcYPos(65), true);
}

void BM_PaintViewport(benchmark::State& state) {
    auto ed = makeEditor(state.range(0));
    ed->DrawNotes(bigTrack());
    placeInTheMiddle(*ed);
    QWidget* vp = ed->canvasWidget();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vp->render(&img);
        benchmark::ClobberMemory();
    }
    state.counters["px"] = vp->width() * vp->height();
}
BENCHMARK(BM_PaintViewport)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state) {
    auto ed = makeEditor(state.range(0));
    ed->DrawNotes(bigTrack());
    placeInTheMiddle(*ed);
    QWidget* vp = ed->canvasWidget();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    int base = ed->scroll->value(), step = 1;
    for (auto _ : state) {
        ed->scroll->setValue(base + step);  // one step right, next time back
        step = -step;
        vp->render(&img);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScrollStep)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Pointer moves over the notes: hit-testing through the index, pointer panels, pointer shape.
void BM_HoverMove(benchmark::State& state) {
    auto ed = makeEditor(state.range(0));
    ed->DrawNotes(bigTrack());
    placeInTheMiddle(*ed);
    QWidget* vp = ed->canvasWidget();
    int i = 0;
    for (auto _ : state) {
        QPointF p(40 + (i * 37) % (vp->width() - 80), 10 + (i * 53) % (vp->height() - 20));
        QMouseEvent e(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
        ++i;
    }
}
BENCHMARK(BM_HoverMove)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// Pastes 40,000 copied notes at the cursor of a song's track that holds range(0) notes already; the
// paste is one step of the song's history, taken back (not timed) before the next paste.
void BM_Paste40000(benchmark::State& state) {
    auto ed = makeEditor(200);
    auto song = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    for (int64_t i = 0; i < state.range(0); ++i) t->eventsCol.push_back(copyEvent(*bigTrack()->eventsCol[size_t(i)]));
    song->trackCol = {t};
    SongDocument doc(song);
    ed->setDocument(&doc);
    ed->DrawNotes(t);
    std::vector<EventPtr> clip;
    for (int i = 0; i < 40000; ++i) {
        EventPtr c = copyEvent(*bigTrack()->eventsCol[size_t(i)]);
        clip.push_back(c);
    }
    eventClipboard = clip;
    ed->SetSel(1.0, ed->CalcYPos(60), true);
    QWidget* vp = ed->canvasWidget();
    QImage img(vp->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ed->ClipBoardGet();
        vp->render(&img);  // the first paint after the paste sorts the index
        state.PauseTiming();
        doc.undo();
        ed->SetSel(1.0, ed->CalcYPos(60), true);
        state.ResumeTiming();
    }
    state.counters["track_notes"] = static_cast<double>(ed->noteCol.size());
    eventClipboard.reset();
}
BENCHMARK(BM_Paste40000)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

// Undo and redo of that paste.
void BM_PasteUndoRedo(benchmark::State& state) {
    auto ed = makeEditor(200);
    auto song = std::make_shared<File>();
    auto t = std::make_shared<Track>();
    song->trackCol = {t};
    SongDocument doc(song);
    ed->setDocument(&doc);
    ed->DrawNotes(t);
    std::vector<EventPtr> clip;
    for (int i = 0; i < 40000; ++i) clip.push_back(copyEvent(*bigTrack()->eventsCol[size_t(i)]));
    eventClipboard = clip;
    ed->ClipBoardGet();
    for (auto _ : state) {
        doc.undo();
        doc.redo();
    }
    state.counters["notes"] = static_cast<double>(ed->noteCol.size());
    eventClipboard.reset();
}
BENCHMARK(BM_PasteUndoRedo)->Unit(benchmark::kMillisecond);

int screenshot(const std::string& out, const std::string& songPath, int trackNr, double faktor) {
    setUpTables();
    NotenObj ed;
    ed.resize(1200, 640);
    ed.show();
    auto songPtr = std::make_shared<File>();
    File& song = *songPtr;
    std::unique_ptr<SongDocument> doc;  // the song's bars and beats come through its document
    TrackPtr t;
    if (!songPath.empty()) {
        auto slash = songPath.find_last_of('/');
        song.filePath = slash == std::string::npos ? std::string() : songPath.substr(0, slash + 1);
        song.doNotCheckFirstTrack = true;
        if (!song.setFileName(slash == std::string::npos ? songPath : songPath.substr(slash + 1))) {
            fprintf(stderr, "cannot read %s: %s\n", songPath.c_str(), song.lastError.c_str());
            return 1;
        }
        if (trackNr < 1 || trackNr > static_cast<int>(song.trackCol.size())) {
            fprintf(stderr, "track %d of %zu\n", trackNr, song.trackCol.size());
            return 1;
        }
        t = song.trackCol[trackNr - 1];
        ed.auflösung = song.auflösung;
        doc = std::make_unique<SongDocument>(songPtr);
        ed.setDocument(doc.get());
    } else {
        t = bigTrack();
    }
    ed.InitLength();
    ed.faktor = faktor;
    ed.DrawNotes(t);
    // Cursor on the lowest note, mark the first three notes to show both colours.
    int low = 127;
    for (auto& n : ed.noteCol) low = std::min<int>(low, n->value1);
    ed.SetSel(0.5, ed.CalcYPos(std::min(low + 6, 127)), true);
    for (int i = 0; i < 3 && i < static_cast<int>(ed.noteCol.size()); ++i) ed.setNoteMarked(i, true);
    if (!ed.noteCol.empty()) ed.SetNote(ed.noteCol.front());
    QApplication::processEvents();
    if (out == "-") {  // stay open for a hand-driven look
        ed.setWindowTitle("Noten");
        ed.canvasWidget()->setFocus();
        return QApplication::exec();
    }
    QImage img(ed.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    ed.render(&img);
    if (!img.save(QString::fromStdString(out))) return 1;
    printf("%zu notes, saved %s\n", ed.noteCol.size(), out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot, songPath;
    int trackNr = 1;
    double faktor = 50;
    for (int i = 1; i < argc; ++i) {
        if (!strncmp(argv[i], "--screenshot=", 13)) shot = argv[i] + 13;
        else if (!strncmp(argv[i], "--song=", 7)) songPath = argv[i] + 7;
        else if (!strncmp(argv[i], "--track=", 8)) trackNr = atoi(argv[i] + 8);
        else if (!strncmp(argv[i], "--faktor=", 9)) faktor = atof(argv[i] + 9);
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && shot.empty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    if (!shot.empty()) return screenshot(shot, songPath, trackNr, faktor);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
