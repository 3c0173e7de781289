/*
 * Helpers that the playback tests share: a sequencer device that records commands instead of
 * sounding, readers for MIDI and WAV files that use none of the program's own reading code, and
 * builders for events and a three-track song. Tests move RecordingDevice's pos and len by hand to
 * drive the playback window's timer. They then read sent and openedBytes to see what the window
 * asked for and which file it handed over. readSmf lets a test check the contents of that file,
 * and threeTrackSong gives every test the same known notes at 192 ticks per quarter.
 */
#pragma once
// Shared helpers of the playback tests: a recording sequencer, a small independent SMF and WAV
// reader, and song builders.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/model.h"
#include "playback/sequencer.h"
#include "support/songbuild.h"

// Records what the playback window asks of the device; the test moves position and length.
struct RecordingDevice : SequencerDevice {
    QStringList sent;          // open / play / stop / close, as the device received them
    QByteArray openedBytes;    // the file's contents at the last "open"
    // Reported only while the device is open; tests set it, and each successful open resets it to
    // 0.
    qint64 pos = 0;
    // Tests end a pass by setting pos to this value.
    qint64 len = 100;
    int failNo = 0;            // "open" fails with this error when set
    // Text and details passed to fail together with failNo.
    QString failText;
    QString failDetails;

    // Both return 0 once the device is closed, whatever pos and len hold.
    qint64 position() const override { return isOpen() ? pos : 0; }
    qint64 length() const override { return isOpen() ? len : 0; }

protected:
    // Records "open" before anything can fail, so sent shows every attempt. A missing file fails
    // with ErrFile. Otherwise the bytes are stored before failNo is checked, so even a failing
    // open leaves openedBytes to inspect.
    bool doOpen() override {
        sent << "open";
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(ErrFile, "Datei fehlt");
            return false;
        }
        openedBytes = f.readAll();
        if (failNo) {
            fail(failNo, failText, failDetails);
            return false;
        }
        pos = 0;
        return true;
    }
    // Always succeeds; failures come only from doOpen.
    bool doPlay() override {
        sent << "play";
        return true;
    }
    void doStop() override { sent << "stop"; }
    void doClose() override { sent << "close"; }
};

// What a Standard MIDI File holds, read without the program's own reader.
struct SmfNote {
    int channel;  // 1..16
    int note;
    int velocity;
    int64_t start;
    // Ticks from the note-on to its matching note-off; it stays -1 if the track has none.
    int64_t length;
};
struct SmfContent {
    // Set once the header is recognised; cut or empty tracks still leave it true.
    bool ok = false;
    int tracks = 0;
    int division = 0;
    std::vector<SmfNote> notes;              // in the order their note-ons appear, track by track
    std::vector<std::pair<int, int>> programs;  // channel, program
};

// Walks the chunks that follow the header, counting MTrk chunks and skipping others. It decodes
// track events with running status and skips meta and SysEx events by their length.
inline SmfContent readSmf(const QByteArray& bytes) {
    SmfContent c;
    auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int64_t n = bytes.size();
    // Fewer than 14 bytes cannot hold "MThd", its length and its six-byte body.
    if (n < 14 || !bytes.startsWith("MThd")) return c;
    auto be = [&](int64_t p, int k) {
        uint32_t v = 0;
        for (int i = 0; i < k; ++i) v = v << 8 | b[p + i];
        return v;
    };
    // The division is bytes 12 and 13; the first chunk starts at 8 plus the header length, which
    // is 14 for the usual length of 6.
    c.division = int(be(12, 2));
    int64_t pos = 8 + be(4, 4);
    while (pos + 8 <= n) {
        const bool trk = bytes.mid(pos, 4) == "MTrk";
        // A declared length that runs past the data is cut at the buffer's end. pos moves on
        // before the chunk is read, so continue skips a non-track chunk.
        const int64_t end = std::min<int64_t>(n, pos + 8 + be(pos + 4, 4));
        int64_t p = pos + 8;
        pos = end;
        if (!trk) continue;
        ++c.tracks;
        int64_t tick = 0;
        int running = 0;
        std::vector<size_t> open;  // indices of notes still sounding
        // Reads a variable-length number, 7 bits per byte, where a set high bit means more bytes
        // follow, and stops at the chunk end; for example, 0x81 0x00 gives 128.
        auto vlq = [&] {
            uint32_t v = 0;
            while (p < end) {
                int x = b[p++];
                v = v << 7 | (x & 0x7F);
                if (!(x & 0x80)) break;
            }
            return v;
        };
        while (p < end) {
            tick += vlq();
            // A data byte where a status is expected reuses the last channel status; meta and
            // SysEx events never replace it.
            int st = b[p] >= 0x80 ? b[p++] : running;
            if (st < 0xF0) running = st;
            if (st == 0xFF) {
                // Skips the meta type byte, then the length and that many data bytes.
                ++p;
                p += vlq();
                continue;
            }
            if (st == 0xF0 || st == 0xF7) {
                p += vlq();
                continue;
            }
            const int hi = st & 0xF0, ch = (st & 0x0F) + 1;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            const int d1 = b[p], d2 = (hi == 0xC0 || hi == 0xD0) ? 0 : b[p + 1];
            p += (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
            if (hi == 0xC0) c.programs.push_back({ch, d1});
            // A note-on with velocity 0 counts as a note-off, handled by the branch below.
            if (hi == 0x90 && d2 > 0) {
                open.push_back(c.notes.size());
                c.notes.push_back({ch, d1, d2, tick, -1});
            } else if (hi == 0x80 || (hi == 0x90 && d2 == 0)) {
                // Closes the earliest open note with the same pitch and channel; a note-off with
                // no match is ignored.
                for (auto it = open.begin(); it != open.end(); ++it)
                    if (c.notes[*it].note == d1 && c.notes[*it].channel == ch) {
                        c.notes[*it].length = tick - c.notes[*it].start;
                        open.erase(it);
                        break;
                    }
            }
        }
    }
    c.ok = true;
    return c;
}

// A file that cannot be opened gives a default SmfContent with ok false.
inline SmfContent readSmfFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? readSmf(f.readAll()) : SmfContent{};
}

