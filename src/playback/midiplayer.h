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
    // Plays the file again and again, the next pass right where the last one ends (its end of track).
    // May be switched while playing: off lets the pass that plays be the last.
    void setLooping(bool on) { looping_ = on; }
    bool looping() const { return looping_.load(); }
    // Takes other bytes while playing and goes on at the tick reached, in the same pass: the song was
    // edited. What sounds is ended (All Notes Off); notes begun before that tick are not struck again.
    // False with a German reason when the bytes are no MIDI file (the old ones play on).
    bool reload(const std::string& bytes, std::string& error);
    // Ends playback at once; sends All Notes Off when something was playing.
    void stop();
    // Returns when the song has ended or stop was called.
    void wait();

    // The tick the player has reached: its clock's time in the song, but never past a message that has
    // not gone out yet. position() == length() once the end was reached; with looping, each pass
    // counts from 0 again.
    int64_t position() const;
    int64_t length() const { return scan_.ok ? scan_.endTick : 0; }
    bool running() const { return running_.load(); }
    Clock::time_point startedAt() const { return started_; }
    // Microseconds from the start to a tick, by the song's tempo.
    int64_t micros(int64_t tick) const;

private:
    void run();

    SmfScan scan_;
    std::vector<int64_t> due_;  // microseconds of each message
    SmfClock clock_{SmfScan{}};
    mutable std::mutex clockMutex_;     // clock_ is read by position() while a reload replaces it
    MidiOutPort* out_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
    std::atomic<int64_t> position_{0};  // tick of the last message sent
    std::atomic<int64_t> nextTick_{0};  // tick of the next message to go out
    std::atomic<int64_t> passStart_{0}; // steady-clock microseconds of the pass's start
    std::atomic<bool> looping_{false};
    SmfScan pending_;                   // reload's bytes, taken by the timing thread
    SmfClock pendingClock_{SmfScan{}};
    std::vector<int64_t> pendingDue_;
    bool hasPending_ = false;
    Clock::time_point started_;
};


// Plays the file's bytes through FluidSynth and the system's audio output; returns at the end.
// False with a German reason when there is no SoundFont or no audio output.
bool playWithFluidSynth(const std::string& bytes, std::string& error);
