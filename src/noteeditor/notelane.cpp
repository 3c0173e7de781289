// The velocity, controller and pitch-wheel lane under the piano roll.
#include "noteeditor/notelane.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/dialogs.h"
#include "core/settings.h"
#include "noteeditor/notenobj.h"

using namespace notegeo;

namespace {

// Lies outside 0..127, so it cannot be taken for a controller number; chosen() asks for the number
// instead of setting it as source.
constexpr int kAsk = -3;  // "Controller...": asks for the number

// Reads the low byte as red, the next as green and the third as blue.
QColor vbColour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

struct Choice {
    const char* name;
    int source;
};
// The order of the combo's items; "Controller..." comes last and setSource inserts new controller
// numbers just before it.
const Choice kChoices[] = {
    {QT_TRANSLATE_NOOP("NoteLane", "Anschlagstärke"), NoteLane::kVelocity},
    {QT_TRANSLATE_NOOP("NoteLane", "Lautstärke (CC 7)"), 7},
    {QT_TRANSLATE_NOOP("NoteLane", "Panorama (CC 10)"), 10},
    {QT_TRANSLATE_NOOP("NoteLane", "Modulation (CC 1)"), 1},
    {QT_TRANSLATE_NOOP("NoteLane", "Sustain (CC 64)"), 64},
    {QT_TRANSLATE_NOOP("NoteLane", "Expression (CC 11)"), 11},
    {QT_TRANSLATE_NOOP("NoteLane", "PitchWheel (Drehrad)"), kPitchWheel},
    {QT_TRANSLATE_NOOP("NoteLane", "Controller..."), kAsk},
};

}  // namespace

NoteLane::NoteLane(NotenObj* owner) : QWidget(owner), o_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    LaneCmb = new QComboBox(owner);
    // Each item's data is its source, so findData finds an item by source.
    for (const Choice& c : kChoices) LaneCmb->addItem(tr(c.name), c.source);
    LaneCmb->setToolTip(tr("Was die Leiste unter den Noten zeigt und beim Zeichnen setzt"));
    // activated comes only from the user's choice, not from setCurrentIndex, so setSource does not
    // call chosen again.
    connect(LaneCmb, &QComboBox::activated, this, [this](int i) { chosen(i); });
}

void NoteLane::chosen(int i) {
    const int source = LaneCmb->itemData(i).toInt();
    if (source != kAsk) {
        lastChoice_ = i;
        setSource(source);
        return;
    }
    // Cancelling or a wrong number leaves the previous choice shown and the source unchanged.
    LaneCmb->setCurrentIndex(lastChoice_);  // until a number is given
    const auto text =
        dialogs().input(tr("Nummer des Controllers (0 bis 127):").toStdString(), tr("Controller").toStdString());
    if (!text) return;
    bool ok = false;
    // Spaces around the number are accepted.
    const int n = QString::fromStdString(*text).trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 127) {
        dialogs().message(tr("Bitte geben Sie eine Controllernummer von 0 bis 127 ein.").toStdString(),
                          tr("Controller").toStdString(), MsgIcon::Warning);
        return;
    }
    setSource(n);
}

void NoteLane::setSource(int source) {
    int i = LaneCmb->findData(source);
    // A controller number not in the list gets its own item before "Controller...", so that stays
    // last; e.g. 74 becomes "Controller 74". A missing source outside 0..127 changes nothing.
    if (i < 0 && source >= 0 && source <= 127) {
        i = LaneCmb->count() - 1;  // before "Controller..."
        LaneCmb->insertItem(i, tr("Controller %1").arg(source), source);
    }
    if (i < 0) return;
    LaneCmb->setCurrentIndex(i);
    lastChoice_ = i;
    source_ = source;
    // Drops the cached events so the next paint reads the track for the new source.
    invalidate();
}

QString NoteLane::sourceName() const { return LaneCmb->currentText(); }

void NoteLane::invalidate() {
    eventsValid_ = false;
    update();
}

// Reads the track's lane events only after invalidate; the velocity lane keeps none, as it draws
// the notes themselves.
const std::vector<LanePoint>& NoteLane::events() {
    if (!eventsValid_) {
        events_.clear();
        if (o_->currTrack && source_ != kVelocity) {
            channel_ = laneChannel(*o_->currTrack);
            events_ = laneEvents(*o_->currTrack, source_, channel_);
        }
        eventsValid_ = true;
    }
    return events_;
}

// ---------------------------------------------------------------- geometry

