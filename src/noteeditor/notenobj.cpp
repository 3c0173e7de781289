// The note editor control: a painted piano roll with keyboard and mouse editing.
#include "noteeditor/notenobj.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "app/appstate.h"
#include "core/dialogs.h"
#include "core/songdocument.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "playback/audition.h"

namespace {

constexpr double kW = NotenObj::kPicWidth;
constexpr double kH = NotenObj::kPicHeight;
constexpr double kB = kH / 128.0;
constexpr double kEdge = 50.0 / 567.0;   // edge zone of a note, cm
constexpr double kRulerHeight = 0.5;     // cm
constexpr double kRightColumn = 3.3;     // cm: VScroll, details and length buttons

// Whole numbers round half to even, as everywhere in the program.
double roundEven(double v) { return std::nearbyint(v); }

int32_t clampTicks(int64_t v) {
    if (v < 0) return 0;
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

int clampMidi(int v) { return std::clamp(v, 0, 127); }

QColor vbColour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Pitch-class name of note n ("C", "C#" ...), without the octave.
QString pitchName(int n) { return QString::fromLatin1(pitchClassName(n).c_str()); }

QString fullName(int n) { return QString::fromLatin1(noteName(n).c_str()); }

// Note bar captions: "C5" for 60.
QString caption(int n) { return fullName(n); }

// A simple note symbol for the length buttons: 0 = 1/32 ... 5 = 1/1.
QIcon noteIcon(int i) {
    QPixmap pm(22, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    QRectF head(4, 19, 8, 6);
    bool hollow = i >= 4;
    p.save();
    p.translate(head.center());
    p.rotate(-20);
    p.setBrush(hollow ? Qt::NoBrush : QBrush(Qt::black));
    p.drawEllipse(QRectF(-4, -2.8, 8, 5.6));
    p.restore();
    if (i < 5) {
        p.drawLine(QPointF(11.5, 21), QPointF(11.5, 3));
        int flags = i <= 2 ? 3 - i : 0;  // 1/32: 3 flags, 1/16: 2, 1/8: 1
        for (int f = 0; f < flags; ++f) {
            QPainterPath path(QPointF(11.5, 3 + f * 4));
            path.cubicTo(QPointF(15, 6 + f * 4), QPointF(18, 8 + f * 4), QPointF(16, 13 + f * 4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    }
    return QIcon(pm);
}

}  // namespace

// The viewport: keyboard strip and canvas. Forwards everything to the editor.
class NotePic : public QWidget {
public:
    explicit NotePic(NotenObj* o) : QWidget(o), o_(o) {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        o_->paintCanvas(p, e->rect());
    }
    void keyPressEvent(QKeyEvent* e) override {
        o_->canvasKeyDown(e);
        o_->canvasKeyPress(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override { o_->canvasKeyUp(e); }
    void mousePressEvent(QMouseEvent* e) override { o_->canvasMousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { o_->canvasMouseMove(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { o_->canvasMouseRelease(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && o_->hitNote(o_->toCanvas(e->position()).x(),
                                                         o_->toCanvas(e->position()).y()) < 0)
            o_->UnmarkAll();
        o_->canvasMousePress(e);
    }
    void focusInEvent(QFocusEvent*) override { o_->canvasFocusIn(); }
    void wheelEvent(QWheelEvent* e) override {
        int steps = e->angleDelta().y() / 120;
        if (steps == 0) steps = e->angleDelta().x() / 120;
        QScrollBar* bar = (e->modifiers() & Qt::ShiftModifier) ? o_->scroll : o_->VScroll;
        bar->setValue(bar->value() - steps);
        e->accept();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) return o_->canvasToolTip(static_cast<QHelpEvent*>(e));
        return QWidget::event(e);
    }

private:
    NotenObj* o_;
};

// The time ruler above the canvas.
class NoteRuler : public QWidget {
public:
    explicit NoteRuler(NotenObj* o) : QWidget(o), o_(o) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        o_->paintRuler(p);
    }

private:
    NotenObj* o_;
};

NotenObj::NotenObj(QWidget* parent) : QWidget(parent) {
    faktor = 200;
    Frame1 = new NoteRuler(this);
    Picture1 = new NotePic(this);
    setFocusProxy(Picture1);
    scroll = new QScrollBar(Qt::Horizontal, this);
    VScroll = new QScrollBar(Qt::Vertical, this);
    connect(scroll, &QScrollBar::valueChanged, this, [this] { scroll_Change(); });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(StatusBar1);
        panels_[i]->setMinimumWidth(60);
        StatusBar1->addWidget(panels_[i], 1);
    }

    NotenDetails = new QGroupBox("Notendetails", this);
    auto* dl = new QVBoxLayout(NotenDetails);
    dl->setContentsMargins(4, 2, 4, 4);
    dl->setSpacing(1);
    auto addField = [&](const QString& cap, QWidget* w) {
        dl->addWidget(new QLabel(cap, NotenDetails));
        dl->addWidget(w);
        w->installEventFilter(this);
    };
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    Startzeit = new QLineEdit(NotenDetails);
    Länge = new QLineEdit(NotenDetails);
    Lautstärke = new QLineEdit(NotenDetails);
    for (QLineEdit* f : {Startzeit, Länge, Lautstärke}) {
        f->setValidator(digits);
        connect(f, &QLineEdit::textEdited, this, [this, f] { detailEdited(f); });
    }
    Notenwert = new QComboBox(NotenDetails);
    Oktave = new QComboBox(NotenDetails);
    KanalCmb = new QComboBox(NotenDetails);
    addField("Startzeit", Startzeit);
    addField("Länge", Länge);
    addField("Lautstärke", Lautstärke);
    addField("Notenwert", Notenwert);
    addField("Oktave", Oktave);
    addField("Kanal", KanalCmb);

    Ansicht = new QGroupBox("Noten einfügen", this);
    auto* al = new QGridLayout(Ansicht);
    al->setContentsMargins(4, 2, 4, 4);
    al->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(Ansicht);
        b->setIcon(noteIcon(i));
        b->setIconSize(QSize(22, 28));
        b->setAutoFillBackground(true);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { clickLength(i); });
        LengthL[i] = b;
        al->addWidget(b, i / 3, i % 3);
    }

    Events = new QMenu(this);
    actAusschneiden = Events->addAction("Ausschneiden", this, [this] { Ausschneiden_Click(); });
    actKopieren = Events->addAction("Kopieren", this, [this] { Kopieren_Click(); });
    actEinfuegen = Events->addAction("Einfügen", this, [this] { Einfügen_Click(); });
    Events->addSeparator();
    actAlleMarkieren = Events->addAction("Alle markieren", this, [this] { MarkAll(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    spaceRelease_ = new QTimer(this);
    spaceRelease_->setSingleShot(true);
    spaceRelease_->setInterval(30);
    connect(spaceRelease_, &QTimer::timeout, this, [this] { keyUp(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, [this] {
        selVisible_ = !selVisible_;
        QPointF a = canvasToWidget(selX_, std::min(selY1_, selY2_));
        QPointF b = canvasToWidget(selX_, std::max(selY1_, selY2_));
        Picture1->update(QRectF(a.x() - 3, a.y() - 2, 6, b.y() - a.y() + 4).toAlignedRect());
    });

    // User choices act on the marked notes, also when the shown entry is chosen again.
    connect(KanalCmb, &QComboBox::activated, this, [this](int pos) {
        if (suppressDetails_ || pos < 0) return;
        int shown = std::min<int>(labelsUsed_, noteCol.size());
        std::vector<int> marked;
        for (int i = 0; i < shown; ++i)
            if (views_[i].marked) marked.push_back(i);
        if (marked.empty()) return;
        if (!edit("Kanal ändern", [&](SongEdit& e) {
                for (int i : marked) {
                    EventO v = *noteCol[i];
                    v.Kanal = static_cast<uint8_t>(pos + 1);
                    e.setEvent(currTrack, noteCol[i], v);
                }
            }))
            return;
        changed();
    });
    connect(Notenwert, &QComboBox::activated, this, [this](int) {
        if (!suppressDetails_) ApplyNoteValue();
    });
    connect(Oktave, &QComboBox::currentIndexChanged, this, [this](int pos) { octaveChosen(pos); });
    connect(Oktave, &QComboBox::activated, this, [this](int) {
        if (!suppressDetails_) ApplyNoteValue();
    });

    // Start-up; nothing of it while a song window closes or the program quits.
    if (closingSong) return;
    statusBusy("Notenobjekt initialisieren...", 0);
    pump();
    KanalCmb->blockSignals(true);
    for (int k = 1; k <= 16; ++k) KanalCmb->addItem(QString::number(k));
    KanalCmb->setCurrentIndex(0);
    KanalCmb->blockSignals(false);
    Oktave->blockSignals(true);
    for (int o = 0; o <= 10; ++o) Oktave->addItem(QString::number(o));
    Oktave->setCurrentIndex(-1);
    Oktave->blockSignals(false);
    fillNoteNames(0, {});
    DrawKeyboard();
    for (int n = 0; n < 128; ++n) NoteCmb << pitchName(n) + " " + QString::number(n / 12);
    faktor = 200;
    noteFontSize_ = FitFontSize(kB);
    statusIdle();
}

NotenObj::~NotenObj() {
    if (activeEditor == this) activeEditor = nullptr;
}

// ---------------------------------------------------------------- geometry

double NotenObj::pxPerCmX() const { return logicalDpiX() / 2.54; }
double NotenObj::pxPerCmY() const { return logicalDpiY() / 2.54; }
QWidget* NotenObj::canvasWidget() const { return Picture1; }

double NotenObj::CalcXPos(double ticks) const { return ticks / faktor; }
double NotenObj::CalcYPos(double note) const { return kH - kB * note - kB; }

int NotenObj::CalcNote(double y) const {
    double v = roundEven(128.0 - y / kB - 1.5 * kB);
    if (v >= 128) return 127;
    if (v < 0) return 0;
    return clampMidi(static_cast<int>(v));
}

int NotenObj::selNote() const { return CalcNote((selY1_ + selY2_) / 2); }
double NotenObj::SelXPos() const { return selX_; }

QPointF NotenObj::toCanvas(const QPointF& p) const {
    return {p.x() / pxPerCmX() - canvasLeft_, p.y() / pxPerCmY() - canvasTop_};
}

QPointF NotenObj::canvasToWidget(double x, double y) const {
    return {(canvasLeft_ + x) * pxPerCmX(), (canvasTop_ + y) * pxPerCmY()};
}

int NotenObj::FitFontSize(double hCm) const {
    for (int s = 1; s < 200; ++s) {
        QFont f = font();
        f.setPointSize(s);
        QFontMetrics fm(f, Picture1);
        if (fm.height() / pxPerCmY() > hCm) return s + 1;
    }
    return 8;
}

int NotenObj::NoteLength(int i) const {
    switch (i) {
        case 0: return static_cast<int>(roundEven(auflösung / 8.0));
        case 1: return static_cast<int>(roundEven(auflösung / 4.0));
        case 2: return static_cast<int>(roundEven(auflösung / 2.0));
        case 3: return auflösung;
        case 4: return 2 * auflösung;
        case 5: return 4 * auflösung;
        default: return 0;
    }
}

QString NotenObj::NoteLengthTip(int i) const {
    return "[" + QString::number(NoteLength(i)) + "] Ticks";
}

QString NotenObj::statusText(int panel) const {
    return panel >= 1 && panel <= 4 ? panels_[panel - 1]->text() : QString();
}

int NotenObj::hScrollValue() const { return scroll->value(); }
int NotenObj::vScrollValue() const { return VScroll->value(); }

void NotenObj::pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void NotenObj::changed() {
    if (onChanged) onChanged();
}

void NotenObj::setDocument(SongDocument* doc) {
    if (doc_) disconnect(doc_, nullptr, this, nullptr);
    doc_ = doc;
    if (doc_) connect(doc_, &SongDocument::changed, this, [this](const ChangeNotice& n) { onSongChanged(n); });
}

bool NotenObj::edit(const char* name, const std::function<void(SongEdit&)>& fn) {
    selfEdit_ = true;
    bool ok = true;
    if (doc_) {
        ok = doc_->edit(QString::fromUtf8(name), fn);
    } else {
        File scratch;  // a track of no song: its lists change, nothing is recorded
        SongEdit e(scratch);
        fn(e);
    }
    selfEdit_ = false;
    return ok;
}

void NotenObj::beginGesture(const char* name) {
    if (gestureOpen_) return;
    gestureOpen_ = !doc_ || doc_->beginStep(QString::fromUtf8(name)) != nullptr;
}

void NotenObj::gesturePart(const std::function<void(SongEdit&)>& fn) {
    if (!gestureOpen_) return;
    selfEdit_ = true;
    if (doc_ && doc_->openStep()) {
        fn(*doc_->openStep());
        doc_->stepChanged();
    } else if (!doc_) {
        File scratch;
        SongEdit e(scratch);
        fn(e);
    }
    selfEdit_ = false;
}

void NotenObj::endGesture() {
    if (!gestureOpen_) return;
    gestureOpen_ = false;
    selfEdit_ = true;
    if (doc_) doc_->endStep();
    selfEdit_ = false;
}

// Changes made elsewhere (undo, redo, the event list, tools): a few changed or added notes are redrawn one
// by one, anything else draws the track anew where the view stands.
void NotenObj::onSongChanged(const ChangeNotice& n) {
    if (selfEdit_ || !currTrack) return;
    if (!n.touches(currTrack.get()) && !n.songFields) return;
    if (n.songFields) {
        if (doc_) auflösung = doc_->song().auflösung;
        InitLength();
    }
    bool whole = !n.detailed || !n.removed.empty() || n.changed.size() + n.added.size() > 256 || n.songFields;
    if (!whole) {
        for (const auto& e : n.changed) {
            auto it = std::find(noteCol.begin(), noteCol.end(), e);
            if (it == noteCol.end()) {
                if (e->description == "NoteOn") whole = true;  // became a note
                continue;
            }
            if (e->description != "NoteOn") {
                whole = true;
                break;
            }
            RedrawNote(e, int(it - noteCol.begin()));
        }
    }
    if (!whole) {
        for (const auto& e : n.added) {
            if (e->description != "NoteOn") continue;
            if (std::find(currTrack->eventsCol.begin(), currTrack->eventsCol.end(), e) == currTrack->eventsCol.end())
                continue;
            noteCol.push_back(e);
            DrawNote(e);
        }
    }
    if (whole) {
        const int h = scroll->value(), v = VScroll->value();
        DrawNotes(currTrack);
        RestoreScroll(h);
        VScroll->setValue(std::min(v, VScroll->maximum()));
    }
    Picture1->update();
}

void NotenObj::activated() {
    if (auto* host = qobject_cast<FileForm*>(MDIForm)) host->tabStripHelp = true;
    if (onActivated) onActivated();
}

// ---------------------------------------------------------------- index of shown views

void NotenObj::rebuildIndex() const {
    for (auto& r : rowIndex_) r.clear();
    rowMaxWidth_.fill(0);
    for (int k = 0; k < labelsUsed_; ++k) {
        const View& v = views_[k];
        rowIndex_[v.note].emplace_back(v.left, k);
        rowMaxWidth_[v.note] = std::max(rowMaxWidth_[v.note], v.width);
    }
    for (auto& r : rowIndex_) std::sort(r.begin(), r.end());
    indexDirty_ = false;
}

void NotenObj::indexInsert(int k) const {
    const View& v = views_[k];
    auto& r = rowIndex_[v.note];
    std::pair<double, int> key(v.left, k);
    r.insert(std::lower_bound(r.begin(), r.end(), key), key);
    rowMaxWidth_[v.note] = std::max(rowMaxWidth_[v.note], v.width);
}

void NotenObj::indexRemove(int k) const {
    const View& v = views_[k];
    auto& r = rowIndex_[v.note];
    std::pair<double, int> key(v.left, k);
    auto it = std::lower_bound(r.begin(), r.end(), key);
    if (it != r.end() && *it == key) r.erase(it);
    else indexDirty_ = true;  // out of step: rebuild on next use
}

int NotenObj::hitNote(double x, double y) const {
    double rowF = std::floor((kH - y) / kB);
    if (rowF < 0 || rowF > 127) return -1;
    int row = static_cast<int>(rowF);
    if (indexDirty_) rebuildIndex();
    const auto& r = rowIndex_[row];
    double minW = 3.0 / pxPerCmX();  // very short notes stay grabbable
    double from = x - std::max(rowMaxWidth_[row], minW);
    auto it = std::lower_bound(r.begin(), r.end(), std::pair<double, int>(from, -1));
    int best = -1;
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    for (; it != r.end() && it->first <= x; ++it) {
        const View& v = views_[it->second];
        if (x >= v.left && x <= v.left + std::max(v.width, minW) && it->second < shown)
            best = std::max(best, it->second);  // later views lie on top
    }
    return best;
}

// ---------------------------------------------------------------- drawing

void NotenObj::DrawNotes(const TrackPtr& nTrack) {
    labelsUsed_ = 0;
    currTrack = nTrack;
    noteCol.clear();
    indexDirty_ = true;
    progressValue = 0;
    drawing_ = true;
    Picture1->update();
    pump();
    size_t n = nTrack ? nTrack->eventsCol.size() : 0;
    for (size_t i = 0; nTrack && i < nTrack->eventsCol.size(); ++i) {
        progressValue = static_cast<int>(roundEven(double(i + 1) / double(n) * 80.0));
        if ((i + 1) % 100 == 0) pump();
        const EventPtr& e = nTrack->eventsCol[i];
        if (e && e->description == "NoteOn") {
            DrawNote(e);
            noteCol.push_back(e);
        }
    }
    drawing_ = false;
    DrawGrid();
    ZeichneYAchse();
    DrawVGrid();
    UnmarkAll();
    rebuildIndex();
    bringNotesIntoView();
    scroll_Change();
    progressValue = 100;
    Picture1->update();
}

void NotenObj::DrawNote(const EventPtr& nEvent) {
    if (!nEvent) return;
    // A host that gave the editor a new, shorter note list (beat window) starts the views anew,
    // so that view i keeps showing note i.
    int expected = static_cast<int>(noteCol.size()) - (!noteCol.empty() && noteCol.back() == nEvent ? 1 : 0);
    if (labelsUsed_ > expected) {
        labelsUsed_ = expected;
        indexDirty_ = true;
    }
    if (labelsUsed_ >= static_cast<int>(views_.size())) views_.emplace_back();
    ++labelsUsed_;
    curJob = "Noten zeichnen: " + QString::number(labelsUsed_);
    View& v = views_[labelsUsed_ - 1];
    v.left = CalcXPos(nEvent->Starttime);
    v.top = CalcYPos(nEvent->value1 & 0x7F);
    v.width = nEvent->Length / faktor;
    v.note = nEvent->value1 & 0x7F;
    v.velocity = nEvent->value2;
    v.marked = false;  // a new note starts unmarked
    if (!indexDirty_) indexInsert(labelsUsed_ - 1);
    if (!drawing_) Picture1->update();
}

void NotenObj::RedrawNote(const EventPtr& e, int index) {
    if (!e || index < 0 || index >= labelsUsed_) return;
    if (!indexDirty_) indexRemove(index);
    View& v = views_[index];
    v.width = e->Length / faktor;
    v.left = CalcXPos(e->Starttime);
    v.top = CalcYPos(e->value1 & 0x7F);
    v.note = e->value1 & 0x7F;
    v.velocity = e->value2;
    if (!indexDirty_) indexInsert(index);
    Picture1->update();
}

void NotenObj::DrawGrid() {
    if (hGridFaktor_ == faktor) return;
    hGridFaktor_ = faktor;
    curJob = "Raster zeichnen";
    pump();
    Picture1->update();
}

void NotenObj::DrawVGrid() {
    if (vGridFaktor_ == faktor) return;
    vGridFaktor_ = faktor;
    // The lines are painted from vGridFaktor_; the loop only reports progress.
    int steps = static_cast<int>(std::floor(canvasWidth_ * 10 + 1e-9));
    for (int k = 0; k <= steps; k += 100) {
        double s = k / 10.0;
        progressValue = static_cast<int>(roundEven(s / canvasWidth_ * 20 + 79));
        curJob = "Raster zeichnen " +
                 QString::number(std::round(s / canvasWidth_ * 10000) / 100).replace('.', ',') + "%";
        pump();
    }
    Picture1->update();
}

void NotenObj::ZeichneYAchse() {
    rulerFaktor_ = faktor;
    Frame1->update();
}

void NotenObj::DrawKeyboard() {
    selX_ = 0;
    selY1_ = 0;
    selY2_ = kB;
    ShowSelInfo();
}

void NotenObj::paintRuler(QPainter& p) {
    p.fillRect(Frame1->rect(), palette().window());
    if (rulerFaktor_ <= 0) return;
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    p.setFont(f);
    QFontMetrics fm(f);
    double px = pxPerCmX();
    double origin = canvasLeft_;  // canvas left, cm, relative to this strip
    double visLo = -origin - 2, visHi = -origin + Frame1->width() / px + 2;
    int64_t cLo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(visLo * rulerFaktor_ / 500)) * 500);
    int64_t cMax = static_cast<int64_t>(std::floor(canvasWidth_ * 2 + 1e-9)) * 500;  // s <= width
    p.setPen(palette().windowText().color());
    double lastRight = -1e9;
    for (int64_t c = cLo; c <= cMax; c += 500) {
        double x = (origin + c / rulerFaktor_) * px;
        if (x > visHi * px) break;
        QString t = QString::number(c);
        double w = fm.horizontalAdvance(t);
        if (x - w / 2 > lastRight + 4) {  // numbers that would overlap keep only their tick
            p.drawText(QPointF(x - w / 2, fm.ascent()), t);
            lastRight = x + w / 2;
        }
        p.drawLine(QPointF(x, Frame1->height() - 3), QPointF(x, Frame1->height()));
    }
}

void NotenObj::paintCanvas(QPainter& p, const QRect& clip) {
    const double px = pxPerCmX(), py = pxPerCmY();
    // Every pixel once: white canvas, grey around it.
    QRect canvasPx = QRectF(canvasLeft_ * px, canvasTop_ * py, canvasWidth_ * px, kH * py).toAlignedRect();
    p.fillRect(canvasPx.intersected(clip), Qt::white);
    for (const QRect& r : QRegion(clip).subtracted(QRegion(canvasPx))) p.fillRect(r, QColor(0x80, 0x80, 0x80));
    if (drawing_) return;  // hidden while a track is being drawn

    // Visible part of the canvas, in cm.
    double xLo = clip.left() / px - canvasLeft_, xHi = (clip.right() + 1) / px - canvasLeft_;
    double yLo = clip.top() / py - canvasTop_, yHi = (clip.bottom() + 1) / py - canvasTop_;
    xLo = std::max(0.0, xLo);
    xHi = std::min(canvasWidth_, xHi);
    int rowHi = std::clamp(static_cast<int>(std::floor((kH - yLo) / kB)), 0, 127);
    int rowLo = std::clamp(static_cast<int>(std::floor((kH - yHi) / kB)), 0, 127);
    auto X = [&](double cm) { return (canvasLeft_ + cm) * px; };
    auto Y = [&](double cm) { return (canvasTop_ + cm) * py; };

    if (hGridFaktor_ != 0) {
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        for (int n = rowLo; n <= rowHi; ++n) {
            double y = std::round(Y(CalcYPos(n) + kB)) - 0.5;
            p.drawLine(QPointF(X(xLo), y), QPointF(X(xHi), y));
        }
    }
    if (vGridFaktor_ != 0) {
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        double step = 100.0 / vGridFaktor_;  // a line every 100 ticks
        int64_t kLo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(xLo / step)));
        int64_t kMax = static_cast<int64_t>(std::floor(canvasWidth_ * 10 + 1e-9));
        double top = Y(std::max(0.0, yLo)), bottom = Y(std::min(kH, yHi));
        for (int64_t k = kLo; k <= kMax; ++k) {
            double x = k * step;
            if (x > xHi) break;
            double xp = std::round(X(x)) + 0.5;
            p.drawLine(QPointF(xp, top), QPointF(xp, bottom));
        }
    }

    // Notes through the index, painted in view order (later views lie on top).
    if (indexDirty_) rebuildIndex();
    std::vector<int> vis;
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    for (int n = rowLo; n <= rowHi; ++n) {
        const auto& r = rowIndex_[n];
        auto it = std::lower_bound(r.begin(), r.end(),
                                   std::pair<double, int>(xLo - rowMaxWidth_[n] - 1e-9, -1));
        for (; it != r.end() && it->first <= xHi; ++it)
            if (it->first + views_[it->second].width >= xLo && it->second < shown)
                vis.push_back(it->second);
    }
    std::sort(vis.begin(), vis.end());
    QColor marked = vbColour(markedNoteColour), unmarked = vbColour(unmarkedNoteColour);
    auto textOn = [](const QColor& c) {
        return qGray(c.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    };
    QColor textMarked = textOn(marked), textUnmarked = textOn(unmarked);
    QFont nf = font();
    nf.setPointSize(noteFontSize_);
    QFontMetricsF nfm(nf, Picture1);
    double rowPx = kB * py;
    if (nfm.height() > rowPx + 1) {
        nf.setPixelSize(std::max(6, static_cast<int>(rowPx) - 1));
        nfm = QFontMetricsF(nf, Picture1);
    }
    p.setFont(nf);
    // Captions are drawn once per note name, font and text colour and then copied.
    if (captionFont_ != nf) {
        captionFont_ = nf;
        for (auto& c : captionCache_) c = QImage();
    }
    auto captionImage = [&](int note, bool dark) -> const QImage& {
        QImage& img = captionCache_[note * 2 + (dark ? 1 : 0)];
        if (img.isNull()) {
            QString t = caption(note);
            QSize sz(static_cast<int>(std::ceil(nfm.horizontalAdvance(t))) + 1,
                     static_cast<int>(std::ceil(nfm.height())));
            img = QImage(sz, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter ip(&img);
            ip.setFont(nf);
            ip.setPen(dark ? QColor(Qt::white) : QColor(Qt::black));
            ip.drawText(QPointF(0, nfm.ascent()), t);
        }
        return img;
    };
    // Opaque outlines: blending a translucent pen costs more than the fills.
    QColor outlineMarked = marked.darker(170), outlineUnmarked = unmarked.darker(170);
    for (int k : vis) {
        const View& v = views_[k];
        QRectF r(X(v.left), Y(v.top), std::max(1.0, v.width * px), rowPx);
        const QColor& bg = v.marked ? marked : unmarked;
        p.fillRect(r, bg);
        if (r.width() >= 4) {
            p.setPen(v.marked ? outlineMarked : outlineUnmarked);
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        const QImage& cap = captionImage(v.note, (v.marked ? textMarked : textUnmarked) == Qt::white);
        if (r.width() > cap.width() + 4)
            p.drawImage(QPointF(std::round(r.left() + 2), std::round(r.top() + (rowPx - cap.height()) / 2)), cap);
    }

    // Outline of a note being dragged.
    if (mouseMode_ == MouseMode::Drag && dragStarted_ && activeNote_ > 0 &&
        activeNote_ <= labelsUsed_) {
        const View& v = views_[activeNote_ - 1];
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(X(dragX_ - grabOffset_), Y(CalcYPos(CalcNote(dragY_))),
                          std::max(2.0, v.width * px), rowPx));
    }
    if (bandVisible_) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(X(bandL_), Y(bandT_), bandW_ * px, bandH_ * py));
    }
    if (selVisible_) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(X(selX_), Y(selY1_)), QPointF(X(selX_), Y(selY2_)));
    }

    // Keyboard strip, scrolling vertically with the canvas.
    double stripPx = kKlavierWidth * px;
    if (clip.left() < stripPx) {
        QRectF strip(0, Y(0), stripPx, kH * py);
        p.fillRect(QRectF(0, clip.top(), stripPx, clip.height()), QColor(0x80, 0x80, 0x80));
        p.fillRect(strip, Qt::white);
        QFont kf = font();
        kf.setPointSize(noteFontSize_);
        QFontMetricsF kfm(kf, Picture1);
        if (kfm.height() > rowPx + 1) {
            kf.setPixelSize(std::max(6, static_cast<int>(rowPx) - 1));
            kfm = QFontMetricsF(kf, Picture1);
        }
        p.setFont(kf);
        for (int n = rowLo; n <= rowHi; ++n) {
            QString name = pitchName(n);
            double top = Y(CalcYPos(n)), bottom = Y(CalcYPos(n) + kB);
            if (name.contains('#')) p.fillRect(QRectF(0, top, stripPx / 2, bottom - top), Qt::black);
            p.setPen(Qt::black);
            p.drawLine(QPointF(0, std::round(bottom) - 0.5), QPointF(stripPx, std::round(bottom) - 0.5));
            if (name == "C") {
                QString t = "C" + QString::number(n / 12);
                double w = kfm.horizontalAdvance(t);
                p.drawText(QPointF((stripPx - w) / 2, top + (rowPx - kfm.height()) / 2.3 + kfm.ascent()), t);
            }
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(stripPx - 0.5, clip.top()), QPointF(stripPx - 0.5, clip.bottom() + 1));
    }
}

// ---------------------------------------------------------------- cursor and scrolling

void NotenObj::SetSel(double x, double y, bool setFocus) {
    selX_ = x;
    selY1_ = CalcYPos(CalcNote(y));
    selY2_ = selY1_ + kB;
    ShowSelInfo();
    ScrollToSel(setFocus);
    double bx = selX_, by = selY1_;
    ClampSel();
    if (bx != selX_ || by != selY1_) ShowSelInfo();
    Picture1->update();
}

void NotenObj::ClampSel() {
    double yLow = std::max(selY1_, selY2_);
    if (selX_ <= 0) selX_ = 0.03;
    if (selX_ > canvasWidth_) selX_ = canvasWidth_ - 0.03;
    if (yLow >= kH + kB) {
        SetSel(selX_, CalcYPos(-1), true);
        return;
    }
    if (yLow <= 0) {
        selY1_ = CalcYPos(127);
        selY2_ = CalcYPos(126);
    }
}

void NotenObj::ScrollToSel(bool setFocus) {
    double vpW = Picture1->width() / pxPerCmX();
    int h = static_cast<int>(roundEven(selX_ + kKlavierWidth - vpW / 2));
    scroll->setValue(std::clamp(h, 0, std::max(0, scroll->maximum())));
    double v = roundEven(selY1_ / (kH - 7) * VScroll->maximum());
    if (v > VScroll->maximum()) v = VScroll->maximum();
    if (v < 0 || selY1_ == 0) v = 0;
    VScroll->setValue(static_cast<int>(v));
    if (setFocus) Picture1->setFocus();
}

void NotenObj::ShowSelInfo() {
    panels_[2]->setText(QString::number(static_cast<int64_t>(roundEven(selX_ * faktor))));
    panels_[3]->setText(fullName(selNote()));
}

void NotenObj::scroll_Change() {
    double vpW = Picture1->width() / pxPerCmX();
    canvasLeft_ = kKlavierWidth - scroll->value();
    if (scroll->value() == scroll->maximum() && scroll->maximum() > 0)
        canvasLeft_ = -(canvasWidth_ - vpW);
    Picture1->update();
    Frame1->update();
}

void NotenObj::VScroll_Change() {
    double vpH = Picture1->height() / pxPerCmY();
    canvasTop_ = -VScroll->value();
    // The canvas's bottom edge meets the viewport's; never a gap below the lowest row.
    if (canvasTop_ + kH - vpH < 0) canvasTop_ = vpH - kH;
    if (VScroll->value() == VScroll->maximum()) canvasTop_ = -(kH - vpH);
    if (vpH >= kH) canvasTop_ = 0;
    Picture1->update();
}

void NotenObj::bringNotesIntoView() {
    // A freshly shown track whose notes all lie above or below the viewport would look empty:
    // move the canvas vertically so the middle of the notes' pitch range is in view.
    if (noteCol.empty() || !VScroll || Picture1->height() <= 0) return;
    double vpH = Picture1->height() / pxPerCmY();
    double top = -canvasTop_, bottom = top + vpH;
    int lo = 127, hi = 0;
    bool anyVisible = false;
    for (const EventPtr& e : noteCol) {
        int n = e->value1 & 0x7F;
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        double y = CalcYPos(n);
        if (y >= top && y + kH / 128.0 <= bottom) anyVisible = true;
    }
    if (anyVisible) return;
    double centre = CalcYPos((lo + hi) / 2.0) + kH / 256.0;
    int v = static_cast<int>(std::lround(centre - vpH / 2));
    VScroll->setValue(std::clamp(v, VScroll->minimum(), VScroll->maximum()));
    VScroll_Change();
}

void NotenObj::SetPicWidth(double newPicWidth) {
    canvasWidth_ = newPicWidth;
    updateScrollRanges();
    scroll_Change();
}

void NotenObj::RestoreScroll(int v) {
    if (v >= 0) scroll->setValue(std::min(v, scroll->maximum()));
}

void NotenObj::updateScrollRanges() {
    double vpW = Picture1->width() / pxPerCmX(), vpH = Picture1->height() / pxPerCmY();
    int hMax = static_cast<int>(std::lround(canvasWidth_ - vpW));
    scroll->setRange(0, std::max(0, hMax));
    scroll->setEnabled(hMax > 0);
    scroll->setPageStep(std::max(1, static_cast<int>(vpW)));
    int vMax = std::max(0, static_cast<int>(std::lround(kH - vpH)));
    VScroll->setRange(0, vMax);
    VScroll->setPageStep(std::max(1, static_cast<int>(vpH)));
}

void NotenObj::layoutChildren() {
    const double px = pxPerCmX(), py = pxPerCmY();
    int w = width(), h = height();
    int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int statusH = StatusBar1->sizeHint().height();
    int rulerH = static_cast<int>(std::lround(kRulerHeight * py));
    int vpW = std::max(10, w - static_cast<int>(std::lround(kRightColumn * px)));
    int vpH = std::max(10, h - rulerH - sb - statusH);
    Frame1->setGeometry(0, 0, vpW, rulerH);  // also above the keyboard strip, so "0" shows whole
    Picture1->setGeometry(0, rulerH, vpW, vpH);
    scroll->setGeometry(0, rulerH + vpH, vpW, sb);
    VScroll->setGeometry(vpW, rulerH, sb, vpH);
    StatusBar1->setGeometry(0, h - statusH, vpW + sb, statusH);
    int detailLeft = vpW + sb + static_cast<int>(std::lround(0.185 * px));
    int detailW = std::max(40, w - detailLeft - 2);
    int dh = NotenDetails->sizeHint().height();
    NotenDetails->setGeometry(detailLeft, 0, detailW, dh);
    Ansicht->setGeometry(detailLeft, dh + 4, detailW, Ansicht->sizeHint().height());
    updateScrollRanges();
    VScroll_Change();
    scroll_Change();
}

void NotenObj::resizeEvent(QResizeEvent*) { layoutChildren(); }

void NotenObj::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    canvasFocusIn();
}

void NotenObj::canvasFocusIn() {
    activeEditor = this;
    showHelpText(helpText("NotenObj1"));
    activated();
    if (!Timer2->isActive()) Timer2->start();
}

// ---------------------------------------------------------------- zoom

void NotenObj::Vergrößern() {
    faktor -= 50;
    if (faktor <= 50) faktor = 50;
    DrawNotes(currTrack);
}

void NotenObj::Verkleinern() {
    faktor += 50;
    if (faktor > 500) faktor = 500;
    DrawNotes(currTrack);
}

// ---------------------------------------------------------------- marks

bool NotenObj::isNoteMarked(int i) const { return i >= 0 && i < labelsUsed_ && views_[i].marked; }

void NotenObj::setNoteMarked(int i, bool m) {
    if (i < 0 || i >= labelsUsed_ || views_[i].marked == m) return;
    views_[i].marked = m;
    Picture1->update();
}

bool NotenObj::IsMarked() const { return FirstMarked() >= 0; }

int NotenObj::FirstMarked() const {
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    for (int i = 0; i < shown; ++i)
        if (views_[i].marked) return i;
    return -1;
}

void NotenObj::MarkAll() {
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    for (int i = 0; i < shown; ++i) views_[i].marked = true;
    Picture1->update();
}

void NotenObj::UnmarkAll() {
    for (auto& v : views_) v.marked = false;
    Picture1->update();
}

// ---------------------------------------------------------------- clipboard

void NotenObj::ClipBoardSet() {
    if (noteCol.empty()) return;
    std::vector<EventPtr> clip;
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    int first = FirstMarked();
    int32_t base = first >= 0 ? noteCol[first]->Starttime : 0;
    for (int i = 0; i < shown; ++i)
        if (views_[i].marked) {
            EventPtr c = copyEvent(*noteCol[i]);
            c->Starttime -= base;
            clip.push_back(c);
        }
    eventClipboard = std::move(clip);
}

void NotenObj::ClipBoardGet() {
    if (!eventClipboard || eventClipboard->empty() || !currTrack) return;
    int64_t base = static_cast<int64_t>(roundEven(selX_ * faktor));
    std::vector<EventPtr> copies;
    copies.reserve(eventClipboard->size());
    for (const EventPtr& ev : *eventClipboard) {
        if (!ev) continue;
        EventPtr c = copyEvent(*ev);
        c->Starttime = clampTicks(base + c->Starttime);  // a note copied before its base lands at 0 at the earliest
        copies.push_back(c);
    }
    if (copies.empty() || !edit("Noten einfügen", [&](SongEdit& e) { e.append(currTrack, copies); })) return;
    // The index is built once for the whole paste, not entry by entry.
    indexDirty_ = true;
    for (const EventPtr& c : copies)
        if (c->description == "NoteOn") {
            noteCol.push_back(c);
            DrawNote(c);
        }
    const EventPtr& last = copies.back();
    SetSel(CalcXPos(static_cast<double>(last->Starttime) + last->Length), CalcYPos(last->value1 - 1.0), true);
    changed();
}

void NotenObj::Kopieren_Click() { ClipBoardSet(); }

void NotenObj::Ausschneiden_Click() {
    ClipBoardSet();
    DeleteMarked();
}

void NotenObj::Einfügen_Click() {
    ClipBoardGet();
    ScrollToSel(true);
}

void NotenObj::showContextMenu(const QPoint& globalPos) {
    actEinfuegen->setEnabled(eventClipboard.has_value());
    actKopieren->setEnabled(IsMarked());
    actAusschneiden->setEnabled(actKopieren->isEnabled());
    Events->popup(globalPos);
}

// ---------------------------------------------------------------- editing

void NotenObj::NewNoteAtSel(int length, int note, bool gap) {
    if (!currTrack) return;
    auto e = std::make_shared<EventO>();
    e->description = "NoteOn";
    e->Kanal = currTrack->Kanal();
    e->Length = std::max(0, length);
    e->Starttime = clampTicks(static_cast<int64_t>(roundEven(selX_ * faktor)));
    e->value2 = 100;
    e->value1 = static_cast<uint8_t>(clampMidi(note >= 0 ? note : selNote()));
    if (!edit("Note einfügen", [&](SongEdit& ed) { ed.append(currTrack, e); })) return;
    noteCol.push_back(e);
    DrawNote(e);
    SetSel(CalcXPos(static_cast<double>(e->Starttime) + e->Length + (gap ? 5 : 0)), CalcYPos(e->value1), true);
    changed();
}

void NotenObj::DeleteMarked() {
    int remembered = scroll->value();
    std::unordered_set<const EventO*> gone;
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    for (int i = 0; i < shown; ++i)
        if (views_[i].marked && noteCol[i]->description == "NoteOn") gone.insert(noteCol[i].get());
    if (!currTrack || gone.empty()) return;
    if (!edit("Noten löschen", [&](SongEdit& e) { e.remove(currTrack, gone); })) return;
    DrawNotes(currTrack);
    RestoreScroll(remembered);
    if (!gone.empty()) changed();
}

void NotenObj::Löschen() { DeleteMarked(); }

void NotenObj::insertNote(int note, int length) {
    if (!currTrack) return;
    auto e = std::make_shared<EventO>();
    e->description = "NoteOn";
    e->value1 = static_cast<uint8_t>(clampMidi(note));
    e->value2 = 100;
    e->Length = std::max(0, length);
    e->Kanal = currTrack->Kanal();
    e->Starttime = clampTicks(static_cast<int64_t>(roundEven(selX_ * faktor)));
    if (!edit("Note einfügen", [&](SongEdit& ed) { ed.append(currTrack, e); })) return;
    noteCol.push_back(e);
    DrawNote(e);
    SetNote(e);
    SetSel(CalcXPos(static_cast<double>(e->Starttime) + e->Length + 5), CalcYPos(e->value1), true);
    changed();
}

void NotenObj::Timer1_Timer() {
    if (activeNote_ == 0 || activeNote_ > static_cast<int>(noteCol.size())) return;
    const EventPtr e = noteCol[activeNote_ - 1];
    gesturePart([&](SongEdit& ed) {
        EventO v = *e;
        v.Length = clampTicks(static_cast<int64_t>(e->Length) + growthSpeed);
        ed.setEvent(currTrack, e, v);
    });
    RedrawNote(e, activeNote_ - 1);
    SetNote(e);
    changed();
}

void NotenObj::InitLength() {
    for (int i = 0; i < 6; ++i) LengthL[i]->setToolTip(NoteLengthTip(i));
    hoverLength(0);
}

void NotenObj::hoverLength(int i) {
    defaultLength_ = NoteLength(i);
    if (hoverLength_ == i) return;
    hoverLength_ = i;
    for (int k = 0; k < 6; ++k) {
        QPalette pal = LengthL[k]->palette();
        pal.setColor(QPalette::Button, k == i ? QColor(Qt::white) : palette().color(QPalette::Button));
        LengthL[k]->setPalette(pal);
        LengthL[k]->setStyleSheet(k == i ? "QToolButton { background: white; }" : QString());
    }
}

void NotenObj::clickLength(int i) { NewNoteAtSel(NoteLength(i), -1, false); }

// ---------------------------------------------------------------- detail fields

void NotenObj::fillNoteNames(int octave, const QString& keep) {
    Notenwert->blockSignals(true);
    Notenwert->clear();
    int count = octave == 10 ? 8 : 12;  // only C to G exist in octave 10
    for (int n = 0; n < count; ++n) Notenwert->addItem(pitchName(n));
    Notenwert->setCurrentIndex(keep.isEmpty() ? (octave < 0 ? 0 : -1) : Notenwert->findText(keep));
    Notenwert->blockSignals(false);
}

void NotenObj::octaveChosen(int pos) {
    if (pos < 0) return;
    if (pos + 1 != lastOctaveChoice_) {
        lastOctaveChoice_ = pos + 1;
        fillNoteNames(pos, Notenwert->currentText());
    }
}

int NotenObj::markedCount() const {
    int n = 0, shown = std::min<int>(labelsUsed_, noteCol.size());
    for (int i = 0; i < shown; ++i) n += views_[i].marked;
    return n;
}

void NotenObj::bulkUpdate() {
    // Many notes changing at once: one rebuild of the index beats moving each entry.
    if (markedCount() > 256) indexDirty_ = true;
}

void NotenObj::SetNote(const EventPtr& nEvent) {
    if (!nEvent) return;
    suppressDetails_ = true;
    int n = nEvent->value1 & 0x7F;
    Startzeit->setText(QString::number(nEvent->Starttime));
    // The octave first, so that the name list it refills holds the name.
    Oktave->setCurrentIndex(n / 12);
    fillNoteNames(n / 12, pitchName(n));
    Lautstärke->setText(QString::number(nEvent->value2));
    Länge->setText(QString::number(nEvent->Length));
    if (nEvent->Kanal == 0) nEvent->Kanal = 1;
    KanalCmb->setCurrentIndex(std::clamp<int>(nEvent->Kanal, 1, 16) - 1);
    detailsBefore_[0] = Startzeit->text();
    detailsBefore_[1] = Länge->text();
    detailsBefore_[2] = Lautstärke->text();
    suppressDetails_ = false;
}

void NotenObj::ApplyNoteValue() {
    if (Notenwert->currentText().isEmpty() || Oktave->currentText().isEmpty()) return;
    int n = NoteCmb.indexOf(Notenwert->currentText() + " " + Oktave->currentText());
    if (n < 0 || n > 127) return;
    pump();
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    std::vector<int> targets;
    for (int i = 0; i < shown; ++i)
        if (views_[i].marked) targets.push_back(i);
    if (activeNote_ > 0 && activeNote_ <= shown && !views_[activeNote_ - 1].marked) targets.push_back(activeNote_ - 1);
    if (targets.empty()) return;
    if (!edit("Notenwert ändern", [&](SongEdit& e) {
            for (int i : targets) {
                EventO v = *noteCol[i];
                v.value1 = static_cast<uint8_t>(n);
                e.setEvent(currTrack, noteCol[i], v);
            }
        }))
        return;
    bulkUpdate();
    for (int i : targets) {
        RedrawNote(noteCol[i], i);
        if (views_[i].marked) SetSel(views_[i].left, views_[i].top, false);
    }
    changed();
}

void NotenObj::detailEdited(QLineEdit* field) {
    int slot = field == Startzeit ? 0 : field == Länge ? 1 : 2;
    QString t = field->text().trimmed();
    if (slot == 2 && t.isEmpty()) return;  // still typing a velocity
    bool ok = false;
    qlonglong v = t.isEmpty() ? 0 : t.toLongLong(&ok);
    if (!t.isEmpty() && !ok) v = std::numeric_limits<qlonglong>::max();
    const char* error = nullptr;
    if (slot == 0 && v > std::numeric_limits<int32_t>::max())
        error = "Die Startzeit ist zu groß. Erlaubt sind 0 bis 2147483647 Ticks.";
    if (slot == 1 && v > std::numeric_limits<int32_t>::max())
        error = "Die Länge ist zu groß. Erlaubt sind 0 bis 2147483647 Ticks.";
    if (slot == 2 && (v < 1 || v > 127)) error = "Die Lautstärke muss zwischen 1 und 127 liegen.";
    if (error) {
        field->setText(detailsBefore_[slot]);
        dialogs().message(error, "Notendetails", MsgIcon::Warning);
        return;
    }
    detailsBefore_[slot] = field->text();
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    std::vector<int> marked;
    for (int i = 0; i < shown; ++i)
        if (views_[i].marked) marked.push_back(i);
    if (marked.empty()) return;
    if (!edit("Notendetails ändern", [&](SongEdit& ed) {
            for (int i : marked) {
                EventO e = *noteCol[i];
                if (slot == 0) e.Starttime = static_cast<int32_t>(v);
                else if (slot == 1) e.Length = static_cast<int32_t>(v);
                else e.value2 = static_cast<uint8_t>(v);
                ed.setEvent(currTrack, noteCol[i], e);
            }
        }))
        return;
    bulkUpdate();
    for (int i : marked) RedrawNote(noteCol[i], i);
    changed();
}

bool NotenObj::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 6; ++i)
        if (o == LengthL[i] && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove))
            hoverLength(i);
    if (e->type() == QEvent::FocusIn) canvasFocusIn();
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- keys

void NotenObj::canvasKeyDown(QKeyEvent* e) {
    if (spaceRelease_->isActive()) {
        spaceRelease_->stop();
        if (e->key() == Qt::Key_Space) return;  // a release and press pair of the held bar
        keyUp();  // the bar really was released
    }
    if (spaceHeld_) return;  // swallows the space bar's repeat and every other key-down
    Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                   Qt::AltModifier | Qt::MetaModifier);
    bool ctrl = mods == Qt::ControlModifier;
    int key = e->key();
    if (ctrl) {
        switch (key) {
            case Qt::Key_A: MarkAll(); break;
            case Qt::Key_C: ClipBoardSet(); break;
            case Qt::Key_V: ClipBoardGet(); break;
            case Qt::Key_X: ClipBoardSet(); DeleteMarked(); break;
            default: break;
        }
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: NewNoteAtSel(defaultLength_); return;
        case Qt::Key_Space: {
            if (e->isAutoRepeat() || !currTrack) return;
            // The whole growth of the note, from the press to the release, is one step.
            beginGesture("Note verlängern");
            if (!gestureOpen_) return;
            spaceHeld_ = true;
            int k = FirstMarked();
            if (k >= 0) {
                activeNote_ = k + 1;
            } else {
                auto n = std::make_shared<EventO>();
                n->description = "NoteOn";
                n->Kanal = currTrack->Kanal();
                n->Starttime = clampTicks(static_cast<int64_t>(roundEven(selX_ * faktor)));
                n->value1 = static_cast<uint8_t>(selNote());
                n->Length = 0;
                n->value2 = noteCol.empty() ? 100 : noteCol.front()->value2;
                gesturePart([&](SongEdit& ed) { ed.append(currTrack, n); });
                noteCol.push_back(n);
                activeNote_ = static_cast<int>(noteCol.size());
                DrawNote(n);
                ScrollToSel(true);
                changed();
            }
            Timer1->start(50);
            return;
        }
        case Qt::Key_Left: selX_ -= 0.1; break;
        case Qt::Key_Right: selX_ += 0.1; break;
        case Qt::Key_Up:
            if (selNote() < 127) {
                selY1_ -= kB;
                selY2_ -= kB;
            }
            break;
        case Qt::Key_Down:
            if (selNote() > 0) {
                selY1_ += kB;
                selY2_ += kB;
            }
            break;
        case Qt::Key_Delete: DeleteMarked(); return;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_6 && !(e->modifiers() & Qt::KeypadModifier))
                NewNoteAtSel(NoteLength(key - Qt::Key_1));
            return;
    }
    ClampSel();
    ShowSelInfo();
    ScrollToSel(true);
    Picture1->update();
}

