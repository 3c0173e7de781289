/*
 * Shows a song's tracks as green bars on a time line under a bar and beat ruler, with track
 * numbers at the left, and lets a track's Startzeit be changed by dragging its bar or typing into
 * the "Startzeit:" box. TrackSyncView paints from tracksync::trackBars, keeps the press and drag
 * state, and reports barPressed, dragMoved and barDropped. The window turns these signals into the
 * selection, the status text and one runToolStep per drop. Typed values are applied on every key
 * inside an open step of the song, and commitTyped closes that step. Almost every other action
 * calls commitTyped first, so one typed run becomes one history step. Registry notices reload the
 * bars and rows, and the player's signals move a red play line.
 */
#include "tools/tracksyncform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/barruler.h"
#include "core/shell.h"
#include "playback/playform.h"
#include "core/songregistry.h"
#include "core/trackrows.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {
constexpr const char* kSyncTitle = QT_TRANSLATE_NOOP("KanalSynchronisationForm", "Tracksynchronisation");
constexpr int kRulerHeight = 22;
constexpr int kAxisWidth = 40;
const QColor kBarColour(0x00, 0xC0, 0x00);  // &H0000C000&

// The magnifier of the toolbar buttons, with a plus or a minus in its glass.
QIcon lupe(bool plus) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    // The horizontal stroke is the minus; the plus adds a vertical stroke through the same point,
    // the glass's centre at 7.5, 7.5.
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    if (plus) p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
    return QIcon(pm);
}
}  // namespace

const QColor kPlayLineColour(215, 30, 30);

// ---- the time ruler above the bars and the track numbers at their left ----

class TrackSyncView::Ruler : public QWidget {
public:
    explicit Ruler(TrackSyncView* v) : QWidget(v), view_(v) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().windowText().color());
        // Without a bar map (no song), or with a zoom of 0 or less, only the background is
        // painted; the zoom test keeps perTick finite.
        if (!view_->barMap_ || view_->zoom_ <= 0) return;
        const double ppc = view_->pixelsPerCm();
        const int scroll = view_->horizontalScrollBar()->value();
        const QFontMetrics fm(font());
        // x cm of the time line stand for x x 1000 x zoom ticks; only the marks in view are painted.
        const double perTick = ppc / (1000.0 * view_->zoom_);
        BarRulerScale sc;
        sc.pxPerTick = perTick;
        // The label widths are measured from the widest digit strings plus an 8 px gap and passed
        // to barMarks with the scale.
        sc.barLabelPx = fm.horizontalAdvance(QStringLiteral("8888")) + 8;
        sc.beatLabelPx = fm.horizontalAdvance(QStringLiteral("8888.8")) + 8;
        const double endPx = std::min<double>(scroll + width(), view_->canvasWidthCm() * ppc);
        // The range starts the axis width plus one beat label left of the view. Label text is
        // drawn to the right of its mark, so a mark just outside the view can still show its label
        // inside it.
        const int64_t from = std::max<int64_t>(0, int64_t(std::floor((scroll - kAxisWidth - sc.beatLabelPx) / perTick)));
        // The end is capped at the canvas width, so no marks are drawn past the time line.
        const int64_t to = int64_t(std::ceil(endPx / perTick));
        QColor faint = palette().windowText().color();
        faint.setAlpha(140);
        p.setClipRect(kAxisWidth, 0, width() - kAxisWidth, height());  // not over the track numbers' corner
        for (const BarMark& m : barMarks(*view_->barMap_, from, to, sc)) {
            // The ruler spans the axis corner too, so its x includes kAxisWidth; the clip rect
            // above keeps marks out of that corner.
            const int x = kAxisWidth + int(std::lround(double(m.tick) * perTick)) - scroll;
            // Beat 1 starts a bar: it gets a 6 px tick in the full text colour; other beats get a
            // faint 3 px tick.
            const bool bar = m.beat == 1;
            p.setPen(bar ? palette().windowText().color() : faint);
            p.drawLine(x, height() - (bar ? 6 : 3), x, height());
            if (m.label) p.drawText(x + 2, fm.ascent() + 2, QString::fromStdString(m.text));
        }
        if (view_->playTick_ >= 0) {
            // xOfSongTick gives viewport coordinates; adding the axis width maps them into the
            // ruler. A line left of the viewport is not drawn.
            const double x = kAxisWidth + std::round(view_->xOfSongTick(view_->playTick_));
            if (x >= kAxisWidth) p.fillRect(QRectF(x - 1, 0, 2, height()), kPlayLineColour);
        }
    }

