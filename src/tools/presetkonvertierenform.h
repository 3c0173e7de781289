#pragma once
// The window "Presetkonvertierung" ("Preset erstellen"): writes the channel events of an open song as a
// preset for the beat window. The song itself does not change. Name checks, the layout of the preset and
// the writing are the computation's (tools/presets.h).

#include <QPointer>

#include "core/toolwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SongChoice;
class SongDocument;

class PresetKonvertierenForm : public ToolWindow {
    Q_OBJECT
public:
    explicit PresetKonvertierenForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the open songs
    QLineEdit* txtRhythmusName = nullptr;
    QPushButton* bttKonvertieren = nullptr;
    QPushButton* bttCancel = nullptr;

    QPointer<SongDocument> song;  // the chosen song, null = none

    void Combo1_Click();
    // Writes the preset; false when nothing was written (refused, not overwritten, failed).
    bool Konvertieren_Click();

protected:
    bool mayClose() override { return !working_; }

private:
    SongChoice* songs_ = nullptr;
    bool working_ = false;  // the preset is being written: the window stays
};
