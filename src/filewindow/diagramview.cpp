// The diagram chart.
#include "filewindow/diagramview.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/barruler.h"
#include "filewindow/eventtext.h"

using namespace diagramgeo;

DiagramView::DiagramView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setPageStep(5);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    measureAxes();
    updateScrollBar();
}

void DiagramView::setData(DiagramData data) {
    const bool newAxis = data.type != data_.type || data.property != data_.property;
    data_ = std::move(data);
    if (newAxis) measureAxes();
    updateScrollBar();
    viewport()->update();
}

void DiagramView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 10.0);
    updateScrollBar();
    viewport()->update();
}

double DiagramView::pixelsPerCm() const { return logicalDpiX() / 2.54; }
double DiagramView::chartWidthCm() const { return diagramgeo::chartWidthCm(data_.length, zoom_); }
double DiagramView::visibleWidthCm() const { return std::max(0, viewport()->width() - axisWidth_) / pixelsPerCm(); }
double DiagramView::shownWidthCm() const { return std::max(chartWidthCm(), visibleWidthCm()); }
double DiagramView::chartHeightCm() const {
    return std::max(0, viewport()->height() - timeAxisHeight_) / pixelsPerCm();
}

void DiagramView::measureAxes() {
    const QFontMetrics fm(font());
    timeAxisHeight_ = fm.height() + 4;
    int widest = fm.horizontalAdvance(QStringLiteral("-8000"));
    for (int v : data_.scale.labels) widest = std::max(widest, fm.horizontalAdvance(valueText(v)));
    axisWidth_ = widest + 10;
}

void DiagramView::updateScrollBar() {
    QScrollBar* bar = horizontalScrollBar();
    const double over = chartWidthCm() - visibleWidthCm();
    // Whole centimetres; a chart narrower than the view does not scroll.
    const int64_t max = over > 0 ? std::llround(std::ceil(over)) : 0;
    bar->setRange(0, int(std::min<int64_t>(max, INT_MAX)));
    bar->setEnabled(max > 0);
}

QString DiagramView::valueText(int64_t value) const {
    if (data_.scale.noteLabels) return evtext::noteText(int(std::clamp<int64_t>(value, 0, 127)));
    return QString::number(value);
}

QString DiagramView::readOut(QPoint pos) const {
    const double h = viewport()->height() - timeAxisHeight_;
    if (pos.x() < axisWidth_ || pos.y() < timeAxisHeight_ || h <= 0) return {};
    const double ppc = pixelsPerCm();
    const double xCm = horizontalScrollBar()->value() + (pos.x() - axisWidth_) / ppc;
    const double yCm = (pos.y() - timeAxisHeight_) / ppc;
    const int64_t ticks = tickAtX(xCm, zoom_);
    const int64_t value = valueAtY(data_.scale, yCm, h / ppc);
    return QStringLiteral("X:") + QString::number(ticks) + QStringLiteral(" Y:") + valueText(value);
}

// ---------------------------------------------------------------- painting

void DiagramView::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect all = viewport()->rect();
    const QRect clip = e->rect();
    p.setClipRect(clip);
    p.fillRect(clip, palette().window());
    const QRect chart(axisWidth_, timeAxisHeight_, all.width() - axisWidth_, all.height() - timeAxisHeight_);
    if (chart.width() <= 0 || chart.height() <= 0) return;
    // The white surface ends where the chart ends, unless the chart is shorter than the view.
    p.fillRect(chart.intersected(clip), Qt::white);
    paintTimeAxis(p);
    if (clip.left() < axisWidth_) paintValueAxis(p);
    p.setClipRect(chart.intersected(clip));
    paintPoints(p, clip);
    if (playTick_ >= 0) {
        const double x = std::round(xOfSongTick(playTick_));
        p.setClipRect(QRect(axisWidth_, 0, all.width() - axisWidth_, all.height()).intersected(clip));
        p.fillRect(QRectF(x - 1, 0, 2, all.height()), QColor(215, 30, 30));
    }
}

double DiagramView::xOfSongTick(int64_t tick) const {
    return axisWidth_ + (xOfTick(tick, zoom_) - horizontalScrollBar()->value()) * pixelsPerCm();
}

void DiagramView::setPlayPosition(int64_t tick) {
    if (tick >= 0 && playTick_ < 0) follow.restart();
    playTick_ = tick;
    const double x = tick < 0 ? -1 : std::round(xOfSongTick(tick));
    if (tick >= 0 && follow.pageTo(x, axisWidth_, viewport()->width())) {
        paging_ = true;
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(std::clamp(int(std::floor(xOfTick(tick, zoom_))), 0, bar->maximum()));
        paging_ = false;
        playX_ = std::round(xOfSongTick(tick));
        return;
    }
    if (x == playX_) return;
    for (double at : {playX_, x})
        if (at >= 0) viewport()->update(QRect(int(at) - 3, 0, 6, viewport()->height()));
    playX_ = x;
}