int NoteLane::minimum() const { return source_ == kVelocity ? 1 : laneMinimum(source_); }
// Velocity runs from 1 to 127; other sources take their range from lanevalues.h.
int NoteLane::maximum() const { return source_ == kVelocity ? 127 : laneMaximum(source_); }
double NoteLane::stripWidth() const { return kKlavierWidth * o_->pxPerCmX(); }
// ticks / faktor gives canvas centimetres, canvasLeft shifts them to the view, pxPerCmX makes
// pixels; tickAt undoes the same steps.
double NoteLane::xOf(double ticks) const { return (o_->scene_.canvasLeft + ticks / o_->faktor) * o_->pxPerCmX(); }
double NoteLane::tickAt(double x) const { return (x / o_->pxPerCmX() - o_->scene_.canvasLeft) * o_->faktor; }

// The minimum lies at height - 2, the maximum just under the grip band.
double NoteLane::yOf(double value) const {
    const double top = kGrip + 2, bottom = height() - 2;
    return bottom - (value - minimum()) / double(maximum() - minimum()) * (bottom - top);
}

int NoteLane::valueAt(double y) const {
    const double top = kGrip + 2, bottom = height() - 2;
    // A lane with no height gives share 0, the minimum. Example for velocity: share 0.5 gives 1 +
    // 0.5 × 126 = 64.
    const double share = bottom > top ? (bottom - y) / (bottom - top) : 0;
    return static_cast<int>(std::clamp(std::nearbyint(minimum() + share * (maximum() - minimum())),
                                       double(minimum()), double(maximum())));
}

QPointF NoteLane::pointOf(double ticks, double value) const { return {xOf(ticks), yOf(value)}; }

// ---------------------------------------------------------------- painting

void NoteLane::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    const QRect clip = ev->rect();
    p.fillRect(clip, Qt::white);
    p.fillRect(QRect(0, 0, width(), kGrip), QColor(0xC8, 0xC8, 0xC8));
    const double strip = stripWidth();
    // Values are painted only right of the strip at the left.
    const double xLo = std::max<double>(strip, clip.left()), xHi = clip.right() + 1;
    // The canvas's end: grey beyond it, as on the canvas.
    const double end = xOf(o_->scene_.canvasWidth * o_->faktor);
    if (end < xHi) p.fillRect(QRectF(end, kGrip, xHi - end, height() - kGrip), QColor(0x80, 0x80, 0x80));
    // Bars and beats as on the canvas.
    std::vector<NoteGrid::Line> lines;
    // minTicks of 4 / perTick leaves out lines closer than 4 pixels.
    const double perTick = o_->pxPerCmX() / o_->faktor;
    o_->grid().lines(static_cast<int64_t>(std::max(0.0, std::floor(tickAt(xLo)))),
                     static_cast<int64_t>(std::ceil(tickAt(std::min(xHi, end)))), 4.0 / perTick, lines);
    for (const NoteGrid::Line& l : lines) {
        // Only bars and beats are drawn here; raster lines are left out.
        if (l.kind == NoteGrid::Kind::Raster) continue;
        p.setPen(l.kind == NoteGrid::Kind::Bar ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xE0, 0xE0, 0xE0));
        // Rounding and adding 0.5 puts the 1-pixel line on a pixel's centre.
        const double x = std::round(xOf(double(l.tick))) + 0.5;
        p.drawLine(QPointF(x, kGrip), QPointF(x, height()));
    }
    p.setPen(QColor(0xD8, 0xD8, 0xD8));
    // A reference line at value 0 for the pitch wheel and at 64 for every other source.
    const double mid = source_ == kPitchWheel ? 0 : 64;
    p.drawLine(QPointF(xLo, std::round(yOf(mid)) + 0.5), QPointF(std::min(xHi, end), std::round(yOf(mid)) + 0.5));

    if (source_ == kVelocity) paintVelocities(p, xLo, std::min(xHi, end));
    else paintSteps(p, xLo, std::min(xHi, end));

    // The stroke being drawn.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
    // Line mode shows the straight line from the press; Draw mode shows the stroke only for
    // controllers, as velocity drawing shows itself in the bars.
    if (mode_ == Mode::Line) p.drawLine(pressPos_, lastPos_);
    else if (mode_ == Mode::Draw && source_ != kVelocity && stroke_.size() > 1)
        p.drawPolyline(stroke_.data(), static_cast<int>(stroke_.size()));
    p.setRenderHint(QPainter::Antialiasing, false);

    // The strip at the left: the lane's range.
    if (clip.left() < strip) {
        // The strip is painted only when the dirty area reaches it.
        p.fillRect(QRectF(0, kGrip, strip, height() - kGrip), QColor(0xEE, 0xEE, 0xEE));
        p.setPen(Qt::black);
        p.drawLine(QPointF(strip - 0.5, kGrip), QPointF(strip - 0.5, height()));
        QFont f = font();
        f.setPointSizeF(std::max(6.0, f.pointSizeF() - 2));
        p.setFont(f);
        const QFontMetrics fm(f);
        p.drawText(QPointF(2, kGrip + 1 + fm.ascent()), QString::number(maximum()));
        p.drawText(QPointF(2, height() - 2 - fm.descent()), QString::number(minimum()));
    }
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawLine(QPointF(0, kGrip - 0.5), QPointF(width(), kGrip - 0.5));
}

