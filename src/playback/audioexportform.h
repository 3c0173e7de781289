#pragma once
// "Datei" -> "Als Audiodatei exportieren...": the chosen song rendered through FluidSynth into a WAV,
// FLAC or Ogg file, with the tracks left unticked muted. Progress shows in the status strip; "Abbrechen"
// stops a running export and leaves any old file as it was. The song itself is only read.

#include <QPointer>
#include <vector>

#include "core/toolwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SongChoice;
class SongDocument;

class AudioExportForm : public ToolWindow {
    Q_OBJECT
public:
    explicit AudioExportForm(QWidget* parent = nullptr);

    QComboBox* SongCmb;
    QListWidget* TrackLst;     // ticked = audible
    QLineEdit* ZielTxt;        // the audio file
    QPushButton* ZielCb;       // "Durchsuchen..."
    QCheckBox* NormalisierenChk;  // loudest sample at -1 dBFS; on by default
    QLineEdit* SoundFontTxt;
    QPushButton* SoundFontCb;  // "Durchsuchen..."
    QPushButton* ExportierenCb;
    QPushButton* AbbrechenCb;  // cancels a running export, otherwise closes

    void Exportieren_Click();
    void Abbrechen_Click();
    bool exporting() const { return exporting_; }

protected:
    bool mayClose() override;

private:
    void fillTracks();
    std::vector<bool> audibleTracks() const;

    SongChoice* songs_ = nullptr;
    QPointer<SongDocument> song_;
    bool exporting_ = false;
    bool cancel_ = false;
    bool closeAfterExport_ = false;
};

// Opens the window (one tool window at a time); registered as "AudioExportForm".
void registerAudioExportWindow();
