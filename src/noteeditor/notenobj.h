#pragma once
// The note editor control (piano roll). Hosts: the file window's "Noten" tab and the beat window.
//
// One painted control: the notes are not widgets. Geometry is kept in centimetres on a fixed
// canvas of 433.41 x 46.99 cm (128 rows of H / 128) and converted to pixels with the logical DPI.
// Each shown note has a "view" (position, caption, velocity tooltip, marked flag) that is set by
// DrawNote / RedrawNote; painting and hit-testing read the views through a per-row index.
//
// Host wiring:
//  - setDocument(): the song whose track is shown. Every edit is a step of its history, and the editor
//    follows the document's change notices (undo, other windows). Without a document (the beat window's
//    pattern) edits change the track directly.
//  - `onChanged`: optional, called after every edit of the notes.
//  - `onActivated`: optional, called on a mouse press in the editor and when it gets the focus
//    (a FileForm host gets its tabStripHelp set there without it).

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/songedit.h"
#include "model/model.h"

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
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

class NotenObj : public QWidget {
    Q_OBJECT
public:
    explicit NotenObj(QWidget* parent = nullptr);
    ~NotenObj() override;

    // Host-set state.
    int32_t auflösung = 192;
    QWidget* MDIForm = nullptr;  // the file window hosting this editor, or nullptr
    TrackPtr currTrack;          // the track shown
    std::vector<EventPtr> noteCol;  // the notes shown
    double faktor = 200;         // ticks per cm on screen (zoom), 50..500
    QString curJob;
    int progressValue = 100;

    void setDocument(SongDocument* doc);
    SongDocument* document() const { return doc_; }
    std::function<void()> onChanged;      // see above
    std::function<void()> onActivated;    // see above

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
    // Scrolls vertically to the shown notes when none of them is in view.
    void bringNotesIntoView();
    void SetNote(const EventPtr& nEvent);
    void Vergrößern();
    void Verkleinern();
    void Löschen();
    void SetPicWidth(double newPicWidth);
    void InitLength();

    // Geometry and helpers the hosts and tests may use.
    static constexpr double kPicWidth = 433.41;   // W, cm
    static constexpr double kPicHeight = 46.99;   // H, cm
    static constexpr double kKlavierWidth = 1.08; // keyboard strip, cm
    static double rowHeight() { return kPicHeight / 128.0; }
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
    int labelsUsed() const { return labelsUsed_; }
    int defaultLength() const { return defaultLength_; }
    double selTop() const { return selY1_; }
    double selBottom() const { return selY2_; }
    int selNote() const;
    QString statusText(int panel) const;       // panels 1..4
    int hScrollValue() const;
    int vScrollValue() const;
    double canvasLeft() const { return canvasLeft_; }
    double canvasTop() const { return canvasTop_; }
    double pxPerCmX() const;
    double pxPerCmY() const;
    QWidget* canvasWidget() const;             // the viewport that takes the keys
    QPointF canvasToWidget(double xCm, double yCm) const;  // canvas cm -> canvasWidget pixels

    // Child controls (for the host layout and tests).
    QScrollBar* scroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QGroupBox* NotenDetails = nullptr;
    QLineEdit* Startzeit = nullptr;
    QLineEdit* Länge = nullptr;
    QLineEdit* Lautstärke = nullptr;
    QComboBox* Notenwert = nullptr;
    QComboBox* Oktave = nullptr;
    QComboBox* KanalCmb = nullptr;
    QGroupBox* Ansicht = nullptr;
    std::array<QToolButton*, 6> LengthL{};
    QMenu* Events = nullptr;
    QAction* actAusschneiden = nullptr;
    QAction* actKopieren = nullptr;
    QAction* actEinfuegen = nullptr;
    QAction* actAlleMarkieren = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class NotePic;
    friend class NoteRuler;
    struct View {
        double left = 0, top = 0, width = 0;  // cm on the canvas
        uint8_t note = 0;                     // caption
        uint8_t velocity = 0;                 // tooltip
        bool marked = false;
    };
    enum class MouseMode { None, Band, Resize, Drag };

    // Painting.
    void paintCanvas(QPainter& p, const QRect& clip);
    void paintRuler(QPainter& p);
    int FitFontSize(double hCm) const;
    void DrawKeyboard();

    // Cursor and scrolling.
    void ClampSel();
    void ScrollToSel(bool setFocus);
    void ShowSelInfo();
    void RestoreScroll(int v);
    void layoutChildren();
    void updateScrollRanges();

