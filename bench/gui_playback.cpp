// Time from "Abspielen" to the first sound on a big song, without a sound card: writing the play
// file, then FluidSynth loading synth, SoundFont and file and rendering until the first audible
// block. Songs come from KLANGORA_BENCH_DIR (big_<events>.mid) or are generated into /tmp.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/appstate.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/dialogs.h"
#include "model/model.h"
#include "playback/playform.h"
#include "playback/sequencer.h"

namespace fs = std::filesystem;

namespace {
std::string songFile(int64_t events) {
    const char* dirEnv = std::getenv("KLANGORA_BENCH_DIR");
    const fs::path dir = dirEnv ? dirEnv : "/tmp";
    const fs::path file = dir / ("big_" + std::to_string(events) + ".mid");
    if (!fs::exists(file)) {
        const fs::path tool = fs::path(__FILE__).parent_path() / "bigsmf.py";
        const std::string cmd =
            "/usr/bin/python3 '" + tool.string() + "' " + std::to_string(events) + " '" + file.string() + "'";
        if (std::system(cmd.c_str()) != 0) return {};
    }
    return file.string();
}

struct NoDialogs : Dialogs {
    MsgResult message(const std::string&, const std::string&, MsgIcon, MsgButtons, const std::string&) override {
        return MsgResult::Ok;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&, char) override {
        return std::nullopt;
    }
    std::string openFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string saveFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::optional<uint32_t> colour(uint32_t) override { return std::nullopt; }
};

bool loadSong(File& song, const std::string& path) {
    const fs::path p(path);
    song.doNotCheckFirstTrack = true;
    song.filePath = p.parent_path().string() + "/";
    if (!song.setFileName(p.filename().string())) return false;
    song.filePathOut = QFile::encodeName(QDir::tempPath() + "/").toStdString();
    song.fileNameOut = "klangora-bench.mid";
    return true;
}
}  // namespace

// Writing the play file of the loaded song (the first half of "Abspielen").
static void BM_WritePlayFile(benchmark::State& state) {
    File song;
    if (!loadSong(song, songFile(state.range(0)))) return state.SkipWithError("song not loaded");
    for (auto _ : state) {
        const QString play = writePlayFile(song);
        if (play.isEmpty()) return state.SkipWithError("play file not written");
        state.PauseTiming();
        QFile::remove(play);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WritePlayFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A fresh synth with the General MIDI SoundFont loads the play file and renders to the first sound.
static void BM_LoadToFirstSound(benchmark::State& state) {
    File song;
    if (!loadSong(song, songFile(state.range(0)))) return state.SkipWithError("song not loaded");
    const QString play = writePlayFile(song);
    double songTime = -1;
    for (auto _ : state) {
        songTime = renderUntilFirstSound(play);
        if (songTime < 0) return state.SkipWithError("no sound (SoundFont missing?)");
    }
    state.counters["first_sound_song_s"] = songTime;
    state.counters["play_file_bytes"] = double(QFileInfo(play).size());
    QFile::remove(play);
}
BENCHMARK(BM_LoadToFirstSound)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fixed part of the above: synth and SoundFont on a song of four notes.
static void BM_FirstSoundTinySong(benchmark::State& state) {
    const fs::path tiny = fs::path(__FILE__).parent_path().parent_path() / "tests/fixtures/playback/scale-2s.mid";
    const QString play = QString::fromStdString(tiny.string());
    for (auto _ : state)
        if (renderUntilFirstSound(play) < 0) return state.SkipWithError("no sound (SoundFont missing?)");
}
BENCHMARK(BM_FirstSoundTinySong)->Unit(benchmark::kMillisecond)->Iterations(5);

// Both together: what the user waits for after pressing "Abspielen".
static void BM_AbspielenToFirstSound(benchmark::State& state) {
    File song;
    if (!loadSong(song, songFile(state.range(0)))) return state.SkipWithError("song not loaded");
    for (auto _ : state) {
        const QString play = writePlayFile(song);
        if (play.isEmpty() || renderUntilFirstSound(play) < 0) return state.SkipWithError("no sound");
        state.PauseTiming();
        QFile::remove(play);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbspielenToFirstSound)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAppShell();
    NoDialogs dialogs;
    setDialogs(&dialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
