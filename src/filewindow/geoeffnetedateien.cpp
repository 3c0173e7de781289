// The opened-files tree.
#include "filewindow/geoeffnetedateien.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "core/trackclipboard.h"
#include "core/trackinfo.h"
#include "filewindow/fileform.h"
#include "model/songio.h"

namespace {
// Holds the one tree window. QPointer turns null when the window is destroyed, so the global hooks
// set in the constructor check it before every use.
QPointer<OpenedFilesWindow> g_tree;

// U decodes UTF-8 literals such as the umlaut names. latin reads each byte of a track header as
// one Latin-1 character.
QString U(const char* s) { return QString::fromUtf8(s); }
QString latin(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Data kept in column 0 of each node. KeyRole holds a 1-based text key, "File n" or "Track n.m".
// DocRole and TrackRole hold the document and track pointers as quintptr.
enum Role { KeyRole = Qt::UserRole, DocRole, TrackRole };

// Marked for extraction under the "OpenedFilesWindow" context and translated only when shown
// through tr().
const char* const kLastTrackDelete =
    QT_TRANSLATE_NOOP("OpenedFilesWindow", "Sie können den letzten Track einer Datei nicht löschen.");
const char* const kLastTrackMove = QT_TRANSLATE_NOOP(
    "OpenedFilesWindow",
    "Sie können den letzten Track einer Datei nicht verschieben. Eine Datei braucht mindestens einen Track.");

// The song's output file name, decoded with the local file-name encoding.
QString songText(const SongDocument* d) { return QFile::decodeName(QByteArray::fromStdString(d->song().fileNameOut)); }
// Builds a track node's text with j counted from 1. For example, j = 3 and header "Bass" give
// "Track 3# Bass".
QString trackText(const Track& t, size_t j) {
    return QStringLiteral("Track ") + QString::number(j) + QStringLiteral("# ") + latin(t.header);
}
// Reads back a pointer stored as quintptr. This file only compares the result and never
// dereferences it.
const void* ptrOf(const QTreeWidgetItem* item, int role) {
    return reinterpret_cast<const void*>(item->data(0, role).value<quintptr>());
}
}  // namespace

OpenedFilesWindow::OpenedFilesWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(U("GeöffneteDateien"));
    setWindowTitle(tr("geöffnete Dateien..."));
    // 7080 x 5865 twips.
    resize(472, 391);

    auto* lay = new QHBoxLayout(this);
    // Only the right and bottom get a margin; the button column adds its own top margin.
    lay->setContentsMargins(0, 0, 8, 8);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->installEventFilter(this);
    lay->addWidget(TreeView1, 1);

