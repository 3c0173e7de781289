/*
 * Implements the command front of SequencerDevice and its FluidSynth back end, along with
 * SoundFont choice, SMF length and offline rendering. command() normalises the text, calls the
 * doOpen, doPlay, doStop and doClose hooks, and keeps open_ and the error fields; the hooks report
 * their failures through fail(). FluidSynthDevice keeps the synth across playbacks and makes a new
 * player on each open. Stopped players wait in a list until the audio driver goes, which a 1.5 s
 * timer does after close. reload swaps in a new player at the tick reached, while
 * renderUntilFirstSound drives its own synth block by block.
 */
#include "playback/sequencer.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "model/smfscan.h"
#include "playback/audiorender.h"
#include "playback/midiplayer.h"

// ---------------------------------------------------------------------------------------------
// Commands

void SequencerDevice::command(const QString& cmd) {
    // Stored untrimmed and before any check, so lastCommand() shows even an unknown or failed
    // command exactly as it was sent.
    last_ = cmd;
    // Case and surrounding blanks do not matter: " Play " runs the play branch.
    const QString c = cmd.trimmed().toLower();
    if (c == QLatin1String("open")) {
        // A second open first closes the file already open, so the hook lets go of its player
        // before loading the new one.
        if (open_) doClose();
        open_ = false;
        clearError();
        // open_ follows the hook's result, so a failed open leaves the device closed with the
        // hook's error set.
        open_ = doOpen();
    } else if (c == QLatin1String("play")) {
        if (!open_) {
            // Keep the reason "open" failed; that is what the user must see.
            if (errNo_ == NoError)
                fail(ErrNotOpen,
                     QCoreApplication::translate("Sequencer", "Es ist keine Datei zum Abspielen geöffnet."));
            return;
        }
        // The result of doPlay is not checked here; a failure shows only in the error fields.
        doPlay();
    } else if (c == QLatin1String("stop")) {
        // Stop changes neither open_ nor the error, so play may follow without a new open.
        doStop();
    } else if (c == QLatin1String("close")) {
        doClose();  // also after a failed "open": lets go of whatever it got
        open_ = false;
        clearError();
    } else {
        // An unknown command keeps the device's open state and reports the text as it was sent.
        fail(ErrCommand,
             QCoreApplication::translate("Sequencer", "Unbekannter Befehl für das Abspielgerät: %1").arg(cmd));
    }
}

// ---------------------------------------------------------------------------------------------
// Log routing (shared with the file renderer)

void installFluidLog() { audio::installFluidLog(); }
void setFluidLogQuiet(bool quiet) { audio::setFluidLogQuiet(quiet); }
QString lastFluidError() { return QString::fromStdString(audio::lastFluidError()); }

// ---------------------------------------------------------------------------------------------
// SoundFont

namespace {
QString g_userSoundFont;
}

void setUserSoundFont(const QString& path) { g_userSoundFont = path; }

QString resolveSoundFont(QString* problem) {
    std::string why;
    // The user's path goes through the file-name encoding, and the chosen path comes back the same
    // way.
    const std::string sf = audio::soundFontPath(QFile::encodeName(g_userSoundFont).toStdString(), &why);
    // problem is written only when no SoundFont was found; when there is a result, it keeps its
    // old text.
    if (problem && sf.empty()) *problem = QString::fromStdString(why);
    return QFile::decodeName(QByteArray::fromStdString(sf));
}

// ---------------------------------------------------------------------------------------------
// SMF length

qint64 smfLengthTicks(const QByteArray& bytes) {
    const SmfScan scan = scanSmf(bytes.toStdString());
    // A failed scan gives -1, which callers treat as not a MIDI file; they also pass an empty
    // array when the file could not be read.
    return scan.ok ? scan.endTick : -1;
}

// ---------------------------------------------------------------------------------------------
// FluidSynth device

namespace {
using audio::newSettings;

void collectOption(void* data, const char*, const char* option) {
    // Callback for fluid_settings_foreach_option: data is the QStringList that gathers each option
    // name.
    static_cast<QStringList*>(data)->append(QString::fromLatin1(option));
}

// Loads the chosen SoundFont into synth; German reason on failure.
bool loadSoundFont(fluid_synth_t* synth, const QString& given, QString* error, int* errNo) {
    QString problem;
    // An empty given path means the current user or system choice, and problem then carries its
    // German reason.
    const QString sf = given.isEmpty() ? resolveSoundFont(&problem) : given;
    if (sf.isEmpty()) {
        *error = problem;
        *errNo = SequencerDevice::ErrNoSoundFont;
        return false;
    }
    std::string why;
    // On failure, audio::loadSoundFont sets both the reason and the error number.
    if (!audio::loadSoundFont(synth, QFile::encodeName(sf).toStdString(), &why, errNo)) {
        *error = QString::fromStdString(why);
        return false;
    }
    return true;
}
}  // namespace

