/*
 * Implements the filter window and the table model behind its hit list. The constructor builds the
 * controls, fills the type and comparison combos, connects each control to its handler, then
 * starts the song-and-track chooser, whose callbacks lead through songChosen and Combo2_Click to
 * BuildFilter. BuildFilter gathers the five conditions into FilterSettings, replaces hitCol with
 * the result of the shared filter computation and has the model reload. The model holds a
 * reference to hitCol and reads rows only up to the count it last announced. Actions run through
 * runAction, whose acting_ flag lets onSongChanged tell the window's own edits from changes made
 * elsewhere.
 */
#include "tools/filterform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dialogs.h"
#include "core/keycombo.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {

// Builds a QString from UTF-8 bytes with an explicit length, so the view need not be
// null-terminated.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// Counterpart of U, for passing combo texts to functions that take UTF-8 std::string.
std::string utf8Of(const QString& s) { return s.toUtf8().toStdString(); }

// Number of hit-list columns. The model's bounds checks, its header range and refresh all use it,
// so the texts from hitRowTexts and hitColumnHeaders are indexed 0 to 4.
constexpr int kColumns = 5;

// The field names the window shows for some event types, beside those of its own labels.
[[maybe_unused]] const char* const kOtherFieldNames[] = {QT_TRANSLATE_NOOP("FilterForm", "Wert 1"),
                                                         QT_TRANSLATE_NOOP("FilterForm", "Wert 2")};
// The comparisons are keys of klangora-cli filter and of the stored filter: the combos show them translated.
[[maybe_unused]] const char* const kComparisonNames[] = {
    QT_TRANSLATE_NOOP("FilterForm", "beginnt mit"),   QT_TRANSLATE_NOOP("FilterForm", "endet mit"),
    QT_TRANSLATE_NOOP("FilterForm", "ist gleich"),    QT_TRANSLATE_NOOP("FilterForm", "kleiner als"),
    QT_TRANSLATE_NOOP("FilterForm", "größer als"),    QT_TRANSLATE_NOOP("FilterForm", "kleiner gleich"),
    QT_TRANSLATE_NOOP("FilterForm", "größer gleich"), QT_TRANSLATE_NOOP("FilterForm", "ungleich")};

}  // namespace

// ---------------------------------------------------------------- hit list model

FilterHitModel::FilterHitModel(FilterHits& hits, QObject* parent) : QAbstractTableModel(parent), hits_(hits) {}

// A flat table: child indexes have no rows. The count is shown_, not hits_.size(), so the view
// sees a new size only after reload resets the model.
int FilterHitModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_);
}

int FilterHitModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

// Returns empty text for any cell outside the announced rows or the five columns. Both shown_ and
// the live size are checked, because hits_ may shrink before the next reload. Row texts are built
// on demand from the hit's event and the list's type.
QString FilterHitModel::text(int row, int column) const {
    if (row < 0 || size_t(row) >= std::min(shown_, hits_.size()) || column < 0 || column >= kColumns) return {};
    return fromBytes(hitRowTexts(*hits_.rows[size_t(row)].event, hits_.type)[size_t(column)]);
}

QVariant FilterHitModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= std::min(shown_, hits_.size())) return {};
    if (role == Qt::DisplayRole) return text(index.row(), index.column());
    // Only column 0 reports a check state, matching the user-checkable flag set in flags.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return hits_.rows[size_t(index.row())].checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

// Accepts only check-state edits in column 0 on announced rows. Anything else returns false, so
// the view keeps the old value.
bool FilterHitModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != 0 || !index.isValid() ||
        size_t(index.row()) >= std::min(shown_, hits_.size()))
        return false;
    // Any state other than Checked, including PartiallyChecked, clears the mark.
    hits_.rows[size_t(index.row())].checked = value.toInt() == Qt::Checked;
    // Signals just this cell and role, so the view repaints the box without rereading the row.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

// Rows are selectable so selectedEvents can read them. Only column 0 is user-checkable, and no
// cell is editable.
Qt::ItemFlags FilterHitModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant FilterHitModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
    // Headers depend on the list's type, which is why EventTypeCmb_Click emits headerDataChanged
    // after setting it. The header keys are translated in the FilterForm context.
    return QCoreApplication::translate("FilterForm", hitColumnHeaders(hits_.type)[size_t(section)].c_str());
}

