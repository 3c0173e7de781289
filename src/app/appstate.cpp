// Opening, creating, saving and closing songs with their windows; track clipboard, tool-window rule,
// status strip and help bar.
#include "app/appstate.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <cmath>
#include <map>

#include "app/mainform.h"
#include "core/dialogs.h"
#include "core/firsttrackmove.h"
#include "core/helpers.h"
#include "core/helptexts.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/progdir.h"
#include "core/recovery.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "model/songio.h"
#include "noteeditor/notenobj.h"

// Holds the last help text requested, even while help messages are off, so that an empty request
// can bring it back.
QString lastHelpText;

namespace {
// Maps each open document to its song window. Entries are added in showSong and erased in
// appCloseSong before the window is unloaded. QPointer becomes null if the window is deleted
// elsewhere.
std::map<const SongDocument*, QPointer<FileForm>> g_windows;

// shownName and pathBytes convert between QString and local 8-bit file-name bytes, so the
// std::string paths stored in File keep their exact bytes.
QString shownName(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::string pathBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }

// Keeps an MDI frame in step with a child window that hides or shows itself.
class FrameFollower : public QObject {
public:
    // Parented to the frame, the follower is deleted together with it; it watches the child's
    // events through an event filter.
    FrameFollower(QMdiSubWindow* frame, QWidget* child) : QObject(frame), frame_(frame) {
        child->installEventFilter(this);
    }
    // Hiding the child hides its frame, and showing it again shows the frame. Returning false lets
    // the child still handle each event itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && frame_->isVisible()) frame_->hide();
        else if (e->type() == QEvent::ShowToParent && !frame_->isVisible()) frame_->show();
        return false;
    }

private:
    QMdiSubWindow* frame_;
};

// Closes the MDI frame if the widget sits in one, otherwise the widget itself. Closing may already
// delete either object, and deleting the frame deletes its child widget. The QPointers therefore
// go null, and only objects still alive get deleted.
void unloadWindow(QWidget* w) {
    if (!w) return;
    QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QPointer<QWidget> child = w;
    if (frame) frame->close();
    else w->close();
    if (frame) delete frame.data();
    if (child) delete child.data();
}

// Returns true, after a warning, once the registry holds maxOpenSongs songs or more; callers then
// abandon opening or creating.
bool tooManySongs() {
    if (songRegistry().count() < maxOpenSongs) return false;
    dialogs().message(uiText("AppState", "Es können höchstens 255 Dateien gleichzeitig geöffnet sein. Bitte schließen Sie zuerst "
                         "eine andere Datei."),
                      "Klangora", MsgIcon::Warning);
    return true;
}

}  // namespace

// Wraps the song in a shared SongDocument, registers it, creates its FileForm and records it in
// g_windows. It then adds the window to the MDI area and makes the song current. The returned raw
// pointer stays valid as long as the registry keeps the document.
SongDocument* showSong(FilePtr song) {
    auto doc = std::make_shared<SongDocument>(std::move(song));
    songRegistry().add(doc);
    auto* form = new FileForm(doc.get());
    g_windows[doc.get()] = form;
    addChildWindow(form);
    songRegistry().setCurrent(doc.get());
    return doc.get();
}


SongDocument* documentAt(int nr) { return songRegistry().at(nr); }

// Returns nullptr both for a document without a window and for one whose window was already
// deleted.
FileForm* fileFormOf(const SongDocument* d) {
    auto it = g_windows.find(d);
    return it == g_windows.end() ? nullptr : it->second.data();
}

SongDocument* currentSong() { return songRegistry().current(); }
FileForm* currentFileForm() { return fileFormOf(currentSong()); }

