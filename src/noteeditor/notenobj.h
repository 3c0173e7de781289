#pragma once
// The note editor control (piano roll). Hosts: the file window's "Noten" tab and the beat window.
//
// One painted control: the notes are not widgets. Geometry is kept in centimetres on a canvas of
// 46.99 cm height (128 rows of H / 128) that is at least 433.41 cm wide and as wide as the track needs,
// converted to pixels with the logical DPI. Its parts, each a class of its own:
//  - NoteScene / NoteIndex (notescene.h, noteindex.h): what is shown, and where, per pitch row;
//  - NoteCanvas / NoteRuler (notecanvas.h): painting; the ruler counts bars and beats;
//  - NoteGrid (notegrid.h): bar, beat and raster lines from the song's bar map, and snapping to them;
//  - NoteEditing (noteediting.h): every change of the notes as a step of the song's history;
//  - NoteKeys, NoteMouse (notekeys.h, notemouse.h): key and mouse handling;
//  - NoteDetails (notedetails.h): the "Notendetails" fields and the length buttons;
//  - NoteLane (notelane.h): the velocity, controller and pitch-wheel lane under the canvas;
//  - OtherTracks (othertracks.h): the song's other tracks, drawn faintly behind ("Andere Tracks").
// NotenObj ties them together and keeps the names the hosts use.
//
// Host wiring:
//  - setDocument(): the song whose track is shown. Every edit is a step of its history, and the editor
//    follows the document's change notices (its own edits, undo, other windows). Without a document (the
//    beat window's pattern) edits change the track directly.
//  - A mouse press in the editor or the focus makes it the `activeEditor` (core/shell.h) that the Edit menu
//    and the piano address, and shows its help text; activated() tells the host (FileForm: tabStripHelp).
//  - `onChanged`: optional, called after every edit the editor makes.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/raster.h"
#include "core/songedit.h"
#include "model/barmap.h"
#include "model/model.h"
#include "noteeditor/noteediting.h"
#include "noteeditor/notegrid.h"
#include "noteeditor/notescene.h"
#include "noteeditor/othertracks.h"

class SongDocument;
class QScrollBar;
class QStatusBar;
class QLabel;
class QLineEdit;
class QComboBox;
class QGroupBox;
class QToolButton;
class QMenu;
class QAction;
class QTimer;
class QCheckBox;
class NoteCanvas;
class NoteLane;
class NoteRuler;
class NoteKeys;
class NoteMouse;
class NoteDetails;
class NotePlayLine;
class NoteLoopRange;

class NotenObj : public QWidget {
    Q_OBJECT
public:
    explicit NotenObj(QWidget* parent = nullptr);
    ~NotenObj() override;

    // Host-set state.
    int32_t auflösung = 192;        // follows the document's song when there is one
    QWidget* MDIForm = nullptr;     // the file window hosting this editor, or nullptr
    TrackPtr currTrack;             // the track shown
    std::vector<EventPtr> noteCol;  // the notes shown
    double faktor = 200;            // ticks per cm on screen (zoom), 50..500
    static constexpr double kMinFaktor = 50, kMaxFaktor = 500;
    QString curJob;
    int progressValue = 100;

    void setDocument(SongDocument* doc);
    SongDocument* document() const { return editing_.document(); }
    std::function<void()> onChanged;  // see above

    double SelXPos() const;
    bool IsMarked() const;
    void DrawVGrid();
    void ZeichneYAchse();
    void DrawNotes(const TrackPtr& nTrack);
    void DrawNote(const EventPtr& nEvent);
    void DrawGrid();
    double CalcXPos(double ticks) const;
    double CalcYPos(double note) const;
    void Ausschneiden_Click();
    void Kopieren_Click();
    void Einfügen_Click();
    void ClipBoardSet();
    void ClipBoardGet();
    void MarkAll();
    void UnmarkAll();
    void SetSel(double x, double y, bool setFocus);
    void scroll_Change();
    void VScroll_Change();
    // Scrolls to the shown notes when none of them is in view (at once, or when the editor gets its size).
    void bringNotesIntoView();
    void SetNote(const EventPtr& nEvent);
    void Vergrößern();
    void Verkleinern();
    void Löschen();
    void SetPicWidth(double newPicWidth);
    void InitLength();