// 16-bit PCM WAV: frames, rate and the peak sample.
struct WavInfo {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    int64_t frames = 0;
    // Largest absolute sample across all channels.
    int peak = 0;
};

// Walks the RIFF chunks from byte 12 and takes channels, rate and bits from "fmt ". It reads
// frames and peak from "data" only for 16-bit samples and only if "fmt " came first.
inline WavInfo readWav(const QString& path) {
    WavInfo w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return w;
    // Reads k bytes at p as a little-endian number.
    auto le = [&](int64_t p, int k) {
        uint32_t v = 0;
        for (int i = k - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[qsizetype(p + i)]);
        return v;
    };
    int bits = 0;
    for (int64_t p = 12; p + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(p, 4);
        const int64_t size = le(p + 4, 4);
        if (id == "fmt ") {
            w.channels = int(le(p + 10, 2));
            w.rate = int(le(p + 12, 4));
            bits = int(le(p + 22, 2));
        } else if (id == "data" && bits == 16 && w.channels > 0) {
            // A data size larger than the file is cut to what is there, at two bytes per sample.
            // For example, 8000 stereo samples give 4000 frames.
            const int64_t count = std::min<int64_t>(size, bytes.size() - p - 8) / 2;
            for (int64_t i = 0; i < count; ++i)
                w.peak = std::max(w.peak, std::abs(int(int16_t(le(p + 8 + 2 * i, 2)))));
            w.frames = count / w.channels;
            w.ok = true;
        }
        // Chunks are padded to an even length, so an odd size skips one more byte.
        p += 8 + size + (size & 1);
    }
    return w;
}

// Lets callers give kanal and the two values before start and passes everything to ev in the order
// shown; length defaults to 0.
inline EventPtr makeEvent(const std::string& d, int kanal, int v1, int v2, int start, int length = 0) {
    return ev(d, start, kanal, v1, v2, length);
}

// A song of three tracks: tempo, a piano scale on channel 1, a bass line on channel 2.
inline FilePtr threeTrackSong() {
    auto f = std::make_shared<File>();
    // 192 ticks per quarter; the notes below start at 0, 192, 384 and 576.
    f->auflösung = 192;
    auto t1 = std::make_shared<Track>();
    t1->header = "Tempo";
    t1->eventsCol.push_back(makeEvent("Tempo;120", 0, 0, 0, 0));
    auto t2 = std::make_shared<Track>();
    t2->header = "Piano";
    auto t3 = std::make_shared<Track>();
    t3->header = "Bass";
    for (int i = 0; i < 4; ++i) {
        // Both tracks get four notes each, 180 ticks long, so every note ends before the next one
        // starts. The piano plays 60 to 63 on channel 1 and the bass 36 to 39 on channel 2.
        t2->eventsCol.push_back(makeEvent("NoteOn", 1, 60 + i, 100, i * 192, 180));
        t3->eventsCol.push_back(makeEvent("NoteOn", 2, 36 + i, 90, i * 192, 180));
    }
    f->trackCol = {t1, t2, t3};
    return f;
}