// Without a main form the widget is shown as a free window. Otherwise it gets an MDI frame with a
// FrameFollower.
static void appAddChildWindow(QWidget* w) {
    if (!w) return;
    MainForm* m = mainForm();
    if (!m) {
        w->show();
        return;
    }
    QMdiSubWindow* frame = m->mdiArea->addSubWindow(w);
    new FrameFollower(frame, w);
    if (qobject_cast<FileForm*>(w)) {
        // Song windows get most of the frame, each one a step further down and right.
        const QSize area = m->mdiArea->viewport()->size();
        // The step counts the windows already present, cycling every eight. The first window gets
        // 0, the third 48, the ninth 0 again.
        const int step = 24 * (int(m->mdiArea->subWindowList().size() - 1) % 8);
        // The size is 90% of the viewport minus the step, but at least 640×420. For example, a
        // 1000×800 viewport with step 48 gives 852×672, then widened to the frame's minimum size
        // hint if needed.
        const QSize want(std::max(area.width() * 9 / 10 - step, 640), std::max(area.height() * 9 / 10 - step, 420));
        frame->resize(want.expandedTo(frame->minimumSizeHint()));
        frame->move(step, step);
    }
    w->show();
    frame->show();
}



// ---- songs ----


SongDocument* openSong(const QString& fullPath, const QString& fileTitle) {
    if (focusOpenTool()) return nullptr;
    const QFileInfo info(fullPath);
    // A directory fails isFile, so it gets the "cannot be read" text rather than "not found".
    if (!info.isFile() || !info.isReadable()) {
        const QString text = !info.exists()
                                 ? QCoreApplication::translate("AppState",
                                                               "Die Datei '%1' wurde nicht gefunden. Bitte überprüfen "
                                                               "Sie die Schreibweise und wiederholen Sie den Vorgang.")
                                       .arg(fullPath)
                                 : QCoreApplication::translate("AppState",
                                                               "Die Datei '%1' kann nicht gelesen werden. Bitte prüfen "
                                                               "Sie, ob es eine Datei ist und ob Sie sie lesen dürfen.")
                                       .arg(fullPath);
        dialogs().message(text.toStdString(), uiText("AppState", "Öffnen"), MsgIcon::Warning);
        return nullptr;
    }
    if (tooManySongs()) return nullptr;
    auto song = std::make_shared<File>();
    // The window is shown before loading so that its progress bar can report the load.
    SongDocument* doc = showSong(song);
    FileForm* form = fileFormOf(doc);
    bool ok = false;
    {
        // Nothing may close or change the song while it loads.
        auto busy = doc->busy(QStringLiteral("Datei laden"));
        form->startProgress();
        // The directory is fullPath minus fileTitle's length, so fileTitle must be the tail of
        // fullPath. For example, "/a/b/song.mid" with "song.mid" gives "/a/b/".
        const QString dir = fullPath.left(fullPath.size() - fileTitle.size());
        song->filePath = pathBytes(dir);
        ok = song->setFileName(pathBytes(fileTitle));
        // Saving later writes back to the file just opened unless Save As changes the target.
        song->filePathOut = song->filePath;
        song->fileNameOut = song->fileName();
    }
    if (!ok) {
        // No half-opened song: take it out again and say why.
        const std::string reason = song->lastError;
        closeSong(doc);
        std::string text =
            QCoreApplication::translate("AppState", "Die Datei '%1' konnte nicht geöffnet werden.").arg(fullPath).toStdString();
        if (!reason.empty()) text += "\n\n" + reason;
        dialogs().message(text, uiText("AppState", "Öffnen"), MsgIcon::Warning);
        return nullptr;
    }
    // The freshly loaded state counts as the saved one, so only later edits make the song
    // modified.
    doc->setSaved();
    // What could be read of a damaged file is shown, but the user hears first that it is not all.
    if (song->damaged) dialogs().message(damageMessage(*song), uiText("AppState", "Öffnen"), MsgIcon::Warning);
    if (const std::string w = formatWarning(*song); !w.empty()) dialogs().message(w, uiText("AppState", "Öffnen"), MsgIcon::Warning);
    form->LadeGeneralInformation();
    RefreshTreeView();
    enableSongMenus();
    // The recent menu is rebuilt only when addRecentFile reports a change and a main form exists.
    if (addRecentFile(song->filePath + song->fileName()) && mainForm()) mainForm()->refreshRecentMenu();
    return doc;
}

