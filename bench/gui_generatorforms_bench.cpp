// The generator windows on a track of 200,000 events: "Fertig stellen" of the echo wizard, "Ok" of a lead-in
// over the whole track and "Fertig stellen" of a velocity curve drawn across the area, each as the user runs it
// (the undo step and the song's window following included). Undone outside the timing.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include "app/appstate.h"
#include "generator_song.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "filewindow/fileform.h"
#include "tools/toolwindows.h"
#include "tools/echoform.h"
#include "tools/effekteform.h"
#include "tools/leadinoutform.h"

namespace {

// The event count handed to bigSong() for the generated song.
constexpr int kEvents = 200000;

// Loads the name tables, builds a song of kEvents events, shows it in its file window and
// registers the tool windows. Events are then processed so the window has settled before a
// benchmark starts.
SongDocument* openBigSong() {
    loadNoteNames();
    loadInstrumentNames();
    auto f = std::make_shared<File>(bigSong(kEvents));
    f->progressValue = 100;
    f->fileNameOut = "gross.mid";
    SongDocument* doc = showSong(f);
    FileForm* w = fileFormOf(doc);
    w->resize(1200, 800);
    w->show();
    w->LadeGeneralInformation();
    registerToolWindows();
    QApplication::processEvents();
    return doc;
}

template <class Form>
Form* openForm(const char* name) {
    runWindowOpener(QString::fromUtf8(name));
    auto* f = qobject_cast<Form*>(openToolForm.data());
    f->show();
    return f;
}

// Closes the open tool window if there is one and runs deferred deletions before clearing the
// pointer, then closes every song.
void closeAll() {
    if (openToolForm) openToolForm->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openToolForm = nullptr;
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
}

// Undoes the timed step and processes the events that follow, both untimed, so each iteration
// starts from the original song.
void undo(benchmark::State& state, SongDocument* doc) {
    state.PauseTiming();
    doc->undo();
    QApplication::processEvents();
    state.ResumeTiming();
}

void BM_EchoOfTheBigTrack(benchmark::State& state) {
    SongDocument* doc = openBigSong();
    for (auto _ : state) {
        // The echo wizard is opened and its first two pages filled outside the timing: Combo2
        // index 1, then a delay of 120. Only the third WeiterCb click, the finishing step, is
        // timed.
        state.PauseTiming();
        auto* f = openForm<EchoForm>("EchoForm");
        f->Combo2->setCurrentIndex(1);
        f->WeiterCb->click();
        f->Verzögerung->setText(QStringLiteral("120"));
        f->WeiterCb->click();
        state.ResumeTiming();
        f->WeiterCb->click();
        // Processing events inside the timing counts the song's window following the change.
        QApplication::processEvents();
        undo(state, doc);
    }
    closeAll();
}
BENCHMARK(BM_EchoOfTheBigTrack)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LeadInOverTheBigTrack(benchmark::State& state) {
    SongDocument* doc = openBigSong();
    // The lead-in form is set up once, before the loop, and its Ok is clicked again in every
    // iteration.
    auto* f = openForm<LeadInOutForm>("LeadInOutForm");
    f->Combo2->setCurrentIndex(1);
    f->Opt[1]->click();
    // The tick count is 200,000 * 120 = 24,000,000.
    f->txtTicks->setText(QString::number(kEvents * 120));
    for (auto _ : state) {
        f->bttOk->click();
        QApplication::processEvents();
        undo(state, doc);
    }
    closeAll();
}
BENCHMARK(BM_LeadInOverTheBigTrack)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VelocityCurveOnTheBigTrack(benchmark::State& state) {
    SongDocument* doc = openBigSong();
    for (auto _ : state) {
        state.PauseTiming();
        auto* f = openForm<EffekteForm>("EffekteForm");
        f->Combo2->setCurrentIndex(1);
        f->EffectOnCmb->setCurrentIndex(1);  // "Lautstärken (jedes Events)"
        f->WeiterCb->click();
        // A diagonal across the whole area.
        QWidget* pic = f->Pic;
        // From the bottom-left pixel to the top-right one; a 400x300 area gives (0,299) to
        // (399,0).
        const QPointF from(0, pic->height() - 1), to(pic->width() - 1, 0);
        QMouseEvent press(QEvent::MouseButtonPress, from, pic->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, pic->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // A press and then a move with the left button held draw the line. No release is sent.
        QApplication::sendEvent(pic, &press);
        QApplication::sendEvent(pic, &move);
        state.ResumeTiming();
        // Only this last click, which applies the curve, is timed, together with the event
        // processing after it.
        f->WeiterCb->click();
        QApplication::processEvents();
        undo(state, doc);
    }
    closeAll();
}
BENCHMARK(BM_VelocityCurveOnTheBigTrack)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // As in the other benchmarks, a platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
