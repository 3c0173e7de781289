#pragma once
// The "Events" tab: the event list of the current track and the editor row above it.

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/playfollow.h"
#include "core/songedit.h"
#include "filewindow/eventtext.h"
#include "model/model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class FileForm;

// Rows of the event list, kept in time order (ties by key). Texts are made when shown,
// so filling and sorting a track of 200,000 events costs one pass and one sort.
class EventListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        EventPtr ev;
        int key = 0;  // 1-based position in eventsCol when the row was made ("A<key>")
    };
    static constexpr int KeyRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // Replaces all rows and sorts them once.
    void reset(std::vector<Row> rows, evtext::TempoMap tempo);
    void clear();
    // Inserts one row at its place by start time; returns its row number.
    int insertSorted(Row row);
    // Takes row r out and puts it back at its place (after its start changed); returns the new row.
    int replace(int r);
    void rowChanged(int r);
    void removeRow(int r);
    // Row of event e, -1 when the list does not show it.
    int rowOf(const EventO* e) const;
    void setTempo(evtext::TempoMap tempo) { tempo_ = std::move(tempo); }
    // Where the "Takt" column reads the bars: the song's map and the shown track's Startzeit, asked anew
    // for every text, since the map is rebuilt after changes.
    void setBars(std::function<const BarMap*()> map, std::function<int64_t()> startzeit) {
        bars_ = std::move(map);
        startzeit_ = std::move(startzeit);
    }
    const evtext::TempoMap& tempo() const { return tempo_; }
    // The row of the event being played, shown highlighted; -1: none.
    void setPlayedRow(int r);
    int playedRow() const { return played_; }
    // The last row whose event starts at or before a track tick, -1 when none does.
    int rowAtTick(int64_t tick) const;
    const Row& row(int r) const { return rows_[size_t(r)]; }
    const std::vector<Row>& rows() const { return rows_; }
    QString text(int r, int column) const;

private:
    std::vector<Row> rows_;
    int played_ = -1;
    evtext::TempoMap tempo_;
    std::function<const BarMap*()> bars_;
    std::function<int64_t()> startzeit_;
};

class EventsPanel : public QWidget {
    Q_OBJECT
public:
    explicit EventsPanel(FileForm* form, QWidget* parent = nullptr);

    // Rebuilds the list from the current track.
    void FillEventList();
    void AddEventRow(const EventPtr& ev, int index);
    void SizeColumns();
    void MarkAll();
    void clearList();

    // Selected events in list order.
    std::vector<EventPtr> selectedEvents() const;
    std::vector<int> selectedRows() const;
    bool hasSelection() const;
    int rowCount() const;
    void selectRows(const std::vector<int>& rows);

    // Editor commands (buttons "Hinzufügen", "Ersetzen", "Löschen" and the arrows).
    void Add_Click();
    void Edit_Click();
    void Delete_Click();
    void UpCb_Click();
    void DownCb_Click();

    // Follows a change of the song: rows of the shown track added, removed, changed.
    void onSongChanged(const ChangeNotice& n);
    // Selects the row of e and makes it the current one.
    void selectEvent(const EventO* e);
    // Highlights the event being played at a song tick (-1: none); while following, the list turns to the
    // page that holds it.
    void setPlayPosition(int64_t songTick);
    void setFollowing(bool on) { follow_.enabled = on; }

    // Runs when the user picks a type in TypeCmb by hand.
    void TypeCmb_Changed();
    void ShowSelectedEvent();

    // Controls, named as the program names them.
    QLineEdit* StarttimeTxt = nullptr;
    QLabel* RealStarttimeLbl = nullptr;
    QComboBox* TypeCmb = nullptr;
    QLabel* Value1Lbl = nullptr;
    QLineEdit* Value1Txt = nullptr;
    QComboBox* Value1Cmb = nullptr;
    QLabel* Kanal10Lbl = nullptr;
    QLabel* Value2Lbl = nullptr;
    QLineEdit* Value2Txt = nullptr;
    QLabel* RealLengthLbl = nullptr;
    QLineEdit* LengthTxt = nullptr;
    QComboBox* KanalCmb = nullptr;
    QPushButton* Edit = nullptr;
    QPushButton* AddCb = nullptr;
    QPushButton* Delete = nullptr;
    QToolButton* UpCb = nullptr;
    QToolButton* DownCb = nullptr;
    QTableView* EventLst = nullptr;
    EventListModel* model = nullptr;

    bool fillingList = false;
    bool showingEvent = false;
    std::string lastShownType;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum class V1 { None, Notes, Instruments, Controllers, Keys };
    void setValue1List(V1 kind);
    void showValue1Cmb(bool cmb);
    void PrepareEditor(const std::string& type, const EventO* ev);
    void ShowDrumName(int n);
    void updateRealStart();
    void updateRealLength();
    // Checks the fields and builds the event; nullopt after a message.
    std::optional<EventO> eventFromEditor();
    void showContextMenu(const QPoint& pos);
    int currentRow() const;
    // One undo step on the shown track's song.
    bool edit(const char* name, const std::function<void(SongEdit&)>& fn);

    FileForm* form_;
    V1 v1Kind_ = V1::None;
    PlayFollow follow_;
    bool paging_ = false;
};

// Types of TypeCmb, in list order.
const std::vector<std::string>& editorTypes();
bool isTextKind(const std::string& type);