// How many stopped players may wait for the audio output before dropPlayer closes that output to
// free them.
constexpr size_t kMaxFinishedPlayers = 16;

struct FluidSynthDevice::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    // A player is driven by the synth's sample timers, which the audio thread runs: freeing it while the
    // output renders crashes. Players done with wait here, stopped, until the output is let go.
    std::vector<fluid_player_t*> finished;
    QString soundFont;  // loaded into synth
    // Ticks to the last event of the open file; 0 when none is open.
    qint64 len = 0;
    // The looping that is wanted; doPlay applies it to each new player.
    bool loop = false;
    QTimer release;     // lets the last notes ring out before the output is let go

    void dropDriver() {
        if (driver) delete_fluid_audio_driver(driver);
        driver = nullptr;
        // The waiting players are freed only once the driver is gone, since nothing renders with
        // them any more.
        for (fluid_player_t* p : finished) delete_fluid_player(p);
        finished.clear();
    }
    void dropPlayer() {
        if (!player) return;
        fluid_player_stop(player);
        // The player is parked rather than freed, because the output may still be rendering with
        // it.
        finished.push_back(std::exchange(player, nullptr));
        // A song looped for hours must not pile up players: now and then the output starts afresh.
        if (finished.size() > kMaxFinishedPlayers) dropDriver();
        // With no output left, this second call frees the player just parked.
        if (!driver) dropDriver();  // nothing renders: free at once
    }
    void dropAll() {
        release.stop();
        dropPlayer();
        dropDriver();
        // Players go before the synth they were made on, and the synth goes before the settings it
        // was made from.
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
        synth = nullptr;
        settings = nullptr;
        // Clearing soundFont makes the next open load a SoundFont again.
        soundFont.clear();
    }
};

FluidSynthDevice::FluidSynthDevice() : d(std::make_unique<Impl>()) {
    d->release.setSingleShot(true);
    // The audio output is let go 1.5 s after close, so the release tails of the last notes are
    // still heard.
    d->release.setInterval(1500);
    QObject::connect(&d->release, &QTimer::timeout, [this] {
        // A player made since close keeps the output in use.
        if (!d->player) d->dropDriver();
    });
}

FluidSynthDevice::~FluidSynthDevice() { d->dropAll(); }

void FluidSynthDevice::shutdown() {
    // Goes through command so that open_ and the error fields are reset as for any close; dropAll
    // then frees at once what the release timer would keep for 1.5 s.
    command(QStringLiteral("close"));
    d->dropAll();
}

bool FluidSynthDevice::doOpen() {
    // A pending release must not close the output this open is about to use.
    d->release.stop();
    d->dropPlayer();
    QFile f(fileName);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    // An unreadable file leaves bytes empty and fails the same length check as a file that is not
    // MIDI.
    d->len = smfLengthTicks(bytes);
    if (d->len < 0) {
        d->len = 0;
        fail(ErrFile, QCoreApplication::translate("Sequencer",
                                                  "Die Datei „%1“ kann nicht gelesen werden oder ist keine MIDI-Datei.")
                          .arg(fileName));
        return false;
    }

    // The SoundFont may have been changed in the settings since the last time.
    QString problem;
    const QString sf = resolveSoundFont(&problem);
    if (sf.isEmpty()) {
        fail(ErrNoSoundFont, problem);
        return false;
    }
    // A SoundFont changed in the settings rebuilds the synth; dropAll also drops the driver, which
    // is reopened below.
    if (d->synth && d->soundFont != sf) d->dropAll();
    if (!d->synth) {
        d->settings = newSettings();
        d->synth = new_fluid_synth(d->settings);
        if (!d->synth) {
            d->dropAll();
            fail(ErrSynth, QCoreApplication::translate("Sequencer",
                                                       "Der Synthesizer FluidSynth kann nicht gestartet werden. Bitte "
                                                       "installieren Sie das Paket „libfluidsynth3“ neu."));
            return false;
        }
        QString error;
        int no = 0;
        if (!loadSoundFont(d->synth, sf, &error, &no)) {
            d->dropAll();
            fail(no, error);
            return false;
        }
        d->soundFont = sf;
    }
    // Resets the programs and controllers left by the previous song, since the synth is kept
    // between playbacks.
    fluid_synth_system_reset(d->synth);

    // The driver is opened only when it is missing; it stays across playbacks until the release
    // timer or dropDriver closes it.
    if (!d->driver && !openDriver()) {
        // lastFluidError gives FluidSynth's own words from the probing; when it is empty, no
        // details are added.
        const QString detail = lastFluidError();
        fail(ErrNoAudio,
             QCoreApplication::translate("Sequencer",
                                         "Es wurde keine Audioausgabe gefunden: FluidSynth konnte weder PipeWire "
                                         "oder PulseAudio noch ALSA öffnen. Bitte schließen Sie ein Audiogerät an "
                                         "und starten Sie den Sound-Server (Paket „pipewire-pulse“ oder "
                                         "„pulseaudio“) oder prüfen Sie die ALSA-Einstellungen."),
             detail.isEmpty() ? QString() : QStringLiteral("FluidSynth: %1").arg(detail));
        return false;
    }

    d->player = new_fluid_player(d->synth);
    // A player that fails to load is parked by dropPlayer like any other.
    if (!d->player || fluid_player_add_mem(d->player, bytes.constData(), size_t(bytes.size())) != FLUID_OK) {
        d->dropPlayer();
        fail(ErrFile,
             QCoreApplication::translate("Sequencer", "Die Datei „%1“ kann nicht abgespielt werden.").arg(fileName));
        return false;
    }
    return true;
}

