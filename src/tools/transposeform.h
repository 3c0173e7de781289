#pragma once
// "Transponieren": moves notes by semitones (tools/transpose.h) as one undo step: the notes marked in the
// note editor, the track the song's window shows, or the whole song. It works on the song and track the
// user works on when "Ok" is pressed.

#include "core/toolwindow.h"
#include "model/model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class NotenObj;

class TransposeForm : public ToolWindow {
    Q_OBJECT
public:
    explicit TransposeForm(QWidget* parent = nullptr);

    void OkCb_Click();
    // What "Ok" will change, shown above the choices; also enables "Markierte Noten".
    void refresh();

    QLabel* ZielLbl = nullptr;
    QSpinBox* HalbtoeneSpin = nullptr;
    QRadioButton* MarkierteOpt = nullptr;   // "Markierte Noten"
    QRadioButton* TrackOpt = nullptr;       // "Angezeigter Track"
    QRadioButton* SongOpt = nullptr;        // "Ganzer Song"
    QCheckBox* SchlagzeugChk = nullptr;     // "Schlagzeug mitnehmen"
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    // The note editor that shows doc's track, when there is one.
    static NotenObj* editorOf(SongDocument* doc, const TrackPtr& track);
};
