#pragma once
// The lane under the piano roll, scrolled and zoomed with the canvas. It shows the velocity of each note of
// the shown track as a bar at the note's start, or one controller's values or the pitch wheel as steps.
// Drawing across it with the left button sets values: the velocities of the notes under the stroke (only the
// marked ones while notes are marked), or that controller's events in the stroke's range anew, one at each
// line of the raster (sixteenths with "Aus"). With Shift the stroke is a straight line: a ramp. Each stroke
// is one step of the song's history. Its top edge is pulled to change its height.

#include <QCoreApplication>
#include <QPointF>
#include <QWidget>
#include <map>
#include <vector>

#include "noteeditor/lanevalues.h"

class NotenObj;
class QComboBox;
class QPainter;

class NoteLane : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(NoteLane)
public:
    explicit NoteLane(NotenObj* owner);

    // What the lane shows: kVelocity, kPitchWheel or a controller 0..127.
    static constexpr int kVelocity = -2;
    int source() const { return source_; }
    void setSource(int source);
    QString sourceName() const;
    // The lane's choice ("Anschlagstärke", "Lautstärke (CC 7)" ... "Controller..."), placed by the editor.
    QComboBox* LaneCmb = nullptr;

    // The events shown are read anew when next painted (another track, a change of the song).
    void invalidate();
    // Where a value at a tick of the shown track lies in the lane (pixels); for tests and the preview.
    QPointF pointOf(double ticks, double value) const;
    static constexpr int kGrip = 5;  // pixels at the top that pull the height

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum class Mode { None, Height, Draw, Line };

    int minimum() const;
    int maximum() const;
    double xOf(double ticks) const;
    double tickAt(double x) const;
    double yOf(double value) const;
    int valueAt(double y) const;
    double stripWidth() const;
    void paintVelocities(QPainter& p, double xLo, double xHi);
    void paintSteps(QPainter& p, double xLo, double xHi);
    const std::vector<LanePoint>& events();
    void chosen(int index);

    // A stroke from a to b (pixels).
    void velocitiesAlong(QPointF a, QPointF b);
    void velocityRamp(QPointF a, QPointF b);
    void controllerAlong(QPointF a, QPointF b);
    void writeControllerStroke();
    // Ticks of the raster lines in [from, to].
    std::vector<int64_t> linesIn(int64_t from, int64_t to) const;

    NotenObj* o_;
    int source_ = kVelocity;
    std::vector<LanePoint> events_;
    bool eventsValid_ = false;
    int channel_ = 1;

    Mode mode_ = Mode::None;
    QPointF pressPos_, lastPos_;
    double pressGlobalY_ = 0;
    int pressHeight_ = 0;
    std::vector<QPointF> stroke_;      // the stroke so far (pixels), for its preview
    std::map<int64_t, int> values_;    // a controller stroke's values at raster lines
    int64_t strokeLo_ = 0, strokeHi_ = 0;
    int lastChoice_ = 0;
};
