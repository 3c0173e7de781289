// Track import with a track of 200,000 events: reading the file into the private song, "->" with and
// without a change of resolution, "<-".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "tools/trackimport.h"
#include "tracktools_bench.h"

namespace fs = std::filesystem;

// The big song written once at 384 ticks per quarter into KLANGORA_BENCH_DIR (default /tmp).
static std::string importFile() {
    // The static lambda runs only once per process, so every benchmark here shares one file:
    // bigSong at 384 ticks per quarter, saved into the bench directory. An empty path means
    // SaveFile failed.
    static const std::string path = [] {
        const char* d = std::getenv("KLANGORA_BENCH_DIR");
        const fs::path dir = d ? d : "/tmp";
        auto song = trackbench::bigSong(384);
        song->filePathOut = dir.string() + "/";
        song->fileNameOut = "klangora_import_bench_200k.mid";
        // The returned path is the directory joined with fileNameOut, the same place filePathOut
        // and fileNameOut point to.
        return song->SaveFile() ? (dir / song->fileNameOut).string() : std::string();
    }();
    return path;
}

static void BM_ImportRead(benchmark::State& state) {
    const std::string path = importFile();
    // SkipWithError returns void, so this one statement both marks the skip and leaves the
    // benchmark.
    if (path.empty()) return state.SkipWithError("could not write the song");
    for (auto _ : state) {
        // Construction of TrackImport and the file read are both inside the timed part; only the
        // destruction is paused.
        auto import = std::make_unique<TrackImport>();
        if (!import->importFile(path).ok()) state.SkipWithError("read failed");
        state.PauseTiming();
        import.reset();  // discarding the song is not part of reading
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportRead)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each iteration reads the file and builds a receiving song at receivingResolution with timing
// paused. It then times only the edit, the transfer with argument 2 and the taking of the recorded
// change.
static void transfer(benchmark::State& state, int32_t receivingResolution) {
    const std::string path = importFile();
    if (path.empty()) return state.SkipWithError("could not write the song");
    for (auto _ : state) {
        state.PauseTiming();
        auto import = std::make_unique<TrackImport>();
        import->importFile(path);
        auto song = trackbench::bigSong(receivingResolution);
        state.ResumeTiming();
        SongEdit edit(*song);
        import->transfer(edit, 2);
        benchmark::DoNotOptimize(edit.take());
        state.PauseTiming();
        import.reset();
        song.reset();
        state.ResumeTiming();
    }
    // Items are the big track's events, so the rate compares directly across the transfer
    // benchmarks.
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}

// The file was written at 384 ticks per quarter, so a receiving song at 480 forces tick conversion
// during transfer.
static void BM_ImportTransferConverted(benchmark::State& state) { transfer(state, 480); }
// A receiving song at the same 384 keeps the ticks as they are, which isolates the cost of
// conversion.
static void BM_ImportTransferSameResolution(benchmark::State& state) { transfer(state, 384); }
BENCHMARK(BM_ImportTransferConverted)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ImportTransferSameResolution)->Unit(benchmark::kMillisecond)->Iterations(20);

// The reverse direction goes into a bigSong at its default 480 resolution. A result that is not
// ok() marks the run as refused.
static void BM_ImportTransferBack(benchmark::State& state) {
    const std::string path = importFile();
    if (path.empty()) return state.SkipWithError("could not write the song");
    for (auto _ : state) {
        state.PauseTiming();
        auto import = std::make_unique<TrackImport>();
        import->importFile(path);
        auto song = trackbench::bigSong();
        state.ResumeTiming();
        SongEdit edit(*song);
        if (!import->transferBack(edit, 2).ok()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(edit.take());
        state.PauseTiming();
        import.reset();
        song.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * trackbench::kEvents);
}
BENCHMARK(BM_ImportTransferBack)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