// Full reset in which the model adopts the current hit count. It is needed whenever rows were
// added, removed or replaced, because rowCount follows only shown_.
void FilterHitModel::reload() {
    beginResetModel();
    shown_ = hits_.size();
    endResetModel();
}

// If the count moved, a reset is required. Otherwise one dataChanged over the whole table makes
// the view reread texts and check marks. With no rows nothing is signalled, which avoids building
// index(-1, …).
void FilterHitModel::refresh() {
    if (shown_ != hits_.size()) {
        reload();
        return;
    }
    if (shown_ > 0) emit dataChanged(index(0, 0), index(int(shown_) - 1, kColumns - 1));
}

// ---------------------------------------------------------------- window

FilterForm::FilterForm(QWidget* parent) : ToolWindow("FilterForm", tr("Filter"), {1080, 640}, Kind::Tool, parent) {
    // The controls must exist before the combos are filled and the signals connected below.
    buildControls();

    suppressRefilter = true;
    // The filter type and the conversion target come from the same list of event types, stored as
    // keys and shown translated.
    for (auto t : filterEventTypes) {
        addKeyItem(EventTypeCmb, "FilterForm", t);
        addKeyItem(UmwandelnCmb, "FilterForm", t);
    }
    for (auto op : operatorTexts) Rechenzeichen->addItem(U(op));
    // No operator is preselected; Anwenden_Click then passes nullopt as the operator.
    Rechenzeichen->setCurrentIndex(-1);
    // Each condition combo gets every comparison, except the channel combo, which gets only those
    // that comparisonOffered allows for the channel field.
    for (QComboBox* c : {StarttimeCmb, Value1Cmb, Value2Cmb, LengthCmb, KanalCmb})
        for (auto text : comparisonTexts)
            if (c != KanalCmb || comparisonOffered(FilterField::Kanal, *comparisonFromText(text)))
                addKeyItem(c, "FilterForm", text);
    suppressRefilter = false;

    connect(EventTypeCmb, &QComboBox::currentIndexChanged, this, [this] { EventTypeCmb_Click(); });
    // Each box's handler receives the box itself, so criterionChanged can single out the
    // note-value box for reformatting.
    for (QLineEdit* box : {Starttime, Notenwert, Lautstärke, Length, Kanal})
        connect(box, &QLineEdit::textChanged, this, [this, box] { criterionChanged(box); });
    for (QComboBox* cmb : {StarttimeCmb, Value1Cmb, Value2Cmb, LengthCmb, KanalCmb})
        connect(cmb, &QComboBox::currentIndexChanged, this, [this, cmb] { comparisonClicked(cmb); });
    // The manual Filtern button is useful only while automatic filtering is off.
    connect(FilterSofortErstellen, &QCheckBox::toggled, this, [this](bool on) { FilterNowCb->setEnabled(!on); });
    connect(FilterNowCb, &QPushButton::clicked, this, [this] { BuildFilter(); });
    connect(DelFilter, &QPushButton::clicked, this, [this] { DelFilter_Click(); });
    connect(Was, &QComboBox::currentIndexChanged, this, [this] { Was_Click(); });
    connect(Anwenden, &QPushButton::clicked, this, [this] { Anwenden_Click(); });
    connect(Invert, &QPushButton::clicked, this, [this] { Invert_Click(); });
    connect(Umwandeln, &QPushButton::clicked, this, [this] { Umwandeln_Click(); });
    connect(Löschen, &QPushButton::clicked, this, [this] { Löschen_Click(); });
    connect(NewTrack, &QPushButton::clicked, this, [this] { NewTrack_Click(); });
    // Every action has already changed the song: both buttons only close; Enter stays with the fields.
    connect(OkCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(nullptr, AbbrechenCb);

    SongRegistry& reg = songRegistry();
    // Song changes are broadcast for every document; onSongChanged ignores those for other songs.
    connect(&reg, &SongRegistry::songChanged, this,
            [this](SongDocument* d, const ChangeNotice& n) { onSongChanged(d, n); });
    // While a job holds the song nothing may change it: the actions wait.
    connect(&reg, &SongRegistry::songBusyChanged, this, [this](SongDocument* d, bool busy) {
        // The busy state of other songs is ignored. songChosen sets the same enabled state when
        // the chosen song changes.
        if (d == document()) ActionFrame->setEnabled(!busy);
    });

    // The type's labels and property list first, then the song and track the user works on build the first
    // filter.
    source_ = new SongTrackChoice(this, Combo1, Combo2);
    // The chooser calls back into the window: a new song updates the action frame, and a new track
    // rebuilds the filter.
    source_->songChosen = [this] { songChosen(); };
    source_->trackChosen = [this] { Combo2_Click(); };
    // Called by hand before start, so the labels, property list and headers match the initial
    // type. If no track is chosen yet, the trailing BuildFilter only empties the list and keeps
    // the type.
    EventTypeCmb_Click();
    source_->start();
}

void FilterForm::buildControls() {
    // Helpers that create parented widgets with translated text. The literals are marked with
    // QT_TR_NOOP so tr can find their translations at run time.
    auto label = [this](const char* text) { return new QLabel(tr(text), this); };
    auto button = [this](const char* text) { return new QPushButton(tr(text), this); };

    // Source and type.
    auto* source = new QGridLayout;
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    EventTypeCmb = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMaxVisibleItems(20);
    source->addWidget(label(QT_TR_NOOP("Datei")), 0, 0);
    source->addWidget(label(QT_TR_NOOP("Track")), 0, 1);
    source->addWidget(label(QT_TR_NOOP("Eventtyp")), 0, 2);
    source->addWidget(Combo1, 1, 0);
    source->addWidget(Combo2, 1, 1);
    source->addWidget(EventTypeCmb, 1, 2);
    // The song and track combos get more width than the type combo, in the ratio 3:3:2.
    source->setColumnStretch(0, 3);
    source->setColumnStretch(1, 3);
    source->setColumnStretch(2, 2);

    // The five conditions: label, comparison, criterion.
    auto* conditions = new QGridLayout;
    StarttimeLbl = label(QT_TR_NOOP("Startzeit"));
    Value1Lbl = label(QT_TR_NOOP("Notenwert"));
    Value2Lbl = label(QT_TR_NOOP("Lautstärke"));
    LengthLbl = label(QT_TR_NOOP("Länge"));
    KanalLbl = label(QT_TR_NOOP("Kanal"));
    QLabel* labels[] = {StarttimeLbl, Value1Lbl, Value2Lbl, LengthLbl, KanalLbl};
    // Pointers to the member pointers, so one loop can create and assign all five combos and
    // boxes.
    QComboBox** combos[] = {&StarttimeCmb, &Value1Cmb, &Value2Cmb, &LengthCmb, &KanalCmb};
    QLineEdit** boxes[] = {&Starttime, &Notenwert, &Lautstärke, &Length, &Kanal};
    const char* comboNames[] = {"StarttimeCmb", "Value1Cmb", "Value2Cmb", "LengthCmb", "KanalCmb"};
    const char* boxNames[] = {"Starttime", "Notenwert", "Lautstärke", "Length", "Kanal"};
    // The arrays are parallel, and index i is one column: label in row 0, comparison in row 1,
    // criterion in row 2. The order is Starttime, Value1, Value2, Length, Kanal.
    for (int i = 0; i < 5; ++i) {
        *combos[i] = new QComboBox(this);
        (*combos[i])->setObjectName(QString::fromUtf8(comboNames[i]));
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QString::fromUtf8(boxNames[i]));
        conditions->addWidget(labels[i], 0, i);
        conditions->addWidget(*combos[i], 1, i);
        conditions->addWidget(*boxes[i], 2, i);
        conditions->setColumnStretch(i, 1);
    }

    auto* filterRow = new QHBoxLayout;
    FilterSofortErstellen =
        new QCheckBox(tr("Filter bei jeder Filtereinstellungsänderung automatisch erstellen"), this);
    // Automatic filtering starts on, so the manual button starts disabled. This is set here
    // because the toggled handler is connected only later.
    FilterSofortErstellen->setChecked(true);
    FilterNowCb = button(QT_TR_NOOP("Filtern"));
    FilterNowCb->setEnabled(false);
    DelFilter = button(QT_TR_NOOP("Filter löschen"));
    // Enabled only while some criterion box has text; see anyCriterion.
    DelFilter->setEnabled(false);
    filterRow->addWidget(FilterSofortErstellen, 1);
    filterRow->addWidget(FilterNowCb);
    filterRow->addWidget(DelFilter);

    // The hit list looks like the file window's event list.
    hitModel = new FilterHitModel(hitCol, this);
    HitLst = new QTableView(this);
    HitLst->setObjectName(QStringLiteral("HitLst"));
    HitLst->setModel(hitModel);
    HitLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    HitLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Check marks change through the check-state role, which NoEditTriggers does not block.
    HitLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HitLst->setSortingEnabled(false);
    HitLst->setWordWrap(false);
    HitLst->setShowGrid(false);
    HitLst->setAlternatingRowColors(true);
    HitLst->verticalHeader()->hide();
    // A fixed row height taken from the font spares the view from measuring each row, which keeps
    // long hit lists cheap.
    HitLst->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HitLst->verticalHeader()->setDefaultSectionSize(HitLst->fontMetrics().height() + 4);
    HitLst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    HitLst->horizontalHeader()->setHighlightSections(false);
    // Starts at a count of zero; showCount updates it.
    Anzahl = new QLabel(U(hitCountText(0)), this);
    Anzahl->setObjectName(QStringLiteral("Anzahl"));

    // The actions on the checked hits.
    ActionFrame = new QGroupBox(tr("Was soll mit den markierten Events passieren?"), this);
    auto* frame = new QVBoxLayout(ActionFrame);
    // Adds a bold heading above each action group in the frame's column.
    auto section = [&](const char* text) {
        auto* l = new QLabel(tr(text), ActionFrame);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        frame->addWidget(l);
    };
    section(QT_TR_NOOP("Werte von Eigenschaften verändern"));
    auto* arith = new QGridLayout;
    Was = new QComboBox(ActionFrame);
    Rechenzeichen = new QComboBox(ActionFrame);
    Wert = new QLineEdit(ActionFrame);
    Anwenden = new QPushButton(tr("Anwenden"), ActionFrame);
    Invert = new QPushButton(tr("Invertieren"), ActionFrame);
    arith->addWidget(new QLabel(tr("Eigenschaft"), ActionFrame), 0, 0);
    arith->addWidget(Was, 1, 0);
    arith->addWidget(Rechenzeichen, 1, 1);
    arith->addWidget(Wert, 1, 2);
    // Anwenden spans the two columns under the property and the operator; Invertieren sits under
    // the value.
    arith->addWidget(Anwenden, 2, 0, 1, 2);
    arith->addWidget(Invert, 2, 2);
    arith->setColumnStretch(0, 3);
    arith->setColumnStretch(2, 2);
    frame->addLayout(arith);
    frame->addSpacing(8);
    section(QT_TR_NOOP("Eventtyp ändern nach..."));
    auto* convert = new QHBoxLayout;
    UmwandelnCmb = new QComboBox(ActionFrame);
    Umwandeln = new QPushButton(tr("Umwandeln"), ActionFrame);
    convert->addWidget(UmwandelnCmb, 1);
    convert->addWidget(Umwandeln);
    frame->addLayout(convert);
    frame->addSpacing(8);
    section(QT_TR_NOOP("Markierte Events löschen"));
    Löschen = new QPushButton(tr("Löschen"), ActionFrame);
    frame->addWidget(Löschen);
    frame->addSpacing(8);
    section(QT_TR_NOOP("Neuen Track mit markierten Events erstellen"));
    NewTrack = new QPushButton(tr("Erstellen"), ActionFrame);
    frame->addWidget(NewTrack);
    frame->addStretch(1);

    auto* listSide = new QVBoxLayout;
    listSide->addWidget(HitLst, 1);
    listSide->addWidget(Anzahl);
    auto* middle = new QHBoxLayout;
    middle->addLayout(listSide, 3);
    // The list takes three quarters of the width and the actions take one quarter.
    middle->addWidget(ActionFrame, 1);

    OkCb = button(QT_TR_NOOP("Ok"));
    AbbrechenCb = button(QT_TR_NOOP("Abbrechen"));

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(source);
    lay->addLayout(conditions);
    lay->addLayout(filterRow);
    lay->addLayout(middle, 1);
    lay->addLayout(buttonRow({OkCb, AbbrechenCb}));
}

