/*
 * Connects the chosen MIDI input port to two uses: recording into a new track while a song plays,
 * and step entry into the focused note editor when nothing plays. Each message is timed on the
 * port's thread and passed to received on the window thread by a queued call. startRecording
 * starts playback, then sets the start time and the tempo clock that received and stopRecording
 * rely on; stopRecording turns the collected messages into one track and appends it as one undo
 * step.
 */
#include "playback/keyboardinput.h"

#include <QFile>

#include "core/dialogs.h"
#include "core/midisettings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songedit.h"
#include "noteeditor/notenobj.h"
#include "playback/playform.h"
#include "playback/portdevice.h"

KeyboardInput& keyboardInput() {
    static KeyboardInput k;
    return k;
}

bool KeyboardInput::open(const std::string& name, bool quiet) {
    // Any open port is closed first, so an empty name leaves the input closed and still reports
    // success.
    close();
    if (name.empty()) return true;
    std::string error;
    // The time is taken on the MIDI system's thread, where the message arrived; the rest of the work
    // belongs to the window thread.
    const bool ok = port_.open(
        name,
        [this](const std::vector<unsigned char>& bytes) {
            Arrival a{MidiFilePlayer::Clock::now(), bytes};
            // The lambda captures the Arrival by value, so the queued call owns its own copy of
            // the bytes.
            QMetaObject::invokeMethod(this, [this, a] { received(a); }, Qt::QueuedConnection);
        },
        error);
    if (!ok && !quiet) dialogs().message(error, "Klangora", MsgIcon::Warning, MsgButtons::Ok, port_.errorDetails());
    return ok;
}

void KeyboardInput::close() { port_.close(); }

bool KeyboardInput::isRecording() const { return recording_ != nullptr; }
SongDocument* KeyboardInput::recordingSong() const { return recording_; }

bool KeyboardInput::startRecording(SongDocument* doc, bool metronome) {
    // A null document and a second recording while one runs are both refused without a message.
    if (!doc || recording_) return false;
    if (!port_.isOpen()) {
        if (midiInputPort.empty()) {
            dialogs().message(tr("Es ist kein MIDI-Eingang gewählt. Bitte wählen Sie unter „Extras“ → "
                                 "„MIDI-Anschlüsse...“ das Gerät, von dem aufgenommen werden soll.")
                                  .toStdString(),
                              tr("Aufnehmen").toStdString(), MsgIcon::Information, MsgButtons::Ok);
            return false;
        }
        // open shows its own warning when it fails, so none is added here.
        if (!open(midiInputPort)) return false;
    }
    PlayForm& p = playForm();
    p.endless = false;
    PlayRange withClicks;
    withClicks.metronome = withClicks.countIn = true;
    // Clicks and count-in are asked for only with metronome set; when playback fails, recording_
    // stays unset.
    if (!playSong(doc, nullptr, metronome ? &withClicks : nullptr)) return false;
    // Times count from the first event of the song: on a port the player's own start, else now; the
    // count-in comes before it.
    const MidiPortDevice* port = p.portDevice();
    recordStart_ = port ? port->startedAt() : MidiFilePlayer::Clock::now();
    QFile f(p.ToDelFileName);
    SmfScan scan;
    if (f.open(QIODevice::ReadOnly)) scan = scanSmf(f.readAll().toStdString());
    if (!scan.ok) scan.division = doc->song().auflösung;  // no tempo known: 120 per minute
    // Moves the start past the count-in, converted with the play file's tempo: for example 384
    // count-in ticks at division 192 and 120 per minute add 1 000 000 µs.
    recordStart_ += std::chrono::microseconds(SmfClock(scan).micros(p.playMap.countIn));
    // The song's own tempo, handed to recordedTrack in stopRecording together with the message
    // times.
    clock_ = std::make_unique<SmfClock>(songTempoClock(doc->song()));
    recorded_.clear();
    recording_ = doc;
    emit recordingChanged(doc, true);
    return true;
}

void KeyboardInput::stopRecording() {
    if (!recording_) {
        return;
    }
    // A QPointer notices a document closed while recording; recording_ is cleared first so
    // messages still queued are no longer added to recorded_.
    QPointer<SongDocument> doc = recording_;
    recording_ = nullptr;
    // Taken before stopPlayback, so the time the stop takes does not lengthen the recording.
    const auto stop = MidiFilePlayer::Clock::now();
    stopPlayback();
    const int64_t stopMicros = std::chrono::duration_cast<std::chrono::microseconds>(stop - recordStart_).count();
    TrackPtr track = recordedTrack(recorded_, *clock_, stopMicros);
    recorded_.clear();
    emit recordingChanged(doc, false);
    if (!doc) return;
    // A null track means no usable message was recorded.
    if (!track) {
        dialogs().message(tr("Es wurde nichts aufgenommen: Vom MIDI-Eingang kamen keine Noten, Controller, "
                             "Programmwechsel oder Pitch-Wheel-Events.")
                              .toStdString(),
                          tr("Aufnehmen").toStdString(), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    // edit returns false while the song is busy; the recorded track is then dropped after the
    // warning.
    if (!doc->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Aufnahme")),
                   [&](SongEdit& e) { e.appendTrack(track); }))
        dialogs().message(tr("Die Aufnahme kann nicht eingefügt werden, weil das Lied gerade gespeichert oder "
                             "bearbeitet wird.")
                              .toStdString(),
                          tr("Aufnehmen").toStdString(), MsgIcon::Warning, MsgButtons::Ok);
}

void KeyboardInput::received(const Arrival& a) {
    if (recording_) {
        // What is played into the count-in belongs to the song's first moment.
        const int64_t micros =
            std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(a.at - recordStart_).count());
        recorded_.push_back({micros, a.bytes});
        return;
    }
    // Step entry: a key struck while nothing plays goes into the focused note editor at its cursor.
    const bool noteOn = a.bytes.size() >= 3 && (a.bytes[0] & 0xF0) == 0x90 && a.bytes[2] > 0;
    if (!noteOn || !playForm().ToDelFileName.isEmpty()) return;
    NotenObj* editor = activeEditor;
    if (!editor || !editor->isVisible()) return;
    // bytes[1] is the key number (0..127) of the note-on.
    editor->insertNote(a.bytes[1], editor->defaultLength());
}
