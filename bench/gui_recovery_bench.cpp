// Recovery copies of the 1,000,000-event song of bigsmf.py: how long writing a copy takes, and the longest
// pause of the user interface meanwhile, measured as the delay of a 5 ms timer on the user-interface thread
// (the same measurement with no copy being written shows what the machine itself adds).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>

#include "app/recoverykeeper.h"
#include "core/recovery.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "model/model.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty string when the file is absent, so the caller can skip the benchmark instead of
// failing. The directory comes from KLANGORA_BENCH_DIR, or /tmp when it is unset.
std::string songFile() {
    const char* dirEnv = std::getenv("KLANGORA_BENCH_DIR");
    const fs::path file = fs::path(dirEnv ? dirEnv : "/tmp") / "big_1000000.mid";
    return fs::exists(file) ? file.string() : std::string();
}

// Returns the CPU time of the whole process, in milliseconds, so work on any of its threads
// counts. For example, 2 s and 500,000,000 ns give 2500 ms.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Longest gap between two ticks of a 5 ms timer while running runs the event loop until done() holds.
template <class Start, class Done>
double longestPauseMs(Start start, Done done) {
    // The timer is local, so it stops with the function. PreciseTimer keeps the 5 ms interval from
    // being coarsened.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer since;
    double longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Each tick records only how far the gap overshot 5 ms: a 12 ms gap counts as a 7 ms
        // pause. Because longest starts at 0, early ticks never lower it.
        longest = std::max(longest, double(since.nsecsElapsed()) / 1e6 - 5.0);
        since.restart();
    });
    tick.start(5);
    since.start();
    QApplication::processEvents();
    // start runs after the timer is already ticking, so a stall caused by start itself is
    // measured.
    start();
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // A little longer, so a pause right at the end is seen too.
    QElapsedTimer tail;
    tail.start();
    while (tail.elapsed() < 50) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return std::max(0.0, longest);
}

void BM_RecoveryCopyOfAMillionEvents(benchmark::State& state) {
    const std::string path = songFile();
    if (path.empty()) {
        state.SkipWithError("big_1000000.mid missing (bench/run_recovery_bench.sh makes it)");
        return;
    }
    // setFileName reports failure through its return value and lastError, which becomes the skip
    // message.
    auto f = std::make_shared<File>();
    f->doNotCheckFirstTrack = true;
    const fs::path p(path);
    f->filePath = p.parent_path().string() + "/";
    if (!f->setFileName(p.filename().string())) {
        state.SkipWithError(f->lastError.c_str());
        return;
    }
    f->filePathOut = f->filePath;
    f->fileNameOut = f->fileName();
    size_t events = 0;
    for (const auto& t : f->trackCol) events += t->eventsCol.size();
    auto doc = std::make_shared<SongDocument>(f);
    // The document stays registered for the whole run and is removed at the end, before the
    // directory is deleted.
    songRegistry().add(doc);
    // Each process gets its own directory under the temp directory, and remove_all deletes it with
    // its contents at the end.
    const fs::path root = fs::temp_directory_path() / ("klangora-recovery-bench-" + std::to_string(::getpid()));
    RecoveryKeeper keeper(root.string() + "/");
    keeper.setDelayOverride(0);
    bool written = false;
    // written takes the ok flag of each copyWritten, so a failed write leaves it false and the
    // wait goes on.
    QObject::connect(&keeper, &RecoveryKeeper::copyWritten, [&](SongDocument*, bool ok) { written = ok; });

    // The parts on their own: the snapshot (on the user-interface thread) and the writing (on the writer's).
    double snapshotMs = 0, snapshotCpuMs = 0, writeMs = 0, writeCpuMs = 0;
    {
        double c0 = cpuMs();
        auto t0 = std::chrono::steady_clock::now();
        // The snapshot and the write are each timed on the steady clock and in process CPU time.
        auto snap = std::make_shared<SongSnapshot>(snapshotOf(*f));
        snapshotMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        snapshotCpuMs = cpuMs() - c0;
        c0 = cpuMs();
        t0 = std::chrono::steady_clock::now();
        FilePtr frozen = songOf(*snap);
        // The snapshot is released before the write starts.
        snap.reset();
        std::string error;
        writeRecoveryCopy((root / "alone.kgr").string(), *frozen, {f->filePath, f->fileNameOut, f->auflösung, false, false, 0}, error);
        writeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        writeCpuMs = cpuMs() - c0;
    }

    // copyMs is a sum that is divided by the iteration count at the end. The two pause values keep
    // only their maximum.
    double copyMs = 0, pauseMs = 0, idlePauseMs = 0;
    int round = 0;
    for (auto _ : state) {
        // This idle baseline runs 600 ms of event loop with no work. t0 is captured when the
        // lambda is created.
        idlePauseMs = std::max(idlePauseMs, longestPauseMs([] {}, [t0 = std::chrono::steady_clock::now()] {
            return std::chrono::steady_clock::now() - t0 > std::chrono::milliseconds(600);
        }));
        written = false;
        // This t0 is set inside start, so the copy time counts from the edit.
        std::chrono::steady_clock::time_point t0;
        pauseMs = std::max(pauseMs, longestPauseMs(
                                        [&] {
                                            t0 = std::chrono::steady_clock::now();
                                            doc->edit("Tempo", [&](SongEdit& e) {
                                                const TrackPtr& t = f->trackCol.front();
                                                // The first track's Startzeit moves +1 in odd rounds
                                                // and -1 in even ones, so every round changes the
                                                // song and every second round restores it.
                                                e.setStartzeit(t, t->Startzeit + (++round % 2 ? 1 : -1));
                                            });
                                        },
                                        [&] { return written; }));
        // This is measured after longestPauseMs returns, so it includes that function's 50 ms
        // tail.
        copyMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // The copy's size is read from the keeper's path for this document after the loop.
    const uintmax_t bytes = fs::file_size(keeper.copyPath(doc.get()));
    state.counters["events"] = double(events);
    state.counters["copy_MB"] = double(bytes) / 1e6;
    state.counters["copy_written_ms"] = copyMs / double(state.iterations());
    state.counters["longest_ui_pause_ms"] = pauseMs;
    state.counters["idle_longest_ui_pause_ms"] = idlePauseMs;
    state.counters["snapshot_ms"] = snapshotMs;
    state.counters["snapshot_cpu_ms"] = snapshotCpuMs;
    state.counters["write_alone_ms"] = writeMs;
    state.counters["write_alone_cpu_ms"] = writeCpuMs;
    keeper.shutdown();
    songRegistry().remove(doc.get());
    fs::remove_all(root);
}
BENCHMARK(BM_RecoveryCopyOfAMillionEvents)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before the benchmarks run, since they use QTimer and
    // processEvents.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