// ---------------------------------------------------------------- source

int FilterForm::sourceFileNr() const { return songRegistry().numberOf(document()); }

// With no song the actions stay enabled; with a song they are disabled while it is busy.
void FilterForm::songChosen() {
    SongDocument* d = document();
    ActionFrame->setEnabled(!(d && d->isBusy()));
}

// Caches the chosen track and its 1-based number (0 without a chooser), then rebuilds the hit list
// from that track.
void FilterForm::Combo2_Click() {
    sourceTrack = source_ ? source_->track() : nullptr;
    sourceTrackNr = source_ ? int(source_->trackNr()) : 0;
    BuildFilter();
}

// Only changes to the window's own song matter.
void FilterForm::onSongChanged(SongDocument* d, const ChangeNotice& n) {
    if (d != document()) return;
    // Tracks added or removed in front: the chosen track has another number (the drop-down follows it).
    sourceTrackNr = int(source_->trackNr());
    // Nothing more is done unless a track is chosen and the change touched either the track list
    // or that track.
    if (!sourceTrack || !(n.trackList || n.touches(sourceTrack.get()))) return;
    if (!acting_) return followSourceTrack();
    // The window's own action: it refills or rebuilds the list itself afterwards.
    if (dropVanishedHits(d->song(), hitCol) > 0) {
        hitModel->reload();
        showCount();
    } else {
        hitModel->refresh();
    }
}

