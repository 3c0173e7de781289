#pragma once
// The sequencer device for a MIDI port: plays the file from disk in real time to the chosen output
// (MidiFilePlayer's own timing thread). The port stays connected from one playback to the next, so
// the piano's notes do not wait for it.

#include <memory>

#include "playback/midiplayer.h"
#include "playback/midiport.h"
#include "playback/sequencer.h"

class MidiPortDevice : public SequencerDevice {
public:
    QString portName;  // the output port "open" connects to

    qint64 position() const override;
    qint64 length() const override;
    bool setLooping(bool on) override;
    bool looping() const override { return player_.looping(); }
    bool reload(const QString& path) override;
    // When the song's first event went out (recording counts from here).
    MidiFilePlayer::Clock::time_point startedAt() const { return player_.startedAt(); }
    // Disconnects from the port (another output was chosen, program end).
    void release();

protected:
    bool doOpen() override;
    bool doPlay() override;
    void doStop() override;
    void doClose() override;

private:
    MidiOutPort port_;
    MidiFilePlayer player_;
    bool loaded_ = false;
};
