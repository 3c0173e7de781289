// Registry of open songs, track clipboard, tool-window rule, status strip and help bar.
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
#include <set>

#include "app/mainform.h"
#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/helptexts.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"

std::vector<FilePtr> fileCol;
std::vector<FileForm*> fileFormCol;
int currentFileNr = 0;
bool closingSong = false;
bool openFailed = false;
TrackPtr trackClipboard;
FileForm* currentFileForm = nullptr;
NotenObj* activeEditor = nullptr;
QWidget* openToolForm = nullptr;
QString lastHelpText;

std::function<void()> treeViewRefresher;
std::function<bool(int&, int&)> treeSelection;
std::function<void()> welcomeWindowHook;

namespace {
std::map<QString, std::function<void()>> g_openers;
// New songs that were never saved under a name the user chose.
std::set<const File*> g_untitled;

QString shownName(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::string pathBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }

// Keeps an MDI frame in step with a child window that hides or shows itself.
class FrameFollower : public QObject {
public:
    FrameFollower(QMdiSubWindow* frame, QWidget* child) : QObject(frame), frame_(frame) {
        child->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && frame_->isVisible()) frame_->hide();
        else if (e->type() == QEvent::ShowToParent && !frame_->isVisible()) frame_->show();
        else if (e->type() == QEvent::WindowTitleChange) keepSongCaption(qobject_cast<FileForm*>(o));
        return false;
    }
    // A song window that sets its caption from the song's name keeps the "*" of unsaved changes
    // and shows the name as the file system spells it.
    static void keepSongCaption(FileForm* w) {
        File* f = w ? songAt(w->fileNr) : nullptr;
        if (!f) return;
        QString t = w->windowTitle();
        if (t.endsWith(QLatin1Char('*'))) t.chop(1);
        if (t != QString::fromLatin1(f->fileNameOut.c_str()) && t != shownName(f->fileNameOut)) return;
        const QString want = shownName(f->fileNameOut) + (f->changed ? QStringLiteral("*") : QString());
        if (w->windowTitle() != want) w->setWindowTitle(want);
    }

private:
    QMdiSubWindow* frame_;
};

void unloadWindow(QWidget* w) {
    if (!w) return;
    QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QPointer<QWidget> child = w;
    if (frame) frame->close();
    else w->close();
    if (frame) delete frame.data();
    if (child) delete child.data();
}

void renumber() {
    for (size_t i = 0; i < fileCol.size(); ++i) {
        fileCol[i]->fileNr = uint8_t(i + 1);
        if (fileFormCol[i]) fileFormCol[i]->fileNr = int(i + 1);
    }
}

bool tooManySongs() {
    if (int(fileCol.size()) < maxOpenSongs) return false;
    dialogs().message("Es können höchstens 255 Dateien gleichzeitig geöffnet sein. Bitte schließen Sie zuerst "
                      "eine andere Datei.",
                      "Klangora", MsgIcon::Warning);
    return true;
}

// The leading decimal number of a typed text ("." as decimal point); nullopt when there is none.
std::optional<double> leadingNumber(const QString& text) {
    QString t = text.trimmed();
    int i = 0;
    QString num;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) num += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128) {
            num += t[i];
            digits = true;
        } else if (t[i] == QLatin1Char('.') && !point) {
            num += t[i];
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    return num.toDouble();
}
}  // namespace

File* songAt(int nr) { return nr >= 1 && nr <= (int)fileCol.size() ? fileCol[nr - 1].get() : nullptr; }
FileForm* fileFormAt(int nr) { return nr >= 1 && nr <= (int)fileFormCol.size() ? fileFormCol[nr - 1] : nullptr; }

void addChildWindow(QWidget* w) {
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
        const int step = 24 * (int(m->mdiArea->subWindowList().size() - 1) % 8);
        const QSize want(std::max(area.width() * 9 / 10 - step, 640), std::max(area.height() * 9 / 10 - step, 420));
        frame->resize(want.expandedTo(frame->minimumSizeHint()));
        frame->move(step, step);
    }
    w->show();
    frame->show();
}