    auto* col = new QVBoxLayout;
    col->setContentsMargins(0, 8, 0, 0);
    auto button = [&](const char* text) {
        auto* b = new QPushButton(tr(text), this);
        b->setMinimumWidth(129);
        col->addWidget(b);
        return b;
    };
    // QT_TR_NOOP only marks the text for extraction; the button lambda translates it with tr().
    Schließen = button(QT_TR_NOOP("Schließen"));
    Anzeigen = button(QT_TR_NOOP("Anzeigen"));
    Verstecken = button(QT_TR_NOOP("Verstecken"));
    Löschen = button(QT_TR_NOOP("Track löschen"));
    Trackinformationen = button(QT_TR_NOOP("Trackinformationen"));
    auto arrow = [&](Qt::ArrowType type, const char* tip) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setToolTip(tr(tip));
        b->setFixedSize(33, 33);
        col->addWidget(b);
        return b;
    };
    UpCb = arrow(Qt::UpArrow, QT_TR_NOOP("markierten Track nach oben verschieben"));
    DownCb = arrow(Qt::DownArrow, QT_TR_NOOP("markierten Track nach unten verschieben"));
    col->addStretch(1);
    lay->addLayout(col);
    // Kontext must exist before the context-menu handler below can pop it up.
    buildContextMenu();

    // Commands that may close songs run after the click has been delivered.
    auto queued = [this](QAbstractButton* b, void (OpenedFilesWindow::*fn)()) {
        connect(b, &QAbstractButton::clicked, this, [this, fn] { (this->*fn)(); }, Qt::QueuedConnection);
    };
    queued(Schließen, &OpenedFilesWindow::closeClicked);
    queued(Anzeigen, &OpenedFilesWindow::showClicked);
    queued(Verstecken, &OpenedFilesWindow::hideClicked);
    queued(Löschen, &OpenedFilesWindow::deleteClicked);
    queued(Trackinformationen, &OpenedFilesWindow::infoClicked);
    queued(UpCb, &OpenedFilesWindow::moveUp);
    queued(DownCb, &OpenedFilesWindow::moveDown);
    // Fires for mouse and keyboard moves alike. While RefreshTreeView rebuilds the tree, its
    // QSignalBlocker keeps this from firing.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(TreeView1, &QTreeWidget::itemPressed, this, [this] { help(); });
    // A right click first selects the node under the cursor, so the menu's enabled state and its
    // commands refer to that node.
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* item = TreeView1->itemAt(pos);
        if (item) TreeView1->setCurrentItem(item);
        prepareContextMenu();
        Kontext->popup(TreeView1->viewport()->mapToGlobal(pos));
    });

    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songsChanged, this, [this] { songsChanged(); });
    // Track edits change node texts or the track list, so the tree is brought up to date.
    connect(&reg, &SongRegistry::songChanged, this, [this] { RefreshTreeView(); });
    // "Speichern unter" renames a song.
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this] { RefreshTreeView(); });
    // Snapshot of the song count, so songsChanged can tell whether songs were opened or closed.
    songCount_ = reg.count();

    // The window constructed last becomes the one the global hooks use.
    g_tree = this;
    // A global refresh hook that does nothing once the window is gone.
    treeViewRefresher = [] {
        if (g_tree) g_tree->RefreshTreeView();
    };
    // Reports the picked song and track only while the tree is shown and not minimised. It returns
    // false in those cases or when no valid song is picked. track may come back null when a song
    // node is picked.
    treeSelection = [](SongDocument*& song, TrackPtr& track) {
        if (!g_tree || !g_tree->isVisible() || g_tree->minimised()) return false;
        song = g_tree->pickedSong();
        track = g_tree->pickedTrack();
        return song != nullptr;
    };
    RefreshTreeView();
}

OpenedFilesWindow::~OpenedFilesWindow() {
    // g_tree still equals this here, because QPointer is reset only by the QObject destructor that
    // runs after this body.
    if (g_tree == this) {
        treeViewRefresher = nullptr;
        treeSelection = nullptr;
    }
}

OpenedFilesWindow* OpenedFilesWindow::instance() { return g_tree; }

OpenedFilesWindow* OpenedFilesWindow::showWindow() {
    if (!g_tree) {
        // The constructor sets g_tree, which the following lines read.
        addChildWindow(new OpenedFilesWindow);
        // First shown at the top right of the main window's area, beside the song windows' left edges.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(g_tree->parentWidget()); frame && frame->mdiArea()) {
            frame->resize(frame->sizeHint().expandedTo(QSize(520, 430)));
            // Right-aligned with a 16-pixel gap. For example, a 1200-wide viewport and a 520-wide
            // frame give x = 664. A viewport narrower than the frame plus 16 clamps x to 0.
            const int x = frame->mdiArea()->viewport()->width() - frame->width() - 16;
            frame->move(std::max(0, x), 16);
        }
    }
    OpenedFilesWindow* w = g_tree;
    // Every call refreshes the tree, un-minimises it, activates its subwindow and shows its help
    // text.
    w->RefreshTreeView();
    w->setMinimised(false);
    w->show();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        frame->show();
        if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
    }
    w->raise();
    w->help();
    return w;
}

