/*
 * Holds a track's events as a table sorted by start time, with an editor row above it that builds,
 * replaces, deletes and moves single events through undoable song edits. EventListModel keeps rows
 * of a shared event pointer and a key, which is the event's 1-based place in the track's event
 * collection. It also keeps a tempo map for real times, callbacks for the bar map and the track's
 * Startzeit, and one highlighted played row. EventsPanel fills the model from the form's current
 * track and shows the selected row in the editor through PrepareEditor. It turns the editor back
 * into an event with eventFromEditor and hands it to the document; onSongChanged then patches rows
 * or refills the list. The flags fillingList, showingEvent and paging_ stop the panel's own
 * selection, type and scroll changes from being handled as the user's.
 */
#include "filewindow/eventlist.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <unordered_set>

#include "core/dialogs.h"
#include "core/keycombo.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "filewindow/fileform.h"

using namespace evtext;

namespace {
// Upper bound for a start time and a note length in eventFromEditor, which warns when either goes
// past it.
constexpr int32_t kMaxFileTicks = kLastFileTick;
}

// ---------------------------------------------------------------- model

static bool rowLess(const EventListModel::Row& a, const EventListModel::Row& b) {
    // The same order as sorting the zero-padded start texts; ties keep the track order.
    if (a.ev->Starttime != b.ev->Starttime) return a.ev->Starttime < b.ev->Starttime;
    // Equal starts fall back to the key, so two events at tick 480 with keys 3 and 7 list 3 first.
    // Reset's stable_sort and insertSorted both rely on this order.
    return a.key < b.key;
}

// A flat table: only the invisible root has rows, and any valid parent gets none.
int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}
int EventListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

// Out-of-range rows give an empty text. Only the bar column needs the bar map and the track's
// Startzeit; when a callback is unset it gets nullptr or 0.
QString EventListModel::text(int r, int column) const {
    if (r < 0 || r >= int(rows_.size())) return {};
    if (column == ColBar)
        return cellText(*rows_[size_t(r)].ev, column, tempo_, bars_ ? bars_() : nullptr, startzeit_ ? startzeit_() : 0);
    return cellText(*rows_[size_t(r)].ev, column, tempo_);
}

// Answers display text, the row key and the played row's background; every other role gets an
// empty QVariant.
QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    // The type column holds the untranslated key and translates it in the "EventsPanel" context,
    // the same context as the type box's items and kTypeNames.
    if (role == Qt::DisplayRole) {
        // The type is the event's key; the list shows it as the type box does.
        if (index.column() == ColType)
            return QCoreApplication::translate("EventsPanel", text(index.row(), ColType).toUtf8().constData());
        return text(index.row(), index.column());
    }
    // The key role prefixes "A" to the row's key, so key 5 reads "A5".
    if (role == KeyRole) return QStringLiteral("A%1").arg(rows_[size_t(index.row())].key);
    if (role == Qt::BackgroundRole && index.row() == played_) return QColor(255, 214, 196);
    return {};
}

// Only the old and the new row are announced, and only for the background role, so the view
// repaints two rows per step. A -1 or an out-of-range row is skipped.
void EventListModel::setPlayedRow(int r) {
    if (r == played_) return;
    const int old = played_;
    played_ = r;
    for (int row : {old, r})
        if (row >= 0 && row < int(rows_.size())) emit dataChanged(index(row, 0), index(row, ColCount - 1), {Qt::BackgroundRole});
}

// Needs rows_ sorted by start. upper_bound finds the first row starting after the tick, so the row
// before it is the last one at or before the tick. Starts 0, 480, 960 and tick 700 give
// upper_bound at index 2, hence row 1. A tick before the first row, or an empty list, gives -1.
int EventListModel::rowAtTick(int64_t tick) const {
    auto it = std::upper_bound(rows_.begin(), rows_.end(), tick,
                               [](int64_t t, const Row& r) { return t < int64_t(r.ev->Starttime); });
    return int(it - rows_.begin()) - 1;
}

// Only horizontal display text is given. The names are marked with QT_TR_NOOP and translated by tr
// at lookup, and the array is indexed by section, so its order is the column order.
QVariant EventListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* names[ColCount] = {
        QT_TR_NOOP("Startzeit"), QT_TR_NOOP("Takt"),   QT_TR_NOOP("Tatsächl. Spielzeit"),
        QT_TR_NOOP("Eventtyp"),  QT_TR_NOOP("Wert 1"), QT_TR_NOOP("Wert 2"),
        QT_TR_NOOP("Länge"),     QT_TR_NOOP("Kanal")};
    return section >= 0 && section < ColCount ? tr(names[section]) : QVariant();
}

// The played row is dropped because row numbers lose their meaning. The rows are stable-sorted by
// rowLess so equal keys keep the order they were given in.
void EventListModel::reset(std::vector<Row> rows, TempoMap tempo) {
    beginResetModel();
    played_ = -1;
    rows_ = std::move(rows);
    std::stable_sort(rows_.begin(), rows_.end(), rowLess);
    tempo_ = std::move(tempo);
    endResetModel();
}

// Empties the rows but keeps the tempo map, so updateRealStart still converts times after
// clearing.
void EventListModel::clear() {
    beginResetModel();
    played_ = -1;
    rows_.clear();
    endResetModel();
}

// upper_bound puts the new row after every row that compares equal. The row stays sorted, and the
// returned index is where it landed.
int EventListModel::insertSorted(Row row) {
    auto it = std::upper_bound(rows_.begin(), rows_.end(), row, rowLess);
    const int r = int(it - rows_.begin());
    beginInsertRows({}, r, r);
    rows_.insert(it, std::move(row));
    endInsertRows();
    return r;
}

// Moves a row whose event changed its start to its sorted place and returns the new index, or -1
// when r is out of range. The row is copied first because erase destroys the element.
int EventListModel::replace(int r) {
    if (r < 0 || r >= int(rows_.size())) return -1;
    Row row = rows_[size_t(r)];
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
    return insertSorted(std::move(row));
}

