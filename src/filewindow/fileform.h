#pragma once
// The document window of one open song.

#include <QString>
#include <QWidget>
#include <vector>

#include "core/songdocument.h"
#include "model/model.h"

class QLabel;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QAction;
class NotenObj;
class EventsPanel;
class DiagramPanel;

class FileForm : public QWidget {
    Q_OBJECT
public:
    explicit FileForm(SongDocument* doc, QWidget* parent = nullptr);
    ~FileForm() override;

    SongDocument* document() const { return doc_; }
    // The window of document d, or nullptr.
    static FileForm* of(const SongDocument* d);
    int trackNr = 1;  // selected track, 1-based

    // Rebuilds the track list and views from the song.
    void LadeGeneralInformation();
    void LadeGeneralInformation(bool loadSettings);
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

    // Event list selection and clipboard.
    void MarkAll();
    void ClipBoardSet(bool delAfterCopy);
    void ClipBoardGet();

    // The song and the current track, or nullptr.
    File* song() const;
    TrackPtr currentTrack() const;

    // Track selection (TrackCmb click): trackNr from the list, then reloads the views.
    void TrackCmb_Click();
    // Counts, volume and pan events of the current track; sets the sliders.
    void CollectTrackInfo();
    // Selects a tab by caption and reloads its view.
    void selectTab(const QString& caption);
    // Toolbar commands by button caption or menu text.
    void toolbarCommand(const QString& caption);
    void menuCommand(const QString& text);
    // The password picture (shown by the password dialog too).
    void setProtected(bool on);
    // "Aufnehmen": plays the song and records from the MIDI input until "Stop".
    void record();
    // Playback finished or stopped: "Abspielen" on, "Stop" off.
    void playbackEnded();
    // Slider handlers (controller 7 and 10).
    void applyVolume(int value);
    void applyPan(int value);
    // Makes this window the current one for the menus.
    void makeCurrent();
    // Caption from the song's output name, "*" while it has unsaved changes.
    void updateCaption();
    // "Rückgängig" and "Wiederholen" of the toolbar and the Edit menu.
    void undo();
    void redo();

    bool setLoadSettings = true;
    bool tabStripHelp = false;
    QString progressValSource;
    int progressPercent = 100;
    std::vector<EventPtr> volEvents, panEvents;
    float diagramZoom = 1;

    // Controls.
    QToolBar* Toolbar1 = nullptr;
    QToolButton* buttons[12] = {};  // the ten commands, then "Rückgängig" and "Wiederholen"
    QToolButton* recordButton = nullptr;  // "Aufnehmen", beside "Stop"
    QToolButton* metronomeButton = nullptr;  // "Metronom", beside "Aufnehmen": a toggle
    QToolButton* followButton = nullptr;     // "Mitlaufen": the views follow the play line (on)
    QLabel* PositionLbl = nullptr;           // "Takt 12:3 – 0:23.456" while the song plays
    QAction* fromCursorAction = nullptr;     // "Ab Cursor abspielen" (F5)
    void addRecordButton();
    // The music reached song tick (seconds into the song); -1: it stopped.
    void showPlayPosition(qint64 tick, double seconds, bool countIn);
    // "Mitlaufen" on or off for the note editor, the diagram and the event list.
    void setFollowing(bool on);
    QAction* loopAction = nullptr;
    QAction* deleteNotesAction = nullptr;
    QLabel* Protected = nullptr;
    QComboBox* TrackCmb = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* NotenAnzahl = nullptr;
    QLabel* Events = nullptr;
    QPushButton* DoRefresh = nullptr;
    QSlider* PanSlider = nullptr;
    QSlider* VolSlider = nullptr;
    QLabel* StartzeitLbl = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    NotenObj* NotenObj1 = nullptr;
    DiagramPanel* DiagrammPic = nullptr;
    EventsPanel* EventsPic = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void onSongChanged(const ChangeNotice& n);
    void refreshTrackList();
    void updateHistoryButtons();
    void buildToolbar();
    void TabStrip1_Click();
    void Timer2_Timer();
    void finishProgress();
    bool confirmClose();
    void deleteTrack();
    void newTrack();
    void renameTrack();
    enum class PlayFrom { Start, Cursor, LoopRange };
    void playSong(bool thisTrackOnly, PlayFrom from = PlayFrom::Start);
    void stopPlay();
    void zoom(bool in);
    void showTrackInfo();
    void applySlider(int controller, int value);
    void sliderPressed(int controller);
    void sliderReleased();

    SongDocument* doc_;
    TrackPtr shownTrack_;  // the track the views show, followed across changes of the track list
    bool loaded_ = false;
};