    // Geometry and helpers the hosts and tests may use.
    static constexpr double kPicWidth = notegeo::kPicWidth;      // W, cm: the least canvas width
    static constexpr double kPicHeight = notegeo::kPicHeight;    // H, cm
    static constexpr double kKlavierWidth = notegeo::kKlavierWidth;
    static double rowHeight() { return notegeo::kRow; }
    int CalcNote(double y) const;
    int NoteLength(int i) const;               // ticks of length button i, 0 for others
    QString NoteLengthTip(int i) const;        // "[48] Ticks"
    int FirstMarked() const;                   // 0-based view, -1 when none
    bool isNoteMarked(int i) const;            // view i (0-based) marked
    void setNoteMarked(int i, bool marked);
    void DeleteMarked();
    // Inserts a note at the cursor (the piano); the cursor moves behind it.
    void insertNote(int note, int length);
    void RedrawNote(const EventPtr& e, int index);
    void Timer1_Timer();                       // one growth step
    int labelsUsed() const { return scene_.labelsUsed; }
    int defaultLength() const;
    double selTop() const { return scene_.selY1; }
    double selBottom() const { return scene_.selY2; }
    int selNote() const;
    QString statusText(int panel) const;       // panels 1..4
    int hScrollValue() const;
    int vScrollValue() const;
    double canvasLeft() const { return scene_.canvasLeft; }
    double canvasTop() const { return scene_.canvasTop; }
    double canvasWidth() const { return scene_.canvasWidth; }
    double pxPerCmX() const;
    double pxPerCmY() const;
    QWidget* canvasWidget() const;             // the viewport that takes the keys
    QPointF canvasToWidget(double xCm, double yCm) const;  // canvas cm -> canvasWidget pixels
    const NoteScene& scene() const { return scene_; }
    NoteRuler* ruler() const { return Frame1; }

    // ---- musical time ----
    // The song's bars and beats; without a song 4/4 at auflösung.
    const BarMap& bars() const;
    // Bar, beat and raster lines of the shown track, and snapping to them.
    const NoteGrid& grid() const { return grid_; }
    // The "Raster" (RasterCmb); also the user's setting for editors opened later.
    void setRaster(const Raster& r);
    Raster raster() const { return grid_.raster; }
    // "Takt 12:3:096 (16992)" for a tick of the shown track.
    QString positionText(int64_t ticks) const;
    // "Q": the marked notes' starts to the nearest raster line, one step. Nothing with "Aus".
    void Quantisieren();

    // ---- playback ----
    // Where the music is (song tick), -1 when nothing plays: the play line (noteplayline.h).
    void setPlayPosition(int64_t songTick);
    NotePlayLine& playLine() const { return *playLine_; }
    // The range dragged on the ruler (noteloop.h).
    NoteLoopRange& loopRange() const { return *loop_; }
    // Where "Ab Cursor abspielen" starts (song tick): the first marked note, else the cursor.
    int64_t playStartTick() const;
    // What "Bereich in Schleife" plays (song ticks [from, to)): the ruler's range, else the marked notes'
    // span; nullopt when there is neither.
    std::optional<std::pair<int64_t, int64_t>> loopSpan() const;
    // ---- moving marked notes ----
    // The marked notes by semitones and by steps of stepGrid() in time, one step of the history each call.
    // The group keeps its shape: it stops where a note would pass 0 or 127 or start before tick 0.
    // Nothing without marks.
    void moveMarked(int semitones, int steps);
    // The raster that keys and the lane step by: "Raster", or sixteenths (resolution / 4) with "Aus".
    NoteGrid stepGrid() const;
    std::vector<EventPtr> markedNotes() const;

    // ---- the lane and the other tracks ----
    NoteLane* lane() const { return lane_; }
    // Height of the lane in pixels (kept between kMinLane and half the editor); 0 while it is hidden.
    int laneHeight() const;
    void setLaneHeight(int pixels);
    static constexpr int kMinLane = 30;
    bool laneShown() const { return laneShown_; }
    void setLaneShown(bool on);
    // "Andere Tracks": the notes of the song's other tracks behind the shown track's.
    bool otherTracksShown() const { return otherTracksShown_; }
    void setOtherTracksShown(bool on);

    // ---- zoom ----
    // Time zoom to newFaktor (kept within 50..500), keeping the tick under the viewport x (pixels) in place.
    void zoomTimeAt(double newFaktor, double viewportX);
    // Row height as a share of the standard one: from ten octaves in view to one.
    double pitchZoom() const { return pitchZoom_; }
    double minPitchZoom() const;
    double maxPitchZoom() const;
    // Keeps the row under the viewport y (pixels) in place.
    void setPitchZoom(double z, double viewportY);
    void rowsHigher();
    void rowsLower();

