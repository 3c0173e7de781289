#pragma once
// "Benutzereinstellungen": the note hotkeys, the colours of marked and unmarked notes and the growth speed of
// a held note. Edits stay in the window until "Ok", which checks everything first and then takes it over at
// once; the files (hotkeys.ini, user.ini) are written by the settings writer when the program ends.

#include <QString>
#include <cstdint>

class QCheckBox;
#include "core/toolwindow.h"

class QLineEdit;
class QComboBox;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabBar;

// Characters that cannot be hotkeys: the note letters and length digits of the note editor, the space bar
// (a growing note) and control characters. Also every character without an 8-bit code.
bool isReservedHotKey(QChar c);

class UserPropertiesForm : public ToolWindow {
    Q_OBJECT
public:
    explicit UserPropertiesForm(QWidget* parent = nullptr);

    void TabStrip1_Click();
    void AddCb_Click();
    void ReplaceCb_Click();
    void DeleteCb_Click();
    void chooseColour(QPushButton* button);
    // Takes the settings over and closes; false (window stays, nothing taken over) when refused.
    bool OkCb_Click();

    uint32_t colourOf(const QPushButton* button) const;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* panels = nullptr;
    QLineEdit* HotKeyTxt = nullptr;
    QComboBox* NoteCmb = nullptr;
    QListWidget* HotKeyLst = nullptr;
    QListWidget* NoteLst = nullptr;
    QPushButton* AddCb = nullptr;
    QPushButton* ReplaceCb = nullptr;
    QPushButton* DeleteCb = nullptr;
    QPushButton* MarkedColCb = nullptr;
    QPushButton* UnmarkedColCb = nullptr;
    QSlider* Slider1 = nullptr;
    // Recovery copies ("off" or 10 s to 10 min) and the .bak of the first save.
    QCheckBox* RecoveryChk = nullptr;
    QSpinBox* RecoverySpin = nullptr;
    QCheckBox* BackupChk = nullptr;
    // "Sprache": Automatisch, Deutsch, English (the index is the stored setting); applies at the next start.
    QComboBox* SpracheCmb = nullptr;
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void selectRow(int row);
    void setColour(QPushButton* button, uint32_t colour);
    // The typed hotkey when it may be used, else nullopt after the message.
    bool checkTypedKey(QChar& c);
};
