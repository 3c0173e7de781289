// Timing of MIDI ports on a JACK dummy server (48 kHz, 64 frames a cycle = 1.33 ms): a 60 s song
// played to a port (when each event arrives against when the song says), and notes played into
// Klangora's input (when the input hands them over against when they were sent). Times are taken on
// the steady clock in the JACK cycles of the benchmark's own clients.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "support/jackserver.h"

namespace {
int64_t steadyMicros(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

void report(const char* what, std::vector<double> errors) {
    if (errors.empty()) return;
    std::sort(errors.begin(), errors.end());
    auto at = [&](double q) { return errors[std::min(errors.size() - 1, size_t(q * double(errors.size())))]; };
    const double median = at(0.5);
    std::vector<double> jitter;
    for (double e : errors) jitter.push_back(std::abs(e - median));
    std::sort(jitter.begin(), jitter.end());
    auto jat = [&](double q) { return jitter[std::min(jitter.size() - 1, size_t(q * double(jitter.size())))]; };
    std::printf("%s: %zu events\n", what, errors.size());
    std::printf("  delay against the schedule: median %.3f ms, p99 %.3f ms, max %.3f ms, min %.3f ms\n",
                median / 1000, at(0.99) / 1000, errors.back() / 1000, errors.front() / 1000);
    std::printf("  timing error (|delay - median|): p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", jat(0.5) / 1000,
                jat(0.99) / 1000, jitter.back() / 1000);
}
}  // namespace

int main() {
    jacktest::Server server(64);
    if (!server.ready()) {
        std::fprintf(stderr, "JACK-Server startet nicht: %s\n", server.whyNot().c_str());
        return 1;
    }
    // Playback: sixteenths on four channels at 120 per minute, 100 per minute after 30 s.
    {
        jacktest::Recorder rec("messung");
        jacktest::SmfTrack tempo, notes;
        tempo.events = {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, {28800, {0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0}}};
        std::vector<std::pair<uint32_t, std::vector<unsigned char>>> ev;
        for (uint32_t tick = 0; tick < 54000; tick += 120) {
            const unsigned char ch = (tick / 120) % 4;
            const unsigned char key = 48 + (tick / 120) % 24;
            ev.push_back({tick, {static_cast<unsigned char>(0x90 | ch), key, 90}});
            ev.push_back({tick + 100, {static_cast<unsigned char>(0x80 | ch), key, 0}});
        }
        std::stable_sort(ev.begin(), ev.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        notes.events = ev;
        const std::string bytes = jacktest::smfBytes(480, {tempo, notes});
        MidiFilePlayer player;
        std::string error;
        MidiOutPort out;
        if (!player.load(bytes, error) || !out.open(rec.portName(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("song: %.1f s, %zu events\n", double(player.micros(player.length())) / 1e6, ev.size());
        player.start(out);
        player.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto got = rec.arrivals();
        const SmfScan scan = scanSmf(bytes);
        const SmfClock clock(scan);
        std::vector<int64_t> due;
        std::vector<std::string> sent;
        for (const auto& m : scan.messages)
            if (m.metaType < 0) {
                due.push_back(clock.micros(m.tick));
                sent.push_back(m.bytes);
            }
        const int64_t start = steadyMicros(player.startedAt());
        // Each arrival is matched with the next event of the same bytes: a lost one does not shift the rest.
        std::vector<double> errors;
        size_t j = 0;
        for (const auto& a : got) {
            const std::string bytes(a.bytes.begin(), a.bytes.end());
            while (j < sent.size() && sent[j] != bytes) {
                std::printf("  (event %zu, due at %.3f s, did not arrive)\n", j, due[j] / 1e6);
                ++j;
            }
            if (j == sent.size()) break;
            errors.push_back(double(a.micros - (start + due[j])));
            ++j;
        }
        if (std::getenv("KLANGORA_BENCH_TRACE"))
            for (size_t i = 0; i < errors.size(); i += 50)
                std::printf("  %zu: due %.3f s, arrived %+.3f ms\n", i, due[i] / 1e6, errors[i] / 1000);
        if (got.size() != due.size() + 32) std::printf("  (arrived %zu of %zu + 32)\n", got.size(), due.size());
        report("Playback to a port (60 s song)", errors);
    }
    // Recording: a note every 50 ms for 20 s into Klangora's input.
    {
        jacktest::Sender keys("tastatur");
        MidiInPort in;
        std::string error;
        std::mutex m;
        std::vector<std::pair<int64_t, std::vector<unsigned char>>> stamped;
        if (!in.open(keys.portName(), [&](const std::vector<unsigned char>& bytes) {
                const int64_t now = steadyMicros(std::chrono::steady_clock::now());
                std::lock_guard<std::mutex> lock(m);
                stamped.push_back({now, bytes});
            }, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::vector<jacktest::Sender::Timed> sent;
        for (int i = 0; i < 400; ++i)
            sent.push_back({i * 0.05 + (i % 7) * 0.0031, {0x90, static_cast<unsigned char>(40 + i % 40), 80}});
        const auto copy = sent;
        keys.play(sent);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        in.close();
        // Each received note is matched with the next sent one of the same bytes: one lost note does not
        // shift the rest.
        std::vector<double> errors;
        size_t j = 0;
        for (const auto& [at, bytes] : stamped) {
            while (j < copy.size() && copy[j].bytes != bytes) {
                std::printf("  (note %zu, sent at %.3f s, did not arrive)\n", j, copy[j].seconds);
                ++j;
            }
            if (j == copy.size()) break;
            errors.push_back(double(at - keys.sentMicros()[j]));
            ++j;
        }
        report("Recording from an input (20 s)", errors);
    }
    return 0;
}