// A change made elsewhere (another window, undo, redo). With automatic filtering the list is built anew and
// the rows the user unticked stay unticked; without it, the hits that left the track go and a list that no
// longer matches what the filter would find says so.
void FilterForm::followSourceTrack() {
    if (FilterSofortErstellen->isChecked()) {
        // Unticked rows are remembered by event pointer, because BuildFilter replaces hitCol and
        // FillHitList ticks every row.
        std::unordered_set<const EventO*> unticked;
        for (const FilterHit& h : hitCol.rows)
            if (!h.checked) unticked.insert(h.event.get());
        BuildFilter();
        if (unticked.empty()) return;
        // New events and previously ticked ones stay ticked; only the remembered events are
        // unticked again.
        for (FilterHit& h : hitCol.rows) h.checked = !unticked.count(h.event.get());
        hitModel->refresh();
        return;
    }
    // Without automatic filtering the list is kept, minus the events that vanished.
    if (dropVanishedHits(document()->song(), hitCol) > 0) hitModel->reload();
    else hitModel->refresh();
    // The filter is run into a local result only for comparison; hitCol is not replaced. The
    // leading :: reaches the free function that the member BuildFilter hides.
    const FilterHits now = ::BuildFilter(sourceTrack, gatherSettings());
    // Lists match only if they hold the same events in the same order. This four-iterator
    // std::equal also reports a difference in length.
    const bool same = std::equal(now.rows.begin(), now.rows.end(), hitCol.rows.begin(), hitCol.rows.end(),
                                 [](const FilterHit& a, const FilterHit& b) { return a.event == b.event; });
    Anzahl->setText(U(same ? hitCountText(hitCol.size()) : staleHitCountText(hitCol.size())));
}