// Creates an untitled song, named Unbenannt.mid in the program directory, with a master track at
// 120, one empty track and resolution 192. The untitled flag later makes Save ask for a name.
static SongDocument* appNewSong() {
    if (focusOpenTool()) return nullptr;
    if (tooManySongs()) return nullptr;
    auto song = std::make_shared<File>();
    song->fileNameOut = "Unbenannt.mid";
    song->filePathOut = programDir();
    song->trackCol = {newMasterTrack(120), std::make_shared<Track>()};
    song->auflösung = 192;
    song->progressValue = 100;
    SongDocument* doc = showSong(song);
    doc->untitled = true;
    fileFormOf(doc)->LadeGeneralInformation();
    RefreshTreeView();
    statusIdle();
    enableSongMenus();
    return doc;
}

// Refuses null, unregistered or busy documents. The shared reference kept here holds the document
// alive until the function returns, even after the registry drops it.
static bool appCloseSong(SongDocument* d) {
    if (focusOpenTool()) return false;
    if (!d || !songRegistry().contains(d) || d->isBusy()) return false;
    SongDocumentPtr keep = songRegistry().shared(d);
    FileForm* form = fileFormOf(d);
    // closingSong is set only while the window is unloaded and the document removed.
    closingSong = true;
    // The active editor is forgotten if it belongs to the closing window, so nothing keeps
    // pointing into it.
    if (activeEditor && form && activeEditor->MDIForm == form) activeEditor = nullptr;
    g_windows.erase(d);
    unloadWindow(form);
    songRegistry().remove(d);
    closingSong = false;
    RefreshTreeView();
    if (songRegistry().empty()) disableSongMenus();
    return true;
}

// The song is closed only if the user did not cancel and any requested save succeeded.
bool closeSongAsking(SongDocument* d) {
    if (focusOpenTool() || !d || d->isBusy()) return false;
    return confirmDiscard(d) && closeSong(d);
}

static void appOpenSongDialog() {
    if (focusOpenTool()) return;
    std::string dir;
    // The dialog opens in the folder of the most recent file, or in the dialog's default when the
    // list is empty.
    if (!recentFiles[0].empty()) dir = QFileInfo(QString::fromLocal8Bit(recentFiles[0].c_str())).absolutePath().toStdString();
    const std::string name = dialogs().openFileName(uiText("AppState", "Öffnen"), uiText("AppState", "MIDI-Dateien (*.mid *.MID *.midi)"), dir);
    if (name.empty()) return;
    const QString full = QString::fromStdString(name);
    openSong(full, QFileInfo(full).fileName());
}