    // Editing.
    void NewNoteAtSel(int length, int note = -1, bool gap = true);
    void ApplyNoteValue();
    void ResizeMarked(SongEdit& ed, int d, int i);
    // One undo step (or a direct change without a document). False when the song is busy.
    bool edit(const char* name, const std::function<void(SongEdit&)>& fn);
    // A step that grows over several events (space bar, resizing with the mouse).
    void beginGesture(const char* name);
    void gesturePart(const std::function<void(SongEdit&)>& fn);
    void endGesture();
    void onSongChanged(const ChangeNotice& n);
    void changed();
    int markedCount() const;
    void bulkUpdate();
    void activated();
    void pump();

    // Input on the viewport.
    void canvasKeyDown(QKeyEvent* e);
    void canvasKeyPress(QKeyEvent* e);
    void canvasKeyUp(QKeyEvent* e);
    void keyUp();                  // what a key release does
    void canvasMousePress(QMouseEvent* e);
    void canvasMouseMove(QMouseEvent* e);
    void canvasMouseRelease(QMouseEvent* e);
    void canvasFocusIn();
    bool canvasToolTip(QHelpEvent* e);
    QPointF toCanvas(const QPointF& widgetPos) const;   // viewport px -> canvas cm
    int hitNote(double x, double y) const;              // view under a canvas point, -1
    bool inEdgeZone(int view, double x) const;
    void noteViewMove(int view, double xRel, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void canvasMove(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void dragOverNote(int view, double xRel);
    void dragOverCanvas(double x, double y);
    void dropOnCanvas(double x, double y, bool onNote);
    void resetDrag();
    void showContextMenu(const QPoint& globalPos);
    void hoverLength(int i);
    void clickLength(int i);
    void detailEdited(QLineEdit* field);
    void octaveChosen(int pos);
    void fillNoteNames(int octave, const QString& keep);

    // Index of the shown views: per row, (left, view) sorted, and the widest view of the row.
    void rebuildIndex() const;
    void indexInsert(int view) const;
    void indexRemove(int view) const;

    SongDocument* doc_ = nullptr;
    bool selfEdit_ = false;        // the editor's own change: its views show it already
    bool gestureOpen_ = false;
    QWidget* Picture1 = nullptr;   // viewport (keyboard strip + canvas)
    QWidget* Frame1 = nullptr;     // ruler strip
    std::array<QLabel*, 4> panels_{};
    QStringList NoteCmb;

    std::vector<View> views_;
    int labelsUsed_ = 0;
    mutable std::array<std::vector<std::pair<double, int>>, 128> rowIndex_;
    mutable std::array<double, 128> rowMaxWidth_{};
    mutable bool indexDirty_ = true;

    double canvasWidth_ = kPicWidth;
    double canvasLeft_ = kKlavierWidth, canvasTop_ = 0;
    double selX_ = 0, selY1_ = 0, selY2_ = 0;
    bool selVisible_ = true;
    double hGridFaktor_ = 0, vGridFaktor_ = 0, rulerFaktor_ = 0;
    bool drawing_ = false;         // DrawNotes in progress: canvas hidden

    int defaultLength_ = 0;
    int activeNote_ = 0;
    bool spaceHeld_ = false;
    bool keepMarks_ = false;
    bool dragHandled_ = false;
    double grabOffset_ = 0;
    bool resizeArmed_ = false;
    QString resizeEdge_;
    double anchorX_ = 0, anchorY_ = 0;
    bool bandVisible_ = false;
    double bandL_ = 0, bandT_ = 0, bandW_ = 0, bandH_ = 0;
    std::vector<int> bandMarked_;  // views the band marked on its last move
    bool suppressDetails_ = false;
    int lastOctaveChoice_ = 0;
    int noteFontSize_ = 8;
    int hoverLength_ = -1;

    MouseMode mouseMode_ = MouseMode::None;
    int pressedView_ = -1;         // view under a left press (resize or drag source)
    QPointF pressPos_;             // viewport px of that press
    bool dragStarted_ = false;     // moved beyond the drag distance
    double dragX_ = 0, dragY_ = 0; // last drag point (canvas cm), for the drag outline
    QString detailsBefore_[3];
    QFont captionFont_;
    QTimer* spaceRelease_ = nullptr;  // pending release of the space bar
    std::array<QImage, 256> captionCache_;  // note captions: note * 2 + (white text)     // last accepted texts of Startzeit, Länge, Lautstärke
};