void OpenedFilesWindow::buildContextMenu() {
    Kontext = new QMenu(U("Kontext"), this);
    Kontext->setObjectName(U("Kontext"));
    // Each action gets an object name, which prepareContextMenu uses to find it.
    auto add = [&](const char* text, const char* name, std::function<void()> fn) {
        QAction* a = Kontext->addAction(tr(text));
        a->setObjectName(U(name));
        connect(a, &QAction::triggered, this, std::move(fn));
    };
    add(QT_TR_NOOP("Track Ausschneiden"), "TrackCutFlag", [] { trackCut(); });
    add(QT_TR_NOOP("Track Kopieren"), "TrackCopyFlag", [] { trackCopy(); });
    add(QT_TR_NOOP("Track Einfügen"), "TrackInsertFlag", [] { trackPaste(); });
    add(QT_TR_NOOP("Kanäle importieren"), "KanalImport", [this] {
        // As with the other editing commands, nothing happens when focusOpenTool() returns true.
        if (focusOpenTool()) return;
        // The import window works on the current song: the one right-clicked.
        if (SongDocument* d = pickedSong()) songRegistry().setCurrent(d);
        // runWindowOpener returning false leads to an information message instead.
        if (!runWindowOpener(U("ImportForm")))
            dialogs().message(
                tr("Das Fenster \"Kanäle importieren\" ist in dieser Version noch nicht verfügbar.").toStdString(),
                tr("Kanäle importieren").toStdString(), MsgIcon::Information);
    });
}

void OpenedFilesWindow::prepareContextMenu() {
    const auto actions = Kontext->actions();
    // Cut and copy need a valid track node. Paste needs a picked song and a set clipboard. Import
    // needs at least one open song.
    const bool track = pickedTrack() != nullptr;
    for (QAction* a : actions) {
        const QString n = a->objectName();
        if (n == u"TrackCutFlag" || n == u"TrackCopyFlag") a->setEnabled(track);
        else if (n == u"TrackInsertFlag") a->setEnabled(pickedSong() && trackClipboard);
        else if (n == u"KanalImport") a->setEnabled(!songRegistry().empty());
    }
}

// ---------------------------------------------------------------- nodes

void OpenedFilesWindow::RefreshTreeView() {
    // The selection is saved as validated pointers before any rebuild, so it can be restored
    // afterwards.
    const SongDocument* selSong = pickedSong();
    const TrackPtr selTrack = pickedTrack();
    const auto& docs = songRegistry().documents();

    // The same songs and tracks as shown: only the texts may have changed.
    bool same = TreeView1->topLevelItemCount() == int(docs.size());
    for (size_t i = 0; same && i < docs.size(); ++i) {
        const QTreeWidgetItem* s = TreeView1->topLevelItem(int(i));
        const auto& tracks = docs[i]->song().trackCol;
        same = ptrOf(s, DocRole) == docs[i].get() && s->childCount() == int(tracks.size());
        for (size_t j = 0; same && j < tracks.size(); ++j) same = ptrOf(s->child(int(j)), TrackRole) == tracks[j].get();
    }
    if (same) {
        for (size_t i = 0; i < docs.size(); ++i) {
            QTreeWidgetItem* s = TreeView1->topLevelItem(int(i));
            s->setText(0, songText(docs[i].get()));
            const auto& tracks = docs[i]->song().trackCol;
            for (size_t j = 0; j < tracks.size(); ++j) s->child(int(j))->setText(0, trackText(*tracks[j], j + 1));
        }
        return;
    }

    // Collapsed songs are remembered by document pointer. Songs not in the set, including new
    // ones, come back expanded.
    std::set<const void*> collapsed;
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        if (!TreeView1->topLevelItem(i)->isExpanded()) collapsed.insert(ptrOf(TreeView1->topLevelItem(i), DocRole));
    // Clearing and refilling the tree, and the reselection below, must not emit
    // currentItemChanged. Otherwise nodeClicked would make another song current.
    const QSignalBlocker block(TreeView1);
    TreeView1->clear();
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon trackIcon = style()->standardIcon(QStyle::SP_MediaVolume);
    for (size_t i = 0; i < docs.size(); ++i) {
        const SongDocument* d = docs[i].get();
        auto* s = new QTreeWidgetItem(TreeView1, {songText(d)});
        // Keys come from 1-based positions. For example, the second track of the first song is
        // "Track 1.2". When positions shift, the stored pointers let pickedSong and pickedTrack
        // reject stale keys.
        s->setData(0, KeyRole, QStringLiteral("File ") + QString::number(i + 1));
        s->setData(0, DocRole, quintptr(d));
        s->setIcon(0, fileIcon);
        const auto& tracks = d->song().trackCol;
        for (size_t j = 0; j < tracks.size(); ++j) {
            auto* t = new QTreeWidgetItem(s, {trackText(*tracks[j], j + 1)});
            t->setData(0, KeyRole, QStringLiteral("Track %1.%2").arg(i + 1).arg(j + 1));
            t->setData(0, DocRole, quintptr(d));
            t->setData(0, TrackRole, quintptr(tracks[j].get()));
            t->setIcon(0, trackIcon);
        }
        s->setExpanded(!collapsed.count(d));
    }
    // Reselects only if the song is still open. If its track is gone, selectTrack falls back to
    // the song node.
    if (selSong && songRegistry().contains(selSong)) selectTrack(selSong, selTrack.get());
}

