// Undo history on a big song (bigsmf.py, 1,000,000 events): what 1,000 single-note edits cost in time and
// memory, how fast they are undone, and undo/redo of one step that changes 200,000 events.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QUndoStack>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>
#include <unordered_set>

#include "core/songdocument.h"
#include "model/model.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty string when big_<events>.mid is absent from KLANGORA_BENCH_DIR, or from /tmp
// when that is unset.
std::string songFile(int64_t events) {
    const char* dirEnv = std::getenv("KLANGORA_BENCH_DIR");
    const fs::path file = fs::path(dirEnv ? dirEnv : "/tmp") / ("big_" + std::to_string(events) + ".mid");
    return fs::exists(file) ? file.string() : std::string();
}

// Heap bytes in use: what the history holds shows as the difference.
long heapKiB() { return long(mallinfo2().uordblks / 1024); }

// Returns nullptr after marking the benchmark skipped, so every caller must return when it gets
// null.
std::shared_ptr<SongDocument> load(benchmark::State& state) {
    const std::string path = songFile(1000000);
    if (path.empty()) {
        state.SkipWithError("big_1000000.mid missing (bench/run_undo_bench.sh makes it)");
        return nullptr;
    }
    auto f = std::make_shared<File>();
    f->doNotCheckFirstTrack = true;
    const fs::path p(path);
    f->filePath = p.parent_path().string() + "/";
    if (!f->setFileName(p.filename().string())) {
        state.SkipWithError(f->lastError.c_str());
        return nullptr;
    }
    return std::make_shared<SongDocument>(f);
}

// The track with the most notes.
TrackPtr biggestTrack(const File& f) {
    // The strict comparison keeps the earlier track on a tie. An empty trackCol gives a null
    // pointer.
    TrackPtr best;
    for (const auto& t : f.trackCol)
        if (!best || t->eventsCol.size() > best->eventsCol.size()) best = t;
    return best;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// 1,000 single-note edits as the note editor makes them: move, insert, change velocity, delete, in turn.
void BM_ThousandSingleNoteEdits(benchmark::State& state) {
    auto doc = load(state);
    if (!doc) return;
    TrackPtr t = biggestTrack(doc->song());
    double editMs = 0, undoMs = 0, redoMs = 0;
    long memKiB = 0;
    for (auto _ : state) {
        const long before = heapKiB();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            // A stride of 997 spreads the edits: i=0 gives 0, i=1 gives 997, i=2 gives 1994. The
            // size is re-read each time because inserts and deletes change it.
            const size_t at = size_t(i) * 997 % t->eventsCol.size();
            EventPtr e = t->eventsCol[at];
            // i % 4 cycles through move, insert, velocity and delete. Each doc->edit is its own
            // undo step, so the run leaves 1,000 steps.
            switch (i % 4) {
            case 0: doc->edit("Note verschieben", [&](SongEdit& ed) {
                    // The event is copied, changed and passed to setEvent, rather than changed in
                    // place.
                    EventO v = *e;
                    v.Starttime += 10;
                    ed.setEvent(t, e, v);
                });
                break;
            case 1: doc->edit("Note einfügen", [&](SongEdit& ed) {
                    auto n = std::make_shared<EventO>();
                    n->description = "NoteOn";
                    n->Kanal = 1;
                    n->value1 = 60;
                    n->value2 = 100;
                    // The new note starts at the picked event's Starttime.
                    n->Starttime = e->Starttime;
                    n->Length = 96;
                    ed.append(t, n);
                });
                break;
            case 2: doc->edit("Notendetails ändern", [&](SongEdit& ed) {
                    EventO v = *e;
                    // Velocity stays in 1 to 127: i=2 gives 3, and i=126 gives 127.
                    v.value2 = uint8_t(1 + i % 127);
                    ed.setEvent(t, e, v);
                });
                break;
            case 3: doc->edit("Noten löschen", [&](SongEdit& ed) { ed.remove(t, e); }); break;
            }
        }
        editMs = msSince(t0);
        // The heap growth over the 1,000 edits stands for what the history holds.
        memKiB = heapKiB() - before;
        t0 = std::chrono::steady_clock::now();
        while (doc->canUndo()) doc->undo();
        undoMs = msSince(t0);
        t0 = std::chrono::steady_clock::now();
        while (doc->canRedo()) doc->redo();
        redoMs = msSince(t0);
        state.PauseTiming();
        // Clearing the history outside the timing lets the next iteration start with an empty
        // history, while the redone edits stay in the song.
        doc->history()->clear();
        state.ResumeTiming();
    }
    // The counters hold the last iteration's values only.
    state.counters["edit_ms_each"] = editMs / 1000;
    state.counters["undo_ms_each"] = undoMs / 1000;
    state.counters["redo_ms_each"] = redoMs / 1000;
    state.counters["history_MiB"] = double(memKiB) / 1024.0;
}
BENCHMARK(BM_ThousandSingleNoteEdits)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first n events of the song, track by track, with their tracks.
std::vector<std::pair<TrackPtr, EventPtr>> firstEvents(const File& f, size_t n) {
    // Collection stops at n pairs, and the result is shorter when the song has fewer events.
    std::vector<std::pair<TrackPtr, EventPtr>> out;
    for (const auto& t : f.trackCol)
        for (const auto& e : t->eventsCol) {
            if (out.size() == n) return out;
            out.emplace_back(t, e);
        }
    return out;
}

