#pragma once
// "Wiederherstellen": at start, after Klangora ended without cleaning up, the songs whose recovery copies are
// left are listed (name, original path, time of the copy, whether the copy is whole) with "Wiederherstellen"
// (the default button), "Später" (keep the copies, ask at the next start) and "Verwerfen" (delete them, after
// a question). Recovered songs open under their original name and path as changed songs.

#include <QDialog>
#include <memory>
#include <vector>

#include "core/recovery.h"

class QPushButton;
class QTreeWidget;
class RecoveryKeeper;

class RecoveryForm : public QDialog {
    Q_OBJECT
public:
    enum Choice { Recover, Later, Discard };
    explicit RecoveryForm(const std::vector<RecoveryCopy>& copies, QWidget* parent = nullptr);
    Choice choice() const { return choice_; }

    QTreeWidget* CopiesLst = nullptr;
    QPushButton* RecoverCb = nullptr;
    QPushButton* LaterCb = nullptr;
    QPushButton* DiscardCb = nullptr;

    void reject() override;  // closing the window or Escape: "Später"

private:
    void DiscardCb_Click();
    Choice choice_ = Later;
};

// Start-up, before the welcome window: when copies of an earlier run are left, the window asks what to do.
// The copies to recover once the main window shows (they stay claimed by this process until then), or
// nullptr.
std::unique_ptr<LeftoverCopies> askRecoveryAtStart(RecoveryKeeper& keeper);
// Opens the songs of the copies (a password song asks for its password); each recovered copy moves into
// this process's folder. A copy that cannot be opened stays for the next start, and the user hears why.
void recoverSongs(LeftoverCopies& copies, RecoveryKeeper& keeper);