    // Child controls (for the host layout and tests).
    QScrollBar* scroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QGroupBox* NotenDetails = nullptr;
    QLineEdit* Startzeit = nullptr;
    QLabel* TaktLbl = nullptr;
    QLineEdit* Länge = nullptr;
    QLineEdit* Lautstärke = nullptr;
    QLineEdit* LautstärkeRelativ = nullptr;
    QComboBox* Notenwert = nullptr;
    QComboBox* Oktave = nullptr;
    QComboBox* KanalCmb = nullptr;
    QGroupBox* Ansicht = nullptr;
    std::array<QToolButton*, 6> LengthL{};
    QGroupBox* RasterBox = nullptr;     // "Raster"
    QComboBox* RasterCmb = nullptr;
    QToolButton* RowsHigherCb = nullptr;
    QToolButton* RowsLowerCb = nullptr;
    QGroupBox* AnzeigeBox = nullptr;    // "Anzeige": other tracks and the lane
    QCheckBox* AndereTracksChk = nullptr;
    QComboBox* LaneCmb = nullptr;
    QCheckBox* LaneChk = nullptr;       // "Leiste zeigen"
    QMenu* Events = nullptr;
    QAction* actQuantisieren = nullptr;
    QAction* actAusschneiden = nullptr;
    QAction* actKopieren = nullptr;
    QAction* actEinfuegen = nullptr;
    QAction* actAlleMarkieren = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

signals:
    void activated();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class NoteCanvas;
    friend class NoteRuler;
    friend class NoteKeys;
    friend class NoteMouse;
    friend class NoteDetails;
    friend class NotePlayLine;
    friend class NoteLoopRange;
    friend class NoteLane;

    // Cursor and scrolling.
    void ClampSel();
    // Scrolls only when the cursor is out of view.
    void ScrollToSel(bool setFocus);
    // The cursor to (x, y) as SetSel does; a click puts it where the pointer is and never scrolls.
    void moveSel(double x, double y, bool scrollIntoView, bool setFocus);
    void ShowSelInfo();
    void clearPointerInfo();
    void RestoreScroll(int v);
    void layoutChildren();
    void updateScrollRanges();
    void fitCanvasTo(int64_t endTicks);
    void placeCursorInView();

    // Views.
    void setView(int i, const EventO& e);
    void followSong(const ChangeNotice& n);   // every change of the song, the editor's own included
    void refreshAllViews();                   // noteCol anew from the track, marks kept
    std::vector<int> markedViews() const;
    int shownCount() const;
    int hitNote(double x, double y) const;    // view under a canvas point, -1
    int64_t tickAt(double x) const;           // canvas cm -> whole ticks
    // x (canvas cm) on the raster unless free; ticks of the result.
    int64_t snapX(double x, bool free) const;
    void buildRasterBox();
    void buildAnzeigeBox();
    void updateLane();  // repaints the lane with the canvas's scroll, zoom and marks
    QPointF toCanvas(const QPointF& widgetPos) const;   // viewport px -> canvas cm
    int FitFontSize(double hCm) const;
    void DrawKeyboard();

    // Editing at the cursor.
    void NewNoteAtSel(int length, int note = -1, bool gap = true);
    EventPtr noteAtSel(int length, int note) const;
    void edited();                             // after each change the editor made
    void activate();
    void pump();

    NoteScene scene_;
    NoteEditing editing_;
    NoteGrid grid_;
    mutable std::unique_ptr<BarMap> ownBars_;  // without a song
    double pitchZoom_ = 1;
    NoteCanvas* Picture1 = nullptr;   // viewport (keyboard strip + canvas)
    NoteRuler* Frame1 = nullptr;      // ruler strip
    std::unique_ptr<NoteKeys> keys_;
    std::unique_ptr<NoteMouse> mouse_;
    NoteDetails* details_ = nullptr;
    std::unique_ptr<NotePlayLine> playLine_;
    std::unique_ptr<NoteLoopRange> loop_;
    NoteLane* lane_ = nullptr;
    int laneHeight_ = 90;
    bool laneShown_ = true;
    bool otherTracksShown_ = false;
    OtherTracks otherTracks_;
    std::array<QLabel*, 4> panels_{};
    QStringList NoteCmb;

    int activeNote_ = 0;      // 1-based note being grown or dragged, 0: none
    int noteFontSize_ = 8;
    int64_t trackEnd_ = 0;    // ticks: the canvas reaches past this
    bool laidOut_ = false;
    bool notesIntoViewPending_ = false;
    bool trackNewlyShown_ = false;  // the cursor comes into view once, not on every redraw
};
