#pragma once
// The chart of the "Diagramm" tab: time axis on top, value axis on the left, the points joined by steps.
// It paints only the part the scroll bar shows, so a chart millions of pixels wide scrolls as fast as a
// short one. The scroll bar counts whole centimetres.

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "core/playfollow.h"
#include "filewindow/diagramdata.h"
#include "model/barmap.h"

class DiagramView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr);

    void setData(DiagramData data);
    const DiagramData& data() const { return data_; }
    void setZoom(double zoom);
    // The song's bars for the time axis, asked anew at every paint; without them the axis counts ticks.
    void setBars(std::function<const BarMap*()> bars) { bars_ = std::move(bars); }
    double zoom() const { return zoom_; }

    // Geometry in centimetres.
    double pixelsPerCm() const;
    double chartWidthCm() const;    // what the data needs at this zoom
    double shownWidthCm() const;    // at least the visible width: a short chart fills the view
    double visibleWidthCm() const;  // of the chart area
    double chartHeightCm() const;
    // Where the chart area starts in the viewport (right of the value axis, below the time axis).
    int chartLeft() const { return axisWidth_; }
    int chartTop() const { return timeAxisHeight_; }

    // "X:<ticks> Y:<value>" for a viewport position inside the chart, "" outside it.
    QString readOut(QPoint viewportPos) const;

    // The play line at a song tick, -1: none. Repaints its old and new strip only; pages while following.
    void setPlayPosition(int64_t tick);
    int64_t playPosition() const { return playTick_; }
    // Viewport x of a song tick.
    double xOfSongTick(int64_t tick) const;
    PlayFollow follow;

signals:
    void positionText(const QString& text);
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void updateScrollBar();
    void measureAxes();
    QString valueText(int64_t value) const;
    void paintTimeAxis(class QPainter& p) const;
    void paintValueAxis(class QPainter& p) const;
    void paintPoints(class QPainter& p, const QRect& clip) const;
    static void stampDot(QImage& img, int cx, int cy);

    void paintBarAxis(class QPainter& p, const BarMap& bars) const;

    DiagramData data_;
    std::function<const BarMap*()> bars_;
    double zoom_ = 1;
    int64_t playTick_ = -1;
    double playX_ = -1;  // where the line was drawn, -1: nowhere
    bool paging_ = false;
    int axisWidth_ = 60;
    int timeAxisHeight_ = 20;
};
