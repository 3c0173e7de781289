// Songs made by chance, many of them: one key struck on two channels at one tick, notes without offs,
// running status, slow tempos, stray metas and damaged bytes. What opens is written, what is written
// opens as the same song, and saving that again gives the same bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/songio.h"
#include "model/smf.h"

namespace {

class SongMaker {
public:
    // All randomness comes from rng_, so a seed fixes every song made.
    explicit SongMaker(uint32_t seed) : rng_(seed) {}

    std::string song() {
        // One to three tracks; each body comes from trackBytes, wrapped in an MTrk chunk.
        const int tracks = 1 + pick(3);
        std::string body;
        for (int t = 0; t < tracks; ++t) body += smf::track(trackBytes());
        // Division is 96 half the time, otherwise 1 to 1000; it is never 0.
        const int division = pick(2) ? 96 : 1 + pick(1000);
        // Format 1 header; the track count goes in the low byte and the division is written
        // big-endian.
        std::string file = "MThd" + smf::be32(6) + smf::bytes({0, 1, 0, tracks, division >> 8, division & 255}) + body;
        // Some files are damaged: bytes changed or cut off.
        if (pick(4) == 0)
            for (int n = 1 + pick(4); n > 0; --n) file[14 + size_t(pick(int(file.size()) - 14))] = char(pick(256));
        // One file in eight is cut at a random point after the 14-byte header.
        if (pick(8) == 0) file.resize(14 + size_t(pick(int(file.size()) - 14)));
        return file;
    }

private:
    // Returns 0 to n - 1; n must be positive.
    int pick(int n) { return int(rng_() % uint32_t(n)); }
    static void vlq(std::string& s, uint32_t v) { s += smf::vlq(v); }

    std::string trackBytes() {
        std::string b;
        // One track in four is long, with 500 to 1999 events; the rest have 0 to 59.
        const int events = pick(4) == 0 ? 500 + pick(1500) : pick(60);
        const int keys = 1 + pick(3), channels = 1 + pick(2);
        const bool running = pick(2);
        int last = -1;
        for (int i = 0; i < events; ++i) {
            // A third of the deltas are 0. About one in fifteen goes up to 99999, which needs a
            // multi-byte VLQ; the rest stay below 120.
            vlq(b, pick(3) == 0 ? 0 : pick(10) == 0 ? uint32_t(pick(100000)) : uint32_t(pick(120)));
            // kind 0 to 2 is a note-on, 3 to 4 a note-off, 5 a note-on with velocity 0, 6 a
            // control change, 7 a program change, and 8 a SysEx or meta. Keys 60, 71 and 82 lie 11
            // apart.
            const int kind = pick(9), channel = pick(channels), key = 60 + pick(keys) * 11;
            int status = 0;
            std::string data;
            if (kind < 3) status = 0x90 | channel, data = {char(key), char(1 + pick(127))};
            else if (kind < 5) status = 0x80 | channel, data = {char(key), char(pick(128))};
            else if (kind == 5) status = 0x90 | channel, data = {char(key), 0};
            else if (kind == 6) status = 0xB0 | channel, data = {char(pick(128)), char(pick(128))};
            else if (kind == 7) status = 0xC0 | channel, data = {char(pick(128))};
            if (status) {
                // With running on, a status equal to the previous one is left out.
                if (!(running && status == last)) b += char(status);
                last = status;
                b += data;
                continue;
            }
            // After a SysEx or meta the next channel message always writes its status byte.
            last = -1;
            if (pick(3) == 0) {  // SysEx, with or without its F7
                b += char(pick(2) ? 0xF0 : 0xF7);
                const int n = pick(6);
                vlq(b, uint32_t(n));
                // The last byte is sometimes F7, so some packets end properly and some do not.
                for (int q = 0; q < n; ++q) b += char(q + 1 == n && pick(2) ? 0xF7 : pick(128));
                continue;
            }
            // Metas: tempo (slow ones too), prefix, names, texts, signatures, an early end, unknown ones.
            static const int kTypes[] = {0x51, 0x51, 0x20, 0x03, 0x01, 0x58, 0x59, 0x2F, 0x7F};
            const int type = kTypes[pick(9)];
            // Lengths are mostly the expected ones but sometimes wrong: time signature 4 or 0 to
            // 8, key 2 or 0 to 3, prefix 1 or 0 to 2, end of track 0 or 0 to 2.
            int n = type == 0x51 ? 3 : type == 0x58 ? (pick(2) ? 4 : pick(9)) : type == 0x59 ? (pick(3) ? 2 : pick(4))
                  : type == 0x20 ? (pick(4) ? 1 : pick(3)) : type == 0x2F ? (pick(2) ? 0 : pick(3)) : pick(6);
            b += char(0xFF);
            b += char(type);
            vlq(b, uint32_t(n));
            for (int q = 0; q < n; ++q)
                b += char(type == 0x58 && q == 1 ? pick(5) : type == 0x59 && q == 0 ? pick(20) - 10 : pick(256));
        }
        // Two tracks in three end at once; the rest wait up to 499 ticks before the end of track.
        vlq(b, pick(3) ? 0 : uint32_t(pick(500)));
        return b + smf::bytes({0xFF, 0x2F, 0x00});
    }

    std::mt19937 rng_;
};

}  // namespace

TEST(Writer, SongsMadeByChanceSurviveOpenSaveOpen) {
    modelHooks() = {};
    // Warnings are swallowed and every question is answered No, so loading and saving never wait
    // for input.
    modelHooks().warn = [](const std::string&) {};
    modelHooks().askYesNo = [](const std::string&) { return false; };
    SongMaker maker(20261214);
    int opened = 0;
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE("song " + std::to_string(i));
        const std::string file = maker.song();
        File song;
        // Files that fail to open are skipped; only opened ones go through the round trip.
        if (!song.loadFromBytes(file)) continue;
        ++opened;
        const std::string before = smf::songEvents(song);
        std::string error;
        const std::string once = buildSongBytes(song, WriteOptions{}, error);
        // Building the bytes must leave the in-memory song unchanged.
        ASSERT_EQ(smf::songEvents(song), before) << "writing changed the song";
        // Empty output means the writer refused; it must then give a reason.
        if (once.empty()) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        File back;
        back.doNotCheckFirstTrack = true;
        ASSERT_TRUE(back.loadFromBytes(once)) << back.lastError;
        EXPECT_FALSE(back.damaged) << back.damageReason;
        // Applied to the original so it matches the written file before the two are compared.
        moveFirstTrackEvents(song);  // as the save does
        ASSERT_EQ(smf::songEvents(back), smf::songEvents(song));
        // Saving the reread song must reproduce the first bytes exactly.
        ASSERT_EQ(escapeBytes(buildSongBytes(back, WriteOptions{}, error)), escapeBytes(once)) << "saved again";
    }
    // At least 2000 of the 3000 songs must open, so the damage does not leave most files untested.
    EXPECT_GT(opened, 2000);
}
