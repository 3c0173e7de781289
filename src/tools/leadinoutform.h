#pragma once
// The window "LeadIn & -Out": the notes at the start of a track or song swell in, or those at its end die
// away. The ramp is the computation's (tools/fade.h); the window gathers the fields, runs it as one undo step
// on the chosen song and stays open for the next run.

#include <memory>

#include "core/toolwindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SongDocument;
class SongTrackChoice;

class LeadInOutForm : public ToolWindow {
    Q_OBJECT
public:
    explicit LeadInOutForm(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;  // song
    QComboBox* Combo2 = nullptr;  // track
    QCheckBox* Check1 = nullptr;  // "Auf ganze Datei anwenden"
    QRadioButton* Option1 = nullptr;  // "LeadIn"
    QRadioButton* Option2 = nullptr;  // "FadeOut"
    // The effect degrees: Opt[0] "Individuell...", Opt[1] "stark", Opt[2] "mittel", Opt[3] "schwach".
    QRadioButton* Opt[4] = {};
    QLineEdit* txtValue = nullptr;
    QLineEdit* txtTicks = nullptr;
    QLabel* lblLead = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* bttOk = nullptr;
    QPushButton* bttCancel = nullptr;

    SongDocument* document() const;
    long long trackNr() const;
    int32_t endTime() const { return endTime_; }

    void bttOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void songChosen();
    void trackChosen();
    void showTime();

    SongTrackChoice* source_ = nullptr;  // a child of the window
    QButtonGroup* degrees_ = nullptr;
    int32_t endTime_ = 0;
};