void DiagramView::paintTimeAxis(QPainter& p) const {
    if (const BarMap* bars = bars_ ? bars_() : nullptr) return paintBarAxis(p, *bars);
    const double ppc = pixelsPerCm();
    const int scroll = horizontalScrollBar()->value();
    const double right = scroll + visibleWidthCm();
    p.save();
    p.setClipRect(QRect(axisWidth_, 0, viewport()->width() - axisWidth_, timeAxisHeight_));
    p.setPen(palette().windowText().color());
    const QFontMetrics fm(font());
    // A label every 2 cm, centred on its tick; one more on each side for labels cut by the edges.
    const int64_t first = std::max<int64_t>(0, (scroll / 2 - 1) * 2);
    for (int64_t b = first; b <= int64_t(right) + 2 && b <= int64_t(shownWidthCm()); b += 2) {
        const QString text = QString::number(std::llround(double(b) * 1000.0 / zoom_));
        const double x = axisWidth_ + (b + leftMargin - scroll) * ppc;
        const int w = fm.horizontalAdvance(text);
        // The first label starts at the chart's edge instead of half outside it.
        const double left = b == 0 ? std::max(x - w / 2.0, double(axisWidth_)) : x - w / 2.0;
        p.drawText(QPointF(left, fm.ascent() + 2), text);
        p.drawLine(QPointF(x, timeAxisHeight_ - 3), QPointF(x, timeAxisHeight_));
    }
    p.restore();
}

// Bar numbers (and beats where there is room) over the chart's song ticks.
void DiagramView::paintBarAxis(QPainter& p, const BarMap& bars) const {
    const double ppc = pixelsPerCm();
    const double perTick = zoom_ / 1000.0 * ppc;
    const double x0 = axisWidth_ + (leftMargin - horizontalScrollBar()->value()) * ppc;  // pixel of tick 0
    p.save();
    p.setClipRect(QRect(axisWidth_, 0, viewport()->width() - axisWidth_, timeAxisHeight_));
    const QFontMetrics fm(font());
    BarRulerScale sc;
    sc.pxPerTick = perTick;
    sc.barLabelPx = fm.horizontalAdvance(QStringLiteral("8888")) + 8;
    sc.beatLabelPx = fm.horizontalAdvance(QStringLiteral("8888.8")) + 8;
    const double widthPx = std::min<double>(viewport()->width(), x0 + shownWidthCm() * ppc);
    const int64_t from = std::max<int64_t>(0, int64_t(std::floor((axisWidth_ - x0 - sc.beatLabelPx) / perTick)));
    const int64_t to = int64_t(std::ceil((widthPx - x0) / perTick));
    QColor faint = palette().windowText().color();
    faint.setAlpha(140);
    for (const BarMark& m : barMarks(bars, from, to, sc)) {
        const double x = std::round(x0 + double(m.tick) * perTick) + 0.5;
        const bool bar = m.beat == 1;
        p.setPen(bar ? palette().windowText().color() : faint);
        p.drawLine(QPointF(x, timeAxisHeight_ - (bar ? 6 : 3)), QPointF(x, timeAxisHeight_));
        if (m.label) p.drawText(QPointF(x + 2, fm.ascent() + 2), QString::fromStdString(m.text));
    }
    p.restore();
}

void DiagramView::paintValueAxis(QPainter& p) const {
    const int h = viewport()->height() - timeAxisHeight_;
    p.save();
    p.setClipRect(QRect(0, timeAxisHeight_, axisWidth_, h));
    p.setPen(palette().windowText().color());
    const QFontMetrics fm(font());
    for (int v : data_.scale.labels) {
        const double y = timeAxisHeight_ + yOfValue(data_.scale, v, h);
        // Centred on its value, but never cut by the chart's top or bottom.
        const double base = std::clamp(y + (fm.ascent() - fm.descent()) / 2.0, double(timeAxisHeight_ + fm.ascent()),
                                       double(timeAxisHeight_ + h - fm.descent()));
        p.drawText(QPointF(3, base), valueText(v));
        p.drawLine(QPointF(axisWidth_ - 3, y), QPointF(axisWidth_, y));
    }
    p.restore();
}

