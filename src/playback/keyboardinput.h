#pragma once
// The MIDI input chosen in "MIDI-Anschlüsse" (a keyboard): records into a new track of a song while
// the song plays ("Aufnehmen" ... "Stop"), and otherwise enters the keys played into the note editor
// that has the focus (step entry, as a typed note letter does).

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "playback/recording.h"

class SongDocument;

class KeyboardInput : public QObject {
    Q_OBJECT
public:
    // Opens the input of that name ("" closes it); false after a German message (none when quiet).
    bool open(const std::string& name, bool quiet = false);
    void close();
    bool isOpen() const { return port_.isOpen(); }

    // "Aufnehmen": plays doc and records from the input into a new track until stopRecording. False
    // (after a German message) when no input is chosen or the song cannot play.
    // With the metronome on, the song plays with clicks after one bar of count-in; times still count from
    // the song's start.
    bool startRecording(SongDocument* doc, bool metronome = false);
    // Ends the recording and its playback; the recorded track is appended as one undo step
    // ("Aufnahme"). Does nothing when nothing is being recorded.
    void stopRecording();
    bool isRecording() const;
    SongDocument* recordingSong() const;

signals:
    void recordingChanged(SongDocument* doc, bool recording);

private:
    struct Arrival {
        MidiFilePlayer::Clock::time_point at;
        std::vector<unsigned char> bytes;
    };
    void received(const Arrival& a);

    MidiInPort port_;
    QPointer<SongDocument> recording_;
    MidiFilePlayer::Clock::time_point recordStart_;
    std::unique_ptr<SmfClock> clock_;  // the tempo of the play file being recorded to
    std::vector<RecordedMessage> recorded_;
};

KeyboardInput& keyboardInput();