private:
    TrackSyncView* view_;
};

class TrackSyncView::Axis : public QWidget {
public:
    explicit Axis(TrackSyncView* v) : QWidget(v), view_(v) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().windowText().color());
        const double ppc = view_->pixelsPerCm();
        const int scroll = view_->verticalScrollBar()->value();
        const double viewCm = view_->viewport()->height() / ppc;
        // Recomputed on each paint from the bar count and the viewport height in cm, so track
        // number k + 1 is centred at (k + 0.5) bar heights, matching its bar's row.
        const tracksync::TrackAxis axis = tracksync::trackAxis(view_->bars_.size(), viewCm);
        const int rowH = int(std::lround(view_->barHeightPx()));
        for (size_t k = 0; k < axis.labelCentreCm.size(); ++k) {
            const int y = int(std::lround(axis.labelCentreCm[k] * ppc)) - scroll;
            // Numbers more than one row outside the widget are skipped.
            if (y < -rowH || y > height() + rowH) continue;
            p.drawText(QRect(0, y - rowH / 2, width() - 6, rowH), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(k + 1));
        }
    }

private:
    TrackSyncView* view_;
};

// ---- the time line ----

TrackSyncView::TrackSyncView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Picture2"));
    viewport()->setObjectName(QStringLiteral("Picture1"));
    ruler_ = new Ruler(this);
    ruler_->setObjectName(QStringLiteral("xAchse"));
    axis_ = new Axis(this);
    axis_->setObjectName(QStringLiteral("yAchse"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    // The margins leave room for the axis at the left and the ruler on top; layoutCanvas places
    // those widgets into them.
    setViewportMargins(kAxisWidth, kRulerHeight, 0, 0);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // With tracking off, mouseMoveEvent arrives only while a button is held, so only during a
    // press.
    viewport()->setMouseTracking(false);
    setMinimumSize(200, 120);
}

double TrackSyncView::pixelsPerCm() const { return logicalDpiX() / 2.54; }
double TrackSyncView::barHeightPx() const { return tracksync::kBarHeightTwips / tracksync::kTwipsPerCm * pixelsPerCm(); }
double TrackSyncView::canvasWidthCm() const { return tracksync::kCanvasWidthTwips / tracksync::kTwipsPerCm; }

// A new song clears the selection and any press or drag, because their row numbers belonged to the
// old song.
void TrackSyncView::setSong(const File* song) {
    song_ = song;
    selected_ = -1;
    pressed_ = -1;
    dragging_ = false;
    reload();
}

void TrackSyncView::reload() {
    // Bars and bar map are rebuilt from the song's current state at the current zoom; the ruler
    // paints from the bar map.
    bars_ = song_ ? tracksync::trackBars(*song_, zoom_) : std::vector<tracksync::Bar>{};
    barMap_ = song_ ? std::make_unique<BarMap>(*song_) : nullptr;
    ruler_->update();
    // Rows past the new track count are dropped. A press on a vanished row also cancels its drag,
    // so no drop can name that row.
    if (selected_ >= int(bars_.size())) selected_ = -1;
    if (pressed_ >= int(bars_.size())) {
        pressed_ = -1;
        dragging_ = false;
    }
    layoutCanvas();
    viewport()->update();
    axis_->update();
}

void TrackSyncView::setZoom(double zoom) {
    zoom_ = zoom;
    reload();
    ruler_->update();
}

void TrackSyncView::setSelectedRow(int row) {
    // A row outside the bars means no selection (−1).
    selected_ = row >= 0 && row < int(bars_.size()) ? row : -1;
    viewport()->update();
}

void TrackSyncView::layoutCanvas() {
    const double ppc = pixelsPerCm();
    const tracksync::TrackAxis axis = tracksync::trackAxis(bars_.size(), viewport()->height() / ppc);
    const int canvasW = int(std::ceil(canvasWidthCm() * ppc));
    const int canvasH = int(std::ceil(axis.canvasHeightCm * ppc));
    // The range is the canvas width in pixels minus the visible width; 300.4 cm at 96 dpi is about
    // 11354 px.
    horizontalScrollBar()->setRange(0, std::max(0, canvasW - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(int(ppc));
    // Vertical scrolling is allowed only when trackAxis finds that the bars do not fit; otherwise
    // the range is 0..0 and the bar is disabled.
    verticalScrollBar()->setRange(0, axis.vScrollEnabled ? std::max(0, canvasH - viewport()->height()) : 0);
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(int(barHeightPx()));
    verticalScrollBar()->setEnabled(axis.vScrollEnabled);
    const QRect vr = viewport()->geometry();
    // The ruler runs from x 0 to the viewport's right edge, covering the corner above the axis;
    // the axis sits left of the viewport at the same height.
    ruler_->setGeometry(0, vr.top() - kRulerHeight, vr.right() + 1, kRulerHeight);
    axis_->setGeometry(vr.left() - kAxisWidth, vr.top(), kAxisWidth, vr.height());
}

QRectF TrackSyncView::barRect(int row) const {
    if (row < 0 || row >= int(bars_.size())) return {};
    const tracksync::Bar& b = bars_[size_t(row)];
    const double ppc = pixelsPerCm();
    double left = b.leftCm;
    // The pressed bar follows the pointer while it is dragged.
    if (row == pressed_ && dragging_) left = landing_ / zoom_ / 1000.0;
    return QRectF(left * ppc - horizontalScrollBar()->value(), b.topCm * ppc - verticalScrollBar()->value(),
                  std::max(b.widthCm * ppc, 2.0), b.heightCm * ppc);
}

int TrackSyncView::barAt(QPoint p) const {
    const double h = barHeightPx();
    // The row comes from y alone; the barRect check then rejects points left of a bar's start or
    // right of its end.
    const int row = int(std::floor((p.y() + verticalScrollBar()->value()) / h));
    if (row < 0 || row >= int(bars_.size())) return -1;
    return barRect(row).contains(p) ? row : -1;
}

double TrackSyncView::canvasTwips(int viewportX) const {
    // Converts a viewport x to twips from the canvas's left edge, scroll included, which is what
    // landingStartzeit expects.
    return (viewportX + horizontalScrollBar()->value()) / pixelsPerCm() * tracksync::kTwipsPerCm;
}

void TrackSyncView::showRow(int row) {
    if (row < 0 || row >= int(bars_.size())) return;
    const QRectF r = barRect(row);
    QScrollBar* v = verticalScrollBar();
    // Scrolls only as far as needed: the row's top up to 0, or its bottom down to the viewport's
    // bottom.
    if (r.top() < 0) v->setValue(v->value() + int(std::floor(r.top())));
    else if (r.bottom() > viewport()->height()) v->setValue(v->value() + int(std::ceil(r.bottom())) - viewport()->height());
}

void TrackSyncView::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect clip = e->rect();
    const double h = barHeightPx();
    const int scrollY = verticalScrollBar()->value();
    // Only the rows in view.
    const int first = std::max(0, int(std::floor((clip.top() + scrollY) / h)));
    const int last = std::min(int(bars_.size()) - 1, int(std::floor((clip.bottom() + scrollY) / h)));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int row = first; row <= last; ++row) {
        // Trimming a pixel at top and bottom leaves a gap between neighbouring rows.
        const QRectF r = barRect(row).adjusted(0, 1, 0, -1);
        if (!r.intersects(clip)) continue;
        const bool sel = row == selected_;
        // The selected bar takes the highlight colour; the others are green.
        p.fillRect(r, sel ? palette().highlight() : QBrush(kBarColour));
        if (row == pressed_ && dragging_) {
            p.setPen(QPen(palette().text().color(), 1, Qt::DashLine));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        const std::string& caption = bars_[size_t(row)].caption;
        if (!caption.empty()) {
            p.setPen(palette().highlightedText().color());
            p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       fromBytes(caption));
        }
    }
    // The play line is drawn over the bars across the whole clip height.
    if (playTick_ >= 0) p.fillRect(QRectF(std::round(xOfSongTick(playTick_)) - 1, clip.top(), 2, clip.height()), kPlayLineColour);
}

double TrackSyncView::xOfSongTick(int64_t tick) const {
    // The reverse of Bar::leftCm: ticks to cm (tick / 1000 / zoom), then to pixels, minus the
    // scroll. At zoom 1 and 96 dpi, tick 1000 lies about 37.8 px in at scroll 0.
    return double(tick) * pixelsPerCm() / (1000.0 * zoom_) - horizontalScrollBar()->value();
}

void TrackSyncView::setPlayPosition(int64_t tick) {
    // follow is restarted when a position arrives after there was none (−1).
    if (tick >= 0 && playTick_ < 0) follow.restart();
    playTick_ = tick;
    const double x = tick < 0 ? -1 : std::round(xOfSongTick(tick));
    // When pageTo answers true, the view scrolls by x so the play position becomes the new left
    // edge, clamped to the scroll range.
    if (tick >= 0 && follow.pageTo(x, 0, viewport()->width())) {
        // paging_ marks this scroll as the view's own, so scrollContentsBy does not report it as
        // scrolled by hand.
        paging_ = true;
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(std::clamp(bar->value() + int(std::floor(x)), 0, bar->maximum()));
        paging_ = false;
        // Recomputed in the new scroll coordinates; scrollContentsBy has already repainted the
        // whole view.
        playX_ = std::round(xOfSongTick(tick));
        return;
    }
    // An unchanged x needs no repaint.
    if (x == playX_) return;
    // Only 6 px strips at the old and new x are repainted, in the viewport and, shifted by the
    // axis width, in the ruler; −1 (no position) is skipped.
    for (double at : {playX_, x}) {
        if (at < 0) continue;
        viewport()->update(QRect(int(at) - 3, 0, 6, viewport()->height()));
        ruler_->update(QRect(kAxisWidth + int(at) - 3, 0, 6, ruler_->height()));
    }
    playX_ = x;
}

void TrackSyncView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    layoutCanvas();
}

