#pragma once
// Plays a Standard MIDI File in real time: to a MIDI port on a timing thread of its own, or through
// FluidSynth. Plain C++ (klangora-cli plays with it; the windows wrap it as a sequencer device).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/smfscan.h"

class MidiOutPort;

class MidiFilePlayer {
public:
    using Clock = std::chrono::steady_clock;
    ~MidiFilePlayer();

    // Takes the file's bytes; false with a German reason when they are no MIDI file.
    bool load(const std::string& bytes, std::string& error);
    // Starts sending to out (open, and kept alive until stop or the end) from the song's start.
    void start(MidiOutPort& out);
    // Ends playback at once; sends All Notes Off when something was playing.
    void stop();
    // Returns when the song has ended or stop was called.
    void wait();

    // Ticks; position() == length() once the end was reached.
    int64_t position() const { return position_.load(); }
    int64_t length() const { return scan_.ok ? scan_.endTick : 0; }
    bool running() const { return running_.load(); }
    Clock::time_point startedAt() const { return started_; }
    // Microseconds from the start to a tick, by the song's tempo.
    int64_t micros(int64_t tick) const;

private:
    void run();

    SmfScan scan_;
    std::vector<int64_t> due_;  // microseconds of each message
    MidiOutPort* out_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
    std::atomic<int64_t> position_{0};
    Clock::time_point started_;
};


// Plays the file's bytes through FluidSynth and the system's audio output; returns at the end.
// False with a German reason when there is no SoundFont or no audio output.
bool playWithFluidSynth(const std::string& bytes, std::string& error);