bool FluidSynthDevice::openDriver() {
    QStringList available;
    // Only the drivers this FluidSynth offers are tried, in the order audioDrivers gives.
    fluid_settings_foreach_option(d->settings, "audio.driver", &available, collectOption);
    // Probes that are expected to fail would otherwise print FluidSynth errors; the caller reports
    // the failure in German instead.
    setFluidLogQuiet(true);
    for (const QString& name : audioDrivers) {
        if (!available.contains(name)) continue;
        fluid_settings_setstr(d->settings, "audio.driver", name.toLatin1().constData());
        // The file driver writes to audioFile when one is set.
        if (name == QLatin1String("file") && !audioFile.isEmpty())
            fluid_settings_setstr(d->settings, "audio.file.name", QFile::encodeName(audioFile).constData());
        d->driver = new_fluid_audio_driver(d->settings, d->synth);
        if (d->driver) break;
    }
    setFluidLogQuiet(false);
    // False when no listed driver is available or every one of them failed to start.
    return d->driver != nullptr;
}

bool FluidSynthDevice::doPlay() {
    // Looping is set here for each new player, because setLooping reaches only a player that is
    // already playing.
    if (d->player) fluid_player_set_loop(d->player, d->loop ? -1 : 0);
    if (!d->player || fluid_player_play(d->player) != FLUID_OK) {
        fail(ErrSynth, QCoreApplication::translate("Sequencer", "Die Wiedergabe kann nicht gestartet werden."));
        return false;
    }
    return true;
}

void FluidSynthDevice::doStop() {
    // all_sounds_off on every channel (-1) cuts the sound at once.
    if (d->player) fluid_player_stop(d->player);
    if (d->synth) fluid_synth_all_sounds_off(d->synth, -1);
}

void FluidSynthDevice::doClose() {
    d->dropPlayer();
    // all_notes_off lets the notes fade through their release instead of cutting them, since close
    // keeps the output open for a while.
    if (d->synth) fluid_synth_all_notes_off(d->synth, -1);
    d->len = 0;
    // Without a driver, there is nothing to release later.
    if (d->driver) d->release.start();
}

qint64 FluidSynthDevice::position() const {
    if (!d->player) return 0;
    // A finished player reports the full length, so position equals length at the end as the base
    // class promises.
    if (fluid_player_get_status(d->player) == FLUID_PLAYER_DONE) return d->len;
    // The player itself ends only when the last notes have died away; the song ends earlier.
    return std::clamp<qint64>(fluid_player_get_current_tick(d->player), 0, d->len);
}

qint64 FluidSynthDevice::length() const { return d->player ? d->len : 0; }

bool FluidSynthDevice::setLooping(bool on) {
    d->loop = on;
    // The player counts the passes still to come: -1 for ever, 0 to end after this one.
    if (d->player && fluid_player_get_status(d->player) == FLUID_PLAYER_PLAYING)
        fluid_player_set_loop(d->player, on ? -1 : 0);
    return true;
}

bool FluidSynthDevice::looping() const { return d->loop; }