void TrackSyncView::scrollContentsBy(int dx, int) {
    viewport()->update();
    ruler_->update();
    axis_->update();
    // Any horizontal scroll during playback that paging did not cause is reported to follow, and
    // playX_ moves to the new coordinates.
    if (paging_ || playTick_ < 0 || dx == 0) return;
    follow.scrolledByHand();
    playX_ = std::round(xOfSongTick(playTick_));
}

void TrackSyncView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int row = barAt(e->position().toPoint());
    if (row < 0) return;
    pressed_ = row;
    dragging_ = false;
    pressPos_ = e->position().toPoint();
    // Where on the bar it was grabbed, so the bar keeps its place under the pointer.
    grabTwips_ = (e->position().x() - barRect(row).left()) / pixelsPerCm() * tracksync::kTwipsPerCm;
    // landing_ starts at the track's Startzeit; barRect uses it only once dragging_ is set.
    landing_ = song_ ? song_->trackCol[size_t(row)]->Startzeit : 0;
    setSelectedRow(row);
    emit barPressed(row);
}

void TrackSyncView::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_ < 0 || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint pos = e->position().toPoint();
    // A drag starts only after the pointer moves the platform's drag distance; smaller moves leave
    // the press a click.
    if (!dragging_ && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    landing_ = tracksync::landingStartzeit(canvasTwips(pos.x()), grabTwips_, zoom_);
    viewport()->update();
    emit dragMoved(pressed_, landing_);
}

