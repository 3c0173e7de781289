#pragma once
// The window "Presetkonvertierung" ("Preset erstellen"): writes the channel events of an open song as a
// preset for the beat window. The song itself does not change. Name checks, the layout of the preset and
// the writing are the computation's (tools/presets.h).

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SongDocument;

class PresetKonvertierenForm : public QWidget {
    Q_OBJECT
public:
    explicit PresetKonvertierenForm(QWidget* parent = nullptr);
    ~PresetKonvertierenForm() override;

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
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void fillSongList();
    void unload();

    bool working_ = false;  // the preset is being written: the window stays
    bool unloaded_ = false;
};
