#pragma once
// "Track aufspalten": splits one track into one new track per MIDI channel it uses (tools/split.h), as one
// undo step on the song.

#include "tools/tracktoolform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class SplitForm : public TrackToolForm {
    Q_OBJECT
public:
    explicit SplitForm(QWidget* parent = nullptr);

    SongDocument* document() const { return doc_; }

    void Combo1_Click();
    void Combo2_Click();
    void OkCb_Click();

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* DelSource = nullptr;
    QLabel* Label2 = nullptr;  // "Ursprünglichen Track löschen": clicking it toggles DelSource
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

protected:
    void songsChanged() override;
    void songChanged(SongDocument* doc, const ChangeNotice& notice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<SongDocument> doc_;
    TrackPtr track_;
};