void TrackSyncView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || pressed_ < 0) return;
    const int row = pressed_;
    const bool moved = dragging_;
    // Recomputed at the release point, so the drop uses where the pointer was let go even if no
    // move event came from there.
    if (moved) landing_ = tracksync::landingStartzeit(canvasTwips(e->position().toPoint().x()), grabTwips_, zoom_);
    pressed_ = -1;
    dragging_ = false;
    grabTwips_ = 0;
    viewport()->update();
    // The pressed track is the one that moves, wherever the pointer is let go; a click moves nothing.
    if (moved) emit barDropped(row, landing_);
}

// ---- the window ----

KanalSynchronisationForm::KanalSynchronisationForm(QWidget* parent)
    : ToolWindow("KanalSynchronisationForm", tr(kSyncTitle), {900, 560}, Kind::Tool, parent) {
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMaxVisibleItems(20);
    Startzeit = new QLineEdit(this);
    Startzeit->setObjectName(QStringLiteral("Startzeit"));
    Startzeit->setMaximumWidth(110);
    // eventFilter filters the box's keys: Up and Down step the value, Enter commits, and only
    // digits can be typed.
    Startzeit->installEventFilter(this);
    RealTimeLbl = new QLabel(this);
    RealTimeLbl->setObjectName(QStringLiteral("RealTimeLbl"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    VergrößernAction = Toolbar1->addAction(lupe(true), tr("Vergrößern"));
    VerkleinernAction = Toolbar1->addAction(lupe(false), tr("Verkleinern"));

    Picture2 = new TrackSyncView(this);
    // The play line of the song shown, where its playback has reached.
    connect(&playForm(), &PlayForm::positionChanged, this, [this](SongDocument* d, qint64 tick, double, bool) {
        if (d == doc_) Picture2->setPlayPosition(tick);
    });
    // When playback ends, the line is hidden (−1).
    connect(&playForm(), &PlayForm::playbackEnded, this, [this] { Picture2->setPlayPosition(-1); });
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(Combo1, 2);
    top->addWidget(Combo2, 2);
    top->addWidget(new QLabel(tr("Startzeit:"), this));
    top->addWidget(Startzeit);
    top->addWidget(RealTimeLbl, 1);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 0);
    lay->addWidget(Toolbar1);
    lay->addLayout(top);
    lay->addWidget(Picture2, 1);
    lay->addWidget(StatusBar1);

    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Startzeit, &QLineEdit::textChanged, this, [this] { Startzeit_Change(); });
    connect(Startzeit, &QLineEdit::editingFinished, this, [this] { commitTyped(); });
    connect(VergrößernAction, &QAction::triggered, this, [this] { Vergrößern(); });
    connect(VerkleinernAction, &QAction::triggered, this, [this] { Verkleinern(); });
    connect(Picture2, &TrackSyncView::barPressed, this, [this](int row) {
        // Committing first closes a typed run's step before the selection moves to another track.
        commitTyped();
        selectTrack(row);
    });
    connect(Picture2, &TrackSyncView::dragMoved, this,
            [this](int, int32_t landing) { StatusBar1->showMessage(QString::number(landing)); });
    connect(Picture2, &TrackSyncView::barDropped, this,
            [this](int row, int32_t startzeit) { barDropped(row, startzeit); });

    connect(&songRegistry(), &SongRegistry::songChanged, this,
            [this](SongDocument* d, const ChangeNotice& n) { songChanged(d, n); });

    // songs_ fills Combo1 and calls songChosen for each choice, which is how doc_ gets set.
    songs_ = new SongChoice(this, Combo1);
    songs_->chosen = [this] { songChosen(); };
    songs_->start();
    // The track the song's file window shows is chosen at first; another song starts with none.
    if (doc_) {
        const TrackPtr shown = shownTrack(doc_);
        showSong(shown);
    }
}