void registerWindowOpener(const QString& name, std::function<void()> open) { g_openers[name] = std::move(open); }
bool runWindowOpener(const QString& name) {
    auto it = g_openers.find(name);
    if (it == g_openers.end() || !it->second) return false;
    it->second();
    return true;
}

bool focusOpenTool() {
    if (!openToolForm) return false;
    QWidget* w = openToolForm;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()); frame && mainForm())
        mainForm()->mdiArea->setActiveSubWindow(frame);
    w->raise();
    w->activateWindow();
    w->setFocus();
    showHelpText(helpText(w->objectName()));
    return true;
}

// ---- registry ----

void updateSongCaption(int nr) {
    File* f = songAt(nr);
    FileForm* w = fileFormAt(nr);
    if (!f || !w) return;
    w->setWindowTitle(shownName(f->fileNameOut) + (f->changed ? QStringLiteral("*") : QString()));
}

void openSong(const QString& fullPath, const QString& fileTitle) {
    if (focusOpenTool()) return;
    if (!QFileInfo(fullPath).isFile()) {
        dialogs().message(("Die Datei '" + fullPath +
                           "' wurde nicht gefunden. Bitte überprüfen Sie die Schreibweise und wiederholen Sie den "
                           "Vorgang.")
                              .toStdString(),
                          "Öffnen", MsgIcon::Warning);
        return;
    }
    if (tooManySongs()) return;
    auto song = std::make_shared<File>();
    fileCol.push_back(song);
    const int nr = int(fileCol.size());
    song->fileNr = uint8_t(nr);
    auto* form = new FileForm(nr);
    fileFormCol.push_back(form);
    addChildWindow(form);
    form->startProgress();

    const QString dir = fullPath.left(fullPath.size() - fileTitle.size());
    song->filePath = pathBytes(dir);
    const bool ok = song->setFileName(pathBytes(fileTitle));
    song->filePathOut = song->filePath;
    song->fileNameOut = song->fileName();
    form->trackNr = 1;
    if (!ok || openFailed) {
        // No half-opened song: take it out again and say why.
        const std::string reason = song->lastError;
        closeSong(song->fileNr);
        openFailed = false;
        std::string text = "Die Datei '" + fullPath.toStdString() + "' konnte nicht geöffnet werden.";
        if (!reason.empty()) text += "\n\n" + reason;
        dialogs().message(text, "Öffnen", MsgIcon::Warning);
        return;
    }
    song->changed = false;
    form->LadeGeneralInformation();
    updateSongCaption(song->fileNr);
    currentFileNr = song->fileNr;
    currentFileForm = form;
    RefreshTreeView();
    enableSongMenus();
    if (addRecentFile(song->filePath + song->fileName()) && mainForm()) mainForm()->refreshRecentMenu();
}

void newSong() {
    if (focusOpenTool()) return;
    if (tooManySongs()) return;
    auto song = std::make_shared<File>();
    song->fileNameOut = "Unbenannt.mid";
    song->filePathOut = programDir();
    song->trackCol = {newMasterTrack(120), std::make_shared<Track>()};
    song->auflösung = 192;
    song->fileNr = uint8_t(fileCol.size() + 1);
    song->progressValue = 100;
    fileCol.push_back(song);
    g_untitled.insert(song.get());

    auto* form = new FileForm(int(fileCol.size()));
    form->trackNr = 1;
    fileFormCol.push_back(form);
    addChildWindow(form);
    form->LadeGeneralInformation();
    updateSongCaption(song->fileNr);
    currentFileNr = song->fileNr;
    currentFileForm = form;
    RefreshTreeView();
    statusIdle();
    enableSongMenus();
}

void closeSong(int nr) {
    if (focusOpenTool()) return;
    if (!songAt(nr)) return;
    FileForm* form = fileFormAt(nr);
    closingSong = true;
    if (currentFileForm == form) currentFileForm = nullptr;
    if (activeEditor && form && activeEditor->MDIForm == form) activeEditor = nullptr;
    unloadWindow(form);
    g_untitled.erase(fileCol[nr - 1].get());
    fileFormCol.erase(fileFormCol.begin() + (nr - 1));
    fileCol.erase(fileCol.begin() + (nr - 1));
    closingSong = false;
    renumber();
    // The current song keeps its number after renumbering; the closed one hands over to its neighbour.
    if (currentFileNr > nr) --currentFileNr;
    else if (currentFileNr == nr) currentFileNr = std::min<int>(nr, int(fileCol.size()));
    if (!currentFileForm) currentFileForm = fileFormAt(currentFileNr);
    RefreshTreeView();
    if (fileCol.empty()) disableSongMenus();
}