void OpenedFilesWindow::selectTrack(const SongDocument* d, const Track* t) {
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* s = TreeView1->topLevelItem(i);
        if (ptrOf(s, DocRole) != d) continue;
        QTreeWidgetItem* pick = s;
        // Falls back to the song node when t is null or no longer among its children. An unknown d
        // leaves the selection unchanged.
        for (int j = 0; t && j < s->childCount(); ++j)
            if (ptrOf(s->child(j), TrackRole) == t) pick = s->child(j);
        TreeView1->setCurrentItem(pick);
        return;
    }
}

QString OpenedFilesWindow::selectedKey() const {
    const QTreeWidgetItem* item = TreeView1->currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

bool OpenedFilesWindow::selectNode(const QString& key) {
    // Walks all nodes depth-first and selects the first one whose key matches. It returns false
    // when none does.
    QTreeWidgetItemIterator it(TreeView1);
    for (; *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == key) {
            TreeView1->setCurrentItem(*it);
            return true;
        }
    return false;
}

// The node's key names the song and track; the pointers it was built with make sure they are still the ones
// it showed.
SongDocument* OpenedFilesWindow::pickedSong() const {
    const QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item) return nullptr;
    const QString key = item->data(0, KeyRole).toString();
    // "File 3" gives mid(5) = "3", so nr is 3. "Track 3.2" gives mid(6) = "3.2", whose first
    // section is 3. The registry's song is returned only if it is the same document the node was
    // built with.
    const int nr = key.startsWith(u"File ") ? key.mid(5).toInt() : key.mid(6).section(u'.', 0, 0).toInt();
    SongDocument* d = songRegistry().at(nr);
    return d && d == ptrOf(item, DocRole) ? d : nullptr;
}

TrackPtr OpenedFilesWindow::pickedTrack() const {
    const QTreeWidgetItem* item = TreeView1->currentItem();
    SongDocument* d = pickedSong();
    // Song nodes have no parent and therefore give no track.
    if (!d || !item->parent()) return nullptr;
    // "Track 3.2" yields j = 2. An out-of-range j, or a track other than the stored pointer, gives
    // nullptr.
    const int j = item->data(0, KeyRole).toString().section(u'.', 1, 1).toInt();
    const auto& tracks = d->song().trackCol;
    if (j < 1 || j > int(tracks.size())) return nullptr;
    const TrackPtr& t = tracks[size_t(j - 1)];
    return t.get() == ptrOf(item, TrackRole) ? t : nullptr;
}

