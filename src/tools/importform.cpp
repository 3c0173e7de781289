/*
 * Builds the import window and moves tracks between a MIDI file read into import_ and the song
 * chosen in Combo1. List1 shows import_'s rows and List2 shows the receiving song's rows with
 * counts. Each of the four buttons runs one edit on that song and then updates only the lists that
 * edit changed. moving_ is set around every such edit, so the songChanged listener refills List2
 * only for changes made elsewhere. The SongChoice refills List2 whenever another song is chosen.
 */
#include "tools/importform.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "core/trackrows.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {
// Replaces every row, so a call with an empty vector leaves the list empty.
void fillRows(QListWidget* list, const std::vector<std::string>& rows) {
    list->clear();
    for (const std::string& r : rows) list->addItem(fromBytes(r));
}
}  // namespace

ImportForm::ImportForm(QWidget* parent) : ToolWindow("ImportForm", T(kImportTitle), {760, 460}, Kind::Tool, parent) {
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::StyledPanel);
    OpenImportFile = new QPushButton(tr("..."), this);
    OpenImportFile->setObjectName(QStringLiteral("OpenImportFile"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    Transfer = new QPushButton(tr("->"), this);
    TransferAll = new QPushButton(tr("Alle ->"), this);
    TransferBack = new QPushButton(tr("<-"), this);
    TransferBackAll = new QPushButton(tr("<- Alle"), this);
    Transfer->setObjectName(QStringLiteral("Transfer"));
    TransferAll->setObjectName(QStringLiteral("TransferAll"));
    TransferBack->setObjectName(QStringLiteral("TransferBack"));
    TransferBackAll->setObjectName(QStringLiteral("TransferBackAll"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label1, 1);
    fileRow->addWidget(OpenImportFile);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Transfer, TransferAll, TransferBack, TransferBackAll}) buttons->addWidget(b);
    buttons->addStretch(1);

    auto* lay = new QGridLayout(this);
    lay->addLayout(fileRow, 0, 0);
    lay->addWidget(Combo1, 0, 2);
    lay->addWidget(List1, 1, 0);
    lay->addLayout(buttons, 1, 1);
    lay->addWidget(List2, 1, 2);
    // Columns 0 and 2 share the spare width equally; the button column keeps its natural size.
    lay->setColumnStretch(0, 1);
    lay->setColumnStretch(2, 1);
    lay->setRowStretch(1, 1);

    connect(OpenImportFile, &QPushButton::clicked, this, [this] { OpenImportFile_Click(); });
    connect(Transfer, &QPushButton::clicked, this, [this] { Transfer_Click(); });
    connect(TransferAll, &QPushButton::clicked, this, [this] { TransferAll_Click(); });
    connect(TransferBack, &QPushButton::clicked, this, [this] { TransferBack_Click(); });
    connect(TransferBackAll, &QPushButton::clicked, this, [this] { TransferBackAll_Click(); });

    // The receiving song is compared at notice time, so edits to other songs are ignored.
    connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d, const ChangeNotice& n) {
        if (d == dealingSong() && !moving_ && (n.trackList || !n.tracks.empty())) fillSongList();
    });
    // Created after the listener. chosen is set before start, so the first choice already fills
    // List2.
    dealing_ = new SongChoice(this, Combo1);
    dealing_->chosen = [this] { fillSongList(); };
    dealing_->start();
}

void ImportForm::fillImportList() { fillRows(List1, import_.rows()); }

void ImportForm::fillSongList() {
    fillRows(List2, dealingSong() ? trackRowsWithCount(dealingSong()->song()) : std::vector<std::string>{});
}

void ImportForm::ImportFile(const QString& path, const QString& name) {
    // QFile::encodeName turns both parts into the local 8-bit file name encoding before import_
    // reads them.
    const ToolOutcome read = import_.importFile(QFile::encodeName(path).toStdString(), QFile::encodeName(name).toStdString());
    if (!read.ok()) {
        showRefusal(read);
        return;
    }
    Label1->setText(name);
    fillImportList();
}

void ImportForm::OpenImportFile_Click() {
    const std::string chosen = dialogs().openFileName("Öffnen", "MIDI-Dateien (*.mid *.MID *.midi)");
    if (chosen.empty()) return;
    const QFileInfo info(QString::fromUtf8(chosen.c_str()));
    QString dir = info.absolutePath();
    // absolutePath has no trailing slash except for the root: /home/x/a.mid gives /home/x/ and
    // a.mid, while /a.mid gives / and a.mid.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    ImportFile(dir, info.fileName());
}

void ImportForm::Transfer_Click() {
    const int row = List1->currentRow();
    // Needs a row that is current and also selected. The list is 0-based and the import's rows are
    // 1-based, so row 0 moves track 1.
    if (!dealingSong() || !import_.hasFile() || row < 0 || !List1->currentItem()->isSelected()) return;
    moving_ = true;
    const bool moved = runToolStep(dealingSong(), tr("Track importieren"), [&](SongEdit& e) {
        import_.transfer(e, row + 1);
        return ToolOutcome::done();
    });
    moving_ = false;
    if (!moved) return;
    // Runs only after a successful step. The one moved row is taken out instead of rebuilding
    // List1; takeItem hands the item over, hence the delete.
    delete List1->takeItem(row);
    fillSongList();
}

void ImportForm::TransferAll_Click() {
    if (!dealingSong() || !import_.hasFile()) return;
    moving_ = true;
    const bool moved = runToolStep(dealingSong(), tr("Alle Tracks importieren"), [&](SongEdit& e) {
        import_.transferAll(e);
        return ToolOutcome::done();
    });
    moving_ = false;
    if (!moved) return;
    // Both lists are rebuilt, since every import row may have moved.
    fillImportList();
    fillSongList();
}

void ImportForm::TransferBack_Click() {
    const int row = List2->currentRow();
    // Without an import file there is nowhere to put the track.
    if (!dealingSong() || !import_.hasFile() || row < 0 || !List2->currentItem()->isSelected()) return;
    moving_ = true;
    const bool moved = runToolStep(dealingSong(), tr("Track herausnehmen"),
                                   [&](SongEdit& e) { return import_.transferBack(e, row + 1); });
    moving_ = false;
    if (!moved) return;
    delete List2->takeItem(row);
    fillImportList();
}

void ImportForm::TransferBackAll_Click() {
    if (!dealingSong() || !import_.hasFile()) return;
    moving_ = true;
    ToolOutcome outcome;
    // Runs the edit directly rather than through runToolStep. The outcome is captured and shown
    // only after both lists have been rebuilt from what actually moved.
    dealingSong()->edit(U(QT_TRANSLATE_NOOP("UndoStep", "Alle Tracks herausnehmen")),
                        [&](SongEdit& e) { outcome = import_.transferBackAll(e); });
    moving_ = false;
    // The song's last track stays: every other one has moved, then the message says why the last did not.
    fillSongList();
    fillImportList();
    showRefusal(outcome);
}

void ImportForm::closing() {
    // The import song goes with the window; the receiving song already shows every move.
    RefreshTreeView();
}
