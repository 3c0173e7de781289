// The filter window on a track of 200,000 events (180,000 notes): a keystroke in a criterion box with
// automatic filtering (matching, the list's new rows and painting them), the whole list shown, and the actions
// on every hit as the buttons run them (the undo step and the file window following included).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <functional>
#include <random>

#include "app/appstate.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "tools/toolwindows.h"
#include "tools/filterform.h"

namespace {

// Event count of the generated track; every tenth event is a controller change, so 20,000 are
// controllers and 180,000 are notes.
constexpr int kEvents = 200000;

// The fixed seed 11 gives every run the same events. Event i starts at i*24 ticks on channel 1 + i
// % 16, so the channels cycle 1..16; event 17, for example, lands on channel 2 at tick 408.
TrackPtr bigTrack() {
    std::mt19937 rnd(11);
    auto t = std::make_shared<Track>();
    t->header = "Gross";
    t->eventsCol.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_shared<EventO>();
        // Events 0, 10, 20, … become controller changes with the fixed values 7 and 100. All other
        // events are notes.
        if (i % 10 == 0) {
            e->description = "ControlChange";
            e->value1 = 7;
            e->value2 = 100;
        } else {
            e->description = "NoteOn";
            // The pitch falls in 30..89 (30 + rnd() % 60) and the velocity in 1..127 (1 + rnd() %
            // 127).
            e->value1 = uint8_t(30 + rnd() % 60);
            e->value2 = uint8_t(1 + rnd() % 127);
            e->Length = int32_t(rnd() % 500);
        }
        e->Kanal = uint8_t(1 + i % 16);
        e->Starttime = i * 24;
        t->eventsCol.push_back(e);
    }
    return t;
}

// Holds what open() returns, so the benchmark body and close() work on the same document and
// filter window.
struct Setup {
    SongDocument* doc = nullptr;
    FilterForm* form = nullptr;
};

// Loads the name tables and builds a song of a master track and the big track. It shows the song
// in its file window on the big track's Events tab, then opens the filter window through the
// window opener.
Setup open() {
    loadNoteNames();
    loadInstrumentNames();
    loadControllerNames();
    auto f = std::make_shared<File>();
    f->auflösung = 192;
    f->progressValue = 100;
    f->fileNameOut = "gross.mid";
    // Index 0 is the master track, so index 1 (chosen below) is the 200,000-event track.
    f->trackCol = {newMasterTrack(120), bigTrack()};
    Setup s;
    s.doc = showSong(f);
    FileForm* w = fileFormOf(s.doc);
    w->resize(1200, 800);
    w->show();
    w->LadeGeneralInformation();
    w->TrackCmb->setCurrentIndex(1);
    w->TrackCmb_Click();
    w->selectTab(QStringLiteral("Events"));
    registerToolWindows();
    runWindowOpener(QStringLiteral("FilterForm"));
    s.form = qobject_cast<FilterForm*>(openToolForm.data());
    s.form->resize(1080, 620);
    s.form->show();
    s.form->Combo2->setCurrentIndex(1);
    // Lets the queued layout and paint events of the new windows run before any timing starts.
    QApplication::processEvents();
    return s;
}

// Closes the filter window and runs the pending deferred deletions at once, before the global form
// pointer is cleared. It then closes songs until the registry is empty.
void close(Setup& s) {
    s.form->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openToolForm = nullptr;
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
}

// sendEvent delivers the press synchronously, so the form's handler has finished when this
// returns. No key release is sent.
void key(QWidget* w, int k, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// One keystroke in "Startzeit" ("beginnt mit"): the filter is built again and the list shows its first screen.
void BM_KeystrokeRefilters(benchmark::State& state) {
    Setup s = open();
    size_t hits = 0;
    for (auto _ : state) {
        key(s.form->Starttime, Qt::Key_1, QStringLiteral("1"));
        // repaint() paints at once rather than scheduling a paint, so painting the new rows falls
        // inside the timing.
        s.form->HitLst->repaint();
        hits = s.form->hits().size();
        // The Backspace that removes the typed "1" is not timed, so each iteration types into the
        // same starting text.
        state.PauseTiming();
        key(s.form->Starttime, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    // The hit count of the last iteration is reported.
    state.counters["hits"] = double(hits);
    close(s);
}
BENCHMARK(BM_KeystrokeRefilters)->Unit(benchmark::kMillisecond)->Iterations(20);

// "Filter löschen": every note of the track is a hit.
void BM_WholeTrackListed(benchmark::State& state) {
    Setup s = open();
    for (auto _ : state) {
        state.PauseTiming();
        // A channel criterion is set untimed, so every timed click of "Filter löschen" starts from
        // a narrowed filter.
        s.form->Kanal->setText(QStringLiteral("1"));
        state.ResumeTiming();
        s.form->DelFilter->click();
        s.form->HitLst->repaint();
    }
    state.counters["hits"] = double(s.form->hits().size());
    close(s);
}
BENCHMARK(BM_WholeTrackListed)->Unit(benchmark::kMillisecond)->Iterations(10);

// An action on all 180,000 hits, then undone outside the timing.
void runAction(benchmark::State& state, const std::function<void(FilterForm*)>& act) {
    // Each iteration times the action and the event processing after it. It then undoes the
    // action, rebuilds the filter and processes events untimed, so the next iteration again acts
    // on all hits.
    Setup s = open();
    for (auto _ : state) {
        act(s.form);
        // Posted work that follows the action, such as the file window catching up, runs here and
        // is counted.
        QApplication::processEvents();
        state.PauseTiming();
        s.doc->undo();
        s.form->BuildFilter();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["hits"] = double(s.form->hits().size());
    close(s);
}

void BM_AnwendenOnAllHits(benchmark::State& state) {
    runAction(state, [](FilterForm* f) {
        // fromUtf8 keeps the umlaut of the item's text intact.
        f->Was->setCurrentText(QString::fromUtf8("Lautstärke"));
        // Operator "*" with value 1.5: the action scales each hit's volume by 1.5.
        f->Rechenzeichen->setCurrentText(QStringLiteral("*"));
        f->Wert->setText(QStringLiteral("1.5"));
        f->Anwenden->click();
    });
}
BENCHMARK(BM_AnwendenOnAllHits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LöschenAllHits(benchmark::State& state) {
    runAction(state, [](FilterForm* f) { f->Löschen->click(); });
}
BENCHMARK(BM_LöschenAllHits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UmwandelnAllHits(benchmark::State& state) {
    runAction(state, [](FilterForm* f) {
        // Chooses Aftertouch as the type the hits are converted to.
        f->UmwandelnCmb->setCurrentText(QStringLiteral("Aftertouch"));
        f->Umwandeln->click();
    });
}
BENCHMARK(BM_UmwandelnAllHits)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set only when the variable is empty, so a platform chosen by the
    // user stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any benchmark creates a widget.
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
