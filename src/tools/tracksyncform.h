#pragma once
// "Tracksynchronisation": the tracks of one song as bars on a time line. Dragging a bar or typing its
// "Startzeit" shifts the whole track in time (its Startzeit; the events' own start times stay). The bar
// geometry, the ruler, the landing position of a drag and the texts are the track synchronisation's
// (tools/tracksync.h); the view only maps centimetres to pixels and paints what is visible.
//
// A drop is one undo step; a typed value is one step when it is committed (Enter, leaving the box, choosing
// another track), while the bar already follows every key.

#include <QAbstractScrollArea>
#include <cstdint>
#include <vector>
#include <memory>

#include "core/playfollow.h"
#include "model/barmap.h"
#include "core/songchoice.h"
#include "core/toolwindow.h"
#include "tools/tracksync.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

// The time line: bars painted from the song's tracks, the ruler in bars and beats above and the track
// numbers at the left. Only the rows and marks in view are painted; hit tests go by row.
class TrackSyncView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TrackSyncView(QWidget* parent = nullptr);

    void setSong(const File* song);
    // The song's tracks changed: the bars are laid out again.
    void reload();
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    int selectedRow() const { return selected_; }
    void setSelectedRow(int row);
    const std::vector<tracksync::Bar>& bars() const { return bars_; }

    // Geometry in viewport pixels.
    double pixelsPerCm() const;
    QRectF barRect(int row) const;
    // Row of the bar under a viewport point, -1 for none.
    int barAt(QPoint p) const;
    // Canvas position (twips from the time line's start) of a viewport x.
    double canvasTwips(int viewportX) const;
    // Scrolls so the row is in view.
    void showRow(int row);

    // The play line at a song tick, -1: none. Repaints its old and new strip; pages while following.
    void setPlayPosition(int64_t tick);
    int64_t playPosition() const { return playTick_; }
    double xOfSongTick(int64_t tick) const;  // viewport x
    PlayFollow follow;

signals:
    void barPressed(int row);
    void dragMoved(int row, int32_t landing);  // where the pressed bar would land
    void barDropped(int row, int32_t startzeit);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    class Ruler;
    class Axis;
    friend class Ruler;
    friend class Axis;
    void layoutCanvas();
    double canvasWidthCm() const;
    double barHeightPx() const;

    const File* song_ = nullptr;
    std::vector<tracksync::Bar> bars_;
    std::unique_ptr<BarMap> barMap_;  // of the song, built anew with the bars
    double zoom_ = tracksync::kStartZoom;
    int selected_ = -1;
    // The drag under way: the pressed row, where on the bar it was grabbed, where it would land.
    int pressed_ = -1;
    double grabTwips_ = 0;
    QPoint pressPos_;
    bool dragging_ = false;
    int32_t landing_ = 0;
    Ruler* ruler_ = nullptr;
    Axis* axis_ = nullptr;
    int64_t playTick_ = -1;
    double playX_ = -1;
    bool paging_ = false;
};

class KanalSynchronisationForm : public ToolWindow {
    Q_OBJECT
public:
    explicit KanalSynchronisationForm(QWidget* parent = nullptr);

    SongDocument* document() const { return doc_; }
    int fileNr() const;
    // Row index of the selected track (track number - 1); -1 for none.
    int selectedTrack() const;
    double zoom() const;

    // Makes song n the shown song.
    void NewFileNr(int n);
    void Combo2_Click();
    // A change of the "Startzeit:" box (typed, or Up / Down).
    void Startzeit_Change();
    // Ends the step of the typed value, so it becomes one undo step.
    void commitTyped();
    void Vergrößern();
    void Verkleinern();

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Startzeit = nullptr;
    QLabel* RealTimeLbl = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* VergrößernAction = nullptr;
    QAction* VerkleinernAction = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TrackSyncView* Picture2 = nullptr;

protected:
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void songChosen();
    void songChanged(SongDocument* doc, const ChangeNotice& notice);
    void showSong(const TrackPtr& selected);
    void selectTrack(int row);
    void showStartzeit();
    void showRealTime(int32_t startzeit);
    void barDropped(int row, int32_t startzeit);

    SongChoice* songs_ = nullptr;
    QPointer<SongDocument> doc_;  // the song shown; a typed value's step is ended on it before another shows
    TrackPtr selected_;
    bool typing_ = false;  // a typed value's step is open on doc_
};