bool FluidSynthDevice::reload(const QString& path) {
    // Only a playing player is replaced; in any other state the caller must go through open again.
    if (!d->player || !d->synth || fluid_player_get_status(d->player) != FLUID_PLAYER_PLAYING) return false;
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    const qint64 len = smfLengthTicks(bytes);
    // An empty song (length 0) is refused, just like an unreadable file.
    if (len <= 0) return false;
    fluid_player_t* next = new_fluid_player(d->synth);
    if (!next || fluid_player_add_mem(next, bytes.constData(), size_t(bytes.size())) != FLUID_OK) {
        if (next) delete_fluid_player(next);
        return false;
    }
    // Clamped into the new file: at tick 5000 with a new length of 4000, the new player seeks to
    // 3999.
    const qint64 reached = std::clamp<qint64>(fluid_player_get_current_tick(d->player), 0, len - 1);
    fluid_player_set_loop(next, d->loop ? -1 : 0);
    // The new player sends the state up to that tick (FluidSynth's seek skips only notes) and goes on.
    fluid_player_seek(next, int(reached));
    // The old player is stopped and parked, then every sounding note is released so that none of
    // its notes hang while the new player starts.
    d->dropPlayer();
    fluid_synth_all_notes_off(d->synth, -1);
    d->player = next;
    // Players let go pile up until the output starts afresh (see dropPlayer).
    if (!d->driver && !openDriver()) return false;
    d->len = len;
    // The length and file name change only once the output is there; a failing play still leaves
    // them set.
    fileName = path;
    if (fluid_player_play(next) != FLUID_OK) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Offline rendering

namespace {
struct OfflineSynth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    QString error;
    ~OfflineSynth() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
    bool start(const QString& midiPath, const QString& soundFont) {
        if (!settings) settings = newSettings();
        // Sample timing makes the player advance with the samples written rather than with the
        // clock, so rendering can run faster than real time.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        if (!synth) {
            error = QCoreApplication::translate("Sequencer", "Der Synthesizer FluidSynth kann nicht gestartet werden.");
            return false;
        }
        int no = 0;
        if (!loadSoundFont(synth, soundFont, &error, &no)) return false;
        QFile f(midiPath);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        len = smfLengthTicks(bytes);
        if (len < 0) {
            error = QCoreApplication::translate("Sequencer",
                                                "Die Datei „%1“ kann nicht gelesen werden oder ist keine MIDI-Datei.")
                        .arg(midiPath);
            return false;
        }
        player = new_fluid_player(synth);
        if (!player || fluid_player_add_mem(player, bytes.constData(), size_t(bytes.size())) != FLUID_OK ||
            fluid_player_play(player) != FLUID_OK) {
            error =
                QCoreApplication::translate("Sequencer", "Die Datei „%1“ kann nicht abgespielt werden.").arg(midiPath);
            return false;
        }
        return true;
    }
    qint64 len = 0;
    // Until the song's last event; the player alone would go on while the last notes die away.
    bool playing() const {
        // Both conditions hold only until the tick of the last event is reached.
        return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && fluid_player_get_current_tick(player) < len;
    }
    double sampleRate() const {
        // 44100 is kept when the setting cannot be read.
        double rate = 44100;
        fluid_settings_getnum(settings, "synth.sample-rate", &rate);
        return rate;
    }
};
}  // namespace

RenderResult renderMidiToWav(const QString& midiPath, const QString& wavPath, const QString& soundFont) {
    RenderResult res;
    QFile f(midiPath);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    // The file is checked before the SoundFont, so a bad file is reported even when no SoundFont
    // is set.
    if (smfLengthTicks(bytes) < 0) {
        res.error = QCoreApplication::translate("Sequencer",
                                                "Die Datei „%1“ kann nicht gelesen werden oder ist keine MIDI-Datei.")
                        .arg(midiPath);
        return res;
    }
    audio::RenderRequest rq;
    rq.midiBytes = bytes.toStdString();
    rq.outPath = QFile::encodeName(wavPath).toStdString();
    QString problem;
    // Without a given SoundFont the current choice is used, and its German reason becomes the
    // error when there is none.
    const QString sf = soundFont.isEmpty() ? resolveSoundFont(&problem) : soundFont;
    if (sf.isEmpty()) {
        res.error = problem;
        return res;
    }
    rq.soundFont = QFile::encodeName(sf).toStdString();
    rq.release = false;
    const audio::RenderOutcome o = audio::renderToFile(rq);
    res.ok = o.ok;
    res.error = QString::fromStdString(o.error);
    res.seconds = o.seconds;
    return res;
}

double renderUntilFirstSound(const QString& midiPath, const QString& soundFont) {
    OfflineSynth o;
    if (!o.start(midiPath, soundFont)) return -1;
    // Blocks of 64 frames: the returned time is the start of the first audible block, so its
    // resolution is 64 samples.
    constexpr int kBlock = 64;
    std::vector<float> left(kBlock), right(kBlock);
    const double rate = o.sampleRate();
    for (qint64 blocks = 0; o.playing(); ++blocks) {
        // Writes left and right into separate buffers, each with a stride of 1.
        if (fluid_synth_write_float(o.synth, kBlock, left.data(), 0, 1, right.data(), 0, 1) != FLUID_OK) break;
        for (int i = 0; i < kBlock; ++i)
            if (std::fabs(left[i]) > 1e-4f || std::fabs(right[i]) > 1e-4f) return double(blocks) * kBlock / rate;
    }
    // Reached when the player stopped or reached len, or writing failed, with every sample below
    // the threshold.
    return -1;
}
