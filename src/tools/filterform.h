#pragma once
// The filter window: picks a track of an open song, lists the events of one type that meet up to five
// conditions as a checked hit list, and changes, converts, deletes or copies the hits. The matching and every
// action are the filter computation's (tools/filter.h); this window gathers the fields, runs an action as one
// undo step on the song's document and follows the song while it is open.

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/songchoice.h"
#include "core/toolwindow.h"
#include "tools/filter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The hit list's rows: the row texts are made when a row is shown, so a list of 200,000 hits costs nothing
// until it is looked at. Column 1 carries the row's check box.
class FilterHitModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FilterHitModel(FilterHits& hits, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // The hits were replaced or rows went: the view starts afresh.
    void reload();
    // The hits' values or check marks changed: the shown rows are read again.
    void refresh();
    QString text(int row, int column) const;

private:
    FilterHits& hits_;
    size_t shown_ = 0;  // rows the view knows of
};

class FilterForm : public ToolWindow {
    Q_OBJECT
public:
    explicit FilterForm(QWidget* parent = nullptr);

    SongDocument* document() const { return source_->document(); }
    const FilterHits& hits() const { return hitCol; }
    int sourceFileNr() const;  // 1-based, 0 = none
    int sourceTrackNr = 0;     // 1-based, 0 = none
    bool eventsChanged = false;

    // Rebuilds the hit list from the chosen track and the five conditions.
    void BuildFilter();
    // Shows the hit list as it is, every row checked.
    void FillHitList();

    // Handlers, as the controls call them.
    void Combo2_Click();
    void EventTypeCmb_Click();
    void criterionChanged(QLineEdit* box);
    void comparisonClicked(QComboBox* cmb);
    void DelFilter_Click();
    void Was_Click();
    void Anwenden_Click();
    void Invert_Click();
    void Umwandeln_Click();
    void Löschen_Click();
    void NewTrack_Click();

    // ---- controls, named as the program names them ----
    QComboBox* Combo1 = nullptr;  // song
    QComboBox* Combo2 = nullptr;  // track
    QComboBox* EventTypeCmb = nullptr;
    QLabel* StarttimeLbl = nullptr;
    QLabel* Value1Lbl = nullptr;
    QLabel* Value2Lbl = nullptr;
    QLabel* LengthLbl = nullptr;
    QLabel* KanalLbl = nullptr;
    QComboBox* StarttimeCmb = nullptr;
    QComboBox* Value1Cmb = nullptr;
    QComboBox* Value2Cmb = nullptr;
    QComboBox* LengthCmb = nullptr;
    QComboBox* KanalCmb = nullptr;
    QLineEdit* Starttime = nullptr;
    QLineEdit* Notenwert = nullptr;
    QLineEdit* Lautstärke = nullptr;
    QLineEdit* Length = nullptr;
    QLineEdit* Kanal = nullptr;
    QCheckBox* FilterSofortErstellen = nullptr;
    QPushButton* FilterNowCb = nullptr;
    QPushButton* DelFilter = nullptr;
    QTableView* HitLst = nullptr;
    FilterHitModel* hitModel = nullptr;
    QLabel* Anzahl = nullptr;

    QGroupBox* ActionFrame = nullptr;  // "Was soll mit den markierten Events passieren?"
    QComboBox* Was = nullptr;
    QComboBox* Rechenzeichen = nullptr;
    QLineEdit* Wert = nullptr;
    QPushButton* Anwenden = nullptr;
    QPushButton* Invert = nullptr;
    QComboBox* UmwandelnCmb = nullptr;
    QPushButton* Umwandeln = nullptr;
    QPushButton* Löschen = nullptr;
    QPushButton* NewTrack = nullptr;
    QPushButton* OkCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;

private:
    void buildControls();
    void songChosen();
    void onSongChanged(SongDocument* d, const ChangeNotice& n);
    void followSourceTrack();
    std::string chosenType() const;
    FilterSettings gatherSettings() const;
    void showCount();
    bool anyCriterion() const;
    // Runs fn as one undo step named name on the chosen song; shows a refusal's message.
    bool runAction(const char* name, const std::function<ToolOutcome(SongEdit&)>& fn);
    std::vector<EventPtr> selectedEvents() const;

    SongTrackChoice* source_ = nullptr;
    TrackPtr sourceTrack;
    FilterHits hitCol;
    bool suppressRefilter = false;
    bool acting_ = false;  // one of the window's own actions is changing the song
};