int OpenedFilesWindow::treeFileNr() const { return songRegistry().numberOf(pickedSong()); }

int OpenedFilesWindow::treeTrackNr() const {
    SongDocument* d = pickedSong();
    TrackPtr t = pickedTrack();
    if (!d || !t) return 0;
    const auto& tracks = d->song().trackCol;
    // 1-based position of the picked track, or 0 when no valid song and track are picked.
    return int(std::find(tracks.begin(), tracks.end(), t) - tracks.begin()) + 1;
}

void OpenedFilesWindow::nodeClicked(QTreeWidgetItem*) {
    // The item argument is ignored; the current item is read through pickedSong.
    help();
    if (SongDocument* d = pickedSong()) songRegistry().setCurrent(d);
}

// ---------------------------------------------------------------- commands

void OpenedFilesWindow::help() { showHelpText(helpText(QStringLiteral("GeöffneteDateien"))); }

void OpenedFilesWindow::closeClicked() {
    help();
    SongDocument* d = pickedSong();
    // Does nothing without a valid picked song or when focusOpenTool() returns true.
    if (!d || focusOpenTool()) return;
    // Unsaved changes are not thrown away without a question.
    if (!confirmDiscard(d)) return;
    closeSong(d);
}

void OpenedFilesWindow::showClicked() {
    help();
    SongDocument* d = pickedSong();
    // Only a song with a window can be shown. The window is brought to the front of the MDI area
    // and its song becomes current.
    FileForm* w = d ? FileForm::of(d) : nullptr;
    if (!w) return;
    w->show();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        frame->show();
        if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
    }
    w->raise();
    w->activateWindow();
    w->setFocus();
    songRegistry().setCurrent(d);
}

void OpenedFilesWindow::hideClicked() {
    help();
    SongDocument* d = pickedSong();
    // The window's own close only hides it; the song stays open.
    if (FileForm* w = d ? FileForm::of(d) : nullptr) w->close();
}

void OpenedFilesWindow::infoClicked() {
    help();
    SongDocument* d = pickedSong();
    TrackPtr t = pickedTrack();
    if (!d || !t) return;
    // The info text is built with the song's resolution (auflösung).
    const std::string text = trackInfoText(*t, d->song().auflösung, d->song());
    dialogs().message(text, tr("Trackinfo").toStdString(), MsgIcon::Information, MsgButtons::Ok);
}

void OpenedFilesWindow::deleteClicked() {
    help();
    SongDocument* d = pickedSong();
    TrackPtr t = pickedTrack();
    if (!d || !t || focusOpenTool()) return;
    const auto& tracks = d->song().trackCol;
    // A song must keep at least one track.
    if (tracks.size() <= 1) {
        dialogs().message(tr(kLastTrackDelete).toStdString(), tr("Track löschen").toStdString(), MsgIcon::Warning,
                          MsgButtons::Ok);
        return;
    }
    // Index before removal, used to select the track that takes its place. With 4 tracks, deleting
    // index 3 selects min(3, 2) = 2, the new last track. Deleting index 1 selects the track that
    // moved down to 1.
    const size_t j = size_t(std::find(tracks.begin(), tracks.end(), t) - tracks.begin());
    // The undo label is marked under the "UndoStep" context but passed untranslated. A false
    // result from edit stops here.
    if (!d->edit(U(QT_TRANSLATE_NOOP("UndoStep", "Track löschen")), [&](SongEdit& e) { e.removeTrack(t); })) return;
    const auto& now = d->song().trackCol;
    selectTrack(d, now[std::min(j, now.size() - 1)].get());
}

void OpenedFilesWindow::moveUp() { moveTrack(true); }
void OpenedFilesWindow::moveDown() { moveTrack(false); }

