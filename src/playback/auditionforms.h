#pragma once
// The audition windows, the piano and the track export window.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/toolwindow.h"
#include "model/model.h"
#include "model/songio.h"

class SongChoice;
class SongDocument;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;

// The small songs the auditions play (resolution 192, 120 per minute, 3/4).
FilePtr hörprobeSong(int instrument, int height);  // a major scale from 116 - height
FilePtr schlagzeugSong(int index);                  // drum key index + 35 on channel 10
FilePtr noteSong(int note, int instrument);         // one note
// Stops what plays, writes song as fileName into the program directory (the temporary
// directory when that cannot be written) and plays it; the file is deleted at the end.
void playAudition(File& song, const QString& fileName);
// NotenForm.PlayNote without the window (the piano uses it).
void playNote(int note, int instrument);
// Instruments.Hörprobe without the window (the beat window uses it): the scale, never looped.
void playHörprobe(int instrument, int height);

class Instruments : public ToolWindow {
    Q_OBJECT
public:
    explicit Instruments(QWidget* parent = nullptr);
    void Hörprobe(int instrument, int height);
    void Schlagzeughörprobe(int index);

    QComboBox* InstrSetCmb;
    QListWidget* InstrumentenListe;
    QFrame* Frame1;
    QSlider* Slider1;  // 0 = "Hoch" (top) .. 116 = "Tief"
    QPushButton* HörprobeCb;

    void HörprobeCb_Click();  // also double-click and Enter in the list

private:
    void fillList(int set);
};

class NotenForm : public ToolWindow {
    Q_OBJECT
public:
    explicit NotenForm(QWidget* parent = nullptr);
    void PlayNote(int note, int instrument);

    QListWidget* List1;
    QComboBox* Combo1;
    QPushButton* AnhörenCb;

    void AnhörenCb_Click();  // also double-click and Enter in the list
};

class KlavierForm : public ToolWindow {
    Q_OBJECT
public:
    explicit KlavierForm(QWidget* parent = nullptr);
    ~KlavierForm() override;

    std::vector<QPushButton*> Note;  // keys 0..127
    QWidget* Picture1;
    QScrollBar* HScroll1;            // 0..56, one white key per step
    QCheckBox* Check1;
    QLabel* LengthLbl;
    QTimer Timer1;                   // key hold, 50 ms
    int pianoNote = 0;
    int pianoLength = 0;

    void keyDown(int n);
    void keyUp(int n);
    void Timer1_Timer();

protected:
    void closing() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildKeys();
};

class KanalForm : public ToolWindow {
    Q_OBJECT
public:
    explicit KanalForm(QWidget* parent = nullptr);
    ~KanalForm() override;

    QPointer<SongDocument> song;  // chosen song, null = none yet
    QComboBox* Combo1;
    QListWidget* List1;
    QPushButton* HörprobeCb;  // "Anhören"
    QPushButton* SaveU;       // "Exportieren"
    QPushButton* Abbrechen;

    void Anhören_Click();
    void Exportieren_Click();
    // Entry text of track i (1-based) of song.
    static QString entryText(const Track& t, int i);

protected:
    void closing() override;

private:
    void fillList();
    // The checked tracks, one flag per track of the song; empty after the "no track" message.
    std::vector<bool> chosenTracks();
    // Writes the song with only the chosen tracks active; false after a message.
    bool writeChosen(const std::vector<bool>& chosen, const std::function<bool(const File&, WriteOptions)>& write);
    SongChoice* songs_ = nullptr;
};
