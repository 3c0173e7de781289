/*
 * Plays songs and other MIDI files through a SequencerDevice: a MIDI-port device when an output
 * port is chosen, otherwise the built-in FluidSynth device. playSong writes the song into a play
 * file and keeps its PlayMap and tempo clock; playMidiFile opens the device and starts it. The 10
 * ms Timer1 watches for errors, the end and progress, and emits positionChanged. EndPlay either
 * starts the file again for endless play on a device that does not loop itself, or closes the
 * device, deletes the play file and emits playbackEnded. While a range plays endlessly, song edits
 * rewrite the play file and the device reloads it.
 */
#include "playback/playform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/midisettings.h"
#include "core/playfile.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "model/model.h"
#include "model/timing.h"
#include "playback/portdevice.h"
#include "playback/sequencer.h"

namespace {
// Both devices are created lazily in device() and deleted in PlayForm's destructor.
FluidSynthDevice* g_fluid = nullptr;
MidiPortDevice* g_port = nullptr;
// Lets a new playback delete the previous play file when it replaces it.
QString g_current;  // the file the device was last given by playMidiFile

QString bytesToPath(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
std::string pathToBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }


}  // namespace

PlayForm::PlayForm() {
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &PlayForm::Timer1_Timer);
    reloadTimer_.setSingleShot(true);
    // Single-shot and restarted on every song change, so a burst of edits gives one rewrite 150 ms
    // after the last one.
    reloadTimer_.setInterval(150);
    connect(&reloadTimer_, &QTimer::timeout, this, &PlayForm::followLoopEdits);
}

// Returns a default Position (not playing) when there is no song, no running watch or a closed
// device. The device's tick is a play-file tick; playMap turns it into a song tick and a count-in
// flag, and songClock turns that into seconds.
PlayForm::Position PlayForm::position() const {
    Position p;
    if (!song || !Timer1.isActive()) return p;
    SequencerDevice& dev = const_cast<PlayForm*>(this)->device();
    if (!dev.isOpen()) return p;
    const qint64 at = dev.position();
    p.playing = true;
    p.countIn = playMap.inCountIn(at);
    p.tick = playMap.songTick(at);
    p.seconds = double(songClock.micros(p.tick)) / 1e6;
    return p;
}

void PlayForm::setEndless(bool on) {
    endless = on;
    // Only a running playback is told at once; otherwise playMidiFile applies endless to the
    // device.
    if (Timer1.isActive()) device().setLooping(on);
}

// Each call drops the previous connection; a new one is made only when there is both a range and a
// song.
void PlayForm::followEdits(const std::optional<PlayRange>& range, const TrackPtr& track) {
    reloadTimer_.stop();
    disconnect(songChanges_);
    loopRange = range;
    loopTrack = range ? track : nullptr;
    if (range && song) songChanges_ = connect(song.data(), &SongDocument::changed, this, [this] { reloadTimer_.start(); });
}

void PlayForm::followLoopEdits() {
    // An edit skipped here, for example while the song is busy, is retried only at its next
    // change.
    if (!song || !loopRange || !Timer1.isActive() || song->isBusy()) return;
    WriteOptions options = playFileOptions(song->song(), loopTrack);
    PlayMap map;
    const QString path = writePlayFile(song->song(), options, QStringLiteral(".kgp"), &*loopRange, &map);
    if (path.isEmpty()) return;
    // Same name as before: the device reads the file anew and goes on where it is.
    map.endless = endless;
    // The map and the clock are replaced only when the reload succeeds, so positions keep matching
    // the file that the device plays.
    if (device().reload(path)) {
        playMap = map;
        songClock = songTempoClock(song->song());
    }
}

PlayForm::~PlayForm() {
    delete g_fluid;
    g_fluid = nullptr;
    delete g_port;
    g_port = nullptr;
}

// A device set by setDevice wins. The port device is used while an output port is chosen and no
// fallback is active; its portName is refreshed on every call.
SequencerDevice& PlayForm::device() {
    if (device_) return *device_;
    if (!midiOutputPort.empty() && !portFallback_) {
        if (!g_port) g_port = new MidiPortDevice;
        g_port->portName = QString::fromStdString(midiOutputPort);
        return *g_port;
    }
    if (!g_fluid) g_fluid = new FluidSynthDevice;
    return *g_fluid;
}

// Non-null only while the current device is the port device.
MidiPortDevice* PlayForm::portDevice() { return &device() == g_port ? g_port : nullptr; }

void PlayForm::releasePort() {
    if (g_port) g_port->release();
    // Cleared so that a later failure of the same port is reported again.
    reportedPort_.clear();
}