// A bar at each note's start, later notes over earlier ones, marked ones in the marked colour.
void NoteLane::paintVelocities(QPainter& p, double xLo, double xHi) {
    if (xHi <= xLo) return;
    const NoteScene& s = o_->scene_;
    const double px = o_->pxPerCmX();
    // The 2-pixel margin keeps bars that start just outside the area but are 3 pixels wide.
    const double cmLo = (xLo - 2) / px - s.canvasLeft, cmHi = (xHi + 2) / px - s.canvasLeft;
    // Only views below shownCount are drawn; index entries beyond it are skipped.
    const int shown = o_->shownCount();
    std::vector<QRectF> marked, unmarked;
    const double bottom = height() - 1;
    for (int k : s.index.overlapping(0, 127, cmLo, cmHi)) {
        if (k >= shown) continue;
        const NoteView& v = s.views[k];
        // overlapping also gives boxes that start left of the range but reach into it; the bar
        // stands at the start, so those are left out.
        if (v.left < cmLo || v.left > cmHi) continue;
        const double x = std::round((s.canvasLeft + v.left) * px);
        // Each bar is 3 pixels wide around the note's start and reaches from its value down to the
        // bottom.
        const double y = std::round(yOf(std::clamp<int>(v.velocity, 1, 127)));
        (v.marked ? marked : unmarked).emplace_back(x - 1, y, 3, bottom - y);
    }
    p.setPen(Qt::NoPen);
    // Unmarked bars first, so the marked ones cover them.
    p.setBrush(vbColour(unmarkedNoteColour));
    if (!unmarked.empty()) p.drawRects(unmarked.data(), static_cast<int>(unmarked.size()));
    p.setBrush(vbColour(markedNoteColour));
    if (!marked.empty()) p.drawRects(marked.data(), static_cast<int>(marked.size()));
}

// Each value holds until the next event: a step line with a dot at each event.
void NoteLane::paintSteps(QPainter& p, double xLo, double xHi) {
    const std::vector<LanePoint>& ev = events();
    if (ev.empty() || xHi <= xLo) return;
    const double tLo = tickAt(xLo), tHi = tickAt(xHi);
    // Finds the first event at or after tLo and steps back one, so the value holding at the left
    // edge is drawn too.
    auto it = std::lower_bound(ev.begin(), ev.end(), tLo, [](const LanePoint& a, double t) { return a.tick < t; });
    if (it != ev.begin()) --it;
    std::vector<QPointF> line;
    std::vector<QRectF> dots;
    for (; it != ev.end(); ++it) {
        // An event left of the area is drawn at its edge.
        const double x = std::max(xLo - 1, xOf(double(it->tick)));
        const double y = std::round(yOf(it->value)) + 0.5;
        // The previous height runs on to this event, then the line rises or falls: a step line.
        if (!line.empty()) line.emplace_back(x, line.back().y());
        line.emplace_back(x, y);
        if (it->tick >= tLo) dots.emplace_back(x - 1.5, y - 1.5, 3, 3);
        // Stops after the first event past tHi, which still closes the last step.
        if (it->tick > tHi) break;
    }
    // The last value runs on to the right edge.
    if (line.back().x() < xHi) line.emplace_back(xHi, line.back().y());
    p.setPen(QPen(vbColour(unmarkedNoteColour), 1));
    p.drawPolyline(line.data(), static_cast<int>(line.size()));
    p.setPen(Qt::NoPen);
    p.setBrush(vbColour(unmarkedNoteColour).darker(150));
    if (!dots.empty()) p.drawRects(dots.data(), static_cast<int>(dots.size()));
}

// ---------------------------------------------------------------- the mouse