// ---------------------------------------------------------------- type and conditions

std::string FilterForm::chosenType() const { return currentKeyUtf8(EventTypeCmb); }

// Refiltering is suppressed while fields are cleared and the property list is refilled, so the
// Combo2_Click at the end does the only rebuild.
void FilterForm::EventTypeCmb_Click() {
    const std::string type = chosenType();
    showHelpText(helpText(U(type)));
    suppressRefilter = true;
    const bool length = fieldEnabled(FilterField::Length, type);
    const bool value2 = fieldEnabled(FilterField::Value2, type);
    for (QWidget* w : {static_cast<QWidget*>(Length), static_cast<QWidget*>(LengthCmb), static_cast<QWidget*>(LengthLbl)})
        w->setEnabled(length);
    for (QWidget* w : {static_cast<QWidget*>(Lautstärke), static_cast<QWidget*>(Value2Cmb), static_cast<QWidget*>(Value2Lbl)})
        w->setEnabled(value2);
    // Disabled fields go back to the first comparison and empty text, so no value left over from
    // another type remains in a hidden condition.
    if (!value2) {
        Value2Cmb->setCurrentIndex(0);
        Lautstärke->clear();
    }
    if (!length) {
        Length->clear();
        LengthCmb->setCurrentIndex(0);
    }
    // The two value labels take the type's field names, translated. kOtherFieldNames keeps such
    // names in the translation catalogue.
    Value1Lbl->setText(tr(std::string(fieldLabel(FilterField::Value1, type)).c_str()));
    Value2Lbl->setText(tr(std::string(fieldLabel(FilterField::Value2, type)).c_str()));
    Was->clear();
    // Was lists only this type's properties. Its keys are the field labels that fieldFromLabel
    // turns back into fields.
    for (FilterField f : propertyList(type)) addKeyItem(Was, "FilterForm", fieldLabel(f, type));
    Was->setCurrentIndex(0);
    DelFilter->setEnabled(anyCriterion());
    suppressRefilter = false;
    // Brings Invert's enabled state in line with the first property of the new type.
    Was_Click();
    // The list's headers follow the type even before a track is chosen.
    hitCol.type = type;
    emit hitModel->headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    Combo2_Click();
}

