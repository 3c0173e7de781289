#pragma once
// "Tracks zusammenschreiben": writes the events of the checked tracks of one song into an existing track of
// any open song or into a new track (tools/merge.h). Within one song that is one undo step; across two songs
// each song gets its own step, so each song's undo takes back exactly its part.

#include <vector>

#include "core/songchoice.h"
#include "core/toolwindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TracksZusammenfassenForm : public ToolWindow {
    Q_OBJECT
public:
    explicit TracksZusammenfassenForm(QWidget* parent = nullptr);

    SongDocument* sourceDocument() const { return source_->document(); }
    SongDocument* targetDocument() const { return target_->document(); }

    void Opt_Click();
    void OkCb_Click();

    QComboBox* InFileCmb = nullptr;
    QListWidget* InFileLst = nullptr;
    QCheckBox* DeleteChk = nullptr;
    QComboBox* OutFileCmb = nullptr;
    QRadioButton* Opt[2] = {nullptr, nullptr};  // "bestehenden Track", "neuen Track"
    QGroupBox* Frm[2] = {nullptr, nullptr};
    QComboBox* OutTrackCmb = nullptr;
    QLabel* OutTrackHeaderLbl = nullptr;
    QLineEdit* OutTrackHeaderTxt = nullptr;
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

private:
    // Rows of the source song's tracks; check marks stay with their tracks.
    void fillSourceList(bool keepChecks);
    std::vector<long long> checkedRows() const;

    SongChoice* source_ = nullptr;
    SongTrackChoice* target_ = nullptr;
};
