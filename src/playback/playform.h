#pragma once
// Playback of Standard MIDI Files from disk through the sequencer device.

#include <QObject>
#include <QString>

class PlayForm : public QObject {
    Q_OBJECT
public:
    bool endless = false;
    int fileNr = 0;          // song whose window started playback, 0 = none
    QString ToDelFileName;   // play file deleted when playback ends

    // Device commands: "open", "play", "stop", "close" in any case.
    void command(const QString& cmd);
    void EndPlay();
};

PlayForm& playForm();
// Plays the file at path; returns at once.
void playMidiFile(const QString& path);