void PlayForm::openDevice(const QString& path) {
    // Each new play tries the chosen port again, even after an earlier fallback.
    portFallback_ = false;
    device().fileName = path;
    command(QStringLiteral("Open"));
    // Only a port error on the port device leads to the fallback; any other error is left for
    // Timer1_Timer to report.
    if (!portDevice() || device().errorNumber() != SequencerDevice::ErrPort) {
        if (portDevice()) reportedPort_.clear();
        return;
    }
    const QString problem = device().errorText();
    const QString details = device().errorDetails();
    command(QStringLiteral("Close"));
    portFallback_ = true;
    // A port that fails on several plays in a row is reported only the first time, until one play
    // succeeds or the port is released.
    if (reportedPort_ != midiOutputPort) {
        reportedPort_ = midiOutputPort;
        // A held piano key would lose its release to a message box; the help bar says it then.
        if (holdErrorReports)
            showHelpText(problem);
        else
            dialogs().message(problem.toStdString(), "Klangora", MsgIcon::Warning, MsgButtons::Ok,
                              details.toStdString());
    }
    // With portFallback_ set, device() now returns FluidSynth (unless a device was set), and the
    // same file opens there.
    device().fileName = path;
    command(QStringLiteral("Open"));
}

void PlayForm::setDevice(SequencerDevice* dev) { device_ = dev; }

void PlayForm::command(const QString& cmd) { device().command(cmd); }

void PlayForm::shutdown() {
    Timer1.stop();
    endless = false;
    command(QStringLiteral("close"));
    if (!ToDelFileName.isEmpty() && QFile::exists(ToDelFileName)) QFile::remove(ToDelFileName);
    if (!g_current.isEmpty() && QFile::exists(g_current)) QFile::remove(g_current);
    ToDelFileName.clear();
    g_current.clear();
    if (g_fluid) g_fluid->shutdown();
    releasePort();
}

// A function-local static: the one PlayForm that every caller shares.
PlayForm& playForm() {
    static PlayForm p;
    return p;
}

void playMidiFile(const QString& path) {
    PlayForm& p = playForm();
    // Only a song whose own play file is being replaced is detached and told that it ended.
    if (p.song && !p.songPlayFile.isEmpty() && path != p.songPlayFile) {
        // An audition or another window's file replaces the song: its window shows it ended.
        SongDocument* was = p.song;
        p.song = nullptr;
        p.songPlayFile.clear();
        p.followEdits(std::nullopt, nullptr);
        p.playMap = PlayMap{};
        emit p.playbackEnded(was);
    }
    // The watch starts before the open, so errors from opening and playing are caught.
    p.Timer1.start(10);
    p.ToDelFileName = path;
    p.command(QStringLiteral("Close"));
    // A playback replaced by another would otherwise leave its play file behind.
    if (!g_current.isEmpty() && g_current != path && QFile::exists(g_current)) QFile::remove(g_current);
    g_current = path;
    p.openDevice(path);
    // A device that loops by itself leaves no gap at the seam; the others start again in EndPlay.
    p.device().setLooping(p.endless);
    statusBusy(PlayForm::tr("Abspielen vorbereiten"), 0);
    p.command(QStringLiteral("Play"));
    if (p.song) emit p.playbackStarted(p.song);
}

void PlayForm::Timer1_Timer() {
    showHelpText(helpText(QStringLiteral("PlayErr")));
    SequencerDevice& dev = device();
    // Errors are reported only after a Play command. While holdErrorReports is set the watch keeps
    // running and reports on a later tick.
    if (!dev.errorText().isEmpty() && dev.lastCommand() == QLatin1String("Play")) {
        if (holdErrorReports) return;
        errCode = true;
        // The message box runs its own event loop: without this the watch would report again.
        Timer1.stop();
        const QString text = QCoreApplication::translate(
                                 "PlayForm", "Beim Abspielen ist folgender Fehler aufgetreten:\nFehlernummer:%1\n%2")
                                 .arg(dev.errorNumber())
                                 .arg(dev.errorText());
        dialogs().message(text.toStdString(), "Klangora", MsgIcon::Critical, MsgButtons::Ok,
                          dev.errorDetails().toStdString());
        EndPlay();
        errCode = false;
        return;
    }
    const qint64 len = dev.length();
    // A looping device never ends here; its passes run on until stop.
    if (!dev.looping() && dev.position() == len) {
        EndPlay();
        return;
    }
    if (len != 0) {
        // Example: position 480 of length 1920 gives 25 %.
        const int percent = int(std::nearbyint(double(dev.position()) / double(len) * 100.0));
        statusBusy(tr("Abspielen"), percent);
        if (song) {
            const Position at = position();
            if (at.playing) emit positionChanged(song, at.tick, at.seconds, at.countIn);
        }
    } else {
        Timer1.stop();
    }
}

