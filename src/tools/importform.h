#pragma once
// "Kanalimport": reads a MIDI file into a private song and moves whole tracks between it and an open song
// ("->", "Alle ->", "<-", "<- Alle"). The moves are the track import's (tools/trackimport.h); each button
// press is one undo step on the receiving song. The private song and the tracks left in it are discarded
// when the window closes; the file on disk is never changed.

#include "tools/trackimport.h"
#include "tools/tracktoolform.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class ImportForm : public TrackToolForm {
    Q_OBJECT
public:
    explicit ImportForm(QWidget* parent = nullptr);

    // The receiving song (1-based as users count; 0 = none).
    int dealingFileNr() const;
    // Makes song n the receiving song and lists its tracks.
    void ChangeDealingFileNr(int n);
    void setDealingSong(SongDocument* doc);
    SongDocument* dealingSong() const { return dealing_; }
    const TrackImport& import() const { return import_; }

    // Reads the MIDI file name in the directory path (with its trailing "/") and lists its tracks. A file
    // that cannot be read shows why and leaves the import list as it was.
    void ImportFile(const QString& path, const QString& name);

    void OpenImportFile_Click();
    void Combo1_Click();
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
    void songsChanged() override;
    void songChanged(SongDocument* doc, const ChangeNotice& notice) override;
    void closing() override;

private:
    void fillImportList();
    void fillSongList();

    TrackImport import_;
    QPointer<SongDocument> dealing_;
    bool moving_ = false;  // the window's own move: the list it came from only loses the moved row
};

// Opens the import window (unless another tool window is open) with receiving as the receiving song; with
// nullptr the first song. The opened-files tree calls it for the song it points at.
ImportForm* openImportForm(SongDocument* receiving);