void openSongDialog() {
    if (focusOpenTool()) return;
    std::string dir;
    if (!recentFiles[0].empty()) dir = QFileInfo(QString::fromLocal8Bit(recentFiles[0].c_str())).absolutePath().toStdString();
    const std::string name = dialogs().openFileName("Öffnen", "MIDI-Dateien (*.mid *.MID *.midi)", dir);
    if (name.empty()) return;
    const QString full = QString::fromStdString(name);
    openSong(full, QFileInfo(full).fileName());
}

bool saveSong(int nr) {
    File* f = songAt(nr);
    if (!f) return false;
    // A new song has no name of its own yet: ask for one instead of writing into the program directory.
    if (g_untitled.count(f)) return saveSongAs(nr);
    if (FileForm* w = fileFormAt(nr)) w->startProgress(QStringLiteral("SaveFile"));
    if (!f->SaveFile(true, true)) {
        std::string text = "Die Datei '" + shownName(f->filePathOut + f->fileNameOut).toStdString() +
                           "' konnte nicht gespeichert werden.";
        text += f->lastError.empty() ? std::string(" Die Änderungen sind nicht gespeichert.") : "\n\n" + f->lastError;
        dialogs().message(text, "Speichern", MsgIcon::Warning);
        return false;
    }
    f->changed = false;
    updateSongCaption(nr);
    return true;
}

