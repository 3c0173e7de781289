// Placeholder document window: caption and track count. The full window replaces this.
#include "filewindow/fileform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/appstate.h"

FileForm::FileForm(int nr, QWidget* parent) : QWidget(parent), fileNr(nr) {
    auto* lay = new QVBoxLayout(this);
    info_ = new QLabel(this);
    lay->addWidget(info_);
}

FileForm::~FileForm() = default;

void FileForm::LadeGeneralInformation() {
    File* f = songAt(fileNr);
    if (!f) return;
    setWindowTitle(QString::fromLatin1(f->fileNameOut.c_str()));
    info_->setText(QStringLiteral("Tracks: %1").arg(f->trackCol.size()));
}

void FileForm::DoRefresh_Click() { LadeGeneralInformation(); }

void FileForm::startProgress(const QString&) {}

void FileForm::closeEvent(QCloseEvent* e) {
    if (!closingSong) {
        hide();
        e->ignore();
        return;
    }
    e->accept();
}

QString FileForm::selectedTabName() const { return QStringLiteral("Noten"); }
NotenObj* FileForm::noteEditor() const { return nullptr; }
void FileForm::eventsCopy(bool) {}
void FileForm::eventsPaste() {}
void FileForm::eventsSelectAll() {}
bool FileForm::eventsHasSelection() const { return false; }
int FileForm::eventsRowCount() const { return 0; }