int KanalSynchronisationForm::fileNr() const { return songRegistry().numberOf(doc_); }

int KanalSynchronisationForm::selectedTrack() const {
    // selected_ holds the track itself, not a row, so its row is looked up again; −1 once the
    // track is no longer in the song.
    if (!doc_ || !selected_) return -1;
    const auto& col = doc_->song().trackCol;
    const auto it = std::find(col.begin(), col.end(), selected_);
    return it == col.end() ? -1 : int(it - col.begin());
}

double KanalSynchronisationForm::zoom() const { return Picture2->zoom(); }

void KanalSynchronisationForm::NewFileNr(int n) { songs_->choose(songRegistry().at(n)); }

void KanalSynchronisationForm::songChosen() {
    // Committed while doc_ is still the old song, so the open step ends on the song it was opened
    // on.
    commitTyped();
    typing_ = false;
    doc_ = songs_->document();
    // With no song left in the registry the window closes; if songs remain but none is chosen, the
    // view stays empty.
    if (!doc_ && songRegistry().empty()) {
        closeWindow();  // nothing left to show
        return;
    }
    showSong(nullptr);
}

void KanalSynchronisationForm::showSong(const TrackPtr& selected) {
    // Cleared while the view and the rows are rebuilt, then set again;
    // selectTrack(selectedTrack()) gives −1 if the track is not in this song.
    selected_ = nullptr;
    Picture2->setPlayPosition(-1);
    Picture2->setSong(doc_ ? &doc_->song() : nullptr);
    {
        // The blocker stops clearing and refilling from running Combo2_Click, which would commit
        // and select a track.
        const QSignalBlocker quiet(Combo2);
        Combo2->clear();
        if (doc_)
            for (const std::string& row : trackRows(doc_->song())) Combo2->addItem(fromBytes(row));
        Combo2->setCurrentIndex(-1);  // no track chosen
    }
    selected_ = selected;
    selectTrack(selectedTrack());
}

