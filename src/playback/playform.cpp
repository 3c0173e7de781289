#include "playback/playform.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/shell.h"
#include "core/songregistry.h"
#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/playfile.h"
#include "core/songdocument.h"
#include "model/model.h"
#include "model/timing.h"
#include "playback/portdevice.h"
#include "playback/sequencer.h"
#include "core/midisettings.h"

namespace {
FluidSynthDevice* g_fluid = nullptr;
MidiPortDevice* g_port = nullptr;
QString g_current;  // the file the device was last given by playMidiFile

QString bytesToPath(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
std::string pathToBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }


}  // namespace

PlayForm::PlayForm() {
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &PlayForm::Timer1_Timer);
}

PlayForm::~PlayForm() {
    delete g_fluid;
    g_fluid = nullptr;
    delete g_port;
    g_port = nullptr;
}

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

MidiPortDevice* PlayForm::portDevice() { return &device() == g_port ? g_port : nullptr; }

void PlayForm::releasePort() {
    if (g_port) g_port->release();
    reportedPort_.clear();
}

void PlayForm::openDevice(const QString& path) {
    portFallback_ = false;
    device().fileName = path;
    command(QStringLiteral("Open"));
    if (!portDevice() || device().errorNumber() != SequencerDevice::ErrPort) {
        if (portDevice()) reportedPort_.clear();
        return;
    }
    const QString problem = device().errorText();
    const QString details = device().errorDetails();
    command(QStringLiteral("Close"));
    portFallback_ = true;
    if (reportedPort_ != midiOutputPort) {
        reportedPort_ = midiOutputPort;
        // A held piano key would lose its release to a message box; the help bar says it then.
        if (holdErrorReports)
            showHelpText(problem);
        else
            dialogs().message(problem.toStdString(), "Klangora", MsgIcon::Warning, MsgButtons::Ok,
                              details.toStdString());
    }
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

PlayForm& playForm() {
    static PlayForm p;
    return p;
}

void playMidiFile(const QString& path) {
    PlayForm& p = playForm();
    p.Timer1.start(10);
    p.ToDelFileName = path;
    p.command(QStringLiteral("Close"));
    // A playback replaced by another would otherwise leave its play file behind.
    if (!g_current.isEmpty() && g_current != path && QFile::exists(g_current)) QFile::remove(g_current);
    g_current = path;
    p.openDevice(path);
    statusBusy(QStringLiteral("Abspielen vorbereiten"), 0);
    p.command(QStringLiteral("Play"));
}

void PlayForm::Timer1_Timer() {
    showHelpText(helpText(QStringLiteral("PlayErr")));
    SequencerDevice& dev = device();
    if (!dev.errorText().isEmpty() && dev.lastCommand() == QLatin1String("Play")) {
        if (holdErrorReports) return;
        errCode = true;
        // The message box runs its own event loop: without this the watch would report again.
        Timer1.stop();
        const QString text = QStringLiteral("Beim Abspielen ist folgender Fehler aufgetreten:\nFehlernummer:%1\n%2")
                                 .arg(dev.errorNumber())
                                 .arg(dev.errorText());
        dialogs().message(text.toStdString(), "Klangora", MsgIcon::Critical, MsgButtons::Ok,
                          dev.errorDetails().toStdString());
        EndPlay();
        errCode = false;
        return;
    }
    const qint64 len = dev.length();
    if (dev.position() == len) {
        EndPlay();
        return;
    }
    if (len != 0) {
        const int percent = int(std::nearbyint(double(dev.position()) / double(len) * 100.0));
        statusBusy(QStringLiteral("Abspielen"), percent);
    } else {
        Timer1.stop();
    }
}

void PlayForm::EndPlay() {
    Timer1.stop();
    if (endless && !errCode && !ToDelFileName.isEmpty() && QFile::exists(ToDelFileName)) {
        playMidiFile(ToDelFileName);
        return;
    }
    command(QStringLiteral("close"));
    if (!ToDelFileName.isEmpty() && QFile::exists(ToDelFileName)) QFile::remove(ToDelFileName);
    if (g_current == ToDelFileName) g_current.clear();
    ToDelFileName.clear();
    statusIdle();
    if (song) {
        // The song's window enables "Abspielen" again, wherever the song is numbered now.
        emit playbackEnded(song);
    }
}

QString writePlayFile(const File& song, WriteOptions options, const QString& suffix) {
    const std::string name =
        (song.fileNameOut.empty() ? std::string("Neu.mid") : song.fileNameOut) + pathToBytes(suffix);
    options.usePassword = false;
    std::string error;
    auto writeTo = [&](const std::string& dir) { return writeSongFile(song, dir + name, options, error); };
    const QFileInfo dirInfo(bytesToPath(song.filePathOut));
    std::string dir = song.filePathOut;
    bool ok = !dir.empty() && dirInfo.isDir() && dirInfo.isWritable() && writeTo(dir);
    if (!ok) {
        dir = pathToBytes(QDir::tempPath() + QLatin1Char('/'));
        ok = writeTo(dir);
    }
    if (!ok) {
        dialogs().message(
            QStringLiteral("Die Datei zum Abspielen kann nicht geschrieben werden:\n%1")
                .arg(QString::fromStdString(error))
                .toStdString(),
            "Klangora", MsgIcon::Warning, MsgButtons::Ok);
        return {};
    }
    return bytesToPath(dir + name);
}

bool playSong(SongDocument* doc, const TrackPtr& track) {
    if (!doc || doc->isBusy()) return false;
    const File& song = doc->song();
    showHelpText(helpText(QStringLiteral("PlayErr")));
    WriteOptions options = playFileOptions(song, track);
    options.progress = doc->progressReporter();
    QString path;
    {
        // Nothing else may save, change or close the song while its play file is written.
        auto busy = doc->busy(QStringLiteral("SaveFile"));
        path = writePlayFile(song, options);
    }
    // Whatever another window had left out of its files, every track is active again.
    for (const auto& t : song.trackCol) t->deAktiviert = false;
    if (path.isEmpty()) return false;
    playForm().song = doc;
    playMidiFile(path);
    return true;
}

void stopPlayback() {
    PlayForm& p = playForm();
    p.endless = false;
    p.command(QStringLiteral("stop"));
    p.EndPlay();
}