// An untitled song goes to saveSongAs. Otherwise channel events are moved out of the first track
// as an undo step, an optional backup is kept, and then every track is written with progress
// reporting.
static bool appSaveSong(SongDocument* d) {
    if (!d || d->isBusy()) return false;
    // A new song has no name of its own yet: ask for one instead of writing into the program directory.
    if (d->untitled) return saveSongAs(d);
    SongDocumentPtr keep = songRegistry().shared(d);  // the job holds its song
    File& f = d->song();
    // Channel events leave the first track before writing: a step of its own, seen at once and undoable.
    bool moved = false;
    d->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Kanalbezogene Events verschieben")),
            [&](SongEdit& e) { moved = moveFirstTrackEvents(e); });
    if (moved) dialogs().message(uiText("Model", firstTrackMovedWarning), "Klangora", MsgIcon::Warning);
    const std::string target = f.filePathOut + f.fileNameOut;
    if (keepBackupFile) {
        // The backup is a help, not a condition: without it the save still goes ahead.
        const std::string note = keepBackupBeforeFirstSave(target);
        if (!note.empty()) statusNote(QString::fromStdString(note));
    }
    bool ok = false;
    {
        auto busy = d->busy(QStringLiteral("SaveFile"));
        // Every track is the song's, whatever the track export window left out of its files.
        WriteOptions options;
        // One true per track, so no track is left out.
        options.include.assign(f.trackCol.size(), true);
        options.progress = d->progressReporter();
        std::string error;
        ok = writeSongFile(f, target, options, error);
        f.lastError = error;
    }
    if (!ok) {
        std::string text = QCoreApplication::translate("AppState", "Die Datei '%1' konnte nicht gespeichert werden.")
                               .arg(shownName(f.filePathOut + f.fileNameOut))
                               .toStdString();
        text += f.lastError.empty() ? uiText("AppState", " Die Änderungen sind nicht gespeichert.") : "\n\n" + f.lastError;
        dialogs().message(text, uiText("AppState", "Speichern"), MsgIcon::Warning);
        // After a failed write, the song's changed flag is realigned with the document's modified
        // state.
        f.changed = d->isModified();
        return false;
    }
    // Only a successful write marks the document saved.
    d->setSaved();
    return true;
}

