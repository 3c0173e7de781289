#pragma once
// A JACK server with its dummy driver, made for one test and stopped by it, and the test's own
// JACK clients: a recorder that notes what arrives at its MIDI input (with the frame it arrived
// at) and a sender that plays messages at exact frames into a port.

#include <jack/jack.h>
#include <jack/midiport.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Skips only when jackd cannot run on this machine; a server that runs but fails is a failure.
#define REQUIRE_JACK(server)                                                                  \
    do {                                                                                      \
        if ((server).cannotRun()) GTEST_SKIP() << "Kein JACK-Server: " << (server).whyNot(); \
        ASSERT_TRUE((server).ready()) << (server).whyNot();                                  \
    } while (0)

namespace jacktest {

inline std::string findJackd() {
    for (const char* p : {"/usr/bin/jackd", "/usr/local/bin/jackd"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

class Server {
public:
    // period 64 frames at 48 kHz: 1.3 ms per cycle.
    Server(int period = 64) {
        // libjack's own complaints while the server comes up are expected.
        jack_set_error_function([](const char*) {});
        jack_set_info_function([](const char*) {});
        const std::string jackd = findJackd();
        if (jackd.empty()) {
            whyNot_ = "jackd ist nicht installiert (scripts/setup installiert jackd2)";
            return;
        }
        name_ = "klangora_test_" + std::to_string(getpid()) + "_" + std::to_string(counter()++);
        log_ = "/tmp/" + name_ + ".log";
        const std::string periodText = std::to_string(period);
        std::vector<std::string> args = {jackd, "-n", name_, "-d", "dummy", "-r", "48000", "-p", periodText,
                                         "-C", "0", "-P", "0"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int rc = posix_spawn(&pid_, jackd.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid_ = 0;
            whyNot_ = "jackd kann nicht gestartet werden";
            return;
        }
        setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
        setenv("KLANGORA_MIDI_API", "jack", 1);
        // Up to 10 s for the server to take clients; a jackd that exits gives its reason.
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                whyNot_ = "jackd beendet sich sofort: " + logText();
                return;
            }
            jack_status_t st;
            if (jack_client_t* c = jack_client_open("probe", JackNoStartServer, &st)) {
                jack_client_close(c);
                ready_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        whyNot_ = "der JACK-Server nimmt nach 10 s keine Clients an: " + logText();
    }
    ~Server() { stop(); }
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 100; ++i) {
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (pid_ > 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                pid_ = 0;
            }
        }
        if (!log_.empty()) std::remove(log_.c_str());
    }
    bool ready() const { return ready_; }
    // Whether jackd could not even run here (not installed, exits at once): the only reason to skip.
    bool cannotRun() const { return !ready_ && (pid_ == 0); }
    const std::string& whyNot() const { return whyNot_; }
    const std::string& name() const { return name_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::string logText() const {
        std::ifstream in(log_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    pid_t pid_ = 0;
    bool ready_ = false;
    std::string name_, log_, whyNot_;
};

// Under AddressSanitizer every client of the server runs several times slower and the server's cycles
// slip, so arrival times say nothing about the player there: the sanitizer build checks what arrives and in
// which order, the normal build also when.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kTimingMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kTimingMeasured = false;
#else
inline constexpr bool kTimingMeasured = true;
#endif
#else
inline constexpr bool kTimingMeasured = true;
#endif

inline int64_t steadyMicrosNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Arrival {
    int64_t frame;        // absolute frame of the server
    int64_t micros;       // steady clock when its cycle ran, plus its offset in the cycle
    std::vector<unsigned char> bytes;
};

// A client with one MIDI input port "<client>:in".
class Recorder {
public:
    explicit Recorder(const std::string& clientName) {
        jack_status_t st;
        client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &st);
        if (!client_) return;
        port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        slots_.resize(1 << 16);
        jack_set_process_callback(client_, &Recorder::process, this);
        jack_activate(client_);
        portName_ = std::string(jack_get_client_name(client_)) + ":in";
    }
    ~Recorder() { close(); }
    void close() {
        if (client_) {
            jack_deactivate(client_);
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    bool ok() const { return client_ && port_; }
    const std::string& portName() const { return portName_; }
    double rate() const { return client_ ? jack_get_sample_rate(client_) : 48000.0; }
    // The server's clock (microseconds of CLOCK_MONOTONIC, as std::chrono::steady_clock) at a frame.
    int64_t frameMicros(int64_t frame) const { return int64_t(jack_frames_to_time(client_, jack_nframes_t(frame))); }
    std::vector<Arrival> arrivals() const {
        const size_t n = count_.load();
        return std::vector<Arrival>(slots_.begin(), slots_.begin() + long(n));
    }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto* r = static_cast<Recorder*>(self);
        void* buf = jack_port_get_buffer(r->port_, frames);
        const jack_nframes_t start = jack_last_frame_time(r->client_);
        const int64_t wall = steadyMicrosNow();
        const double rate = jack_get_sample_rate(r->client_);
        const uint32_t n = jack_midi_get_event_count(buf);
        for (uint32_t i = 0; i < n; ++i) {
            jack_midi_event_t ev;
            if (jack_midi_event_get(&ev, buf, i) != 0) continue;
            const size_t at = r->count_.load();
            if (at >= r->slots_.size()) break;
            // Preallocated slots: only the bytes' vector allocates, and only for the test's own client.
            r->slots_[at] = Arrival{int64_t(start) + ev.time, wall + int64_t(ev.time * 1e6 / rate),
                                    std::vector<unsigned char>(ev.buffer, ev.buffer + ev.size)};
            r->count_.store(at + 1);
        }
        return 0;
    }
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::string portName_;
    std::vector<Arrival> slots_;
    std::atomic<size_t> count_{0};
};

// A client with one MIDI output port "<client>:out" that sends queued messages at their frame
// offsets after play() was called.
class Sender {
public:
    struct Timed {
        double seconds;
        std::vector<unsigned char> bytes;
    };
    explicit Sender(const std::string& clientName) {
        jack_status_t st;
        client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &st);
        if (!client_) return;
        port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(client_, &Sender::process, this);
        jack_activate(client_);
        portName_ = std::string(jack_get_client_name(client_)) + ":out";
    }
    ~Sender() {
        if (client_) {
            jack_deactivate(client_);
            jack_client_close(client_);
        }
    }
    bool ok() const { return client_ && port_; }
    const std::string& portName() const { return portName_; }
    // Steady clock when each message of the last play() went out (its cycle, plus its offset in it).
    const std::vector<int64_t>& sentMicros() const { return sent_; }
    // Sends the messages from the next cycle on; returns when the last has gone out.
    void play(std::vector<Timed> messages) {
        {
            std::lock_guard<std::mutex> lock(m_);
            queue_ = std::move(messages);
            sent_.assign(queue_.size(), 0);
            next_ = 0;
            startFrame_ = -1;
        }
        armed_ = true;
        while (armed_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto* s = static_cast<Sender*>(self);
        void* buf = jack_port_get_buffer(s->port_, frames);
        jack_midi_clear_buffer(buf);
        if (!s->armed_) return 0;
        std::unique_lock<std::mutex> lock(s->m_, std::try_to_lock);
        if (!lock.owns_lock()) return 0;
        const int64_t now = jack_last_frame_time(s->client_);
        const int64_t wall = steadyMicrosNow();
        if (s->startFrame_ < 0) s->startFrame_ = now;
        const double rate = jack_get_sample_rate(s->client_);
        while (s->next_ < s->queue_.size()) {
            const auto& m = s->queue_[s->next_];
            const int64_t at = s->startFrame_ + int64_t(m.seconds * rate + 0.5);
            if (at >= now + frames) break;
            const jack_nframes_t offset = at < now ? 0 : jack_nframes_t(at - now);
            jack_midi_event_write(buf, offset, m.bytes.data(), m.bytes.size());
            s->sent_[s->next_] = wall + int64_t(offset * 1e6 / rate);
            ++s->next_;
        }
        if (s->next_ == s->queue_.size()) s->armed_ = false;
        return 0;
    }
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::string portName_;
    std::mutex m_;
    std::vector<Timed> queue_;
    std::vector<int64_t> sent_;
    size_t next_ = 0;
    int64_t startFrame_ = -1;
    std::atomic<bool> armed_{false};
};

// A Standard MIDI File of format 1 from tracks of (tick, message) pairs; metas as FF type len data.
struct SmfTrack {
    std::vector<std::pair<uint32_t, std::vector<unsigned char>>> events;
};
inline std::string smfBytes(int division, const std::vector<SmfTrack>& tracks) {
    auto be = [](std::string& s, uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
    };
    auto vlq = [](std::string& s, uint32_t v) {
        std::string t(1, char(v & 0x7F));
        while (v >>= 7) t.insert(t.begin(), char(0x80 | (v & 0x7F)));
        s += t;
    };
    std::string out = "MThd";
    be(out, 6, 4);
    be(out, 1, 2);
    be(out, uint32_t(tracks.size()), 2);
    be(out, uint32_t(division), 2);
    for (const auto& t : tracks) {
        std::string body;
        uint32_t last = 0;
        for (const auto& [tick, bytes] : t.events) {
            vlq(body, tick - last);
            last = tick;
            body.append(bytes.begin(), bytes.end());
        }
        vlq(body, 0);
        body += "\xFF\x2F";
        body += '\0';
        out += "MTrk";
        be(out, uint32_t(body.size()), 4);
        out += body;
    }
    return out;
}

}  // namespace jacktest
