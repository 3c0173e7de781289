// The shell seam: forwards to the installed Shell.
#include "core/shell.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <map>

#include "core/helptexts.h"

// A QPointer sets itself to null when the widget it points to is destroyed, so focusOpenTool finds
// no tool window once that window has been deleted, even if the window never cleared the pointer
// itself.
QPointer<QWidget> openToolForm;
std::function<void()> treeViewRefresher;
std::function<void()> welcomeWindowHook;
bool closingSong = false;
NotenObj* activeEditor = nullptr;

namespace {
// Null until setShell, which only stores the pointer. Every forwarding function checks it first
// and, without a shell, does nothing or returns false or null.
Shell* g_shell = nullptr;
// Keyed by window name. Registering the same name again replaces the earlier opener.
std::map<QString, std::function<void()>> g_openers;
}

void setShell(Shell* s) { g_shell = s; }

void showHelpText(const QString& text) {
    if (g_shell) g_shell->showHelpText(text);
}

QString helpText(const QString& key) {
    auto it = helpTexts.find(key.toStdString());
    return it == helpTexts.end() ? QString() : QString::fromStdString(it->second);
}

void hideHelpPicture() {
    if (g_shell) g_shell->hideHelpPicture();
}

void statusBusy(const QString& caption, int percent) {
    if (g_shell) g_shell->statusBusy(caption, percent);
}

void statusIdle() {
    if (g_shell) g_shell->statusIdle();
}

void addChildWindow(QWidget* w) {
    if (!w) return;
    if (g_shell) g_shell->addChildWindow(w);
    else w->show();
}

void closeChildWindow(QWidget* w) {
    if (!w) return;
    // A window placed in the main window's area sits inside a QMdiSubWindow frame, so the frame is
    // closed together with the window. A window shown on its own closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) frame->close();
    else w->close();
}

bool focusOpenTool() {
    QWidget* w = openToolForm;
    if (!w) return false;
    // Raising the widget alone does not change which subwindow the area treats as active, so the
    // frame is made the active subwindow first.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    w->raise();
    w->activateWindow();
    w->setFocus();
    showHelpText(helpText(w->objectName()));
    return true;
}

bool saveSong(SongDocument* d) { return g_shell && g_shell->saveSong(d); }
bool saveSongAs(SongDocument* d) { return g_shell && g_shell->saveSongAs(d); }
bool closeSong(SongDocument* d) { return g_shell && g_shell->closeSong(d); }
// Unlike the save and close commands, a missing shell means there is no one to ask, so the caller
// may go on.
bool confirmDiscard(SongDocument* d) { return !g_shell || g_shell->confirmDiscard(d); }
SongDocument* newSong() { return g_shell ? g_shell->newSong() : nullptr; }
void openSongDialog() {
    if (g_shell) g_shell->openSongDialog();
}
void RefreshTreeView() {
    if (g_shell) g_shell->refreshTreeView();
}

// A null document returns null before the shell is asked.
std::shared_ptr<Track> shownTrack(SongDocument* d) { return g_shell && d ? g_shell->shownTrack(d) : nullptr; }

void userSettingsChanged() {
    // update() only schedules a paint event for each widget. It does not repaint at once.
    for (QWidget* w : QApplication::allWidgets()) w->update();
}

void registerWindowOpener(const QString& name, std::function<void()> open) { g_openers[name] = std::move(open); }

bool runWindowOpener(const QString& name) {
    auto it = g_openers.find(name);
    // A name registered with an empty function counts as not registered.
    if (it == g_openers.end() || !it->second) return false;
    it->second();
    return true;
}
