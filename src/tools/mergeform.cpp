/*
 * Builds the merge window and runs the merge. The left box lists the tracks of a chosen source
 * song with check boxes, and the right box picks a target song plus either one of its tracks or a
 * header for a new track. SongChoice fills the source combo and rebuilds the list when a song is
 * chosen, while SongTrackChoice fills the two target combos. A registry listener rebuilds the list
 * when the source song's tracks change, keeping check marks by Track pointer. On Ok the checked
 * 1-based rows and the options become MergeParams for mergeTracks, run as one edit of one song or
 * over two SongEdits.
 */
#include "tools/mergeform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <unordered_set>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "tools/merge.h"
#include "core/trackrows.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {
// QT_TRANSLATE_NOOP only marks the text for extraction under the "ToolText" context; the constant
// itself stays the German source string.
constexpr const char* kExplanation = QT_TRANSLATE_NOOP(
    "ToolText",
    "Mit Hilfe dieses Fensters können Sie Tracks zusammenschreiben. Beim Zusammenschreiben werden alle Events von "
    "den von Ihnen selektierten Tracks in einen Track geschrieben. Das Zusammenschreiben kann beim Anwenden "
    "verschiedener Effekte von Vorteil sein.");
// The item data role that holds each row's Track pointer; UserRole + 1 keeps it apart from the
// roles Qt uses itself, so the same track can be found again after the list is rebuilt.
constexpr int kTrackRole = Qt::UserRole + 1;
}  // namespace