// Each point is a blue dot 5 pixels wide; from one point to the next a black line runs across, then up or
// down. Points that fall into one pixel column are drawn as that column's span, and the dots are stamped
// into a mask of the chart, so the cost follows the pixels shown, not the events behind them.
void DiagramView::paintPoints(QPainter& p, const QRect& clip) const {
    const auto& pts = data_.points;
    const int h = viewport()->height() - timeAxisHeight_;
    const int width = viewport()->width();
    if (pts.empty() || h <= 0 || width <= 0) return;
    const int scroll = horizontalScrollBar()->value();
    // Ticks at the edges of what is repainted (dots reach 3 px beyond their tick); one point beyond each
    // edge brings in the lines that cross it.
    const double ppcm = pixelsPerCm();
    const double cmLeft = std::max(0, clip.left() - 3 - axisWidth_) / ppcm;
    const double cmRight = std::min(visibleWidthCm(), (clip.right() + 4 - axisWidth_) / ppcm);
    const double tLeft = (scroll + cmLeft - leftMargin) * 1000.0 / zoom_;
    const double tRight = (scroll + cmRight - leftMargin) * 1000.0 / zoom_;
    auto lo = std::lower_bound(pts.begin(), pts.end(), tLeft,
                               [](const DiagramPoint& a, double t) { return double(a.tick) < t; });
    auto hi = std::upper_bound(pts.begin(), pts.end(), tRight,
                               [](double t, const DiagramPoint& a) { return t < double(a.tick); });
    if (lo != pts.begin()) --lo;
    if (hi != pts.end()) ++hi;
    // x = axis + (tick / 1000 x zoom + 0.05 - scroll) x pixels per cm, as one multiply-add per point.
    const double ppc = pixelsPerCm();
    const double perTick = zoom_ / 1000.0 * ppc;
    const double x0 = axisWidth_ + (leftMargin - scroll) * ppc;
    const double perValue = h / data_.scale.span;
    const double y0 = timeAxisHeight_ + h + data_.scale.low * perValue;

    // The dots go into an image of the chart; each pixel centre is stamped once.
    QImage dots(width, h, QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    std::vector<uint8_t> stamped(size_t(width) * size_t(h), 0);
    QPolygonF line;
    bool open = false;
    int colX = 0, entry = 0, lowY = 0, highY = 0, lastY = 0;
    auto flush = [&] {
        line << QPointF(colX, entry) << QPointF(colX, lowY) << QPointF(colX, highY) << QPointF(colX, lastY);
    };
    for (auto it = lo; it != hi; ++it) {
        // Far outside points only lead a line in; clamping keeps their y and the painter's numbers small.
        const double fx = std::clamp(x0 + double(it->tick) * perTick, double(axisWidth_ - 8), double(width + 8));
        // Both stay small and x is never negative: truncating after + 0.5 rounds, without a library call.
        const int x = int(fx + 0.5);
        const double fy = std::clamp(y0 - it->value * perValue, -16.0, double(timeAxisHeight_ + h + 16));
        const int y = int(fy + 16.5) - 16;
        if (!open || x != colX) {
            if (open) flush();
            entry = open ? lastY : y;
            colX = x;
            lowY = std::min(entry, y);
            highY = std::max(entry, y);
            open = true;
        } else {
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
        lastY = y;
        const int dy = y - timeAxisHeight_;
        if (x >= -2 && x < width + 2 && dy >= -2 && dy < h + 2) {
            const bool inside = x >= 0 && x < width && dy >= 0 && dy < h;
            uint8_t* mark = inside ? &stamped[size_t(dy) * size_t(width) + size_t(x)] : nullptr;
            if (!mark || !*mark) {
                if (mark) *mark = 1;
                stampDot(dots, x, dy);
            }
        }
    }
    if (open) flush();
    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(line);
    p.drawImage(QPoint(0, timeAxisHeight_), dots);
}

// A dot 5 pixels wide: a 3 x 5 and a 5 x 3 box laid over each other, as the painter's round points look.
void DiagramView::stampDot(QImage& img, int cx, int cy) {
    const QRgb blue = qRgb(0, 0, 255);
    for (int dy = -2; dy <= 2; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= img.height()) continue;
        const int reach = dy == -2 || dy == 2 ? 1 : 2;
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = std::max(0, cx - reach); x <= std::min(img.width() - 1, cx + reach); ++x) row[x] = blue;
    }
}

// ---------------------------------------------------------------- events

void DiagramView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBar();
}

void DiagramView::scrollContentsBy(int, int) {
    viewport()->update();
    if (paging_ || playTick_ < 0) return;
    follow.scrolledByHand();
    playX_ = std::round(xOfSongTick(playTick_));
}

void DiagramView::mouseMoveEvent(QMouseEvent* e) {
    const QString text = readOut(e->position().toPoint());
    if (!text.isEmpty()) emit positionText(text);
    QAbstractScrollArea::mouseMoveEvent(e);
}

void DiagramView::mousePressEvent(QMouseEvent* e) {
    emit clicked();
    QAbstractScrollArea::mousePressEvent(e);
}

void DiagramView::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        measureAxes();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(e);
}