static bool appSaveSongAs(SongDocument* d) {
    if (!d || d->isBusy()) return false;
    File& f = d->song();
    const QString suggested = shownName(f.filePathOut + f.fileNameOut);
    std::string chosen = dialogs().saveFileName(uiText("AppState", "Speichern unter"), uiText("AppState", "MIDI-Dateien (*.mid)"), suggested.toStdString());
    if (chosen.empty()) return false;
    QString full = QString::fromStdString(chosen);
    // The existence question is asked here only when .mid was appended, because the dialog saw the
    // name without that suffix.
    if (QFileInfo(full).suffix().isEmpty()) {
        full += QStringLiteral(".mid");
        if (QFileInfo::exists(full) &&
            dialogs().message(QCoreApplication::translate("AppState",
                                                          "Die Datei '%1' ist bereits vorhanden. Soll sie ersetzt werden?")
                                  .arg(full)
                                  .toStdString(),
                              uiText("AppState", "Speichern unter"), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    }
    const QString title = QFileInfo(full).fileName();
    // The old target and untitled flag are remembered so that a failed save can restore them.
    const std::string oldPath = f.filePathOut, oldName = f.fileNameOut;
    const bool wasUntitled = d->untitled;
    f.filePathOut = pathBytes(full.left(full.size() - title.size()));
    f.fileNameOut = pathBytes(title);
    // untitled is cleared before saveSong, because saveSong sends an untitled song back to
    // saveSongAs.
    d->untitled = false;
    if (!saveSong(d)) {
        // Nothing was written: keep naming the file that still holds the song.
        f.filePathOut = oldPath;
        f.fileNameOut = oldName;
        d->untitled = wasUntitled;
        if (FileForm* w = fileFormOf(d)) w->updateCaption();
        return false;
    }
    if (FileForm* w = fileFormOf(d)) w->updateCaption();
    RefreshTreeView();
    return true;
}

// A null or unmodified document may be discarded. Yes returns the save's result, No returns true,
// and Cancel or any other answer returns false.
static bool appConfirmDiscard(SongDocument* d) {
    if (!d || !d->isModified()) return true;
    const std::string text =
        QCoreApplication::translate("AppState", "Die Datei '%1' wurde geändert. Sollen die Änderungen gespeichert werden?")
            .arg(shownName(d->song().fileNameOut))
            .toStdString();
    switch (dialogs().message(text, "Klangora", MsgIcon::Question, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes: return saveSong(d);
        case MsgResult::No: return true;
        default: return false;
    }
}

// ---- status strip and help bar ----

static void appStatusBusy(const QString& caption, int percent) {
    MainForm* m = mainForm();
    if (!m) return;
    m->Status->setEnabled(true);
    m->Progress->show();
    if (!caption.isEmpty()) m->Status->setText(caption);
    m->Progress->setValue(std::clamp(percent, 0, 100));
}

// Greys out the status label, hides the progress bar and shows the idle text.
static void appStatusIdle() {
    MainForm* m = mainForm();
    if (!m) return;
    m->Status->setEnabled(false);
    m->Progress->hide();
    m->Status->setText(QCoreApplication::translate("MainForm", "(keine Aufgaben)"));
}


// While help messages are off, the text is only remembered. A new text is shown with true, and a
// repeat of the same text with false. An empty request differing from the last falls back to it:
// with last "A", "" shows "A" with true. An empty text that still ends up empty hides the help
// picture instead.
static void appShowHelpText(const QString& textIn) {
    if (!helpMessagesOn) {
        lastHelpText = textIn;
        return;
    }
    MainForm* m = mainForm();
    QString text = textIn;
    if (text != lastHelpText) {
        if (text.isEmpty()) text = lastHelpText;
        lastHelpText = text;
        if (!m) return;
        if (text.isEmpty()) return hideHelpPicture();
        m->showHelpBar(text, true);
    } else if (m) {
        if (text.isEmpty()) return hideHelpPicture();
        m->showHelpBar(text, false);
    }
}

void statusNote(const QString& text) {
    if (MainForm* m = mainForm()) m->showStatusNote(text);
}

static void appHideHelpPicture() {
    if (MainForm* m = mainForm()) m->HelpPic->hide();
}

// Refreshes the edit and track menus, then enables the commands that need a song.
void enableSongMenus() {
    MainForm* m = mainForm();
    if (!m) return;
    m->updateEditMenu();
    m->updateTrackMenu();
    m->setSongCommandsEnabled(true);
}

// activeEditor is cleared even without a main form. The six cut, copy and paste actions are
// disabled by object name, on top of the song commands.
void disableSongMenus() {
    activeEditor = nullptr;
    MainForm* m = mainForm();
    if (!m) return;
    m->setSongCommandsEnabled(false);
    for (const char* n : {"mnuAusschneiden", "mnuKopieren", "mnuEinfuegen", "mnuTrackAusschneiden",
                          "mnuTrackKopieren", "mnuTrackEinfuegen"})
        m->action(QString::fromLatin1(n))->setEnabled(false);
}

// Does nothing until a tree-view refresher has been set.
static void appRefreshTreeView() {
    if (treeViewRefresher) treeViewRefresher();
}

// ---- the application's shell ----

namespace {
// Forwards each Shell call to the matching app function; shownTrack gives the song window's
// current track, or null when the document has no window.
class AppShell : public Shell {
public:
    void showHelpText(const QString& text) override { appShowHelpText(text); }
    void hideHelpPicture() override { appHideHelpPicture(); }
    void statusBusy(const QString& caption, int percent) override { appStatusBusy(caption, percent); }
    void statusIdle() override { appStatusIdle(); }
    void addChildWindow(QWidget* w) override { appAddChildWindow(w); }
    bool saveSong(SongDocument* d) override { return appSaveSong(d); }
    bool saveSongAs(SongDocument* d) override { return appSaveSongAs(d); }
    bool closeSong(SongDocument* d) override { return appCloseSong(d); }
    bool confirmDiscard(SongDocument* d) override { return appConfirmDiscard(d); }
    SongDocument* newSong() override { return appNewSong(); }
    void openSongDialog() override { appOpenSongDialog(); }
    void refreshTreeView() override { appRefreshTreeView(); }
    TrackPtr shownTrack(SongDocument* d) override {
        FileForm* w = fileFormOf(d);
        return w ? w->currentTrack() : nullptr;
    }
};
}  // namespace

// One static shell for the whole program, so repeated calls install the same object.
void installAppShell() {
    static AppShell shell;
    setShell(&shell);
}
