#pragma once
// The echo window "Echo erstellen": a wizard of three pages (source track; delay, volume and instrument;
// the new track's name) that appends the echo of a track to its song as one undo step. The checks and the
// echo itself are the computation's (tools/echo.h); the window gathers the fields and shows the messages.

#include <memory>

#include "core/toolwindow.h"
#include "tools/toolform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SongDocument;
class SongTrackChoice;

class EchoForm : public ToolWindow {
    Q_OBJECT
public:
    explicit EchoForm(QWidget* parent = nullptr);

    static constexpr int kPages = 3;

    QStackedWidget* pages = nullptr;
    QPushButton* ZurückCb = nullptr;
    QPushButton* WeiterCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;
    // Page 0: the source.
    QComboBox* Combo1 = nullptr;  // song
    QComboBox* Combo2 = nullptr;  // track
    // Page 1: the settings.
    QLineEdit* Verzögerung = nullptr;
    QLineEdit* Lautstärke = nullptr;
    QComboBox* Combo3 = nullptr;  // instrument
    QPushButton* Hörprobe = nullptr;
    // Page 2: the new track's header.
    QLineEdit* Bezeichnung = nullptr;

    int pageNr = 0;
    SongDocument* document() const;
    long long trackNr() const;

    void WeiterCb_Click();
    void ZurückCb_Click();
    void AbbrechenCb_Click();
    void Hörprobe_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Combo2_Click();
    bool CheckPage();
    bool CreateEcho();
    void showPage(int nr);

    WizardFrame wizard_;
    SongTrackChoice* source_ = nullptr;  // a child of the window
};
