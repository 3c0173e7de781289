// The track tools' windows on a track of 200,000 events, as a user runs them: "Ok" of auto-align, split and
// merge, a bar of the sync window dropped and a typed Startzeit (with the view following), painting a time
// line of 2,000 tracks, and "Alle ->" of a file whose track must be converted to the song's resolution. Each
// includes the undo step and the song's file window following it.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "app/appstate.h"
#include "core/helpers.h"
#include "filewindow/fileform.h"
#include "model/songio.h"
#include "core/toolwindow.h"
#include "tools/toolwindows.h"
#include "tools/importform.h"
#include "tools/korrekturform.h"
#include "tools/mergeform.h"
#include "tools/splitform.h"
#include "tools/tracksyncform.h"
#include "tracktools_bench.h"

namespace {

SongDocument* openSong(std::vector<TrackPtr> tracks, int32_t resolution = 192) {
    auto f = std::make_shared<File>();
    f->auflösung = resolution;
    f->progressValue = 100;
    f->fileNameOut = "gross.mid";
    f->trackCol = std::move(tracks);
    SongDocument* d = showSong(f);
    FileForm* w = fileFormOf(d);
    w->resize(1200, 800);
    w->show();
    w->LadeGeneralInformation();
    QApplication::processEvents();
    return d;
}

template <class Form>
Form* openTool(const char* name) {
    runWindowOpener(QString::fromLatin1(name));
    auto* f = qobject_cast<Form*>(openToolForm.data());
    f->show();
    QApplication::processEvents();
    return f;
}

void closeAll() {
    if (auto* t = qobject_cast<ToolWindow*>(openToolForm.data())) t->closeWindow();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openToolForm = nullptr;
    while (!songRegistry().empty()) closeSong(songRegistry().at(1));
}

// Opens the window, sets its fields, then times "Ok" (the run, its undo step, the views following); the
// song is restored by undo outside the timing.
template <class Form>
void runOk(benchmark::State& state, const char* name, const std::function<void(Form*)>& prepare) {
    SongDocument* doc = openSong({newMasterTrack(120), trackbench::bigTrack()});
    for (auto _ : state) {
        state.PauseTiming();
        Form* f = openTool<Form>(name);
        prepare(f);
        state.ResumeTiming();
        f->OkCb->click();
        QApplication::processEvents();
        state.PauseTiming();
        doc->undo();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    closeAll();
}

void BM_AutoAlignStartzeiten(benchmark::State& state) {
    runOk<KorrekturForm>(state, "KorrekturForm", [](KorrekturForm* f) {
        f->Combo2->setCurrentIndex(1);
        f->StartzeitenOB->setChecked(true);
        f->RoundTxt->setText(QStringLiteral("96"));
        for (int i = 0; i < f->EffectOnLst->count(); ++i) f->EffectOnLst->item(i)->setCheckState(Qt::Checked);
    });
}
BENCHMARK(BM_AutoAlignStartzeiten)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SplitDeletingSource(benchmark::State& state) {
    runOk<SplitForm>(state, "SplitForm", [](SplitForm* f) {
        f->Combo2->setCurrentIndex(1);
        f->DelSource->setChecked(true);
    });
}
BENCHMARK(BM_SplitDeletingSource)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MergeIntoNewTrack(benchmark::State& state) {
    runOk<TracksZusammenfassenForm>(state, "TracksZusammenfassenForm", [](TracksZusammenfassenForm* f) {
        f->InFileLst->item(0)->setCheckState(Qt::Checked);
        f->InFileLst->item(1)->setCheckState(Qt::Checked);
        f->Opt[1]->setChecked(true);
        f->OutTrackHeaderTxt->setText(QStringLiteral("Alles"));
        f->DeleteChk->setChecked(true);
    });
}
BENCHMARK(BM_MergeIntoNewTrack)->Unit(benchmark::kMillisecond)->Iterations(5);

// The big track's bar dropped elsewhere (one undo step; the file window and the bars follow), and one
// typed digit with the bar following it.
void BM_SyncDropAndTypedDigit(benchmark::State& state) {
    openSong({newMasterTrack(120), trackbench::bigTrack()});
    auto* f = openTool<KanalSynchronisationForm>("KanalSynchronisationForm");
    f->resize(900, 560);
    f->Combo2->setCurrentIndex(1);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(f->Startzeit, &press);
        f->commitTyped();
        f->Picture2->viewport()->repaint();
        if (++n % 6 == 0) {
            state.PauseTiming();
            f->Startzeit->setText(QStringLiteral("1"));
            f->commitTyped();
            state.ResumeTiming();
        }
    }
    closeAll();
}
BENCHMARK(BM_SyncDropAndTypedDigit)->Unit(benchmark::kMillisecond)->Iterations(20);

// A time line of 2,000 tracks scrolled to its middle and painted: only the rows in view are drawn.
void BM_SyncPaint2000Tracks(benchmark::State& state) {
    std::vector<TrackPtr> tracks;
    for (int i = 0; i < 2000; ++i) tracks.push_back(trackbench::bigTrack(100, i * 50, "T" + std::to_string(i)));
    openSong(std::move(tracks));
    auto* f = openTool<KanalSynchronisationForm>("KanalSynchronisationForm");
    f->resize(900, 560);
    QApplication::processEvents();
    f->Picture2->showRow(1000);
    for (auto _ : state) f->Picture2->viewport()->repaint();
    closeAll();
}
BENCHMARK(BM_SyncPaint2000Tracks)->Unit(benchmark::kMillisecond)->Iterations(50);

// "Alle ->" of a file with the big track at 384 ticks per quarter into a song of 480: read outside the
// timing, converted and moved inside it.
void BM_ImportAllConverted(benchmark::State& state) {
    const std::string dir = std::filesystem::temp_directory_path() / ("klangora_importbench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    File other;
    other.auflösung = 384;
    other.trackCol = {newMasterTrack(120), trackbench::bigTrack()};
    std::string error;
    writeSongFile(other, dir + "/gross.mid", WriteOptions{}, error);
    SongDocument* doc = openSong({newMasterTrack(120)}, 480);
    auto* f = openTool<ImportForm>("ImportForm");
    for (auto _ : state) {
        state.PauseTiming();
        f->ImportFile(QString::fromStdString(dir + "/"), QStringLiteral("gross.mid"));
        state.ResumeTiming();
        f->TransferAll->click();
        QApplication::processEvents();
        state.PauseTiming();
        doc->undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    closeAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportAllConverted)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    registerToolWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