// Runs on every keystroke in a criterion box, and returns at once while the window itself is
// changing fields.
void FilterForm::criterionChanged(QLineEdit* box) {
    if (suppressRefilter) return;
    if (box == Notenwert) {
        // "c#4" becomes "C# 4" as it is typed.
        const NoteEntry e = formatNoteEntry(chosenType(), bytesOf(box->text()), size_t(box->cursorPosition()));
        // formatNoteEntry returns the reformatted text and the new caret position, so typing
        // continues at the right spot.
        const QString text = fromBytes(e.text);
        if (text != box->text()) {
            // setText fires textChanged again. The flag makes that nested call return, so the
            // filter below runs only once.
            suppressRefilter = true;
            box->setText(text);
            box->setCursorPosition(int(e.caret));
            suppressRefilter = false;
        }
    }
    DelFilter->setEnabled(anyCriterion());
    if (FilterSofortErstellen->isChecked()) BuildFilter();
}

// Only the box texts count: a chosen comparison with an empty box is not a criterion.
bool FilterForm::anyCriterion() const {
    for (QLineEdit* b : {Starttime, Notenwert, Lautstärke, Length, Kanal})
        if (!b->text().isEmpty()) return true;
    return false;
}

void FilterForm::comparisonClicked(QComboBox* cmb) {
    // Disabled combos are reset by EventTypeCmb_Click, and their changes never trigger a rebuild.
    if (suppressRefilter || !cmb->isEnabled()) return;
    if (FilterSofortErstellen->isChecked()) BuildFilter();
}

// Clears all five boxes with a single rebuild at the end instead of one per box. The comparisons
// are left as they are.
void FilterForm::DelFilter_Click() {
    suppressRefilter = true;
    for (QLineEdit* b : {Starttime, Notenwert, Lautstärke, Length, Kanal}) b->clear();
    DelFilter->setEnabled(false);
    suppressRefilter = false;
    BuildFilter();
}

// Collects at most one condition per field, in column order. A field whose combo holds no
// recognised comparison key is left out. A recognised one is passed even with empty text, for the
// filter computation to judge. For example, Value1 with a comparison chosen and "C# 4" typed gives
// {Value1, that comparison, the bytes of "C# 4"}.
FilterSettings FilterForm::gatherSettings() const {
    FilterSettings s;
    s.type = chosenType();
    const std::pair<FilterField, std::pair<QComboBox*, QLineEdit*>> conditions[] = {
        {FilterField::Starttime, {StarttimeCmb, Starttime}}, {FilterField::Value1, {Value1Cmb, Notenwert}},
        {FilterField::Value2, {Value2Cmb, Lautstärke}},      {FilterField::Length, {LengthCmb, Length}},
        {FilterField::Kanal, {KanalCmb, Kanal}}};
    for (const auto& [field, controls] : conditions) {
        const auto how = comparisonFromText(currentKeyUtf8(controls.first));
        if (!how) continue;
        s.conditions.push_back({field, *how, bytesOf(controls.second->text())});
    }
    return s;
}

// ---------------------------------------------------------------- hit list

void FilterForm::BuildFilter() {
    const FilterSettings settings = gatherSettings();
    // Without a song or track the list is emptied but keeps the type, so the headers still match
    // the type combo.
    if (!document() || !sourceTrack) {
        hitCol = FilterHits{};
        hitCol.type = settings.type;
        hitModel->reload();
        return;
    }
    // Shows a busy status while the filter runs over the track.
    statusBusy(tr("Filter wird erstellt:"), 0);
    hitCol = ::BuildFilter(sourceTrack, settings);
    FillHitList();
    // A track without events keeps the count it showed.
    if (!sourceTrack->eventsCol.empty()) showCount();
    statusIdle();
}

// Ticks every hit, so each rebuild starts with all hits marked for the actions.
void FilterForm::FillHitList() {
    hitCol.checkAll();
    hitModel->reload();
}

void FilterForm::showCount() { Anzahl->setText(U(hitCountText(hitCol.size()))); }