void KanalSynchronisationForm::Combo2_Click() {
    commitTyped();
    const int row = Combo2->currentIndex();
    selectTrack(row);
    Picture2->showRow(row);
}

void KanalSynchronisationForm::selectTrack(int row) {
    // trackAt counts from 1, hence row + 1; a row that names no track leaves nothing selected, in
    // the view and in Combo2 alike.
    selected_ = doc_ && row >= 0 ? trackAt(doc_->song(), row + 1) : nullptr;
    Picture2->setSelectedRow(selected_ ? row : -1);
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->setCurrentIndex(selected_ ? row : -1);
    }
    // While typing, the box keeps the user's text instead of being overwritten with the track's
    // value.
    if (!typing_) showStartzeit();
}

void KanalSynchronisationForm::showStartzeit() {
    // The blocker stops setText from running Startzeit_Change, which would open a step.
    const QSignalBlocker quiet(Startzeit);
    if (!selected_) {
        Startzeit->clear();
        RealTimeLbl->clear();
        return;
    }
    Startzeit->setText(QString::number(selected_->Startzeit));
    showRealTime(selected_->Startzeit);
}

void KanalSynchronisationForm::showRealTime(int32_t startzeit) {
    if (!doc_ || !selected_) {
        RealTimeLbl->clear();
        return;
    }
    RealTimeLbl->setText(QString::fromStdString(tracksync::realStartText(doc_->song(), startzeit)));
}

