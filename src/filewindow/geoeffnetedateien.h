#pragma once
// "geöffnete Dateien...": every open song with its tracks as a tree, and commands on the picked song or
// track: show, hide or close the song's window, delete a track, show its information, move it up or down
// (also into the neighbouring song), and the track clipboard's context menu. One window for the whole
// program; it follows the song registry and every song's change notices, so it is always current.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/model.h"

class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SongDocument;

// The window named "GeöffneteDateien" (Qt's meta-object compiler reads no umlauts in class names).
class OpenedFilesWindow : public QWidget {
    Q_OBJECT
public:
    explicit OpenedFilesWindow(QWidget* parent = nullptr);
    ~OpenedFilesWindow() override;

    // The program's tree window, or nullptr when it has not been opened.
    static OpenedFilesWindow* instance();
    // The menu's "Geöffnete Dateien": creates the window when needed, rebuilds the tree, restores and shows it.
    static OpenedFilesWindow* showWindow();

    // Rebuilds the nodes from the open songs; the picked song or track stays picked.
    void RefreshTreeView();

    // The selected node's key ("File 2", "Track 2.3"), "" when none; selects a node by key.
    QString selectedKey() const;
    bool selectNode(const QString& key);
    // The song and track of the selected node; the track is null for a song node. Null when the node
    // names nothing that is still open.
    SongDocument* pickedSong() const;
    TrackPtr pickedTrack() const;
    int treeFileNr() const;   // 0 when none
    int treeTrackNr() const;  // 0 for a song node or none

    // The commands of the buttons.
    void closeClicked();      // "Schließen"
    void showClicked();       // "Anzeigen"
    void hideClicked();       // "Verstecken"
    void deleteClicked();     // "Track löschen", also the Delete key
    void infoClicked();       // "Trackinformationen"
    void moveUp();            // UpCb
    void moveDown();          // DownCb
    // Enables the context menu's entries for the selected node (a right click does this, then shows it).
    void prepareContextMenu();

    QTreeWidget* TreeView1 = nullptr;
    QPushButton* Schließen = nullptr;
    QPushButton* Anzeigen = nullptr;
    QPushButton* Verstecken = nullptr;
    QPushButton* Löschen = nullptr;
    QPushButton* Trackinformationen = nullptr;
    QToolButton* UpCb = nullptr;
    QToolButton* DownCb = nullptr;
    QMenu* Kontext = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildContextMenu();
    void nodeClicked(QTreeWidgetItem* item);
    void songsChanged();
    void moveTrack(bool up);
    // Selects the node of track t of song d.
    void selectTrack(const SongDocument* d, const Track* t);
    bool minimised() const;
    void setMinimised(bool on);
    void help();

    int songCount_ = 0;
};

using GeöffneteDateien = OpenedFilesWindow;

// Registers "GeöffneteDateien" with the main window's menus; called once by the main window.
void registerFileWindowOpeners();
