#pragma once
// The sequencer device: plays a Standard MIDI File from disk. The program uses FluidSynth
// (synth + player + the system's audio output); tests put a recording fake in its place.

#include <QString>
#include <QStringList>
#include <memory>

class SequencerDevice {
public:
    virtual ~SequencerDevice() = default;

    QString fileName;  // the file "open" loads

    // "open", "play", "stop", "close" in any letter case; anything else sets an error.
    void command(const QString& cmd);
    // The last command exactly as it was sent (the watch compares it case-sensitively).
    QString lastCommand() const { return last_; }

    // Units are MIDI ticks; position == length once the end is reached.
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
    int errorNumber() const { return errNo_; }
    QString errorText() const { return errText_; }  // "" = no error; German: what is wrong, what to do
    QString errorDetails() const { return errDetails_; }  // the library's own words about it, "" = none
    bool isOpen() const { return open_; }

    // Device error numbers.
    enum : int { NoError = 0, ErrFile = 1, ErrNoSoundFont = 2, ErrSoundFont = 3, ErrNoAudio = 4,
                 ErrSynth = 5, ErrNotOpen = 6, ErrCommand = 7, ErrPort = 8 };

protected:
    // Each returns false after calling fail().
    virtual bool doOpen() = 0;
    virtual bool doPlay() = 0;
    virtual void doStop() = 0;
    virtual void doClose() = 0;
    void fail(int no, const QString& text, const QString& details = {}) {
        errNo_ = no;
        errText_ = text;
        errDetails_ = details;
    }
    void clearError() { fail(NoError, {}); }

private:
    QString last_;
    int errNo_ = NoError;
    QString errText_;
    QString errDetails_;
    bool open_ = false;
};

// The FluidSynth device. The synth and its SoundFont are loaded on the first "open" and kept;
// the audio output is opened with the device and let go shortly after "close".
class FluidSynthDevice : public SequencerDevice {
public:
    FluidSynthDevice();
    ~FluidSynthDevice() override;
    qint64 position() const override;
    qint64 length() const override;
    // Closes at once and releases synth and audio output (program end).
    void shutdown();

protected:
    bool doOpen() override;
    bool doPlay() override;
    void doStop() override;
    void doClose() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// SoundFont choice: the one the user set (KLANGORA_SOUNDFONT, or setUserSoundFont from the
// settings window), else the system's General MIDI SoundFont. "" with *problem set (German,
// says what to install or set) when there is none.
QString resolveSoundFont(QString* problem = nullptr);
void setUserSoundFont(const QString& path);

// Routes FluidSynth's log away from the terminal: only errors reach stderr, and none while
// quiet is on (expected failures such as probing audio outputs, reported in German instead).
void installFluidLog();
void setFluidLogQuiet(bool quiet);
QString lastFluidError();

// Ticks from the start to the last event of a Standard MIDI File (over all tracks).
// -1 when the bytes are not a readable SMF.
qint64 smfLengthTicks(const QByteArray& bytes);

// Renders a MIDI file into a 16-bit stereo WAV file faster than real time with FluidSynth's file
// renderer. Stops when the player reaches the end of the song.
struct RenderResult {
    bool ok = false;
    QString error;          // German, when !ok
    double seconds = 0;     // rendered song time
};
RenderResult renderMidiToWav(const QString& midiPath, const QString& wavPath,
                             const QString& soundFont = {});

// Loads the file into a fresh player and renders until the first non-silent block.
// Returns the song time of that block in seconds, or -1 when the song stays silent.
double renderUntilFirstSound(const QString& midiPath, const QString& soundFont = {});