// The widgets are all built before SongChoice and SongTrackChoice are created, and the choices are
// started only after the source's chosen callback is set, so a first choice already finds
// InFileLst in place.
TracksZusammenfassenForm::TracksZusammenfassenForm(QWidget* parent)
    : ToolWindow("TracksZusammenfassenForm", T(kMergeTitle), {760, 520}, Kind::Tool, parent) {
    auto* in = new QGroupBox(tr("Zusammenzuschreibende Tracks wählen"), this);
    auto* inLay = new QVBoxLayout(in);
    InFileCmb = new QComboBox(in);
    InFileCmb->setObjectName(QStringLiteral("InFileCmb"));
    InFileLst = new QListWidget(in);
    InFileLst->setObjectName(QStringLiteral("InFileLst"));
    DeleteChk = new QCheckBox(tr("Quelltracks anschließend löschen"), in);
    DeleteChk->setObjectName(QStringLiteral("DeleteChk"));
    inLay->addWidget(InFileCmb);
    inLay->addWidget(InFileLst, 1);
    inLay->addWidget(DeleteChk);

    auto* out = new QGroupBox(tr("Zusammenschreiben in..."), this);
    auto* outLay = new QVBoxLayout(out);
    OutFileCmb = new QComboBox(out);
    OutFileCmb->setObjectName(QStringLiteral("OutFileCmb"));
    Opt[0] = new QRadioButton(tr("bestehenden Track"), out);
    Opt[1] = new QRadioButton(tr("neuen Track"), out);
    Opt[0]->setObjectName(QStringLiteral("Opt0"));
    Opt[1]->setObjectName(QStringLiteral("Opt1"));
    Frm[0] = new QGroupBox(out);
    Frm[1] = new QGroupBox(out);
    auto* frm0 = new QVBoxLayout(Frm[0]);
    OutTrackCmb = new QComboBox(Frm[0]);
    OutTrackCmb->setObjectName(QStringLiteral("OutTrackCmb"));
    OutTrackCmb->setMaxVisibleItems(20);
    frm0->addWidget(OutTrackCmb);
    auto* frm1 = new QVBoxLayout(Frm[1]);
    OutTrackHeaderLbl = new QLabel(tr("Track-Header eingeben:"), Frm[1]);
    OutTrackHeaderTxt = new QLineEdit(Frm[1]);
    OutTrackHeaderTxt->setObjectName(QStringLiteral("OutTrackHeaderTxt"));
    frm1->addWidget(OutTrackHeaderLbl);
    frm1->addWidget(OutTrackHeaderTxt);
    outLay->addWidget(OutFileCmb);
    outLay->addWidget(Opt[0]);
    outLay->addWidget(Frm[0]);
    outLay->addWidget(Opt[1]);
    outLay->addWidget(Frm[1]);
    outLay->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(in, 1);
    middle->addWidget(out, 1);

    OkCb = new QPushButton(tr("Ok"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(explanationLabel(kExplanation, this));
    lay->addLayout(middle, 1);
    lay->addLayout(buttonRow({OkCb, AbbrechenCb}));

    // Only Opt[0] is connected: both radio buttons share the parent box and so are auto-exclusive,
    // and any switch between them toggles Opt[0] as well.
    connect(Opt[0], &QRadioButton::toggled, this, [this] { Opt_Click(); });
    connect(OkCb, &QPushButton::clicked, this, [this] { OkCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(OkCb, AbbrechenCb);
    // The source list follows its song's tracks; check marks stay with their tracks.
    connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d, const ChangeNotice& n) {
        // Reacts only to the chosen source song, and only when its track list or some track
        // changed; passing true keeps the user's marks across the rebuild.
        if (d == sourceDocument() && (n.trackList || !n.tracks.empty())) fillSourceList(true);
    });

    source_ = new SongChoice(this, InFileCmb);
    // A newly chosen song starts with no marks, since the set of checked tracks is not carried
    // over when keepChecks is false.
    source_->chosen = [this] { fillSourceList(false); };
    target_ = new SongTrackChoice(this, OutFileCmb, OutTrackCmb);
    source_->start();
    target_->start();
    // Opt_Click is also called directly, so the frames get their enabled states whether or not
    // setChecked emitted toggled.
    Opt[0]->setChecked(true);
    Opt_Click();
}

// Collects the Track pointers of the checked rows, clears the list, then adds one checkable row
// per track of the source song and checks the rows whose pointer was collected. The pointers are
// only compared, never dereferenced. Example: tracks A, B, C with B checked; a track inserted
// before B moves B to row 3, and row 3 is checked.
void TracksZusammenfassenForm::fillSourceList(bool keepChecks) {
    std::unordered_set<const Track*> checked;
    if (keepChecks)
        for (int i = 0; i < InFileLst->count(); ++i)
            if (InFileLst->item(i)->checkState() == Qt::Checked)
                checked.insert(static_cast<const Track*>(InFileLst->item(i)->data(kTrackRole).value<void*>()));
    InFileLst->clear();
    // Without a source song the list stays empty, so checkedRows later yields no rows.
    if (!sourceDocument()) return;
    const auto& tracks = sourceDocument()->song().trackCol;
    for (size_t j = 0; j < tracks.size(); ++j) {
        auto* item = new QListWidgetItem(fromBytes(trackRowTextWithCount(j + 1, *tracks[j])), InFileLst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // trackCol holds owning pointers; the raw pointer is stored as void* because QVariant
        // carries it as such, and is cast back above.
        item->setData(kTrackRole, QVariant::fromValue(static_cast<void*>(tracks[j].get())));
        item->setCheckState(checked.count(tracks[j].get()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns the 1-based positions of the checked rows in list order. Because the list is built from
// trackCol in order, these are track numbers. Example: rows 0 and 2 checked give {1, 3}.
std::vector<long long> TracksZusammenfassenForm::checkedRows() const {
    std::vector<long long> rows;
    for (int i = 0; i < InFileLst->count(); ++i)
        if (InFileLst->item(i)->checkState() == Qt::Checked) rows.push_back(i + 1);
    return rows;
}

// Enables the frame of the chosen option and disables the other; the child widgets are switched
// explicitly as well.
void TracksZusammenfassenForm::Opt_Click() {
    const bool existing = Opt[0]->isChecked();
    Frm[0]->setEnabled(existing);
    OutTrackCmb->setEnabled(existing);
    Frm[1]->setEnabled(!existing);
    OutTrackHeaderLbl->setEnabled(!existing);
    OutTrackHeaderTxt->setEnabled(!existing);
}

// Does nothing when either song is missing. The target track number is read even when a new track
// is chosen; MergeParams carries both and newTrack says which applies.
void TracksZusammenfassenForm::OkCb_Click() {
    SongDocument* source = sourceDocument();
    SongDocument* target = targetDocument();
    if (!source || !target) return;
    MergeParams params;
    params.tracks = checkedRows();
    params.newTrack = Opt[1]->isChecked();
    params.targetTrack = target_->trackNr();
    params.deleteSources = DeleteChk->isChecked();
    if (params.newTrack) {
        // A header that cannot be stored gets a warning, and the window stays open for another
        // try.
        if (!storable(OutTrackHeaderTxt->text())) {
            dialogs().message(T8(kUnstorableName), T8(kMergeTitle), MsgIcon::Warning, MsgButtons::Ok);
            return;
        }
        params.newHeader = bytesOf(OutTrackHeaderTxt->text());
    }
    // While a job holds either song nothing may change it.
    for (SongDocument* d : {source, target})
        if (d->isBusy() || d->openStep()) return;

    // The job text names the first checked row, or 1 when none is checked.
    statusBusy(U(mergeJobText(params.tracks.empty() ? 1 : params.tracks.front()).c_str()), 0);
    ToolOutcome outcome;
    // Same song: one edit serves as both source and destination, giving a single undo step.
    if (source == target) {
        source->edit(U(kMergeTitle), [&](SongEdit& e) { outcome = mergeTracks(e, e, params); });
    } else {
        // Two songs, two histories: each song's step holds what changed in it.
        SongEdit from(source->song()), into(target->song());
        // Two songs: the merge runs on two separate SongEdits, and their steps are pushed only
        // when it succeeded, target first and then source; on failure nothing is pushed.
        outcome = mergeTracks(from, into, params);
        if (outcome.ok()) {
            target->push(U(kMergeTitle), into.take());
            source->push(U(kMergeTitle), from.take());
        }
    }
    // The busy status is cleared before any refusal dialog is shown.
    statusIdle();
    if (!outcome.ok()) {
        showRefusal(outcome);
        return;
    }
    // The tree view is refreshed only when the track list itself changed, through deleted source
    // tracks or a new track; merging into an existing track keeps the list as it was.
    if (params.deleteSources || params.newTrack) RefreshTreeView();
    // The window closes only after a successful merge.
    closeWindow();
}