void KanalSynchronisationForm::Startzeit_Change() {
    if (!doc_ || !selected_) {
        RealTimeLbl->clear();
        return;
    }
    // typedStartzeit already limits the value to 0..INT32_MAX; checkStartzeit then refuses
    // anything past kLastFileTick.
    const int32_t value = tracksync::typedStartzeit(bytesOf(Startzeit->text()));
    if (ToolOutcome bad = tracksync::checkStartzeit(value); !bad.ok()) {
        // The key is refused: the box shows what the track has.
        showStartzeit();
        showRefusal(bad);
        return;
    }
    // The bar follows every key; the history gets one step when the value is committed.
    if (!typing_ && value != selected_->Startzeit) {
        // The first change of a run opens the song's step; beginStep returning false leaves
        // typing_ false, so later keys try again.
        if (!doc_->beginStep(U(kSyncTitle))) {
            showStartzeit();  // the song is busy: the box shows what the track has
            return;
        }
        typing_ = true;
    }
    if (typing_) {
        // Every key of the run edits through the same open step, followed by stepChanged.
        tracksync::shiftTrack(*doc_->openStep(), selected_, value);
        doc_->stepChanged();
    }
    showRealTime(value);
}

void KanalSynchronisationForm::commitTyped() {
    if (!typing_) return;
    typing_ = false;
    // The step is ended only if the song still has it open.
    if (doc_ && doc_->openStep()) doc_->endStep();
}

void KanalSynchronisationForm::barDropped(int row, int32_t startzeit) {
    // Clears the landing number the drag showed in the status bar.
    StatusBar1->clearMessage();
    commitTyped();
    if (!doc_) return;
    const TrackPtr track = trackAt(doc_->song(), row + 1);
    if (!track) return;
    // A drop at the same Startzeit makes no step; otherwise runToolStep wraps the shift in one
    // titled step.
    if (track->Startzeit != startzeit)
        runToolStep(doc_, U(kSyncTitle), [&](SongEdit& e) { return tracksync::shiftTrack(e, track, startzeit); });
    // Reselecting after commitTyped refreshes the box, since typing_ is false by then.
    selectTrack(row);
}

void KanalSynchronisationForm::Vergrößern() { Picture2->setZoom(tracksync::zoomIn(Picture2->zoom())); }
void KanalSynchronisationForm::Verkleinern() { Picture2->setZoom(tracksync::zoomOut(Picture2->zoom())); }

bool KanalSynchronisationForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Startzeit && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            Startzeit->setText(QString::fromStdString(
                tracksync::stepTypedStartzeit(bytesOf(Startzeit->text()), k->key() == Qt::Key_Up ? 1 : -1)));
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter ends the typed run's step and is not passed on.
            commitTyped();
            return true;
        }
        // Digits and Backspace; keys without text (arrows, Delete, Tab) keep their usual work.
        const QString t = k->text();
        // Any other printable key is swallowed, so signs, decimal points and letters cannot be
        // typed.
        if (k->key() != Qt::Key_Backspace && !t.isEmpty() && t.at(0).isPrint() &&
            !(t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9')))
            return true;
        // Pasting would bring in anything: the box takes typed digits only.
        if (k->matches(QKeySequence::Paste)) return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void KanalSynchronisationForm::songChanged(SongDocument* doc, const ChangeNotice& notice) {
    if (doc != doc_) return;
    // A notice without details is handled like a track list change.
    if (notice.trackList || notice.detailed == false) {
        // Tracks added, removed or moved: the rows again; the chosen track is followed by identity.
        const TrackPtr keep = selected_;
        Picture2->reload();
        {
            const QSignalBlocker quiet(Combo2);
            Combo2->clear();
            for (const std::string& row : trackRows(doc_->song())) Combo2->addItem(fromBytes(row));
        }
        // keep only decides whether to look for a track; selectedTrack finds it by identity among
        // the new rows, or gives −1 if it is gone.
        selectTrack(keep ? selectedTrack() : -1);
        return;
    }
    // Other changes keep the rows, but bar positions and lengths may differ, so the bars are
    // rebuilt.
    Picture2->reload();
    // Undo, redo or another window moved the track: the box shows its value (not while it is typed).
    if (!typing_) showStartzeit();
}

void KanalSynchronisationForm::closing() {
    // Ends a typed step that is still open before the window goes.
    commitTyped();
}