void NotenObj::canvasKeyPress(QKeyEvent* e) {
    QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32) return;  // control characters (Ctrl+letter, Enter)
    if (e->modifiers() & Qt::ControlModifier && !(e->modifiers() & Qt::AltModifier)) return;
    static const QString letters = "cCdDefFgGaAh";
    QChar ch = t.at(0);
    int semitone = letters.indexOf(ch);
    int note = -1;
    if (semitone >= 0) {
        note = semitone + 12 * (selNote() / 12);
        if (note >= 128) return;
    } else {
        for (const HotKey& h : hotKeys)
            if (h.key == ch.unicode()) {
                note = h.note;
                break;
            }
        if (note < 0 || note > 127) return;
    }
    NewNoteAtSel(defaultLength_, note);
}

void NotenObj::canvasKeyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;  // a held key's repeat is not a release
    // Some X servers repeat a held key as release and press pairs that Qt does not flag as
    // repeats; the release of the bar counts once no press follows within a moment.
    if (e->key() == Qt::Key_Space && spaceHeld_) {
        spaceRelease_->start();
        return;
    }
    if (spaceRelease_->isActive()) spaceRelease_->stop();
    keyUp();
}

void NotenObj::keyUp() {
    Timer1->stop();
    bool held = spaceHeld_;
    spaceHeld_ = false;  // never left set, or the editor would take no more keys
    if (held) endGesture();
    if (activeNote_ == 0) return;
    if (held && activeNote_ <= static_cast<int>(noteCol.size())) {
        const EventPtr& n = noteCol[activeNote_ - 1];
        selX_ = CalcXPos(static_cast<double>(n->Starttime) + n->Length + 5);
        ShowSelInfo();
    }
    activeNote_ = 0;
    UnmarkAll();
}