// An error ending (errCode set) or stopPlayback (endless cleared first) never restarts; otherwise
// endless play starts the same file again through playMidiFile.
void PlayForm::EndPlay() {
    Timer1.stop();
    if (endless && !errCode && !ToDelFileName.isEmpty() && QFile::exists(ToDelFileName)) {
        playMidiFile(ToDelFileName);
        return;
    }
    command(QStringLiteral("close"));
    if (!ToDelFileName.isEmpty() && QFile::exists(ToDelFileName)) QFile::remove(ToDelFileName);
    // g_current is cleared only when it names this same file, so a later playback does not try to
    // remove it again.
    if (g_current == ToDelFileName) g_current.clear();
    ToDelFileName.clear();
    statusIdle();
    followEdits(std::nullopt, nullptr);
    playMap = PlayMap{};
    songPlayFile.clear();
    if (song) {
        // The song's window enables "Abspielen" again, wherever the song is numbered now.
        emit playbackEnded(song);
    }
}

// The file name is the song's output name, or Neu.mid, plus suffix: "Lied.mid" with ".kgp" gives
// "Lied.mid.kgp". It is written next to the song when that folder exists and is writable,
// otherwise to the temp folder. On failure it shows a message and returns "".
QString writePlayFile(const File& song, WriteOptions options, const QString& suffix, const PlayRange* range,
                      PlayMap* map) {
    const std::string name =
        (song.fileNameOut.empty() ? std::string("Neu.mid") : song.fileNameOut) + pathToBytes(suffix);
    options.usePassword = false;
    std::string error;
    std::string bytes = buildSongBytes(song, options, error);
    // Only a range cuts the file down, and only then is map filled.
    if (!bytes.empty() && range) {
        PlayFile part = makePlayFile(bytes, BarMap(song), *range);
        if (part.bytes.empty()) {
            // Nothing in the range: said as it is, not as a failed write.
            dialogs().message(part.error, "Klangora", MsgIcon::Warning, MsgButtons::Ok);
            return {};
        }
        bytes = std::move(part.bytes);
        if (map) *map = part.map;
    }
    if (!bytes.empty() && options.progress) options.progress(100, "Datei schreiben");
    auto writeTo = [&](const std::string& dir) { return writeWholeFile(dir + name, bytes, &error); };
    const QFileInfo dirInfo(bytesToPath(song.filePathOut));
    std::string dir = song.filePathOut;
    bool ok = !bytes.empty() && !dir.empty() && dirInfo.isDir() && dirInfo.isWritable() && writeTo(dir);
    if (!ok && !bytes.empty()) {
        dir = pathToBytes(QDir::tempPath() + QLatin1Char('/'));
        ok = writeTo(dir);
    }
    if (!ok) {
        dialogs().message(
            QCoreApplication::translate("PlayForm", "Die Datei zum Abspielen kann nicht geschrieben werden:\n%1")
                .arg(QString::fromStdString(error))
                .toStdString(),
            "Klangora", MsgIcon::Warning, MsgButtons::Ok);
        return {};
    }
    return bytesToPath(dir + name);
}

bool playSong(SongDocument* doc, const TrackPtr& track, const PlayRange* range) {
    if (!doc || doc->isBusy()) return false;
    const File& song = doc->song();
    showHelpText(helpText(QStringLiteral("PlayErr")));
    WriteOptions options = playFileOptions(song, track);
    options.progress = doc->progressReporter();
    QString path;
    PlayMap map;
    {
        // Nothing else may save, change or close the song while its play file is written.
        auto busy = doc->busy(QStringLiteral("SaveFile"));
        // The busy guard ends with this block, so the song is free again before playback starts.
        path = writePlayFile(song, options, QStringLiteral(".kgp"), range, &map);
    }
    // Whatever another window had left out of its files, every track is active again.
    for (const auto& t : song.trackCol) t->deAktiviert = false;
    // The tracks are made active again even when writing failed.
    if (path.isEmpty()) return false;
    PlayForm& p = playForm();
    p.song = doc;
    p.songPlayFile = path;
    map.endless = p.endless;
    p.playMap = map;
    p.songClock = songTempoClock(song);
    // Edits are followed only for a range that plays endlessly.
    p.followEdits(range && p.endless ? std::optional<PlayRange>(*range) : std::nullopt, track);
    playMidiFile(path);
    return true;
}

void stopPlayback() {
    PlayForm& p = playForm();
    // Cleared first so that EndPlay closes the device instead of restarting the file.
    p.endless = false;
    p.command(QStringLiteral("stop"));
    p.EndPlay();
}
