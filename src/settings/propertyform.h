#pragma once
// "Dateieigenschaften": the song-wide properties of one open song. Its resolution, the key and tempo events
// of track 1, the name and text events of a track and the program changes of a track are listed and edited
// here. Every change is one undo step on the song's document; the window redraws from the document's
// notices, so undo and changes made elsewhere show at once.

#include <QPointer>
#include <optional>
#include <vector>

#include "core/songdocument.h"
#include "core/toolwindow.h"

class SongChoice;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabBar;

class PropertyForm : public ToolWindow {
    Q_OBJECT
public:
    explicit PropertyForm(QWidget* parent = nullptr);

    SongDocument* document() const { return doc_; }
    // The chosen track of the "Tracks" and "Instrumente" panels (1-based, 0 = none).
    int selectedTrackNr() const;

    // Handlers, as the controls call them.
    void TabStrip1_Click();
    void applyResolution();
    void MMAdd_Click();
    void MMEdit_Click();
    void MMDelete_Click();
    void TempoAdd_Click();
    void TempoEdit_Click();
    void TempoDelete_Click();
    void TxtCmb_Click();
    void commitHeader();
    void TxtAdd_Click();
    void TxtEdit_Click();
    void TxtDelete_Click();
    void TrackCmb_Click();
    void InstrAdd_Click();
    void InstrEdit_Click();
    void InstrDelete_Click();
    void HörprobeCb_Click();

    // The events behind the list lines, in line order.
    const std::vector<EventPtr>& keyEvents() const { return mmCol_; }
    const std::vector<EventPtr>& tempoEvents() const { return tempoCol_; }
    const std::vector<EventPtr>& textEvents() const { return txtCol_; }
    const std::vector<EventPtr>& instrumentEvents() const { return instrCol_; }

    // ---- controls, named as the program names them ----
    QComboBox* Combo1 = nullptr;        // song
    QComboBox* AuflösungCmb = nullptr;  // resolution
    QLabel* Label12 = nullptr;          // red warning
    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* panels = nullptr;
    // "Tonart"
    QLineEdit* MMZeit = nullptr;
    QComboBox* MMCmb = nullptr;
    QPushButton* MMDelete = nullptr;
    QPushButton* MMAdd = nullptr;
    QPushButton* MMEdit = nullptr;
    QListWidget* MMLst = nullptr;
    // "Tempo"
    QLineEdit* Zeit = nullptr;
    QLineEdit* Tempo = nullptr;
    QSlider* Slider1 = nullptr;
    QPushButton* TempoDelete = nullptr;
    QPushButton* TempoAdd = nullptr;
    QPushButton* Ersetzen = nullptr;
    QListWidget* TempoLst = nullptr;
    // "Tracks"
    QComboBox* TxtCmb = nullptr;
    QLineEdit* TxtHeader = nullptr;
    QLineEdit* TxtZeit = nullptr;
    QComboBox* TxtTypCmb = nullptr;
    QLineEdit* TxtText = nullptr;
    QPushButton* TxtDelete = nullptr;
    QPushButton* TxtAdd = nullptr;
    QPushButton* TxtEdit = nullptr;
    QListWidget* TxtLst = nullptr;
    // "Instrumente"
    QComboBox* TrackCmb = nullptr;
    QLineEdit* InstrZeit = nullptr;
    QComboBox* InstrCmb = nullptr;
    QPushButton* HörprobeCb = nullptr;
    QPushButton* InstrLöschen = nullptr;
    QPushButton* InstrHinzufügen = nullptr;
    QPushButton* InstrErsetzen = nullptr;
    QListWidget* InstrLst = nullptr;
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

protected:
    void closing() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void selectSong(SongDocument* d);
    void onSongChanged(SongDocument* d, const ChangeNotice& n);
    void refreshShown();
    void showResolution();
    void fillTrackBoxes();
    void fillKeyList();
    void fillTempoList();
    void fillTextList();
    void fillInstrumentList();
    void showSelectedKey();
    void showSelectedTempo();
    void showSelectedText();
    void showSelectedInstrument();
    void tempoTextChanged();
    void sliderMoved(int value);
    TrackPtr track(int nr) const;  // 1-based, null outside
    // One undo step on the chosen song; false when there is none or it is busy.
    bool change(const QString& name, const std::function<void(SongEdit&)>& fn);
    // Removes the events behind the selected lines of list from t as one step.
    void deleteSelected(const QString& name, QListWidget* list, const std::vector<EventPtr>& col, const TrackPtr& t);

    SongChoice* songs_ = nullptr;
    QPointer<SongDocument> doc_;
    TrackPtr txtTrack_;    // chosen in TxtCmb
    TrackPtr instrTrack_;  // chosen in TrackCmb
    std::vector<EventPtr> mmCol_, tempoCol_, txtCol_, instrCol_;
    bool refilling_ = false;
    QPointer<SongDocument> resolutionDoc_;  // the song AuflösungCmb was filled for
};

// Checks of the typed values (a German message when refused).
// Tempo text: a number above 0 that a file can hold as microseconds per quarter note.
std::optional<double> propertyTempo(const QString& text);
// Time box: the leading number, rounded; 0..268435455 (the furthest tick one delta of a file reaches).
std::optional<int32_t> propertyTime(const QString& text);
// Resolution box: 1..8190.
std::optional<int32_t> propertyResolution(const QString& text);
