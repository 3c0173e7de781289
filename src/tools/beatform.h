#pragma once
// The beat window "Beat erstellen": a wizard of four pages (song; first beat, last beat and interval;
// instrument, preset and header; the pattern drawn in a note editor) that adds the beat to the chosen song
// as one undo step. The checks and the generation are the computation's (tools/beats.h, tools/presets.h);
// the window gathers the fields, shows the messages and plays the auditions.

#include <QPointer>
#include <QTimer>

#include "core/toolwindow.h"
#include "model/model.h"
#include "tools/toolform.h"

class NotenObj;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SongChoice;
class SongDocument;
class TrackChoice;
struct BeatParams;

class BeatForm : public ToolWindow {
    Q_OBJECT
public:
    explicit BeatForm(QWidget* parent = nullptr);
    ~BeatForm() override;

    static constexpr int kPages = 4;

    QLabel* DlgLbl = nullptr;
    QStackedWidget* DlgPic = nullptr;  // the pages 0..3, one shown at a time
    QPushButton* ZurückCb = nullptr;
    QPushButton* WeiterCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;
    // Page 0: the song.
    QComboBox* Combo1 = nullptr;
    // Page 1: times.
    QLineEdit* ErsterBeat = nullptr;
    QLineEdit* LetzterBeat = nullptr;
    QComboBox* Combo3 = nullptr;  // "Angleichen an:"
    QCheckBox* EndlessChk = nullptr;
    QLineEdit* Interval = nullptr;
    // Page 2: instrument, preset, header.
    QComboBox* Combo2 = nullptr;
    QPushButton* HörprobeCb = nullptr;
    QComboBox* PresetCmb = nullptr;
    QPushButton* PresetPlayCb = nullptr;
    QPushButton* StopCb = nullptr;
    QLineEdit* txtHeader = nullptr;
    QTimer Timer1;  // watches the preset audition, 10 ms
    // Page 3: the pattern.
    NotenObj* NotenObj1 = nullptr;

    int pageNr = 0;
    QPointer<SongDocument> song;  // the chosen song, null = none

    // The pattern being drawn (the note editor's track).
    TrackPtr pattern() const;

    void WeiterCb_Click();
    void ZurückCb_Click();
    void AbbrechenCb_Click();
    void Combo1_Click();  // a song chosen: its tracks, the one its file window shows to align to
    void Combo3_Click();  // "Angleichen an" a track
    void PresetCmb_Click();
    void HörprobeCb_Click();
    void PresetPlayCb_Click();
    void StopCb_Click();
    void Timer1_Timer();

protected:
    bool mayClose() override { return !working_; }
    void closing() override;

private:
    // The message of the current page's first failing check; false then.
    bool CheckPage();
    // The fields as the computation takes them.
    BeatParams params() const;
    // Leaving page 2 forward: the chosen preset becomes the pattern. False after a message.
    bool LoadPreset();
    // Generates the beat on the chosen song; false (after a message) when nothing was added.
    bool FinishBeat();
    void showPage(int nr);
    bool presetChosen() const;
    std::string presetName() const;

    WizardFrame wizard_;
    SongChoice* songs_ = nullptr;
    TrackChoice* alignTo_ = nullptr;
    bool working_ = false;  // generation runs: the window stays
};
