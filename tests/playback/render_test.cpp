// FluidSynth renders played songs to WAV files; the real device reports a missing SoundFont.
#include <gtest/gtest.h>

#include <QDir>
#include <vector>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "playback/playform.h"
#include "playback/sequencer.h"
#include "playtest.h"
#include "support/fakedialogs.h"

namespace {
QString fixture(const char* name) {
    return QString::fromLocal8Bit(qgetenv("KLANGORA_TEST_FIXTURES")) + "/playback/" + name;
}

struct EnvGuard {
    QByteArray name, old;
    bool had;
    EnvGuard(const char* n, const QByteArray& value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
        qputenv(n, value);
    }
    ~EnvGuard() {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};
}  // namespace

TEST(SmfLength, TicksToTheLastEvent) {
    QFile f(fixture("scale-2s.mid"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray scale = f.readAll();
    const QByteArray header("MThd\0\0\0\x06\0\x01\0\0\x01\xe0", 14);
    // Running status: one note-on, then a second one 0x60 ticks later without its status byte.
    const QByteArray running = header + QByteArray("MTrk\0\0\0\x0b\0\x90\x3c\x40\x60\x3e\x40\0\xff\x2f\0", 19);
    struct Case {
        const char* what;
        QByteArray bytes;
        qint64 ticks;
    } cases[] = {
        {"fixture of four quarter notes", scale, 1920},
        {"header without tracks", header, 0},
        {"running status", running, 0x60},
        {"not a MIDI file", QByteArray("RIFF0000WAVE....."), -1},
        {"empty", QByteArray(), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(smfLengthTicks(c.bytes), c.ticks) << c.what;
    // A track cut right after a delta time, in a buffer that ends there: nothing is read past its
    // end (the sanitizer build sees any byte beyond).
    const QByteArray cut = header + QByteArray("MTrk\0\0\0\x08\0\x90\x3c\x40\x60\x3e\x40\x60", 16);
    const std::vector<char> exact(cut.begin(), cut.end());
    EXPECT_EQ(smfLengthTicks(QByteArray::fromRawData(exact.data(), qsizetype(exact.size()))), 0x60);
}

TEST(SoundFont, TheUsersChoiceComesFirstAndAMissingOneIsSaid) {
    QTemporaryDir dir;
    const QString mine = dir.filePath("mein.sf2"), gone = dir.filePath("weg.sf2");
    QFile f(mine);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Case {
        const char* what;
        QString env, setting, found;
        const char* problemNames;  // part of the German reason, "" = no problem
    } cases[] = {
        {"variable", mine, gone, mine, ""},
        {"settings window", "", mine, mine, ""},
        {"variable names a missing file", gone, mine, "", "weg.sf2"},
        {"setting names a missing file", "", gone, "", "den Einstellungen"},
    };
    for (const auto& c : cases) {
        EnvGuard env("KLANGORA_SOUNDFONT", QFile::encodeName(c.env));
        setUserSoundFont(c.setting);
        QString problem;
        EXPECT_EQ(resolveSoundFont(&problem), c.found) << c.what;
        if (*c.problemNames)
            EXPECT_NE(problem.indexOf(QString::fromUtf8(c.problemNames)), -1) << c.what << problem.toStdString();
    }
    setUserSoundFont({});
}

TEST(Render, PlayedSongIsAudibleAndLastsAsLongAsTheSong) {
    QTemporaryDir dir;
    const QString wav = dir.filePath("scale.wav");
    const RenderResult r = renderMidiToWav(fixture("scale-2s.mid"), wav);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const WavInfo w = readWav(wav);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.channels, 2);
    EXPECT_NEAR(double(w.frames) / w.rate, 2.0, 0.05);
    EXPECT_NEAR(r.seconds, 2.0, 0.05);
    EXPECT_GT(w.peak, 1000);
}

// The writer leaves deactivated tracks out, so what is muted must not sound.
TEST(Render, OnlyActiveTracksSound) {
    struct Case {
        const char* what;
        std::vector<int> muted;  // 1-based
        bool audible;
    } cases[] = {
        {"all tracks", {}, true},
        {"bass only", {2}, true},
        {"every note track muted", {2, 3}, false},
    };
    FakeDialogs fake;
    setDialogs(&fake);
    QTemporaryDir dir;
    for (const auto& c : cases) {
        auto song = threeTrackSong();
        song->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
        song->fileNameOut = "Lied.mid";
        for (int m : c.muted) song->trackCol[m - 1]->deAktiviert = true;
        const QString play = writePlayFile(*song);
        ASSERT_FALSE(play.isEmpty()) << c.what << ": " << song->lastError;
        const QString wav = dir.filePath("out.wav");
        const RenderResult r = renderMidiToWav(play, wav);
        ASSERT_TRUE(r.ok) << c.what;
        const WavInfo w = readWav(wav);
        ASSERT_TRUE(w.ok) << c.what;
        if (c.audible)
            EXPECT_GT(w.peak, 1000) << c.what;
        else
            EXPECT_LE(w.peak, 2) << c.what;  // FluidSynth dithers its 16-bit output
        QFile::remove(play);
    }
    EXPECT_EQ(fake.count("message"), 0);
}

// A new user without a SoundFont presses "Abspielen": one German message telling what to
// install or set, the play file is gone, nothing hangs.
TEST(RealDevice, MissingSoundFontIsReportedOnce) {
    QTemporaryDir dir;
    EnvGuard sf("KLANGORA_SOUNDFONT", QFile::encodeName(dir.filePath("fehlt.sf2")));
    FakeDialogs fake;
    setDialogs(&fake);
    PlayForm& p = playForm();
    p.setDevice(nullptr);
    p.endless = true;  // an error never restarts
    const QString play = dir.filePath("Lied.mid.kgp");
    ASSERT_TRUE(QFile::copy(fixture("scale-2s.mid"), play));
    playMidiFile(play);
    p.Timer1_Timer();
    p.Timer1_Timer();
    ASSERT_EQ(fake.count("message"), 1);
    const std::string text = fake.last()->text;
    EXPECT_EQ(text.rfind("Beim Abspielen ist folgender Fehler aufgetreten:\nFehlernummer:2\n", 0), 0u) << text;
    EXPECT_NE(text.find("KLANGORA_SOUNDFONT"), std::string::npos) << text;
    EXPECT_FALSE(QFile::exists(play));
    EXPECT_FALSE(p.Timer1.isActive());
    p.endless = false;
    p.shutdown();
}

// Without any audio output the device says in German what is wrong and what to do; FluidSynth's own
// (English) words are kept apart as details, and the playback window puts them into the box's details.
TEST(RealDevice, NoAudioOutputIsSaidInGermanWithFluidSynthsWordsApart) {
    QTemporaryDir dir;
    EnvGuard alsa("ALSA_CONFIG_PATH", QFile::encodeName(dir.filePath("keine-alsa.conf")));
    EnvGuard pulse("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath("kein-pulse")));
    EnvGuard pipewire("PIPEWIRE_REMOTE", QFile::encodeName(dir.filePath("kein-pipewire")));
    FluidSynthDevice dev;
    dev.fileName = fixture("scale-2s.mid");
    dev.command("Open");
    if (dev.errorNumber() == SequencerDevice::NoError) GTEST_SKIP() << "an audio output opened all the same";
    ASSERT_EQ(dev.errorNumber(), SequencerDevice::ErrNoAudio) << dev.errorText().toStdString();
    EXPECT_TRUE(dev.errorText().startsWith(QStringLiteral("Es wurde keine Audioausgabe gefunden"))) << dev.errorText().toStdString();
    EXPECT_TRUE(dev.errorText().contains(QStringLiteral("Bitte schließen Sie ein Audiogerät an")));
    EXPECT_FALSE(dev.errorText().contains(QStringLiteral("FluidSynth:"))) << dev.errorText().toStdString();
    EXPECT_FALSE(dev.errorText().contains(QStringLiteral("Failed"))) << dev.errorText().toStdString();
    EXPECT_TRUE(dev.errorDetails().startsWith(QStringLiteral("FluidSynth: "))) << dev.errorDetails().toStdString();
    dev.command("Close");
    EXPECT_TRUE(dev.errorDetails().isEmpty());
    dev.shutdown();

    FakeDialogs fake;
    setDialogs(&fake);
    RecordingDevice rec;
    rec.failNo = SequencerDevice::ErrNoAudio;
    rec.failText = QStringLiteral("Es wurde keine Audioausgabe gefunden.");
    rec.failDetails = QStringLiteral("FluidSynth: Failed to open the \"default\" audio device");
    PlayForm& p = playForm();
    p.setDevice(&rec);
    const QString play = dir.filePath("Lied.mid.kgp");
    ASSERT_TRUE(QFile::copy(fixture("scale-2s.mid"), play));
    playMidiFile(play);
    p.Timer1_Timer();
    ASSERT_EQ(fake.count("message"), 1);
    EXPECT_EQ(fake.last()->text,
              "Beim Abspielen ist folgender Fehler aufgetreten:\nFehlernummer:4\nEs wurde keine Audioausgabe gefunden.");
    EXPECT_EQ(fake.last()->details, "FluidSynth: Failed to open the \"default\" audio device");
    p.setDevice(nullptr);
}

TEST(RealDevice, UnreadableFileIsAnErrorNotAHang) {
    QTemporaryDir dir;
    const QString bad = dir.filePath("kaputt.mid");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein MIDI");
    f.close();
    FluidSynthDevice dev;
    dev.fileName = bad;
    dev.command("OPEN");
    dev.command("Play");
    EXPECT_EQ(dev.errorNumber(), SequencerDevice::ErrFile);
    EXPECT_NE(dev.errorText().indexOf("kaputt.mid"), -1);
    dev.command("Close");
    EXPECT_TRUE(dev.errorText().isEmpty());
    EXPECT_EQ(dev.length(), 0);
}

// Playing a song again while the audio thread still renders the last one: the old player must be gone
// from the synth before it is freed. A null ALSA output renders without pause, so a race shows at once.
TEST(RealDevice, PlayingAgainAndAgainWhileTheOutputRuns) {
    EnvGuard alsa("ALSA_CONFIG_PATH", QFile::encodeName("/usr/share/alsa/alsa.conf:" + fixture("null-alsa.conf")));
    FluidSynthDevice dev;
    dev.fileName = fixture("scale-2s.mid");
    for (int i = 0; i < 40; ++i) {
        dev.command("Close");
        dev.command("Open");
        dev.command("Play");
        if (dev.errorNumber() == SequencerDevice::ErrNoAudio) GTEST_SKIP() << dev.errorText().toStdString();
        ASSERT_EQ(dev.errorNumber(), 0) << dev.errorText().toStdString();
        QThread::msleep(10);
    }
    dev.command("Close");
    EXPECT_EQ(dev.length(), 0);
    dev.shutdown();
}
