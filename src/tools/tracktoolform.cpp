/*
 * Holds what the track tool windows share and registers how they are opened. The constructor sets
 * openToolForm to this window and routes the song registry's three signals to the virtual
 * songsChanged and songChanged hooks, so each window overrides only what it follows. fillSongCombo
 * and fillTrackCombo rebuild a drop-down while its signals are blocked and return the chosen item,
 * which comboTrack later reads back by row. runStep wraps a computation in one undo step on the
 * document and shows a refusal. showTrackTool places a new window inside the main window's area,
 * and registerTrackToolWindows binds each window name to an opener that first tries focusOpenTool.
 */
#include "tools/tracktoolform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "tools/importform.h"
#include "tools/korrekturform.h"
#include "tools/mergeform.h"
#include "tools/splitform.h"
#include "tools/trackrows.h"
#include "tools/tracksyncform.h"

using namespace tooltext;

TrackToolForm::TrackToolForm(const char* windowName, const char* caption, QWidget* parent) : QWidget(parent) {
    setObjectName(U(windowName));
    setWindowTitle(U(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    openToolForm = this;
    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songsChanged, this, [this] { songsChanged(); });
    // "Speichern unter" gives a song another name.
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this] { songsChanged(); });
    connect(&reg, &SongRegistry::songChanged, this,
            [this](SongDocument* d, const ChangeNotice& n) { songChanged(d, n); });
}

TrackToolForm::~TrackToolForm() {
    // Another window may have become openToolForm since this one did, so the pointer is cleared
    // only while it still points here.
    if (openToolForm == this) openToolForm = nullptr;
}

void TrackToolForm::closeWindow() {
    closeChildWindow(this);
}

void TrackToolForm::closeEvent(QCloseEvent* e) {
    // closed_ makes closing() and hideHelpPicture run once even if a second close event arrives;
    // the openToolForm reset and the accept happen every time.
    if (!closed_) {
        closed_ = true;
        closing();
        hideHelpPicture();
    }
    if (openToolForm == this) openToolForm = nullptr;
    e->accept();
}

void TrackToolForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    showHelpText(helpText(objectName()));
}

void TrackToolForm::mousePressEvent(QMouseEvent* e) {
    showHelpText(helpText(objectName()));
    QWidget::mousePressEvent(e);
}

SongDocument* TrackToolForm::fillSongCombo(QComboBox* combo, SongDocument* keep) {
    const SongRegistry& reg = songRegistry();
    // keep is used only while the registry still holds it, else song number 1. The
    // numberOf(chosen) - 1 below turns that 1-based number into the combo's row: song 3 becomes
    // row 2. With no song open, nullptr is returned and row -1 shows nothing.
    SongDocument* chosen = reg.contains(keep) ? keep : (reg.empty() ? nullptr : reg.at(1));
    // The blocker keeps clear, addItem and setCurrentIndex from firing the combo's change signals,
    // so no handler runs on a half-filled list.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const SongDocumentPtr& d : reg.documents()) combo->addItem(d->displayName());
    combo->setCurrentIndex(chosen ? reg.numberOf(chosen) - 1 : -1);
    return chosen;
}

TrackPtr TrackToolForm::fillTrackCombo(QComboBox* combo, SongDocument* doc, const TrackPtr& keep, int keepRow) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (!doc) return nullptr;
    const auto& tracks = doc->song().trackCol;
    int chosen = -1;
    for (size_t j = 0; j < tracks.size(); ++j) {
        combo->addItem(fromBytes(trackRowText(j + 1, *tracks[j])));
        // Tracks are matched by pointer, so keep is found again even when its row has moved.
        if (keep && tracks[j] == keep) chosen = int(j);
    }
    // When keep is null or gone, keepRow is clamped into range: with 4 tracks, keepRow 7 picks row
    // 3 and keepRow -2 picks row 0. With no tracks, chosen stays -1 and nullptr is returned.
    if (chosen < 0 && !tracks.empty()) chosen = std::clamp(keepRow, 0, int(tracks.size()) - 1);
    combo->setCurrentIndex(chosen);
    return chosen >= 0 ? tracks[size_t(chosen)] : nullptr;
}

TrackPtr TrackToolForm::comboTrack(QComboBox* combo, SongDocument* doc) {
    // The +1 turns the combo's 0-based row into the track number given to trackAt: row 0 is track
    // 1.
    return doc ? trackAt(doc->song(), combo->currentIndex() + 1) : nullptr;
}

void TrackToolForm::showRefusal(const ToolOutcome& outcome) {
    if (!outcome.ok()) dialogs().message(outcome.message, outcome.title, MsgIcon::Warning, MsgButtons::Ok);
}

bool TrackToolForm::runStep(SongDocument* doc, const char* step, const std::function<ToolOutcome(SongEdit&)>& fn) {
    if (!doc) return false;
    ToolOutcome outcome;
    bool ran = false;
    // ran records whether edit actually called the lambda; the result is true only when fn ran and
    // its outcome is ok, and any refusal is shown first.
    doc->edit(U(step), [&](SongEdit& e) {
        ran = true;
        outcome = fn(e);
    });
    showRefusal(outcome);
    return ran && outcome.ok();
}

void showTrackTool(QWidget* w, QSize size) {
    addChildWindow(w);
    // The frame would take the controls' small size hint: the window opens at its working size, in view.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()); frame && frame->mdiArea()) {
        const QSize area = frame->mdiArea()->viewport()->size();
        // The working size is shrunk to the area but never below the frame's minimum size hint:
        // 900x560 in a 700x500 area opens at 700x500.
        frame->resize(size.boundedTo(area).expandedTo(frame->minimumSizeHint()));
        // x is at most 40, pulled left so the right edge stays in the area, and never below 0: an
        // area 920 wide with a 900-wide frame gives x 20. y is always 40.
        frame->move(std::max(0, std::min(40, area.width() - frame->width())), 40);
    } else {
        w->resize(size);
    }
}

void registerTrackToolWindows() {
    registerWindowOpener(QStringLiteral("KorrekturForm"), [] {
        // A new window is created only when focusOpenTool returns false.
        if (!focusOpenTool()) showTrackTool(new KorrekturForm, {560, 520});
    });
    registerWindowOpener(QStringLiteral("SplitForm"), [] {
        if (!focusOpenTool()) showTrackTool(new SplitForm, {520, 300});
    });
    registerWindowOpener(QStringLiteral("TracksZusammenfassenForm"), [] {
        if (!focusOpenTool()) showTrackTool(new TracksZusammenfassenForm, {760, 520});
    });
    registerWindowOpener(QStringLiteral("KanalSynchronisationForm"), [] {
        if (!focusOpenTool()) showTrackTool(new KanalSynchronisationForm, {900, 560});
    });
    // From the file menu and from the opened-files tree's context menu: the song the user worked in last
    // receives the tracks.
    registerWindowOpener(QStringLiteral("ImportForm"), [] { openImportForm(songRegistry().current()); });
}
