#pragma once
// The note editor's detail panel: the frame "Notendetails" with the fields of one note (start, length,
// velocity, note name, octave, channel) and a relative change of velocity, whose edits change every marked
// note, and the frame
// "Noten einfügen" with the six length buttons that choose the default length and make notes.
// The panel shows one note at a time and forgets it when the note leaves the track or the editor shows
// another track; it shows the note's values anew after every change of the song.

#include <QObject>
#include <QString>
#include <array>

#include "core/songedit.h"
#include "model/model.h"

class NotenObj;
class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QToolButton;

class NoteDetails : public QObject {
public:
    explicit NoteDetails(NotenObj* owner);

    QGroupBox* detailsBox = nullptr;   // "Notendetails"
    QGroupBox* lengthsBox = nullptr;   // "Noten einfügen"
    QLineEdit* Startzeit = nullptr;
    QLabel* TaktLbl = nullptr;         // the start in bars and beats, under Startzeit
    QLineEdit* Länge = nullptr;
    QLineEdit* Lautstärke = nullptr;
    QLineEdit* LautstärkeRelativ = nullptr;  // "Lautstärke ändern": "+10", "-10", "*0.8", "80%" with Enter
    QComboBox* Notenwert = nullptr;
    QComboBox* Oktave = nullptr;
    QComboBox* KanalCmb = nullptr;
    std::array<QToolButton*, 6> LengthL{};

    void fillLists();                    // start-up
    void show(const EventPtr& note);     // SetNote
    void clear();
    EventPtr shown() const { return shown_; }
    // After a change of the song: the shown note's values anew, or nothing when it is gone.
    void songChanged(const ChangeNotice& n, bool stillShown);
    void showStart(int64_t ticks);
    void showPlace(int64_t ticks, int note);  // where a dragged note would go

    void initLengths();                  // InitLength
    void updateLengthTips();
    int lengthIndex() const { return lengthIndex_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void hoverLength(int i);
    void fieldEdited(QLineEdit* field);
    void channelChosen(int pos);
    void applyNoteValue();
    void applyRelativeVelocity();
    void octaveChosen(int pos);
    void fillNoteNames(int octave, const QString& keep);
    void showNoteName(int note);

    NotenObj* o_;
    EventPtr shown_;
    bool suppress_ = false;     // the panel fills itself: choices are no edits
    bool applying_ = false;     // the panel's own edit: the field being typed in stays as it is
    int lastOctaveChoice_ = 0;
    int lengthIndex_ = 0;
    int highlighted_ = -1;
    QString before_[3];         // last accepted texts of Startzeit, Länge, Lautstärke
};
