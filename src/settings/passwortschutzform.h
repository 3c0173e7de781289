#pragma once
// "Mididateien mit Passwörtern schützen": sets, changes or removes the password of an open song. The
// password is stored in the song as one undo step and scrambles the file at its next save; the song's
// file window shows its lock from the song's stored password, whatever is typed here.

#include "core/songdocument.h"
#include "core/toolwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SongChoice;

class PasswortschutzForm : public ToolWindow {
    Q_OBJECT
public:
    explicit PasswortschutzForm(QWidget* parent = nullptr);

    SongDocument* document() const;

    void Combo1_Click();
    void Text1_Change();
    void PasswortSchutzDeaktivieren_Click();
    // Stores the typed password (both entries equal) and closes; false when it was refused.
    bool Ok_Click();

    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the password
    QLineEdit* Text2 = nullptr;  // typed again
    QPushButton* Ok = nullptr;
    QPushButton* Abbrechen = nullptr;
    QPushButton* PasswortSchutzDeaktivieren = nullptr;
    QLabel* Label2 = nullptr;

private:
    SongChoice* songs_ = nullptr;
};
