#include "playback/midiplayer.h"

#include "playback/audiorender.h"

#include <fluidsynth.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>

#include "playback/midiport.h"

MidiFilePlayer::~MidiFilePlayer() { stop(); }

bool MidiFilePlayer::load(const std::string& bytes, std::string& error) {
    stop();
    scan_ = scanSmf(bytes);
    if (!scan_.ok) {
        error = "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.";
        return false;
    }
    const SmfClock clock(scan_);
    due_.clear();
    due_.reserve(scan_.messages.size());
    for (const auto& m : scan_.messages) due_.push_back(clock.micros(m.tick));
    position_ = 0;
    return true;
}

int64_t MidiFilePlayer::micros(int64_t tick) const { return scan_.ok ? SmfClock(scan_).micros(tick) : 0; }

void MidiFilePlayer::start(MidiOutPort& out) {
    stop();
    out_ = &out;
    stopping_ = false;
    position_ = 0;
    running_ = true;
    started_ = Clock::now();
    thread_ = std::thread([this] { run(); });
}

void MidiFilePlayer::run() {
    // Like the MIDI system's own threads: a busy machine must not delay the song. Without the right
    // to it (an ordinary user without rtprio) the thread keeps its normal priority.
    sched_param param{};
    param.sched_priority = std::max(1, sched_get_priority_min(SCHED_FIFO) + 4);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    const int64_t endMicros = SmfClock(scan_).micros(scan_.endTick);
    std::unique_lock<std::mutex> lock(mutex_);
    size_t i = 0;
    while (!stopping_) {
        const bool atEnd = i == scan_.messages.size();
        const auto due = started_ + std::chrono::microseconds(atEnd ? endMicros : due_[i]);
        // The condition variable sleeps on the steady clock and wakes at once for stop().
        if (wake_.wait_until(lock, due, [this] { return stopping_; })) break;
        if (atEnd) {
            position_ = scan_.endTick;
            break;
        }
        // Everything that is due goes out together; metas stay in the file.
        const auto now = Clock::now();
        while (i < scan_.messages.size() && started_ + std::chrono::microseconds(due_[i]) <= now) {
            const SmfMessage& m = scan_.messages[i];
            if (m.metaType < 0) out_->send(m.bytes);
            position_ = m.tick;
            ++i;
        }
    }
    lock.unlock();
    out_->allNotesOff();
    running_ = false;
}

void MidiFilePlayer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void MidiFilePlayer::wait() {
    if (thread_.joinable()) thread_.join();
}

// ---------------------------------------------------------------------------------------------


namespace {
void fluidQuiet(int, const char*, void*) {}
}

bool playWithFluidSynth(const std::string& bytes, std::string& error) {
    const SmfScan scan = scanSmf(bytes);
    if (!scan.ok) {
        error = "Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.";
        return false;
    }
    const std::string sf = audio::soundFontPath({}, &error);
    if (sf.empty()) return false;
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, fluidQuiet, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    bool ok = false;
    if (!synth || fluid_synth_sfload(synth, sf.c_str(), 1) == FLUID_FAILED) {
        error = "Die SoundFont-Datei „" + sf + "“ kann nicht geladen werden.";
    } else {
        // Sound servers first; JACK is left out because it may start a server of its own.
        for (const char* name : {"pipewire", "pulseaudio", "alsa"}) {
            fluid_settings_setstr(settings, "audio.driver", name);
            if ((driver = new_fluid_audio_driver(settings, synth))) break;
        }
        if (!driver) {
            error = "Es wurde keine Audioausgabe gefunden: FluidSynth konnte weder PipeWire oder PulseAudio noch "
                    "ALSA öffnen. Bitte schließen Sie ein Audiogerät an und starten Sie den Sound-Server.";
        } else if (!(player = new_fluid_player(synth)) ||
                   fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK ||
                   fluid_player_play(player) != FLUID_OK) {
            error = "Die Datei kann nicht abgespielt werden.";
        } else {
            fluid_player_join(player);
            ok = true;
        }
    }
    if (player) delete_fluid_player(player);
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}
