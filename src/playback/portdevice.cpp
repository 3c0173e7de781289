/*
 * Implements the MIDI port device over a MidiFilePlayer and a MidiOutPort. doOpen loads the file
 * into the player first, then connects the port only when it is not connected or a different port
 * name is wanted. Only after both succeed does loaded_ allow position, length and reload. Close
 * and stop only stop the player, so the connection stays from one playback to the next until
 * release() drops it.
 */
#include "playback/portdevice.h"

#include <QCoreApplication>
#include <QFile>

qint64 MidiPortDevice::position() const { return loaded_ ? player_.position() : 0; }
qint64 MidiPortDevice::length() const { return loaded_ ? player_.length() : 0; }

bool MidiPortDevice::setLooping(bool on) {
    player_.setLooping(on);
    return true;
}

bool MidiPortDevice::reload(const QString& path) {
    QFile f(path);
    std::string error;
    // Only a device already opened with a file can reload, and fileName changes only after the
    // player has taken the new bytes.
    if (!loaded_ || !f.open(QIODevice::ReadOnly) || !player_.reload(f.readAll().toStdString(), error)) return false;
    fileName = path;
    return true;
}

void MidiPortDevice::release() {
    player_.stop();
    port_.close();
    loaded_ = false;
}

bool MidiPortDevice::doOpen() {
    player_.stop();
    loaded_ = false;
    QFile f(fileName);
    std::string error;
    if (!f.open(QIODevice::ReadOnly) || !player_.load(f.readAll().toStdString(), error)) {
        fail(ErrFile, QCoreApplication::translate("Sequencer",
                                                  "Die Datei „%1“ kann nicht gelesen werden oder ist keine MIDI-Datei.")
                          .arg(fileName));
        return false;
    }
    const std::string wanted = portName.toStdString();
    if (!port_.isOpen() || port_.name() != wanted) {
        if (!port_.open(wanted, error)) {
            fail(ErrPort, QString::fromStdString(error), QString::fromStdString(port_.errorDetails()));
            return false;
        }
    }
    loaded_ = true;
    return true;
}

bool MidiPortDevice::doPlay() {
    player_.start(port_);
    return true;
}

void MidiPortDevice::doStop() { player_.stop(); }

void MidiPortDevice::doClose() {
    player_.stop();
    loaded_ = false;
}
