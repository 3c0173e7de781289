#pragma once
// "Autoausrichtung": snaps the start times or note lengths of one track's events to a grid. The window
// gathers the song, track, grid step and checked event types and runs the auto-align computation
// (tools/align.h) as one undo step.

#include "core/songchoice.h"
#include "core/toolwindow.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class KorrekturForm : public ToolWindow {
    Q_OBJECT
public:
    explicit KorrekturForm(QWidget* parent = nullptr);

    SongDocument* document() const { return source_->document(); }
    int trackNr() const { return int(source_->trackNr()); }  // 1-based, 0 = none

    void OkCb_Click();

    QComboBox* Combo1 = nullptr;  // song
    QComboBox* Combo2 = nullptr;  // track
    QRadioButton* NotenlängenOB = nullptr;
    QRadioButton* StartzeitenOB = nullptr;
    QLineEdit* RoundTxt = nullptr;
    QListWidget* EffectOnLst = nullptr;
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

private:
    SongTrackChoice* source_ = nullptr;
};
