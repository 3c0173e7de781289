#pragma once
// "Kanalimport": reads a MIDI file into a private song and moves whole tracks between it and an open song
// ("->", "Alle ->", "<-", "<- Alle"). The moves are the track import's (tools/trackimport.h); each button
// press is one undo step on the receiving song. The private song and the tracks left in it are discarded
// when the window closes; the file on disk is never changed.

#include "core/songchoice.h"
#include "core/toolwindow.h"
#include "tools/trackimport.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class ImportForm : public ToolWindow {
    Q_OBJECT
public:
    explicit ImportForm(QWidget* parent = nullptr);

    // The receiving song; at first the song the user works on.
    SongDocument* dealingSong() const { return dealing_->document(); }
    const TrackImport& import() const { return import_; }

    // Reads the MIDI file name in the directory path (with its trailing "/") and lists its tracks. A file
    // that cannot be read shows why and leaves the import list as it was.
    void ImportFile(const QString& path, const QString& name);

    void OpenImportFile_Click();
    void Transfer_Click();
    void TransferAll_Click();
    void TransferBack_Click();
    void TransferBackAll_Click();

    QLabel* Label1 = nullptr;  // the import file's name
    QPushButton* OpenImportFile = nullptr;
    QListWidget* List1 = nullptr;  // the import file's tracks
    QComboBox* Combo1 = nullptr;   // the receiving song
    QListWidget* List2 = nullptr;  // the receiving song's tracks
    QPushButton* Transfer = nullptr;
    QPushButton* TransferAll = nullptr;
    QPushButton* TransferBack = nullptr;
    QPushButton* TransferBackAll = nullptr;

protected:
    void closing() override;

private:
    void fillImportList();
    void fillSongList();

    TrackImport import_;
    SongChoice* dealing_ = nullptr;
    bool moving_ = false;  // the window's own move: the list it came from only loses the moved row
};