bool saveSongAs(int nr) {
    File* f = songAt(nr);
    if (!f) return false;
    const QString suggested = shownName(f->filePathOut + f->fileNameOut);
    std::string chosen = dialogs().saveFileName("Speichern unter", "MIDI-Dateien (*.mid)", suggested.toStdString());
    if (chosen.empty()) return false;
    QString full = QString::fromStdString(chosen);
    if (QFileInfo(full).suffix().isEmpty()) {
        full += QStringLiteral(".mid");
        if (QFileInfo::exists(full) &&
            dialogs().message(("Die Datei '" + full + "' ist bereits vorhanden. Soll sie ersetzt werden?").toStdString(),
                              "Speichern unter", MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    }
    const QString title = QFileInfo(full).fileName();
    const std::string oldPath = f->filePathOut, oldName = f->fileNameOut;
    f->filePathOut = pathBytes(full.left(full.size() - title.size()));
    f->fileNameOut = pathBytes(title);
    const bool wasUntitled = g_untitled.erase(f) > 0;
    updateSongCaption(nr);
    if (!saveSong(nr)) {
        // Nothing was written: keep naming the file that still holds the song.
        f->filePathOut = oldPath;
        f->fileNameOut = oldName;
        if (wasUntitled) g_untitled.insert(f);
        updateSongCaption(nr);
        return false;
    }
    return true;
}

bool confirmDiscard(int nr) {
    File* f = songAt(nr);
    if (!f || !f->changed) return true;
    const std::string text = "Die Datei '" + shownName(f->fileNameOut).toStdString() +
                             "' wurde geändert. Sollen die Änderungen gespeichert werden?";
    switch (dialogs().message(text, "Klangora", MsgIcon::Question, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes: return saveSong(nr);
        case MsgResult::No: return true;
        default: return false;
    }
}

void markChanged(File* song) {
    if (!song) return;
    song->changed = true;
    updateSongCaption(song->fileNr);
}

// ---- track clipboard ----

int trackCmdFileNr() {
    int f = 0, t = 0;
    if (treeSelection && treeSelection(f, t)) return songAt(f) ? f : 0;
    return songAt(currentFileNr) ? currentFileNr : 0;
}

int trackCmdTrackNr() {
    int f = 0, t = 0;
    if (treeSelection && treeSelection(f, t)) {
        File* s = songAt(f);
        return s && t >= 1 && t <= int(s->trackCol.size()) ? t : 0;
    }
    File* s = songAt(currentFileNr);
    FileForm* w = fileFormAt(currentFileNr);
    if (!s || !w) return 0;
    return w->trackNr >= 1 && w->trackNr <= int(s->trackCol.size()) ? w->trackNr : 0;
}

void trackCopy() {
    const int f = trackCmdFileNr(), t = trackCmdTrackNr();
    if (!f || !t) return;
    trackClipboard = songAt(f)->trackCol[t - 1];
}

void trackCut() {
    const int f = trackCmdFileNr(), t = trackCmdTrackNr();
    if (!f || !t) return;
    File* s = songAt(f);
    trackClipboard = s->trackCol[t - 1];
    if (s->trackCol.size() == 1) {
        dialogs().message("Sie können den letzten Track einer Datei nicht ausschneiden. Es wurde der Befehl 'Track "
                          "kopieren' anstattdessen ausgeführt.",
                          "Track ausschneiden", MsgIcon::Warning);
        return;
    }
    s->trackCol.erase(s->trackCol.begin() + (t - 1));
    markChanged(s);
    if (FileForm* w = fileFormAt(f)) {
        if (w->trackNr > int(s->trackCol.size())) w->trackNr = int(s->trackCol.size());
        w->LadeGeneralInformation();
    }
    RefreshTreeView();
}

void trackPaste() {
    const int a = trackCmdFileNr();
    if (!a || !trackClipboard) return;
    File* s = songAt(a);
    const int n = int(s->trackCol.size());
    auto answer = dialogs().input("An welcher Stelle soll der Track eingefügt werden?", "Neue Trackposition eingeben",
                                  std::to_string(n));
    if (!answer) return;
    auto num = leadingNumber(QString::fromStdString(*answer));
    if (!num) {
        dialogs().message("Bitte geben Sie die Trackposition als Zahl ein. Es wurde kein Track eingefügt.",
                          "Neue Trackposition eingeben", MsgIcon::Warning);
        return;
    }
    double r = std::nearbyint(std::clamp(*num, -1e9, 1e9));  // halves to the even neighbour
    int pos = int(r);
    if (pos > n) pos = n;
    if (pos <= 0) pos = 1;
    s->trackCol.insert(s->trackCol.begin() + (pos - 1), copyTrack(*trackClipboard));
    markChanged(s);
    if (FileForm* w = fileFormAt(a)) w->LadeGeneralInformation();
    RefreshTreeView();
}

// ---- status strip and help bar ----

void statusBusy(const QString& caption, int percent) {
    MainForm* m = mainForm();
    if (!m) return;
    m->Status->setEnabled(true);
    m->Progress->show();
    if (!caption.isEmpty()) m->Status->setText(caption);
    m->Progress->setValue(std::clamp(percent, 0, 100));
}

void statusIdle() {
    MainForm* m = mainForm();
    if (!m) return;
    m->Status->setEnabled(false);
    m->Progress->hide();
    m->Status->setText(QStringLiteral("(keine Aufgaben)"));
}

QString helpText(const QString& key) {
    auto it = helpTexts.find(key.toStdString());
    return it == helpTexts.end() ? QString() : QString::fromStdString(it->second);
}

void showHelpText(const QString& textIn) {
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

void hideHelpPicture() {
    if (MainForm* m = mainForm()) m->HelpPic->hide();
}

void enableSongMenus() {
    MainForm* m = mainForm();
    if (!m) return;
    m->updateEditMenu();
    m->updateTrackMenu();
    m->setSongCommandsEnabled(true);
}

void disableSongMenus() {
    currentFileForm = nullptr;
    activeEditor = nullptr;
    MainForm* m = mainForm();
    if (!m) return;
    m->setSongCommandsEnabled(false);
    for (const char* n : {"mnuAusschneiden", "mnuKopieren", "mnuEinfuegen", "mnuTrackAusschneiden",
                          "mnuTrackKopieren", "mnuTrackEinfuegen"})
        m->action(QString::fromLatin1(n))->setEnabled(false);
}

void RefreshTreeView() {
    if (treeViewRefresher) treeViewRefresher();
}
