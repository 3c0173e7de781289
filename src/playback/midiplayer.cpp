/*
 * Plays a scanned Standard MIDI File to an output port on a thread of its own, and separately
 * plays a file through FluidSynth to an audio driver. load turns every message tick into a due
 * time in microseconds; start launches run, which sleeps until each due time and sends what is
 * due. reload installs edited bytes directly while stopped, or leaves them in the pending fields
 * for run to take over at the tick reached. mutex_ guards the song data and flags shared with run,
 * clockMutex_ guards clock_ alone so position can read it from another thread, and position_,
 * nextTick_ and passStart_ are read without a lock.
 */
#include "playback/midiplayer.h"

#include <fluidsynth.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>

#include "model/uitext.h"
#include "playback/audiorender.h"
#include "playback/midiport.h"

// Joins the play thread before the members it uses are destroyed.
MidiFilePlayer::~MidiFilePlayer() { stop(); }

namespace {
int64_t steadyMicros(MidiFilePlayer::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}
}  // namespace

bool MidiFilePlayer::load(const std::string& bytes, std::string& error) {
    // A running pass is stopped first because run reads scan_ and due_ while it plays.
    stop();
    scan_ = scanSmf(bytes);
    if (!scan_.ok) {
        error = "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.";
        return false;
    }
    {
        std::lock_guard<std::mutex> clockLock(clockMutex_);
        clock_ = SmfClock(scan_);
    }
    due_.clear();
    due_.reserve(scan_.messages.size());
    // Due times are computed once here so run only compares them with the clock.
    for (const auto& m : scan_.messages) due_.push_back(clock_.micros(m.tick));
    position_ = 0;
    return true;
}

bool MidiFilePlayer::reload(const std::string& bytes, std::string& error) {
    // Scanning and converting happen before taking mutex_, so the play thread is not held up.
    SmfScan scan = scanSmf(bytes);
    if (!scan.ok) {
        error = "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.";
        return false;
    }
    SmfClock clock(scan);
    std::vector<int64_t> due;
    due.reserve(scan.messages.size());
    for (const auto& m : scan.messages) due.push_back(clock.micros(m.tick));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // When stopped the new data replaces the old at once; when running it is left pending and
        // run is woken to take it over.
        if (!running_) {
            scan_ = std::move(scan);
            std::lock_guard<std::mutex> clockLock(clockMutex_);
            clock_ = clock;
            due_ = std::move(due);
            return true;
        }
        pending_ = std::move(scan);
        pendingClock_ = clock;
        pendingDue_ = std::move(due);
        hasPending_ = true;
    }
    wake_.notify_all();
    return true;
}

// Builds a fresh clock from scan_ on each call; 0 while no file has loaded.
int64_t MidiFilePlayer::micros(int64_t tick) const { return scan_.ok ? SmfClock(scan_).micros(tick) : 0; }

int64_t MidiFilePlayer::position() const {
    const int64_t sent = position_.load();
    // When stopped the last tick sent is the position.
    if (!running_.load()) return sent;
    // The clock says where the song is; a message late on a busy machine holds the position back.
    const int64_t elapsed = steadyMicros(Clock::now()) - passStart_.load();
    int64_t byClock = 0;
    if (elapsed > 0) {
        std::lock_guard<std::mutex> lock(clockMutex_);
        byClock = clock_.tick(elapsed);
    }
    // Clamped between the last sent tick and the next message's tick: with 480 sent, next message
    // at 960 and the clock at 1000, the result is 960, since that message is not out yet. The min
    // keeps the lower bound from exceeding the upper, as std::clamp requires.
    return std::clamp(byClock, std::min(sent, nextTick_.load()), nextTick_.load());
}

void MidiFilePlayer::start(MidiOutPort& out) {
    stop();
    out_ = &out;
    stopping_ = false;
    hasPending_ = false;
    position_ = 0;
    // An empty song's next tick is its end.
    nextTick_ = scan_.messages.empty() ? scan_.endTick : scan_.messages.front().tick;
    running_ = true;
    // run's first pass counts from this moment.
    started_ = Clock::now();
    passStart_ = steadyMicros(started_);
    thread_ = std::thread([this] { run(); });
}

