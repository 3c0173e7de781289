#pragma once
// The document window of one open song.

#include <QWidget>

class QLabel;
class NotenObj;

class FileForm : public QWidget {
    Q_OBJECT
public:
    explicit FileForm(int fileNr, QWidget* parent = nullptr);
    ~FileForm() override;

    int fileNr = 0;   // 1-based position in fileCol / fileFormCol
    int trackNr = 1;  // selected track, 1-based

    // Rebuilds the track list and views from the song.
    void LadeGeneralInformation();
    // "Aktualisieren": reloads the selected track's views.
    void DoRefresh_Click();
    // Starts the 10 ms progress display for a job ("SaveFile", "" for loading).
    void startProgress(const QString& job = {});

    // Edit-menu routing from the main window.
    QString selectedTabName() const;  // "Events", "Noten" or "Diagramm"
    NotenObj* noteEditor() const;     // the editor of the "Noten" tab, or nullptr
    void eventsCopy(bool cut);
    void eventsPaste();
    void eventsSelectAll();
    bool eventsHasSelection() const;
    int eventsRowCount() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* info_ = nullptr;
};
