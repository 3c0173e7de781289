#pragma once
// Playback of Standard MIDI Files from disk through the sequencer device.
// One device serves the whole program; starting any playback closes what was playing.

#include <QObject>
#include <QString>
#include <QTimer>

#include <QPointer>
#include <memory>
#include <optional>

#include "model/model.h"
#include "model/smfscan.h"
#include "model/songio.h"
#include "tools/playplan.h"

class SequencerDevice;
class MidiPortDevice;
class SongDocument;

class PlayForm : public QObject {
    Q_OBJECT
public:
    PlayForm();
    ~PlayForm() override;

    bool endless = false;
    QPointer<SongDocument> song;  // song whose window started playback, null = none
    QString songPlayFile;         // the play file of that song; any other file played ends its playback
    QString ToDelFileName;   // play file deleted when playback ends
    bool errCode = false;    // true while a device error is being reported
    QTimer Timer1;           // the 10 ms playback watch
    // While set, a device error waits to be reported: the piano sets it while a key is held,
    // since a message box would swallow the key's release.
    bool holdErrorReports = false;

    // Where the play file's ticks lie in the song that plays (every tick its own for a whole song).
    PlayMap playMap;
    // The range and tracks the song plays with while it loops a range; the play file is made anew from
    // them when the song changes, so the loop plays what the user has just edited.
    std::optional<PlayRange> loopRange;
    TrackPtr loopTrack;

    // Where the music is: the song tick and the song's time there, from the device itself.
    struct Position {
        bool playing = false;  // a song plays (not an audition)
        bool countIn = false;  // the bar of clicks before the song
        qint64 tick = 0;
        double seconds = 0;
    };
    Position position() const;
    // While the song loops range (of track, or all tracks), its edits go into the loop; nullopt: no more.
    void followEdits(const std::optional<PlayRange>& range, const TrackPtr& track);
    // Sets endless and, when the device loops by itself, tells it at once (the loop entry while playing).
    void setEndless(bool on);

    // Device commands: "open", "play", "stop", "close" in any case.
    void command(const QString& cmd);
    void EndPlay();
    // One watch tick (Timer1).
    void Timer1_Timer();

    // The device in use: a test's device, else the MIDI port chosen in "MIDI-Anschlüsse", else (and
    // when that port fails) FluidSynth.
    SequencerDevice& device();
    void setDevice(SequencerDevice* dev);  // nullptr = the chosen output again
    // The port device when it is the one in use, else null.
    MidiPortDevice* portDevice();
    // Gives the file to the chosen output and opens it; a port that is gone or fails is reported in
    // German (once, until it works again) and the built-in synthesiser takes over.
    void openDevice(const QString& path);
    // Disconnects from the output port (the choice changed, program end).
    void releasePort();
    // Closes the device and lets go of synth and audio output (program end).
    void shutdown();

    // The song's tempo map, for the time of a tick (set by playSong).
    SmfClock songClock{SmfScan{}};

signals:
    // Playback of song ended (its window enables "Abspielen" and disables "Stop").
    void playbackEnded(SongDocument* song);
    // Playback of song started (the views show the play line from now on).
    void playbackStarted(SongDocument* song);
    // Where the music is, at every watch tick while song plays (position()).
    void positionChanged(SongDocument* song, qint64 tick, double seconds, bool countIn);

private:
    void followLoopEdits();
    QTimer reloadTimer_;     // a burst of edits makes one new play file
    QMetaObject::Connection songChanges_;

    SequencerDevice* device_ = nullptr;
    bool portFallback_ = false;  // this playback goes to FluidSynth: the chosen port failed
    std::string reportedPort_;   // the failing port already reported
};

PlayForm& playForm();
// Plays the file at path; returns at once.
void playMidiFile(const QString& path);

// Writes song as a play file: its output name with suffix appended, beside the song, or in the
// temporary directory when that folder cannot be written. The song is not changed. options say which
// tracks go in (default: the tracks not deAktiviert), the password is never used. Returns the path
// written, or "" after a German message.
// With range: the part of the song it names (playplan.h), and *map says where its ticks lie in the song.
QString writePlayFile(const File& song, WriteOptions options = {}, const QString& suffix = QStringLiteral(".kgp"),
                      const PlayRange* range = nullptr, PlayMap* map = nullptr);

// The song window's "Abspielen" / "Alle Tracks" (track null) and "Diesen Track" (track = the
// shown track): writes the play file and starts it; PlayForm.endless is the caller's. Every
// track is active again afterwards. Returns whether playback was started.
// With range: only that part ("Ab Cursor abspielen", "Bereich in Schleife", the metronome, the count-in).
bool playSong(SongDocument* song, const TrackPtr& track = nullptr, const PlayRange* range = nullptr);
// The song window's "Stop": ends the loop and playback.
void stopPlayback();
