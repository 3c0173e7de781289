/*
 * Reads the whole file into memory and walks its RIFF chunks. A "fmt " chunk sets channels, rate
 * and bits, and a later "data" chunk is decoded as little-endian 16-bit samples only when bits is
 * 16 and channels is nonzero; only then is ok set. A file that cannot be opened, is shorter than
 * 12 bytes or lacks the RIFF and WAVE tags yields ok false with no samples.
 */
#pragma once
// Reads a 16-bit PCM WAV file for checks on rendered songs (plain C++, no Qt).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct WavFile {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<int16_t> samples;  // interleaved

    int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0; }
    // Largest absolute sample between the two times (seconds; to < 0: the end).
    int peak(double from = 0, double to = -1) const {
        // Times are turned into frames and clamped, so b is never below a. For example, at rate
        // 44100 with 2 channels, 0.5 to 1.0 s reads frames 22050 to 44100, which is samples 44100
        // to 88200.
        const int64_t a = std::clamp<int64_t>(int64_t(from * rate), 0, frames());
        const int64_t b = to < 0 ? frames() : std::clamp<int64_t>(int64_t(to * rate), a, frames());
        int p = 0;
        for (int64_t i = a * channels; i < b * channels; ++i) p = std::max(p, std::abs(int(samples[size_t(i)])));
        return p;
    }
};

inline WavFile readWavFile(const std::string& path) {
    WavFile w;
    std::string b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.append(buf, n);
        std::fclose(f);
    }
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    auto le = [&](size_t p, int k) {
        uint32_t v = 0;
        for (int i = k - 1; i >= 0; --i) v = v << 8 | uint8_t(b[p + size_t(i)]);
        return v;
    };
    for (size_t p = 12; p + 8 <= b.size();) {
        const std::string id = b.substr(p, 4);
        const size_t size = le(p + 4, 4);
        if (id == "fmt " && p + 24 <= b.size()) {
            w.channels = int(le(p + 10, 2));
            w.rate = int(le(p + 12, 4));
            w.bits = int(le(p + 22, 2));
        } else if (id == "data" && w.bits == 16 && w.channels > 0) {
            // Reads no more than the bytes actually present, so a cut-off data chunk gives the
            // samples that exist.
            const size_t count = std::min(size, b.size() - p - 8) / 2;
            w.samples.resize(count);
            for (size_t i = 0; i < count; ++i) w.samples[i] = int16_t(le(p + 8 + 2 * i, 2));
            w.ok = true;
        }
        // Chunks of odd size are followed by one pad byte, which is skipped.
        p += 8 + size + (size & 1);
    }
    return w;
}