// ---------------------------------------------------------------- actions

bool FilterForm::runAction(const char* name, const std::function<ToolOutcome(SongEdit&)>& fn) {
    // acting_ is set only for the duration of the step, so songChanged notices raised by the step
    // count as the window's own. eventsChanged records that at least one action succeeded.
    acting_ = true;
    const bool done = runToolStep(document(), U(name), fn);
    acting_ = false;
    if (done) eventsChanged = true;
    return done;
}

void FilterForm::Was_Click() {
    // Invert is enabled only for a recognised property that invertible allows.
    const auto f = fieldFromLabel(currentKeyUtf8(Was));
    Invert->setEnabled(f && invertible(*f));
}

void FilterForm::Anwenden_Click() {
    const auto property = fieldFromLabel(currentKeyUtf8(Was));
    if (!property || hitCol.empty()) return;
    // An unset operator index gives nullopt. ApplyOperation gets wert by reference, and the value
    // it leaves there is written back to Wert on success.
    const auto op = Rechenzeichen->currentIndex() >= 0 ? operatorFromText(utf8Of(Rechenzeichen->currentText()))
                                                       : std::nullopt;
    std::string wert = bytesOf(Wert->text());
    if (runAction(QT_TRANSLATE_NOOP("UndoStep", "Werte verändern"),
                  [&](SongEdit& e) { return ApplyOperation(e, hitCol, *property, op, wert); }))
        Wert->setText(fromBytes(wert));
    // Whether or not the step ran, every hit is ticked again and the count is shown.
    FillHitList();
    showCount();
}

void FilterForm::Invert_Click() {
    const auto property = fieldFromLabel(currentKeyUtf8(Was));
    if (!property || hitCol.empty()) return;
    runAction(QT_TRANSLATE_NOOP("UndoStep", "Werte invertieren"),
              [&](SongEdit& e) { return invertHits(e, hitCol, *property); });
    FillHitList();
    showCount();
}

void FilterForm::Umwandeln_Click() {
    if (!document() || hitCol.empty()) return;
    const std::string target = currentKeyUtf8(UmwandelnCmb);
    // An empty question means the conversion needs no confirmation. Otherwise any answer but Yes
    // cancels it.
    const std::string question = convertQuestion(document()->song(), hitCol, target);
    if (!question.empty() &&
        dialogs().message(question, T8(convertQuestionTitle), MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    runAction(QT_TRANSLATE_NOOP("UndoStep", "Eventtyp ändern"),
              [&](SongEdit& e) { return convertHits(e, hitCol, target); });
    // Converted events no longer have the filter's type.
    BuildFilter();
}

void FilterForm::Löschen_Click() {
    if (!document() || hitCol.empty()) return;
    runAction(QT_TRANSLATE_NOOP("UndoStep", "Markierte Events löschen"),
              [&](SongEdit& e) { return deleteHits(e, hitCol); });
    BuildFilter();
}

std::vector<EventPtr> FilterForm::selectedEvents() const {
    std::vector<int> rows;
    // The events for the new track are the selected rows, not the ticked ones. Rows are sorted so
    // the copy keeps list order, and rows beyond the current hits are skipped.
    for (const QModelIndex& i : HitLst->selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    std::vector<EventPtr> out;
    for (int r : rows)
        if (size_t(r) < hitCol.size()) out.push_back(hitCol.rows[size_t(r)].event);
    return out;
}

void FilterForm::NewTrack_Click() {
    if (!document() || hitCol.empty()) return;
    const auto answer = dialogs().input(T8(newTrackPrompt), T8(newTrackTitle));
    // Cancelled: nothing is created.
    if (!answer) return;
    const QString typed = QString::fromUtf8(answer->c_str());
    // A name that cannot be stored is refused before the song is touched.
    if (!storable(typed)) {
        dialogs().message(T8(kUnstorableName), T8(newTrackTitle), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    // The selection is read before the step, while the rows still match hitCol.
    const std::vector<EventPtr> selected = selectedEvents();
    // The track tree is refreshed only if the step succeeded; the list is rebuilt either way.
    if (runAction(QT_TRANSLATE_NOOP("UndoStep", "Neuen Track erstellen"),
                  [&](SongEdit& e) { return copyHitsToNewTrack(e, hitCol, selected, bytesOf(typed)); }))
        RefreshTreeView();
    BuildFilter();
}