void NoteLane::mousePressEvent(QMouseEvent* e) {
    // Other buttons, and presses while a gesture runs, are ignored.
    if (e->button() != Qt::LeftButton || mode_ != Mode::None) return;
    const QPointF pos = e->position();
    if (pos.y() < kGrip) {
        // The grey band at the top resizes the lane: the height and the global y at the press are
        // kept for mouseMoveEvent.
        mode_ = Mode::Height;
        pressGlobalY_ = e->globalPosition().y();
        pressHeight_ = height();
        return;
    }
    if (pos.x() < stripWidth() || !o_->currTrack) return;
    pressPos_ = lastPos_ = pos;
    stroke_ = {pos};
    values_.clear();
    // With Shift a straight line is drawn; nothing is written before the release.
    if (e->modifiers() & Qt::ShiftModifier) {
        mode_ = Mode::Line;
        update();
        return;
    }
    if (source_ == kVelocity) {
        // Velocity drawing is one open step from press to release; if the song refuses it, the
        // mode stays None and nothing is drawn.
        if (!o_->editing_.begin(QT_TRANSLATE_NOOP("UndoStep", "Anschlagstärke zeichnen"))) return;
        mode_ = Mode::Draw;
        velocitiesAlong(pos, pos);
        return;
    }
    mode_ = Mode::Draw;
    // The stroke's tick range starts at the press, clamped at 0; controllerAlong widens it.
    strokeLo_ = strokeHi_ = std::max<int64_t>(0, std::llround(tickAt(pos.x())));
    controllerAlong(pos, pos);
    update();
}

void NoteLane::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    if (mode_ == Mode::None) {
        setCursor(pos.y() < kGrip ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    if (mode_ == Mode::Height) {
        // Dragging up makes the lane taller by the distance moved.
        o_->setLaneHeight(pressHeight_ + static_cast<int>(std::lround(pressGlobalY_ - e->globalPosition().y())));
        return;
    }
    const QPointF from = lastPos_;
    lastPos_ = pos;
    stroke_.push_back(pos);
    if (mode_ == Mode::Draw) {
        if (source_ == kVelocity) velocitiesAlong(from, pos);
        else controllerAlong(from, pos);
    }
    update();
}

void NoteLane::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Mode mode = mode_;
    // The mode is cleared before writing, so the lane is idle again whatever the writing does.
    mode_ = Mode::None;
    const QPointF pos = e->position();
    if (mode == Mode::Draw) {
        if (source_ == kVelocity) {
            // The last segment, to the release point, is applied before the step closes.
            velocitiesAlong(lastPos_, pos);
            o_->editing_.end();
        } else {
            controllerAlong(lastPos_, pos);
            // The values gathered over the stroke are written as one step.
            writeControllerStroke();
        }
    } else if (mode == Mode::Line) {
        if (source_ == kVelocity) {
            velocityRamp(pressPos_, pos);
        } else {
            // The line's range runs from the press to the release, and values_ is cleared so only
            // the straight segment counts.
            const int64_t a = std::max<int64_t>(0, std::llround(tickAt(pressPos_.x())));
            const int64_t b = std::max<int64_t>(0, std::llround(tickAt(pos.x())));
            strokeLo_ = std::min(a, b);
            strokeHi_ = std::max(a, b);
            values_.clear();
            controllerAlong(pressPos_, pos);
            writeControllerStroke();
        }
    }
    stroke_.clear();
    values_.clear();
    update();
}

// The velocities of the notes (the marked ones while some are) that start under the stroke from a to b take
// the stroke's height there; a note within two pixels of a point counts as under it.
void NoteLane::velocitiesAlong(QPointF a, QPointF b) {
    // Works only while the step from the press is open.
    if (!o_->editing_.isOpen()) return;
    if (b.x() < a.x()) std::swap(a, b);
    // Two pixels turned into ticks: pixels / pxPerCmX gives centimetres, times faktor gives ticks.
    const double tol = 2.0 / o_->pxPerCmX() * o_->faktor;
    const double ta = tickAt(a.x()), tb = tickAt(b.x());
    const int va = valueAt(a.y()), vb = valueAt(b.y());
    const NoteScene& s = o_->scene_;
    const bool onlyMarked = o_->IsMarked();
    const int shown = o_->shownCount();
    std::vector<std::pair<EventPtr, int>> values;
    // The index is in canvas centimetres, so ticks are divided by faktor.
    for (int k : s.index.overlapping(0, 127, (ta - tol) / o_->faktor, (tb + tol) / o_->faktor)) {
        if (k >= shown || (onlyMarked && !s.views[k].marked)) continue;
        const EventPtr& n = o_->noteCol[k];
        const double t = n->Starttime;
        // The index gives notes whose box reaches the range, but only a note's start counts.
        if (t < ta - tol || t > tb + tol) continue;
        // Linear along the segment: from 40 to 100, a note a quarter of the way gets 55; a segment
        // of no width gives vb.
        const double share = tb > ta ? std::clamp((t - ta) / (tb - ta), 0.0, 1.0) : 1.0;
        values.emplace_back(n, static_cast<int>(std::nearbyint(va + (vb - va) * share)));
    }
    if (values.empty()) return;
    o_->editing_.velocitiesInStep(o_->currTrack, values);
    o_->edited();
}

