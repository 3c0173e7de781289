#pragma once
// "Track aufspalten": splits one track into one new track per MIDI channel it uses (tools/split.h), as one
// undo step on the song.

#include "core/songchoice.h"
#include "core/toolwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class SplitForm : public ToolWindow {
    Q_OBJECT
public:
    explicit SplitForm(QWidget* parent = nullptr);

    SongDocument* document() const { return source_->document(); }

    void OkCb_Click();

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* DelSource = nullptr;
    QLabel* Label2 = nullptr;  // "Ursprünglichen Track löschen": clicking it toggles DelSource
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SongTrackChoice* source_ = nullptr;
};