void MidiFilePlayer::run() {
    // Like the MIDI system's own threads: a busy machine must not delay the song. Without the right
    // to it (an ordinary user without rtprio) the thread keeps its normal priority.
    sched_param param{};
    param.sched_priority = std::max(1, sched_get_priority_min(SCHED_FIFO) + 4);
    // The result is ignored: without the right the thread simply keeps its normal priority.
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    int64_t endMicros = clock_.micros(scan_.endTick);
    auto passStart = started_;
    std::unique_lock<std::mutex> lock(mutex_);
    size_t i = 0;
    // The tick of message i, or the end tick once all messages are sent.
    auto nextTick = [&] { return i < scan_.messages.size() ? scan_.messages[i].tick : scan_.endTick; };
    while (!stopping_) {
        if (hasPending_) {
            // The song was edited: go on in the new bytes at the tick reached.
            const int64_t reached = clock_.tick(std::chrono::duration_cast<std::chrono::microseconds>(
                                                    Clock::now() - passStart).count());
            scan_ = std::move(pending_);
            {
                std::lock_guard<std::mutex> clockLock(clockMutex_);
                clock_ = pendingClock_;
            }
            due_ = std::move(pendingDue_);
            hasPending_ = false;
            endMicros = clock_.micros(scan_.endTick);
            // Keep the time reached: the new tempo map may put that tick elsewhere.
            passStart = Clock::now() - std::chrono::microseconds(clock_.micros(reached));
            passStart_ = steadyMicros(passStart);
            // Resumes at the first message whose tick is at least the tick reached.
            i = size_t(std::lower_bound(scan_.messages.begin(), scan_.messages.end(), reached,
                                        [](const SmfMessage& m, int64_t t) { return m.tick < t; }) -
                       scan_.messages.begin());
            // The edited song may be shorter than the tick reached.
            position_ = std::min(reached, scan_.endTick);
            nextTick_ = nextTick();
            // The lock is released around allNotesOff so stop and reload are not blocked by the
            // port, and notes started from the old bytes are silenced.
            lock.unlock();
            out_->allNotesOff();
            lock.lock();
            continue;
        }
        const bool atEnd = i == scan_.messages.size();
        const auto due = passStart + std::chrono::microseconds(atEnd ? endMicros : due_[i]);
        // The condition variable sleeps on the steady clock and wakes at once for stop() and reload().
        if (wake_.wait_until(lock, due, [this] { return stopping_ || hasPending_; })) continue;
        if (atEnd) {
            // endMicros > 0 keeps a song of no length from looping without ever sleeping.
            if (looping_ && endMicros > 0) {
                // The next pass starts where this one ends, not when the thread woke.
                passStart += std::chrono::microseconds(endMicros);
                passStart_ = steadyMicros(passStart);
                i = 0;
                position_ = 0;
                nextTick_ = nextTick();
                continue;
            }
            position_ = scan_.endTick;
            nextTick_ = scan_.endTick;
            break;
        }
        // Everything that is due goes out together; metas stay in the file.
        const auto now = Clock::now();
        // Sends every message whose due time has passed, so a late wake-up catches up in one go.
        while (i < scan_.messages.size() && passStart + std::chrono::microseconds(due_[i]) <= now) {
            const SmfMessage& m = scan_.messages[i];
            if (m.metaType < 0) out_->send(m.bytes);
            position_ = m.tick;
            ++i;
        }
        nextTick_ = nextTick();
    }
    lock.unlock();
    // Silences everything at the end; running_ goes false after it, so position falls back to the
    // last sent tick.
    out_->allNotesOff();
    running_ = false;
}

void MidiFilePlayer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under mutex_ so run cannot miss it between its check and its wait.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void MidiFilePlayer::wait() {
    // Blocks until a pass ends without looping or stop is called.
    if (thread_.joinable()) thread_.join();
}

// ---------------------------------------------------------------------------------------------


namespace {
// Discards FluidSynth's log messages.
void fluidQuiet(int, const char*, void*) {}
}

// Blocks until the whole file has played; false with error set when it cannot play.
bool playWithFluidSynth(const std::string& bytes, std::string& error) {
    const SmfScan scan = scanSmf(bytes);
    if (!scan.ok) {
        error = "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.";
        return false;
    }
    // soundFontPath fills in error when it finds no SoundFont.
    const std::string sf = audio::soundFontPath({}, &error);
    if (sf.empty()) return false;
    // Silences every log level from panic to debug.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, fluidQuiet, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    bool ok = false;
    // The third argument 1 resets the presets to the loaded SoundFont.
    if (!synth || fluid_synth_sfload(synth, sf.c_str(), 1) == FLUID_FAILED) {
        error = fillIn(uiText("Playback", "Die SoundFont-Datei „%1“ kann nicht geladen werden."), {sf});
    } else {
        // Sound servers first; JACK is left out because it may start a server of its own.
        for (const char* name : {"pipewire", "pulseaudio", "alsa"}) {
            fluid_settings_setstr(settings, "audio.driver", name);
            if ((driver = new_fluid_audio_driver(settings, synth))) break;
        }
        if (!driver) {
            error = uiText("Playback",
                           "Es wurde keine Audioausgabe gefunden: FluidSynth konnte weder PipeWire oder "
                           "PulseAudio noch ALSA öffnen. Bitte schließen Sie ein Audiogerät an und starten "
                           "Sie den Sound-Server.");
        } else if (!(player = new_fluid_player(synth)) ||
                   fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK ||
                   fluid_player_play(player) != FLUID_OK) {
            error = uiText("Playback", "Die Datei kann nicht abgespielt werden.");
        } else {
            // Blocks until the player reaches the end of the file.
            fluid_player_join(player);
            ok = true;
        }
    }
    // Freed in reverse order of creation, the player before the driver and the driver before the
    // synth.
    if (player) delete_fluid_player(player);
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}
