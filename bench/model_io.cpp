// Opening and saving big generated songs (bigsmf.py): reading and pairing, writing with note-offs.
// Files come from KLANGORA_BENCH_DIR (big_<events>.mid) or are generated into /tmp on first use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/helpers.h"
#include "model/model.h"

namespace fs = std::filesystem;

// Returns the path of big_<events>.mid in KLANGORA_BENCH_DIR, or in /tmp when that variable is
// unset. If the file is missing, it runs bigsmf.py from this source's directory with the event
// count and the target path. An existing file is reused as it is. For example, 100000 with no
// variable gives /tmp/big_100000.mid.
static std::string songFile(int64_t events) {
    const char* dirEnv = std::getenv("KLANGORA_BENCH_DIR");
    const fs::path dir = dirEnv ? dirEnv : "/tmp";
    const fs::path file = dir / ("big_" + std::to_string(events) + ".mid");
    if (!fs::exists(file)) {
        const fs::path tool = fs::path(__FILE__).parent_path() / "bigsmf.py";
        const std::string cmd = "/usr/bin/python3 '" + tool.string() + "' " + std::to_string(events) + " '" + file.string() + "'";
        // A non-zero exit from the generator gives an empty string, which each benchmark turns
        // into a skip.
        if (std::system(cmd.c_str()) != 0) return {};
    }
    return file.string();
}

static void BM_Open(benchmark::State& state) {
    const std::string path = songFile(state.range(0));
    if (path.empty()) {
        state.SkipWithError("bigsmf.py failed");
        return;
    }
    const fs::path p(path);
    // A fresh File is built for each iteration while timing is paused, so setFileName always loads
    // into an empty song and only the load itself is timed.
    auto song = std::make_unique<File>();
    for (auto _ : state) {
        // Closing the previous song is not part of opening.
        state.PauseTiming();
        song = std::make_unique<File>();
        song->doNotCheckFirstTrack = true;
        // The directory goes into filePath with a trailing "/" because setFileName below receives
        // only the bare file name.
        song->filePath = p.parent_path().string() + "/";
        state.ResumeTiming();
        if (!song->setFileName(p.filename().string())) state.SkipWithError("open failed");
        // Touching the loaded tracks keeps the load from being treated as unused.
        benchmark::DoNotOptimize(song->trackCol.data());
    }
    // Items are events, so the reported rate is events per second: iterations times range(0).
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Open)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_Save(benchmark::State& state) {
    const std::string path = songFile(state.range(0));
    if (path.empty()) {
        state.SkipWithError("bigsmf.py failed");
        return;
    }
    File song;
    song.doNotCheckFirstTrack = true;
    // The song is read once, outside the loop, so every iteration times only the writing of the
    // same in-memory song.
    if (!song.loadFromBytes(readWholeFile(path))) {
        state.SkipWithError("open failed");
        return;
    }
    song.filePathOut = "/tmp/";
    song.fileNameOut = "klangora_bench_save_" + std::to_string(state.range(0)) + ".mid";
    for (auto _ : state) {
        if (!song.SaveFile(true, true)) state.SkipWithError("save failed");
    }
    // The output file is removed once after all iterations, since each iteration wrote the same
    // path again.
    std::remove((song.filePathOut + song.fileNameOut).c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Save)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