// One step that changes 200,000 events (a tool setting every velocity), then undo and redo.
void BM_StepOf200kEvents(benchmark::State& state) {
    auto doc = load(state);
    if (!doc) return;
    // The events are collected once, so every iteration edits the same events.
    const auto events = firstEvents(doc->song(), 200000);
    const size_t n = events.size();
    double editMs = 0, undoMs = 0, redoMs = 0;
    long memKiB = 0;
    for (auto _ : state) {
        const long before = heapKiB();
        auto t0 = std::chrono::steady_clock::now();
        doc->edit("Anwenden", [&](SongEdit& ed) {
            for (const auto& [t, e] : events) {
                EventO v = *e;
                // Velocity stays in 1 to 127: 100 becomes 108, and 120 becomes 1, since 127 % 127
                // is 0.
                v.value2 = uint8_t(1 + (v.value2 + 7) % 127);
                ed.setEvent(t, e, v);
            }
        });
        editMs = msSince(t0);
        memKiB = heapKiB() - before;
        t0 = std::chrono::steady_clock::now();
        // After undo and redo the new velocities remain in the song, so the next iteration shifts
        // them again.
        doc->undo();
        undoMs = msSince(t0);
        t0 = std::chrono::steady_clock::now();
        doc->redo();
        redoMs = msSince(t0);
        state.PauseTiming();
        doc->history()->clear();
        state.ResumeTiming();
    }
    state.counters["events"] = double(n);
    state.counters["edit_ms"] = editMs;
    state.counters["undo_ms"] = undoMs;
    state.counters["redo_ms"] = redoMs;
    state.counters["step_MiB"] = double(memKiB) / 1024.0;
}
BENCHMARK(BM_StepOf200kEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

// One step that deletes 200,000 events (every other event of the song's tracks), then undo and redo.
void BM_Delete200kEvents(benchmark::State& state) {
    auto doc = load(state);
    if (!doc) return;
    double editMs = 0, undoMs = 0, redoMs = 0;
    long memKiB = 0;
    for (auto _ : state) {
        // The set is built inside the timed loop but before t0, so it counts in the benchmark's
        // own time but not in edit_ms.
        std::map<TrackPtr, std::unordered_set<const EventO*>> gone;
        size_t n = 0;
        for (const auto& t : doc->song().trackCol)
            for (size_t i = 0; i < t->eventsCol.size() && n < 200000; i += 2, ++n) gone[t].insert(t->eventsCol[i].get());
        const long before = heapKiB();
        auto t0 = std::chrono::steady_clock::now();
        doc->edit("Events löschen", [&](SongEdit& ed) {
            for (const auto& [t, set] : gone) ed.remove(t, set);
        });
        memKiB = heapKiB() - before;
        editMs = msSince(t0);
        t0 = std::chrono::steady_clock::now();
        doc->undo();
        undoMs = msSince(t0);
        t0 = std::chrono::steady_clock::now();
        doc->redo();
        redoMs = msSince(t0);
        state.PauseTiming();
        // This extra undo restores the deleted events, so each iteration deletes from the full
        // song.
        doc->undo();
        doc->history()->clear();
        state.ResumeTiming();
    }
    state.counters["edit_ms"] = editMs;
    state.counters["undo_ms"] = undoMs;
    state.counters["redo_ms"] = redoMs;
    state.counters["step_MiB"] = double(memKiB) / 1024.0;
}
BENCHMARK(BM_Delete200kEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // A QCoreApplication is enough because these benchmarks open no widgets.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
