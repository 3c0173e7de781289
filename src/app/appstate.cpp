// Minimal registry so every window links; the application shell fills these in.
#include "app/appstate.h"

#include <QWidget>

#include "filewindow/fileform.h"

std::vector<FilePtr> fileCol;
std::vector<FileForm*> fileFormCol;
int currentFileNr = 0;
bool closingSong = false;
bool openFailed = false;
TrackPtr trackClipboard;
FileForm* currentFileForm = nullptr;
NotenObj* activeEditor = nullptr;
QWidget* openToolForm = nullptr;

File* songAt(int nr) {
    return nr >= 1 && nr <= (int)fileCol.size() ? fileCol[nr - 1].get() : nullptr;
}
FileForm* fileFormAt(int nr) {
    return nr >= 1 && nr <= (int)fileFormCol.size() ? fileFormCol[nr - 1] : nullptr;
}
MainForm* mainForm() { return nullptr; }
bool focusOpenTool() { return false; }
void addChildWindow(QWidget* w) {
    if (w) w->show();
}
void openSong(const QString&, const QString&) {}
void newSong() {}
void openSongDialog() {}
bool saveSongAs(int) { return false; }
void closeSong(int) {}
bool confirmDiscard(int) { return true; }
bool saveSong(int nr) {
    File* f = songAt(nr);
    return f && f->SaveFile(true, true);
}
void markChanged(File* song) {
    if (song) song->changed = true;
}
void statusBusy(const QString&, int) {}
void statusIdle() {}
void showHelpText(const QString&) {}
QString helpText(const QString&) { return {}; }
void hideHelpPicture() {}
void enableSongMenus() {}
void disableSongMenus() {}
void RefreshTreeView() {}