void OpenedFilesWindow::moveTrack(bool up) {
    help();
    SongDocument* d = pickedSong();
    TrackPtr t = pickedTrack();
    if (!d || !t || focusOpenTool()) return;
    // The song's registry number; its neighbours are i - 1 and i + 1.
    const int i = songRegistry().numberOf(d);
    const auto& tracks = d->song().trackCol;
    const size_t count = tracks.size();
    const size_t j = size_t(std::find(tracks.begin(), tracks.end(), t) - tracks.begin());
    const QString step = U(QT_TRANSLATE_NOOP("UndoStep", "Track verschieben"));

    // A track not at the edge of its song swaps with its neighbour in one undo step and stays
    // selected.
    if (up ? j > 0 : j + 1 < count) {
        if (d->edit(step, [&](SongEdit& e) { e.moveTrack(j, up ? j - 1 : j + 1); })) selectTrack(d, t.get());
        return;
    }
    // At the edge, the track moves to the neighbouring song. Moving up appends it to the previous
    // song; moving down puts it first in the next song.
    SongDocument* other = songRegistry().at(up ? i - 1 : i + 1);
    if (!other) return;  // first track of the first song, last track of the last: nothing to do
    // Moving the only track out would leave this song without tracks.
    if (count <= 1) {
        dialogs().message(tr(kLastTrackMove).toStdString(), tr("Track verschieben").toStdString(), MsgIcon::Warning,
                          MsgButtons::Ok);
        return;
    }
    // Nothing happens while either song is busy.
    if (d->isBusy() || other->isBusy()) return;
    // The other song gets a track of its own, in its own ticks: undoing one side never leaves a track
    // shared by two songs.
    TrackPtr moved = convertTrackResolution(*t, d->song().auflösung, other->song().auflösung);
    // Removal comes first. If placing the track in the other song fails, undoing the removal keeps
    // the track in this song.
    if (!d->edit(step, [&](SongEdit& e) { e.removeTrack(t); })) return;
    const bool placed = other->edit(step, [&](SongEdit& e) {
        if (up) e.appendTrack(moved);
        else e.insertTrack(0, moved);
    });
    if (!placed) {
        d->undo();
        return;
    }
    selectTrack(other, moved.get());
}

// ---------------------------------------------------------------- window

bool OpenedFilesWindow::minimised() const {
    // Checks the MDI frame when there is one, otherwise the widget itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) return frame->isMinimized();
    return isMinimized();
}

void OpenedFilesWindow::setMinimised(bool on) {
    QWidget* w = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!w) w = this;
    // No-op when the window is already in the requested state.
    if (on == w->isMinimized()) return;
    if (on) {
        w->move(100, 100);
        w->showMinimized();
    } else {
        w->showNormal();
    }
}

// A song opened or created puts the tree aside for its window; a song closed brings it back.
void OpenedFilesWindow::songsChanged() {
    // Acts only while the tree is shown. For example, songCount_ 2 and count 3 minimise it; 3 and
    // 2 restore it.
    const int count = songRegistry().count();
    if (isVisible()) {
        if (count > songCount_ && !minimised()) setMinimised(true);
        else if (count < songCount_ && minimised()) setMinimised(false);
    }
    songCount_ = count;
    RefreshTreeView();
}

void OpenedFilesWindow::closeEvent(QCloseEvent* e) {
    hideHelpPicture();
    // Kept for the next "Geöffnete Dateien": only hidden.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->hide();
    hide();
    e->ignore();
}

bool OpenedFilesWindow::eventFilter(QObject* o, QEvent* e) {
    // Delete in the tree runs the delete command directly, not queued, and consumes the key.
    if (o == TreeView1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        deleteClicked();
        return true;
    }
    // FocusIn shows the help text but is still passed on.
    if (o == TreeView1 && e->type() == QEvent::FocusIn) help();
    return QWidget::eventFilter(o, e);
}

void registerFileWindowOpeners() {
    // Registered under the same name the window sets as its object name.
    registerWindowOpener(U("GeöffneteDateien"), [] { OpenedFilesWindow::showWindow(); });
}