// An out-of-range r does nothing, so removeRow(rowOf(e)) with an unknown event returns without
// change.
void EventListModel::removeRow(int r) {
    if (r < 0 || r >= int(rows_.size())) return;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
}

// Linear scan by pointer identity; events with equal fields but different objects do not match.
int EventListModel::rowOf(const EventO* e) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].ev.get() == e) return int(i);
    return -1;
}

// Announces all columns of the row, so every derived text in it is read again.
void EventListModel::rowChanged(int r) {
    if (r < 0 || r >= int(rows_.size())) return;
    emit dataChanged(index(r, 0), index(r, ColCount - 1));
}

// ---------------------------------------------------------------- tables

const std::vector<std::string>& editorTypes() {
    // This order is also the order of the type box's items.
    static const std::vector<std::string> t = {
        "NoteOn",  "Tempo",         "Tonart",          "Aftertouch", "PitchWheel",
        "ProgramChange", "ControlChange", "ChannelPressure", "SysEx",      "Takt",
        "Copyright", "Text",        "Instrumentenbeschreibung", "Lyric", "Marker", "Cue Pt"};
    return t;
}

// These types store their text after a ';' in the description, as eventFromEditor writes
// "type;text".
bool isTextKind(const std::string& t) {
    return t == "Copyright" || t == "Text" || t == "Instrumentenbeschreibung" || t == "Lyric" ||
           t == "Marker" || t == "Cue Pt";
}

static std::string typeText(const QComboBox* c) { return currentKeyUtf8(c); }

// The event types are keys of the song's descriptions; these read differently in English.
[[maybe_unused]] static const char* const kTypeNames[] = {QT_TRANSLATE_NOOP("EventsPanel", "Tonart"),
                                                          QT_TRANSLATE_NOOP("EventsPanel", "Takt"),
                                                          QT_TRANSLATE_NOOP("EventsPanel", "Instrumentenbeschreibung")};

// A message box with the application's title and only an OK button.
static void warn(const QString& text, MsgIcon icon = MsgIcon::Warning) {
    dialogs().message(text.toStdString(), "Klangora", icon, MsgButtons::Ok);
}

// ---------------------------------------------------------------- panel

EventsPanel::EventsPanel(FileForm* form, QWidget* parent) : QWidget(parent), form_(form) {
    // Row 0 holds the captions, row 1 the input fields and buttons, and row 2 the derived labels
    // such as real start time, real length and drum name.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    // Returns the label so the value captions can be relabelled per event type in PrepareEditor.
    auto caption = [&](const char* text, int col) {
        auto* l = new QLabel(tr(text), this);
        grid->addWidget(l, 0, col);
        return l;
    };
    caption(QT_TR_NOOP("Startzeit"), 0);
    StarttimeTxt = new QLineEdit(QStringLiteral("0"), this);
    grid->addWidget(StarttimeTxt, 1, 0);
    RealStarttimeLbl = new QLabel(this);
    grid->addWidget(RealStarttimeLbl, 2, 0, 1, 2);

    caption(QT_TR_NOOP("Eventtyp"), 1);
    TypeCmb = new QComboBox(this);
    for (auto& t : editorTypes()) addKeyItem(TypeCmb, "EventsPanel", t);
    grid->addWidget(TypeCmb, 1, 1);

    Value1Lbl = caption(QT_TR_NOOP("Wert 1"), 2);
    Value1Txt = new QLineEdit(this);
    Value1Cmb = new QComboBox(this);
    Value1Cmb->setMaxVisibleItems(20);
    grid->addWidget(Value1Txt, 1, 2);
    // The text field and the list share one cell; showValue1Cmb shows one of them and hides the
    // other.
    grid->addWidget(Value1Cmb, 1, 2);
    Kanal10Lbl = new QLabel(this);
    grid->addWidget(Kanal10Lbl, 2, 2);

    Value2Lbl = caption(QT_TR_NOOP("Wert 2"), 3);
    Value2Txt = new QLineEdit(this);
    grid->addWidget(Value2Txt, 1, 3);
    RealLengthLbl = new QLabel(this);
    grid->addWidget(RealLengthLbl, 2, 3, 1, 2);

    caption(QT_TR_NOOP("Länge"), 4);
    LengthTxt = new QLineEdit(QStringLiteral("0"), this);
    grid->addWidget(LengthTxt, 1, 4);

    caption(QT_TR_NOOP("Kanal"), 5);
    KanalCmb = new QComboBox(this);
    // Item index i-1 stands for channel i; selectKanal and eventFromEditor convert with -1 and +1.
    for (int i = 1; i <= 16; ++i) KanalCmb->addItem(QString::number(i));
    grid->addWidget(KanalCmb, 1, 5);

    Edit = new QPushButton(tr("Ersetzen"), this);
    AddCb = new QPushButton(tr("Hinzufügen"), this);
    Delete = new QPushButton(tr("Löschen"), this);
    grid->addWidget(Edit, 1, 6);
    grid->addWidget(AddCb, 1, 7);
    grid->addWidget(Delete, 1, 8);

    UpCb = new QToolButton(this);
    UpCb->setArrowType(Qt::UpArrow);
    UpCb->setToolTip(tr("markiertes Element nach oben verschieben"));
    DownCb = new QToolButton(this);
    DownCb->setArrowType(Qt::DownArrow);
    DownCb->setToolTip(tr("markiertes Element nach unten verschieben"));
    grid->addWidget(UpCb, 0, 9);
    grid->addWidget(DownCb, 1, 9);

    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    grid->setColumnStretch(3, 2);
    grid->setColumnStretch(4, 2);
    grid->setColumnStretch(5, 1);

    model = new EventListModel(this);
    // The callbacks ask the form anew each time the bar column is drawn, so a document or track
    // chosen later is seen without setting them again.
    model->setBars(
        [this]() -> const BarMap* { return form_->document() ? &form_->document()->bars() : nullptr; },
        [this]() -> int64_t {
            const TrackPtr t = form_->currentTrack();
            return t ? t->Startzeit : 0;
        });
    EventLst = new QTableView(this);
    EventLst->setModel(model);
    // A scroll while a row is played and the panel is not paging itself is reported to follow_ as
    // a scroll by hand.
    connect(EventLst->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!paging_ && model->playedRow() >= 0) follow_.scrolledByHand();
    });
    EventLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    EventLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    EventLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EventLst->setSortingEnabled(false);
    EventLst->setWordWrap(false);
    EventLst->setShowGrid(false);
    EventLst->setAlternatingRowColors(true);
    EventLst->verticalHeader()->hide();
    EventLst->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font's height plus 4 pixels.
    EventLst->verticalHeader()->setDefaultSectionSize(EventLst->fontMetrics().height() + 4);
    EventLst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    EventLst->horizontalHeader()->setHighlightSections(false);
    EventLst->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter takes Delete and Ctrl+C/X/V in the list; see eventFilter.
    EventLst->installEventFilter(this);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(grid);
    lay->addWidget(EventLst, 1);

    // These two fields step with the Up and Down keys in eventFilter.
    StarttimeTxt->installEventFilter(this);
    LengthTxt->installEventFilter(this);

    // The real length depends on the start as well, since the tempo map converts the length from
    // where the note starts.
    connect(StarttimeTxt, &QLineEdit::textChanged, this, [this] {
        updateRealStart();
        updateRealLength();
    });
    connect(LengthTxt, &QLineEdit::textChanged, this, [this] { updateRealLength(); });
    connect(TypeCmb, &QComboBox::currentIndexChanged, this, [this] { TypeCmb_Changed(); });
    // activated fires only on the user's choice, not on setCurrentIndex, and the drum name is
    // shown only for notes.
    connect(Value1Cmb, &QComboBox::activated, this, [this](int i) {
        if (currentKey(TypeCmb) == u"NoteOn") ShowDrumName(i);
    });
    connect(AddCb, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(Edit, &QPushButton::clicked, this, [this] { Edit_Click(); });
    connect(Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(UpCb, &QToolButton::clicked, this, [this] { UpCb_Click(); });
    connect(DownCb, &QToolButton::clicked, this, [this] { DownCb_Click(); });
    connect(EventLst, &QTableView::clicked, this, [this] {
        form_->tabStripHelp = true;
        // fillingList is true while the panel itself moves the selection, so the editor keeps what
        // it shows.
        if (!fillingList) ShowSelectedEvent();
    });
    connect(EventLst->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!fillingList) ShowSelectedEvent();
    });
    connect(EventLst, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { showContextMenu(p); });

    // The first selection of "NoteOn" counts as a change by hand: its layout without an event.
    PrepareEditor("NoteOn", nullptr);
    // Fills the real-start label from the "0" start field and the model's tempo map.
    updateRealStart();
}

void EventsPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    SizeColumns();
}

void EventsPanel::SizeColumns() {
    // Equal columns; the header's stretch mode keeps them equal on every resize.
    EventLst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void EventsPanel::clearList() { model->clear(); }

// Rebuilds all rows from the current track; with no track the list ends up empty.
void EventsPanel::FillEventList() {
    File* song = form_->song();
    TrackPtr track = form_->currentTrack();
    // Set around the reset so selection signals raised by the model reset do not refill the
    // editor.
    fillingList = true;
    std::vector<EventListModel::Row> rows;
    if (track) {
        rows.reserve(track->eventsCol.size());
        int i = 0;
        for (const auto& ev : track->eventsCol) {
            // The key is incremented before use, so the first event gets key 1.
            ++i;
            // A channel of 0 is written back into the song's shared event as channel 1, not only
            // into the row.
            if (ev->Kanal == 0) ev->Kanal = 1;
            rows.push_back({ev, i});
        }
    }
    // With no song, a default TempoMap is used.
    model->reset(std::move(rows), song ? TempoMap(*song) : TempoMap());
    fillingList = false;
    updateRealStart();
    updateRealLength();
}

// A null event is ignored; a channel of 0 becomes 1 as in FillEventList.
void EventsPanel::AddEventRow(const EventPtr& ev, int index) {
    if (!ev) return;
    if (ev->Kanal == 0) ev->Kanal = 1;
    model->insertSorted({ev, index});
}

void EventsPanel::MarkAll() { EventLst->selectAll(); }

// Sorted ascending because the selection model lists rows in the order they were selected.
std::vector<int> EventsPanel::selectedRows() const {
    std::vector<int> rows;
    for (const auto& idx : EventLst->selectionModel()->selectedRows()) rows.push_back(idx.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Events in row order, taken from the sorted row numbers.
std::vector<EventPtr> EventsPanel::selectedEvents() const {
    std::vector<EventPtr> evs;
    for (int r : selectedRows()) evs.push_back(model->row(r).ev);
    return evs;
}

bool EventsPanel::hasSelection() const { return EventLst->selectionModel()->hasSelection(); }
int EventsPanel::rowCount() const { return model->rowCount(); }

// Replaces the whole selection; out-of-range rows are skipped and each row is selected across
// every column.
void EventsPanel::selectRows(const std::vector<int>& rows) {
    QItemSelection sel;
    for (int r : rows)
        if (r >= 0 && r < model->rowCount()) sel.select(model->index(r, 0), model->index(r, ColCount - 1));
    EventLst->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// Prefers the current row if it is also selected, otherwise the lowest selected row, and -1 when
// nothing is selected.
int EventsPanel::currentRow() const {
    auto* sm = EventLst->selectionModel();
    const QModelIndex cur = sm->currentIndex();
    if (cur.isValid() && sm->isRowSelected(cur.row(), {})) return cur.row();
    const auto rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

// ---------------------------------------------------------------- editor

void EventsPanel::setValue1List(V1 kind) {
    // The cached kind skips refilling the 128 items when the same list is asked for again. None
    // leaves the list empty.
    if (v1Kind_ == kind) return;
    Value1Cmb->clear();
    QStringList items;
    for (int n = 0; n < 128 && kind != V1::None; ++n) {
        switch (kind) {
        case V1::Notes: items << noteText(n); break;
        case V1::Instruments: items << instrumentText(n); break;
        case V1::Controllers: items << controllerText(n); break;
        case V1::Keys:
            // Keys are limited to keyTable's size and named by keyName(n + 1), since a key's
            // value1 counts from 1; PrepareEditor selects value1 - 1.
            if (n < int(keyTable.size())) items << keyName(n + 1);
            break;
        case V1::None: break;
        }
    }
    Value1Cmb->addItems(items);
    v1Kind_ = kind;
}

void EventsPanel::showValue1Cmb(bool cmb) {
    Value1Cmb->setVisible(cmb);
    Value1Txt->setVisible(!cmb);
}

void EventsPanel::ShowDrumName(int n) { Kanal10Lbl->setText(drumText(n)); }

// Lays out the editor for one type; with a null event it sets the layout and defaults and loads no
// values. Types not handled below change nothing.
void EventsPanel::PrepareEditor(const std::string& type, const EventO* ev) {
    // The description's text after its first ';', read as Latin-1, or empty when there is no event
    // or no ';'.
    auto after = [&]() -> QString {
        if (!ev) return {};
        auto p = ev->description.find(';');
        return p == std::string::npos ? QString() : QString::fromLatin1(ev->description.substr(p + 1).c_str());
    };
    // An index outside the list clears the choice (-1) rather than selecting something else.
    auto selectIndex = [&](int i) { Value1Cmb->setCurrentIndex(i >= 0 && i < Value1Cmb->count() ? i : -1); };
    auto selectKanal = [&] {
        // An out-of-range channel shows as channel 1; without an event the channel box keeps its
        // choice.
        if (ev) KanalCmb->setCurrentIndex(ev->Kanal >= 1 && ev->Kanal <= 16 ? ev->Kanal - 1 : 0);
    };
    auto layoutTextLike = [&](const char* label) {
        LengthTxt->setText(QStringLiteral("0"));
        Value2Txt->setText(QStringLiteral("0"));
        KanalCmb->setEnabled(false);
        LengthTxt->setEnabled(false);
        Value2Txt->setEnabled(false);
        showValue1Cmb(false);
        Value1Lbl->setText(tr(label));
    };

    if (type == "NoteOn") {
        KanalCmb->setEnabled(true);
        Value2Txt->setEnabled(true);
        LengthTxt->setEnabled(true);
        setValue1List(V1::Notes);
        showValue1Cmb(true);
        Value1Lbl->setText(tr("Notenwert"));
        Value2Lbl->setText(tr("Lautstärke"));
        if (!ev) {
            Kanal10Lbl->clear();
            selectIndex(0);
        } else {
            ShowDrumName(ev->value1);
            selectIndex(ev->value1);
            Value2Txt->setText(QString::number(ev->value2));
            LengthTxt->setText(QString::number(ev->Length));
            selectKanal();
        }
    } else if (isTextKind(type) || type == "Tempo") {
        // Tempo and the text types share one layout, with the value read from the description's
        // text part.
        layoutTextLike(type == "Tempo" ? QT_TR_NOOP("Tempo") : QT_TR_NOOP("Text"));
        if (ev) Value1Txt->setText(after());
    } else if (type == "Tonart") {
        LengthTxt->setText(QStringLiteral("0"));
        Value2Txt->setText(QStringLiteral("0"));
        KanalCmb->setEnabled(false);
        LengthTxt->setEnabled(false);
        Value2Txt->setEnabled(false);
        Value1Lbl->setText(tr("Tonart"));
        setValue1List(V1::Keys);
        showValue1Cmb(true);
        // The key list counts from 0 and value1 from 1; without an event the first key is chosen.
        selectIndex(ev ? ev->value1 - 1 : 0);
    } else if (type == "Aftertouch") {
        LengthTxt->setText(QStringLiteral("0"));
        KanalCmb->setEnabled(true);
        LengthTxt->setEnabled(false);
        Value2Txt->setEnabled(true);
        setValue1List(V1::Notes);
        showValue1Cmb(true);
        Value1Lbl->setText(tr("Notenwert"));
        Value2Lbl->setText(tr("Wert-2"));
        selectIndex(ev ? ev->value1 : 0);
        if (ev) {
            Value2Txt->setText(QString::number(ev->value2));
            selectKanal();
        }
    } else if (type == "PitchWheel") {
        LengthTxt->setText(QStringLiteral("0"));
        KanalCmb->setEnabled(true);
        LengthTxt->setEnabled(false);
        Value2Txt->setEnabled(false);
        Value1Lbl->setText(tr("Wert 1"));
        setValue1List(V1::None);
        showValue1Cmb(false);
        if (ev) {
            // The two data bytes are shown as one bend number, the reverse of pitchToBytes in
            // eventFromEditor.
            Value1Txt->setText(QString::number(pitchFromBytes(ev->value1, ev->value2)));
            selectKanal();
        }
    } else if (type == "ProgramChange") {
        setValue1List(V1::Instruments);
        showValue1Cmb(true);
        KanalCmb->setEnabled(true);
        Value2Txt->setEnabled(false);
        LengthTxt->setEnabled(false);
        Value1Lbl->setText(tr("Instrument"));
        selectIndex(ev ? ev->value1 : 0);
        selectKanal();
    } else if (type == "ControlChange") {
        setValue1List(V1::Controllers);
        showValue1Cmb(true);
        KanalCmb->setEnabled(true);
        Value2Txt->setEnabled(true);
        LengthTxt->setEnabled(false);
        Value1Lbl->setText(tr("Befehl"));
        Value2Lbl->setText(tr("Wert"));
        selectIndex(ev ? ev->value1 : 0);
        if (ev) {
            Value2Txt->setText(QString::number(ev->value2));
            selectKanal();
        }
    } else if (type == "ChannelPressure") {
        Value2Txt->setEnabled(false);
        LengthTxt->setEnabled(false);
        KanalCmb->setEnabled(true);
        showValue1Cmb(false);
        Value1Lbl->setText(tr("Wert 1"));
        if (ev) {
            Value1Txt->setText(QString::number(ev->value1));
            selectKanal();
        }
    } else if (type == "SysEx") {
        Value2Txt->setEnabled(false);
        LengthTxt->setEnabled(false);
        KanalCmb->setEnabled(false);
        showValue1Cmb(false);
        Value1Lbl->setText(tr("Befehl"));
        if (ev) Value1Txt->setText(after());
    } else if (type == "Takt") {
        LengthTxt->setText(QStringLiteral("0"));
        LengthTxt->setEnabled(false);
        Value1Lbl->setText(tr("Taktzähler"));
        Value2Lbl->setText(tr("Taktnenner"));
        KanalCmb->setEnabled(false);
        setValue1List(V1::None);
        showValue1Cmb(false);
        Value2Txt->setEnabled(true);
        if (ev) {
            Value1Txt->setText(QString::number(ev->value1));
            Value2Txt->setText(QString::number(ev->value2));
        }
    }
}

// The help text changes only while the Events tab is shown.
void EventsPanel::TypeCmb_Changed() {
    const std::string type = typeText(TypeCmb);
    if (form_->selectedTabName() == u"Events") showHelpText(helpText(QString::fromStdString(type)));
    // While ShowSelectedEvent sets the type box, the change must not reset the fields it is
    // filling.
    if (showingEvent) return;
    PrepareEditor(type, nullptr);
    if (type != "NoteOn") {
        RealLengthLbl->clear();
        RealLengthLbl->setEnabled(false);
        Kanal10Lbl->hide();
    } else {
        RealLengthLbl->setEnabled(true);
        Kanal10Lbl->show();
        updateRealLength();
    }
}

// Shows the current row's event in the editor; with no row selected nothing changes.
void EventsPanel::ShowSelectedEvent() {
    const int r = currentRow();
    if (r < 0) return;
    const EventPtr ev = model->row(r).ev;
    // Set before the type box changes, so TypeCmb_Changed returns early and PrepareEditor below
    // fills the fields from the event.
    showingEvent = true;
    const std::string type = typeOf(ev->description);
    StarttimeTxt->setText(QString::number(ev->Starttime));
    const int ti = findKey(TypeCmb, QString::fromLatin1(type.c_str()));
    if (ti >= 0) TypeCmb->setCurrentIndex(ti);
    // A type missing from the box leaves the box on its old type, and Replace is disabled so that
    // type cannot be overwritten.
    Edit->setEnabled(ti >= 0);
    PrepareEditor(type, ev.get());
    if (type == "NoteOn") {
        Kanal10Lbl->show();
        RealLengthLbl->setEnabled(true);
        updateRealLength();
    } else {
        RealLengthLbl->setEnabled(false);
        RealLengthLbl->clear();
        Kanal10Lbl->hide();
    }
    lastShownType = type;
    showingEvent = false;
}

void EventsPanel::updateRealStart() {
    // The start field's number, rounded with roundEven and turned into seconds through the model's
    // tempo map.
    const double start = roundEven(readNumber(StarttimeTxt->text()));
    RealStarttimeLbl->setText(tr("Tätsächliche Spielzeit: ") + secondsToText(model->tempo().secondsAt(int64_t(start))));
}

void EventsPanel::updateRealLength() {
    // Only notes have a length; for other types the label is left as TypeCmb_Changed or
    // ShowSelectedEvent set it.
    if (currentKey(TypeCmb) != u"NoteOn") return;
    const double start = roundEven(readNumber(StarttimeTxt->text()));
    const double length = roundEven(readNumber(LengthTxt->text()));
    RealLengthLbl->setText(tr("Tätsächliche Länge: ") +
                           secondsToText(model->tempo().durationAt(int64_t(start), int64_t(length))));
}

bool EventsPanel::eventFilter(QObject* o, QEvent* e) {
    if ((o == StarttimeTxt || o == LengthTxt) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Steps the field by one and clamps to 0..INT_MAX, so Down on "0" stays "0". Returning
        // true keeps the key from moving the cursor.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            auto* field = static_cast<QLineEdit*>(o);
            double v = roundEven(readNumber(field->text())) + (k->key() == Qt::Key_Up ? 1 : -1);
            v = std::clamp(v, 0.0, double(INT_MAX));
            field->setText(QString::number(qint64(v)));
            return true;
        }
    }
    if (o == EventLst && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl must be the only modifier; Ctrl+Shift+C is left to the list.
        const bool ctrl = k->modifiers() == Qt::ControlModifier;
        const bool ours = (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) ||
                          (ctrl && (k->key() == Qt::Key_C || k->key() == Qt::Key_X || k->key() == Qt::Key_V));
        if (!ours) return QWidget::eventFilter(o, e);
        // Accepting the override makes Qt deliver the key to the list instead of firing the main
        // window's shortcut; the KeyPress that follows is handled below.
        if (e->type() == QEvent::ShortcutOverride) {
            // The list handles these itself, before the main window's menu shortcuts.
            e->accept();
            return true;
        }
        // C copies, so ClipBoardSet(false); X cuts, so ClipBoardSet(true); V pastes. Focus returns
        // to the list afterwards.
        if (k->key() == Qt::Key_Delete) Delete_Click();
        else if (k->key() == Qt::Key_C) form_->ClipBoardSet(false);
        else if (k->key() == Qt::Key_X) form_->ClipBoardSet(true);
        else form_->ClipBoardGet();
        EventLst->setFocus();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Cut and copy need a selection, paste needs something in eventClipboard, and select-all needs at
// least one row.
void EventsPanel::showContextMenu(const QPoint& pos) {
    form_->tabStripHelp = true;
    QMenu menu(this);
    QAction* cut = menu.addAction(tr("Ausschneiden"));
    QAction* copy = menu.addAction(tr("Kopieren"));
    QAction* paste = menu.addAction(tr("Einfügen"));
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Alle markieren"));
    cut->setEnabled(hasSelection());
    copy->setEnabled(hasSelection());
    paste->setEnabled(eventClipboard.has_value());
    all->setEnabled(rowCount() > 0);
    QAction* chosen = menu.exec(EventLst->viewport()->mapToGlobal(pos));
    if (chosen == cut) form_->ClipBoardSet(true);
    else if (chosen == copy) form_->ClipBoardSet(false);
    else if (chosen == paste) form_->ClipBoardGet();
    else if (chosen == all) MarkAll();
}

// Builds an event from the editor fields, or warns and returns nullopt on the first invalid field.
// Nothing in the song changes here.
std::optional<EventO> EventsPanel::eventFromEditor() {
    const std::string type = typeText(TypeCmb);
    const QString v1 = Value1Txt->text();
    const double startNum = readNumber(StarttimeTxt->text());
    const double start = roundEven(startNum);
    const double v2 = readNumber(Value2Txt->text());

    // A MIDI file holds time steps of at most 268435455 ticks (four bytes of seven bits).
    if (!(start >= 0 && start <= double(kMaxFileTicks))) {
        warn(tr("Bitte geben Sie eine gültige Startzeit zwischen 0 und 268435455 ein!"));
        return std::nullopt;
    }
    // A list field counts as filled only when an item is chosen (index 0 or higher).
    auto needsList = [&]() -> bool {
        if (Value1Cmb->currentIndex() >= 0) return true;
        warn(tr("Bitte wählen Sie einen Eintrag aus der Liste aus!"));
        return false;
    };
    auto latin1Ok = [&]() -> bool {
        // Converting to Latin-1 and back gives the same text only when every character fits, so
        // "€" fails and warns.
        if (QString::fromLatin1(v1.toLatin1()) == v1) return true;
        warn(tr("Der Text enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können."));
        return false;
    };

    EventO e;
    e.Starttime = int32_t(start);
    // Channel from the list index plus one; an empty choice (-1) gives 0.
    const uint8_t kanal = uint8_t(KanalCmb->currentIndex() + 1);

    if (type == "NoteOn") {
        const double len = roundEven(readNumber(LengthTxt->text()));
        // The raw number is checked for a negative value and the rounded one against the file
        // limit.
        if (readNumber(LengthTxt->text()) < 0 || len > double(kMaxFileTicks)) {
            warn(tr("Bitte geben Sie eine gültige Notenlänge ein!"));
            return std::nullopt;
        }
        if (v2 <= 0) {
            warn(tr("Bitte geben Sie eine gültige Lautstärke ein!"), MsgIcon::None);
            return std::nullopt;
        }
        if (!needsList()) return std::nullopt;
        e.description = "NoteOn";
        // The note number is the list index, 0 to 127.
        e.value1 = uint8_t(Value1Cmb->currentIndex());
        e.value2 = clampMidi(v2);
        e.Length = int32_t(len);
        e.Kanal = kanal;
    } else if (isTextKind(type) || type == "Tempo" || type == "SysEx") {
        if (v1.isEmpty()) {
            warn(tr("Bitte geben Sie einen Text in das hierfür vorgesehene Feld ein!"));
            return std::nullopt;
        }
        if (!latin1Ok()) return std::nullopt;
        if (type == "Tempo") {
            // The file stores microseconds per quarter in three bytes.
            const double bpm = tempoOf("Tempo;" + v1.toStdString());
            if (!(bpm >= 4 && bpm <= 60000)) {
                warn(tr("Bitte geben Sie ein Tempo zwischen 4 und 60000 Schlägen pro Minute ein!"));
                return std::nullopt;
            }
        }
        const QByteArray bytes = v1.toLatin1();
        // Stored as "type;text" with the Latin-1 bytes, the form PrepareEditor splits again at the
        // first ';'.
        e.description = type + ";" + std::string(bytes.constData(), size_t(bytes.size()));
    } else if (type == "Tonart") {
        if (!needsList()) return std::nullopt;
        e.description = "Tonart;";
        // Keys are stored counting from 1, so the first list item is value1 1.
        e.value1 = uint8_t(Value1Cmb->currentIndex() + 1);
    } else if (type == "Aftertouch") {
        if (Value1Cmb->currentIndex() < 0 || Value2Txt->text().isEmpty()) {
            warn(tr("Bitte stellen Sie sicher, dass der erste und der zweite Wert eingeben sind."));
            return std::nullopt;
        }
        e.description = "Aftertouch";
        e.value1 = uint8_t(Value1Cmb->currentIndex());
        e.value2 = clampMidi(v2);
        e.Kanal = kanal;
    } else if (type == "PitchWheel") {
        if (v1.isEmpty()) {
            warn(tr("Bitte geben Sie einen Wert für das Drehrad ein!"));
            return std::nullopt;
        }
        const double bend = readNumber(v1);
        if (bend > 8191 || bend < -8192) {
            warn(tr("Bitte geben Sie Zahlen zwischen -8192 und 8191 als Wert-1 für den PitchWheel-Befehl ein!"));
            return std::nullopt;
        }
        e.description = "PitchWheel";
        // The rounded bend from -8192 to 8191 is split into the event's two data bytes.
        pitchToBytes(int(roundEven(bend)), e.value1, e.value2);
        e.Kanal = kanal;
    } else if (type == "ProgramChange") {
        if (!needsList()) return std::nullopt;
        e.description = "ProgramChange";
        e.value1 = uint8_t(Value1Cmb->currentIndex());
        e.Kanal = kanal;
    } else if (type == "ControlChange") {
        if (Value2Txt->text().isEmpty()) {
            warn(tr("Bitte geben Sie einen Wert für diesen Befehl ein!"));
            return std::nullopt;
        }
        if (!needsList()) return std::nullopt;
        e.description = "ControlChange";
        e.value1 = uint8_t(Value1Cmb->currentIndex());
        e.value2 = clampMidi(v2);
        e.Kanal = kanal;
    } else if (type == "ChannelPressure") {
        if (v1.isEmpty()) {
            warn(tr("Bitte geben Sie einen Wert in das hierfür vorgesehene Feld ein!"));
            return std::nullopt;
        }
        e.description = "ChannelPressure";
        e.value1 = clampMidi(readNumber(v1));
        e.Kanal = kanal;
    } else if (type == "Takt") {
        const double num = readNumber(v1);
        // Both parts must be positive before clampMidi narrows them to a byte.
        if (num <= 0 || v2 <= 0) {
            warn(tr("Bitte geben Sie den Taktnenner und -zähler ein!"));
            return std::nullopt;
        }
        const uint8_t den = clampMidi(v2);
        // The file stores the denominator as a power of two.
        if (den == 0 || (den & (den - 1)) != 0 || den > 64) {
            warn(tr("Der Taktnenner muss eine Zweierpotenz sein (1, 2, 4, 8, 16, 32 oder 64)!"));
            return std::nullopt;
        }
        e.description = "Takt;";
        e.value1 = clampMidi(num);
        e.value2 = den;
    } else {
        // A type without a branch gives nullopt without a warning.
        return std::nullopt;
    }
    return e;
}

// Runs fn as one undo step named by name; it is false when there is no document or the document's
// edit returns false.
bool EventsPanel::edit(const char* name, const std::function<void(SongEdit&)>& fn) {
    SongDocument* doc = form_->document();
    return doc && doc->edit(QString::fromUtf8(name), fn);
}

// Selects, makes current and scrolls to the row of an event object; an event with no row is
// ignored.
void EventsPanel::selectEvent(const EventO* e) {
    const int r = model->rowOf(e);
    if (r < 0) return;
    fillingList = true;  // moving the selection must not refill the editor
    selectRows({r});
    // NoUpdate moves the current index without touching the selection just set.
    EventLst->selectionModel()->setCurrentIndex(model->index(r, 0), QItemSelectionModel::NoUpdate);
    EventLst->scrollTo(model->index(r, 0));
    fillingList = false;
}

// Highlights the row sounding at a song tick (-1 for none) and pages the list to it while
// following.
void EventsPanel::setPlayPosition(int64_t songTick) {
    const TrackPtr track = form_->currentTrack();
    // follow_ restarts when playing begins, that is, with a valid tick while no row is
    // highlighted.
    if (songTick >= 0 && model->playedRow() < 0) follow_.restart();
    // Rows hold track-relative starts, so song tick 1000 on a track with Startzeit 200 looks up
    // tick 800.
    const int r = songTick < 0 || !track ? -1 : model->rowAtTick(songTick - track->Startzeit);
    if (r == model->playedRow()) return;
    model->setPlayedRow(r);
    // A hidden panel keeps the highlight but does not scroll.
    if (r < 0 || !isVisible()) return;
    const int top = EventLst->rowAt(0);
    int bottom = EventLst->rowAt(EventLst->viewport()->height() - 1);
    // rowAt gives -1 when the viewport's bottom lies below the last row; the last row then counts
    // as the bottom.
    if (bottom < 0) bottom = model->rowCount() - 1;
    if (follow_.pageTo(r, top, bottom + 1)) {
        paging_ = true;
        // paging_ marks this scroll as the panel's own, so the scroll-bar handler does not report
        // it as a scroll by hand.
        EventLst->scrollTo(model->index(r, 0), QAbstractItemView::PositionAtTop);
        paging_ = false;
    }
}

// Updates the shown list after a song edit; it works only while the list is visible and a track is
// current.
void EventsPanel::onSongChanged(const ChangeNotice& n) {
    TrackPtr track = form_->currentTrack();
    if (!track || !isVisible()) return;  // a hidden list is filled anew when its tab is chosen
    const bool ours = n.touches(track.get());
    bool tempo = n.songFields;
    // A time signature moves the bars of every row; so does the shown track's Startzeit.
    bool bars = n.trackList || (ours && n.added.empty() && n.removed.empty() && n.changed.empty());
    for (const auto* list : {&n.added, &n.removed, &n.changed})
        for (const auto& e : *list) {
            tempo |= typeOf(e->description) == "Tempo";
            bars |= typeOf(e->description) == "Takt";
        }
    // Returns only for a detailed notice that neither touches this track nor changes any tempo or
    // time signature.
    if (!ours && !tempo && !bars && n.detailed) return;
    // A big change, or one whose tempo moves every real time, is shown anew; a few events row by row.
    const size_t many = n.added.size() + n.removed.size() + n.changed.size();
    // An undetailed notice, or one with more than 32 events, refills the list and reselects the
    // same event objects by pointer.
    if (ours && (!n.detailed || many > 32)) {
        const auto keep = selectedEvents();
        FillEventList();
        for (const auto& e : keep)
            if (int r = model->rowOf(e.get()); r >= 0) EventLst->selectionModel()->select(
                QItemSelection(model->index(r, 0), model->index(r, ColCount - 1)), QItemSelectionModel::Select);
        return;
    }
    if (ours) {
        // A removed event with no row gives rowOf -1, which removeRow ignores.
        for (const auto& e : n.removed) model->removeRow(model->rowOf(e.get()));
        for (const auto& e : n.changed)
            if (int r = model->rowOf(e.get()); r >= 0) model->rowChanged(model->replace(r));
        if (!n.added.empty()) {
            for (const auto& e : n.added) {
                const auto& col = track->eventsCol;
                auto it = std::find(col.begin(), col.end(), e);
                // The key is the event's 1-based place in the track; events not in the track, or
                // already shown, are skipped.
                if (it == col.end() || model->rowOf(e.get()) >= 0) continue;
                if (e->Kanal == 0) e->Kanal = 1;
                model->insertSorted({e, int(it - col.begin()) + 1});
            }
        }
    }
    if (tempo && form_->song()) model->setTempo(TempoMap(*form_->song()));
    // A new tempo changes every real time and a new time signature every bar text, so all rows are
    // announced as changed.
    if ((tempo || bars) && model->rowCount() > 0)
        emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, ColCount - 1));
    updateRealStart();
    updateRealLength();
}

// Appends the editor's event to the current track as one undo step, then selects it.
void EventsPanel::Add_Click() {
    TrackPtr track = form_->currentTrack();
    if (!track) return;
    auto built = eventFromEditor();
    if (!built) return;
    // Channel set from the list even for types whose branch in eventFromEditor leaves it unset.
    built->Kanal = uint8_t(KanalCmb->currentIndex() + 1);
    auto ev = std::make_shared<EventO>(*built);
    edit(QT_TRANSLATE_NOOP("UndoStep", "Event hinzufügen"), [&](SongEdit& e) { e.append(track, ev); });
    // The event is looked up by its pointer; if the list has no row for it, nothing is selected.
    selectEvent(ev.get());
}

// The input is checked before the selection, so invalid fields warn first even when no row is
// selected.
void EventsPanel::Edit_Click() {
    auto built = eventFromEditor();
    if (!built) return;
    const int r = currentRow();
    if (r < 0) {
        warn(tr("Kein Event selektiert"));
        return;
    }
    const EventPtr target = model->row(r).ev;
    const auto& types = editorTypes();
    if (std::find(types.begin(), types.end(), typeOf(target->description)) == types.end()) {
        // A type the editor cannot show would be overwritten with the fields of another one.
        warn(tr("Dieser Event kann hier nicht bearbeitet werden."));
        return;
    }
    // Starts from a copy of the target so fields the editor does not show are kept; only the
    // edited fields are replaced.
    EventO v = *target;
    v.description = built->description;
    v.value1 = built->value1;
    v.value2 = built->value2;
    v.Kanal = built->Kanal;
    v.Length = built->Length;
    v.Starttime = built->Starttime;
    // The row moves to its place by the new start and stays selected.
    edit(QT_TRANSLATE_NOOP("UndoStep", "Event ersetzen"),
         [&](SongEdit& e) { e.setEvent(form_->currentTrack(), target, v); });
    selectEvent(target.get());
}

// Removes every selected event of the current track in one undo step; with nothing selected it
// does nothing.
void EventsPanel::Delete_Click() {
    TrackPtr track = form_->currentTrack();
    if (!track) return;
    const auto evs = selectedEvents();
    if (evs.empty()) return;
    // Removes exactly the selected objects in one pass, whatever the list order.
    std::unordered_set<const EventO*> gone;
    for (auto& e : evs) gone.insert(e.get());
    edit(QT_TRANSLATE_NOOP("UndoStep", "Events löschen"), [&](SongEdit& e) { e.remove(track, gone); });
}

// Moves the current event back to the nearest earlier start in the list, or to 0 when no earlier
// start exists. Starts 0, 480, 480 with the last row current give 0.
void EventsPanel::UpCb_Click() {
    const int r = currentRow();
    // The first row has nothing above it, so it does not move.
    if (r <= 0) return;
    const EventPtr ev = model->row(r).ev;
    const int32_t a = ev->Starttime;
    int32_t newStart = 0;
    for (int i = r; i >= 0; --i) {
        const int32_t b = model->row(i).ev->Starttime;
        if (b < a) {
            newStart = b;
            break;
        }
    }
    EventO v = *ev;
    v.Starttime = newStart;
    edit(QT_TRANSLATE_NOOP("UndoStep", "Event verschieben"),
         [&](SongEdit& e) { e.setEvent(form_->currentTrack(), ev, v); });
    selectEvent(ev.get());
    // The editor's start and length fields are set to match the moved event.
    StarttimeTxt->setText(QString::number(newStart));
    if (ev->description == "NoteOn") LengthTxt->setText(QString::number(ev->Length));
}

// Moves the current event forward to the nearest later start in the list. Starts 480, 480, 960
// with the first row current give 960.
void EventsPanel::DownCb_Click() {
    const int r = currentRow();
    const int last = model->rowCount() - 1;
    // The last row, or no selection, leaves everything unchanged.
    if (r < 0 || r >= last) return;
    const EventPtr ev = model->row(r).ev;
    const int32_t a = ev->Starttime;
    int32_t newStart = model->row(last).ev->Starttime;
    for (int i = r; i <= last; ++i) {
        const int32_t b = model->row(i).ev->Starttime;
        if (b > a) {
            newStart = b;
            break;
        }
    }
    // When every later row has the same start, the event stays and no undo step is made.
    if (newStart == a) return;
    EventO v = *ev;
    v.Starttime = newStart;
    edit(QT_TRANSLATE_NOOP("UndoStep", "Event verschieben"),
         [&](SongEdit& e) { e.setEvent(form_->currentTrack(), ev, v); });
    selectEvent(ev.get());
    StarttimeTxt->setText(QString::number(newStart));
    if (ev->description == "NoteOn") LengthTxt->setText(QString::number(ev->Length));
}