// ---------------------------------------------------------------- mouse

bool NotenObj::inEdgeZone(int k, double xRel) const {
    return xRel <= kEdge || xRel >= views_[k].width - kEdge;
}

void NotenObj::canvasMousePress(QMouseEvent* e) {
    activated();
    activeEditor = this;
    showHelpText(helpText("NotenObj1"));
    bringPianoToFront();
    QPointF c = toCanvas(e->position());
    if (e->position().x() < kKlavierWidth * pxPerCmX()) return;  // the keyboard strip
    int k = hitNote(c.x(), c.y());
    if (e->button() == Qt::RightButton) {
        showContextMenu(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (k >= 0) {
        double xRel = c.x() - views_[k].left;
        noteViewMove(k, xRel, Qt::NoButton, e->modifiers());
        pressedView_ = k;
        pressPos_ = e->position();
        if (inEdgeZone(k, xRel)) {
            resizeArmed_ = true;
            mouseMode_ = MouseMode::Resize;
            beginGesture("Notenlänge ändern");
        } else {
            mouseMode_ = MouseMode::Drag;
            dragStarted_ = false;
            dragOverNote(k, xRel);  // the first drag-over comes from the pressed note itself
        }
        return;
    }
    anchorX_ = c.x();
    anchorY_ = c.y();
    bandVisible_ = true;
    bandL_ = c.x();
    bandT_ = c.y();
    bandW_ = bandH_ = 0;
    mouseMode_ = MouseMode::Band;
    bandMarked_.clear();
    UnmarkAll();
}

void NotenObj::canvasMouseMove(QMouseEvent* e) {
    QPointF c = toCanvas(e->position());
    Qt::KeyboardModifiers mods = e->modifiers();
    switch (mouseMode_) {
        case MouseMode::Resize:
            if (pressedView_ >= 0 && pressedView_ < labelsUsed_)
                noteViewMove(pressedView_, c.x() - views_[pressedView_].left, e->buttons(), mods);
            return;
        case MouseMode::Drag: {
            if (!dragStarted_ &&
                (e->position() - pressPos_).manhattanLength() < QApplication::startDragDistance())
                return;
            dragStarted_ = true;
            dragX_ = c.x();
            dragY_ = c.y();
            int j = hitNote(c.x(), c.y());
            if (j >= 0) dragOverNote(j, c.x() - views_[j].left);
            else dragOverCanvas(c.x(), c.y());
            Picture1->update();
            return;
        }
        case MouseMode::Band:
            canvasMove(c.x(), c.y(), e->buttons(), mods);
            return;
        case MouseMode::None: break;
    }
    int k = e->position().x() >= kKlavierWidth * pxPerCmX() ? hitNote(c.x(), c.y()) : -1;
    if (k >= 0) {
        noteViewMove(k, c.x() - views_[k].left, e->buttons(), mods);
        panels_[0]->setText(QString::number(static_cast<int64_t>(roundEven(c.x() * faktor))));
        panels_[1]->setText(fullName(CalcNote(c.y())));
    } else {
        Picture1->setCursor(Qt::ArrowCursor);
        canvasMove(c.x(), c.y(), e->buttons(), mods);
    }
}

void NotenObj::canvasMouseRelease(QMouseEvent* e) {
    QPointF c = toCanvas(e->position());
    MouseMode mode = mouseMode_;
    mouseMode_ = MouseMode::None;
    switch (mode) {
        case MouseMode::Resize:
            resizeArmed_ = false;
            pressedView_ = -1;
            endGesture();
            return;
        case MouseMode::Drag: {
            pressedView_ = -1;
            if (!dragStarted_) {
                // A click without a move: the note is marked and shown, nothing moves.
                activeNote_ = 0;
                grabOffset_ = 0;
                dragHandled_ = false;
                keepMarks_ = false;
                return;
            }
            dragStarted_ = false;
            bool inside = Picture1->rect().contains(e->position().toPoint()) &&
                          e->position().x() >= kKlavierWidth * pxPerCmX();
            if (!inside) {
                resetDrag();
                return;
            }
            dropOnCanvas(c.x(), c.y(), hitNote(c.x(), c.y()) >= 0);
            return;
        }
        case MouseMode::Band: {
            if (bandVisible_) {
                bandVisible_ = false;
                keepMarks_ = true;
            }
            SetSel((c.x() + anchorX_) / 2, (c.y() + anchorY_) / 2, true);
            bandL_ = bandT_ = bandW_ = bandH_ = 0;
            Picture1->update();
            return;
        }
        case MouseMode::None: return;
    }
}

void NotenObj::noteViewMove(int i, double x, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    if ((mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier)
        keepMarks_ = true;
    View& v = views_[i];
    bool edge = inEdgeZone(i, x);
    if (mouseMode_ == MouseMode::None) Picture1->setCursor(edge ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (x <= kEdge) resizeEdge_ = "left";
    if (x >= v.width - kEdge) resizeEdge_ = "right";
    if (!resizeArmed_ || !(buttons & Qt::LeftButton)) return;
    if (i >= static_cast<int>(noteCol.size()) || !gestureOpen_) return;
    const EventPtr e = noteCol[i];
    EventO nv = *e;
    int d = 0;
    if (resizeEdge_ != "left") {
        int32_t newLen = clampTicks(static_cast<int64_t>(std::floor(std::abs(x * faktor) + 1e-9)));
        Länge->setText(QString::number(newLen));
        v.width = std::abs(x);
        d = newLen - e->Length;
        nv.Length = newLen;
    } else {
        double l0 = v.left, w0 = v.width;
        // The left end stays within the canvas and never passes the right end.
        double newLeft = std::clamp(l0 + x, 0.0, std::max(0.0, l0 + w0));
        nv.Starttime = clampTicks(static_cast<int64_t>(roundEven(newLeft * faktor)));
        Startzeit->setText(QString::number(nv.Starttime));
        double w = l0 + w0 - newLeft;
        int32_t newLen = clampTicks(static_cast<int64_t>(roundEven(std::abs(w * faktor))));
        nv.Length = newLen;
        Länge->setText(QString::number(newLen));
        d = e->Length - newLen;
    }
    gesturePart([&](SongEdit& ed) {
        ed.setEvent(currTrack, e, nv);
        if (d != 0) ResizeMarked(ed, d, i);
    });
    RedrawNote(e, i);
    changed();
}

void NotenObj::ResizeMarked(SongEdit& ed, int d, int i) {
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    bulkUpdate();
    for (int k = 0; k < shown; ++k)
        if (k != i && views_[k].marked) {
            EventO e = *noteCol[k];
            e.Length = clampTicks(static_cast<int64_t>(e.Length) + d);
            ed.setEvent(currTrack, noteCol[k], e);
            RedrawNote(noteCol[k], k);
        }
}

void NotenObj::canvasMove(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    if ((mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier)
        keepMarks_ = true;
    if (mouseMode_ == MouseMode::Band && bandVisible_ && (buttons & Qt::LeftButton)) {
        bandL_ = std::min(anchorX_, x);
        bandT_ = std::min(anchorY_, y);
        bandW_ = std::abs(x - anchorX_);
        bandH_ = std::abs(y - anchorY_);
        // The press unmarked everything, so only the notes the band marked last time and the
        // notes of the rows it touches now can change; both are found without a full scan.
        if (indexDirty_) rebuildIndex();
        int shown = std::min<int>(labelsUsed_, noteCol.size());
        for (int k : bandMarked_)
            if (k < labelsUsed_) views_[k].marked = false;
        bandMarked_.clear();
        int rowHi = std::clamp(static_cast<int>(std::floor((kH - bandT_) / kB)), 0, 127);
        int rowLo = std::clamp(static_cast<int>(std::floor((kH - bandT_ - bandH_) / kB)), 0, 127);
        for (int n = rowLo; n <= rowHi; ++n) {
            const auto& r = rowIndex_[n];
            auto it = std::lower_bound(r.begin(), r.end(),
                                       std::pair<double, int>(bandL_ - rowMaxWidth_[n] - 1e-9, -1));
            for (; it != r.end() && it->first <= bandL_ + bandW_; ++it) {
                int k = it->second;
                if (k >= shown) continue;
                const View& v = views_[k];
                double cx = v.left + v.width / 2, cy = v.top + kB / 2;
                if (cx > bandL_ && cx < bandL_ + bandW_ && cy > bandT_ && cy < bandT_ + bandH_) {
                    views_[k].marked = true;
                    bandMarked_.push_back(k);
                }
            }
        }
        Picture1->update();
    }
    panels_[0]->setText(QString::number(static_cast<int64_t>(roundEven(x * faktor))));
    panels_[1]->setText(fullName(CalcNote(y)));
}

void NotenObj::dragOverNote(int j, double xRel) {
    if (!keepMarks_) UnmarkAll();
    if (dragHandled_) return;
    dragHandled_ = true;
    setNoteMarked(j, true);
    if (activeNote_ == 0 && j < static_cast<int>(noteCol.size())) {
        SetNote(noteCol[j]);
        activeNote_ = j + 1;
    }
    if (grabOffset_ == 0) grabOffset_ = xRel;
    Picture1->setFocus();
}

void NotenObj::dragOverCanvas(double x, double y) {
    double s = roundEven((x - grabOffset_) * faktor);
    Startzeit->setText(s < 0 ? QString("0") : QString::number(static_cast<int64_t>(s)));
    suppressDetails_ = true;
    int n = CalcNote(y);
    Oktave->setCurrentIndex(n / 12);
    fillNoteNames(n / 12, pitchName(n));
    suppressDetails_ = false;
}

void NotenObj::dropOnCanvas(double x, double y, bool onNote) {
    dragHandled_ = false;
    if (activeNote_ <= 0 || activeNote_ > static_cast<int>(noteCol.size())) {
        resetDrag();
        return;
    }
    const EventPtr d = noteCol[activeNote_ - 1];
    int n = CalcNote(y);
    int dNote = n - d->value1;
    double s = (x - grabOffset_) * faktor;
    int64_t dTime = static_cast<int64_t>(roundEven(s - d->Starttime));
    int shown = std::min<int>(labelsUsed_, noteCol.size());
    std::vector<int> others;
    for (int k = 0; k < shown; ++k)
        if (k != activeNote_ - 1 && views_[k].marked) others.push_back(k);
    const bool ok = edit(others.empty() ? "Note verschieben" : "Noten verschieben", [&](SongEdit& ed) {
        EventO dv = *d;
        dv.Starttime = clampTicks(static_cast<int64_t>(roundEven(s)));
        dv.value1 = static_cast<uint8_t>(n);
        ed.setEvent(currTrack, d, dv);
        for (int k : others) {
            EventO e = *noteCol[k];
            e.Starttime = clampTicks(e.Starttime + dTime);
            e.value1 = static_cast<uint8_t>(clampMidi(e.value1 + dNote));
            ed.setEvent(currTrack, noteCol[k], e);
        }
    });
    if (!ok) {
        resetDrag();
        return;
    }
    Startzeit->setText(QString::number(d->Starttime));
    detailsBefore_[0] = Startzeit->text();
    RedrawNote(d, activeNote_ - 1);
    const bool moved = !others.empty();
    bulkUpdate();
    for (int k : others) RedrawNote(noteCol[k], k);
    if (!onNote && !moved) setNoteMarked(activeNote_ - 1, false);
    grabOffset_ = 0;
    activeNote_ = 0;
    if (onNote) keepMarks_ = false;
    changed();
}

void NotenObj::resetDrag() {
    activeNote_ = 0;
    grabOffset_ = 0;
    dragHandled_ = false;
    dragStarted_ = false;
    Picture1->update();
}

bool NotenObj::canvasToolTip(QHelpEvent* e) {
    QPointF c = toCanvas(e->pos());
    int k = hitNote(c.x(), c.y());
    if (k < 0) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    QToolTip::showText(e->globalPos(), QString::number(views_[k].velocity), Picture1);
    return true;
}
