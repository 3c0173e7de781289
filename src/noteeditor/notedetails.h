#pragma once
// The note editor's detail panel: the frame "Notendetails" with the fields of one note (start, length,
// velocity, note name, octave, channel) and a relative change of velocity, whose edits change every marked
// note, and the frame
// "Noten einfügen" with the six length buttons that choose the default length and make notes.
// The panel shows one note, or after a rubber band or "Alle markieren" the marked notes (a field is empty
// where their values differ). It forgets them when they leave the track or the editor shows another track,
// and shows their values anew after every change of the song. The keystrokes typed into one field are one
// undo step, which ends when the field is left, Enter is pressed or other notes are shown.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "core/songedit.h"
#include "model/model.h"

class NotenObj;
class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QToolButton;

class NoteDetails : public QObject {
    Q_DECLARE_TR_FUNCTIONS(NoteDetails)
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
    // The values the notes share; one note is shown as show() does, none clears the panel.
    void showNotes(const std::vector<EventPtr>& notes);
    void clear();
    EventPtr shown() const { return shown_; }  // the one note shown, nullptr for none or several
    bool showsGroup() const { return group_; }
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
    void endTyping() { typingKey_ = 0; }

    NotenObj* o_;
    EventPtr shown_;
    bool group_ = false;        // showing the marked notes
    int typingKey_ = 0;         // the undo step the keystrokes of typingSlot_ join, 0: none
    int typingSlot_ = -1;
    bool suppress_ = false;     // the panel fills itself: choices are no edits
    bool applying_ = false;     // the panel's own edit: the field being typed in stays as it is
    int lastOctaveChoice_ = 0;
    int lengthIndex_ = 0;
    int highlighted_ = -1;
    QString before_[3];         // last accepted texts of Startzeit, Länge, Lautstärke
};