// The Shift line's velocities are one change of their own, not an open step, and all shown notes
// are scanned.
void NoteLane::velocityRamp(QPointF a, QPointF b) {
    if (b.x() < a.x()) std::swap(a, b);
    const double tol = 2.0 / o_->pxPerCmX() * o_->faktor;
    const double ta = tickAt(a.x()), tb = tickAt(b.x());
    const int va = valueAt(a.y()), vb = valueAt(b.y());
    const bool onlyMarked = o_->IsMarked();
    std::vector<EventPtr> notes;
    for (int k = 0; k < o_->shownCount(); ++k) {
        const EventPtr& n = o_->noteCol[k];
        if ((onlyMarked && !o_->scene_.views[k].marked) || n->Starttime < ta - tol || n->Starttime > tb + tol)
            continue;
        notes.push_back(n);
    }
    auto at = [&](double t) {
        const double share = tb > ta ? std::clamp((t - ta) / (tb - ta), 0.0, 1.0) : 1.0;
        // The value is clamped to 1..127 before it is stored as a byte.
        return static_cast<uint8_t>(std::clamp(static_cast<int>(std::nearbyint(va + (vb - va) * share)), 1, 127));
    };
    if (o_->editing_.change(QT_TRANSLATE_NOOP("UndoStep", "Anschlagstärke zeichnen"), o_->currTrack, notes,
                            [&](EventO& e) { e.value2 = at(e.Starttime); }))
        o_->edited();
}

// Lines every 120 ticks with from 130: snap gives 120, before from, so the first line is 240, then
// 360 and on while at most to.
std::vector<int64_t> NoteLane::linesIn(int64_t from, int64_t to) const {
    const NoteGrid g = o_->stepGrid();
    std::vector<int64_t> out;
    int64_t t = g.snap(from);
    if (t < from) t = g.next(t);
    for (; t <= to; t = g.next(t)) out.push_back(t);
    return out;
}

// The raster lines the segment a..b passes get its height there; a later pass over a line wins.
void NoteLane::controllerAlong(QPointF a, QPointF b) {
    // Ticks left of the track's start are clamped to 0.
    const int64_t ta = std::max<int64_t>(0, std::llround(tickAt(a.x())));
    const int64_t tb = std::max<int64_t>(0, std::llround(tickAt(b.x())));
    const double va = valueAt(a.y()), vb = valueAt(b.y());
    // The range grows over the whole stroke, so the later replacement covers every tick it passed.
    strokeLo_ = std::min({strokeLo_, ta, tb});
    strokeHi_ = std::max({strokeHi_, ta, tb});
    for (int64_t t : linesIn(std::min(ta, tb), std::max(ta, tb))) {
        const double share = ta != tb ? std::clamp(double(t - ta) / double(tb - ta), 0.0, 1.0) : 1.0;
        values_[t] = static_cast<int>(std::nearbyint(va + (vb - va) * share));
    }
}

void NoteLane::writeControllerStroke() {
    if (!o_->currTrack) return;
    // A click, or a stroke between two lines: one value at the nearest line.
    if (values_.empty()) values_[o_->stepGrid().snap(strokeLo_)] = valueAt(lastPos_.y());
    std::vector<LanePoint> points;
    for (const auto& [t, v] : values_) points.push_back({t, v});
    // The range also takes in the points: a stroke from 100 to 110 snapped to a line at 120 gives
    // 100..120.
    const int64_t from = std::min(strokeLo_, points.front().tick), to = std::max(strokeHi_, points.back().tick);
    const int channel = laneChannel(*o_->currTrack);
    const char* name = source_ == kPitchWheel ? QT_TRANSLATE_NOOP("UndoStep", "PitchWheel zeichnen")
                                              : QT_TRANSLATE_NOOP("UndoStep", "Controller zeichnen");
    // edited() runs only when the song took the change.
    if (o_->editing_.replaceLane(name, o_->currTrack, source_, channel, from, to, points)) o_->edited();
}
