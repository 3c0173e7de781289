// The note editor control: ties the canvas, the index, the editing, the key and mouse handlers and the
// detail panel together, keeps the views in step with the track and places the canvas in the viewport.
#include "noteeditor/notenobj.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "core/keycombo.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "noteeditor/notecanvas.h"
#include "noteeditor/notedetails.h"
#include "noteeditor/notekeys.h"
#include "noteeditor/notelane.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/notemouse.h"
#include "noteeditor/noteplayline.h"

using namespace notegeo;

namespace {

// Width subtracted from the editor in layoutChildren; the viewport and ruler get the rest.
constexpr double kRightColumn = 4.0;  // cm: VScroll, details, length buttons, raster and display choices
// fitCanvasTo adds this room behind the converted track end, so writing can go on past the last
// event.
constexpr double kEndRoom = 5.0;      // cm of canvas behind the track's last event, to write on

// Whole numbers round half to even, as everywhere in the program.
double roundEven(double v) { return std::nearbyint(v); }

// Narrows a 64-bit tick to the file's tick range through clampFileTick.
int32_t clampTicks(int64_t v) { return clampFileTick(v); }

QString fullName(int n) { return QString::fromLatin1(noteName(n).c_str()); }

}  // namespace

// editing_ reports its own changes to followSong, and the grid fetches bars() lazily, so it
// follows whatever document is set later.
NotenObj::NotenObj(QWidget* parent)
    : QWidget(parent),
      editing_([this](const ChangeNotice& n) { followSong(n); }),
      grid_([this]() -> const BarMap& { return bars(); }) {
    grid_.raster = noteRaster;
    Frame1 = new NoteRuler(this);
    Picture1 = new NoteCanvas(this);
    // Focus given to the editor goes straight to the canvas, where the keys are handled.
    setFocusProxy(Picture1);
    keys_ = std::make_unique<NoteKeys>(this);
    mouse_ = std::make_unique<NoteMouse>(this);
    playLine_ = std::make_unique<NotePlayLine>(this);
    loop_ = std::make_unique<NoteLoopRange>(this);
    scroll = new QScrollBar(Qt::Horizontal, this);
    VScroll = new QScrollBar(Qt::Vertical, this);
    // A horizontal scroll moves the canvas origin and the play line together.
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        scroll_Change();
        playLine_->scrolled();
    });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    // Panels 0 and 1 show the tick and pitch under the pointer (showPointer), panels 2 and 3 those
    // of the cursor (ShowSelInfo).
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(StatusBar1);
        panels_[i]->setMinimumWidth(60);
        StatusBar1->addWidget(panels_[i], 1);
    }

    details_ = new NoteDetails(this);
    NotenDetails = details_->detailsBox;
    Startzeit = details_->Startzeit;
    TaktLbl = details_->TaktLbl;
    Länge = details_->Länge;
    Lautstärke = details_->Lautstärke;
    LautstärkeRelativ = details_->LautstärkeRelativ;
    Notenwert = details_->Notenwert;
    Oktave = details_->Oktave;
    KanalCmb = details_->KanalCmb;
    Ansicht = details_->lengthsBox;
    LengthL = details_->LengthL;
    // Focus entering any detail field also makes this editor the active one, through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Startzeit), static_cast<QWidget*>(Länge),
                       static_cast<QWidget*>(Lautstärke), static_cast<QWidget*>(LautstärkeRelativ),
                       static_cast<QWidget*>(Notenwert),
                       static_cast<QWidget*>(Oktave), static_cast<QWidget*>(KanalCmb)})
        w->installEventFilter(this);
    buildRasterBox();
    lane_ = new NoteLane(this);
    // buildAnzeigeBox reparents LaneCmb into its group box, so the lane must exist and LaneCmb be
    // taken from it first.
    LaneCmb = lane_->LaneCmb;
    buildAnzeigeBox();

    Events = new QMenu(this);
    actAusschneiden = Events->addAction(tr("Ausschneiden"), this, [this] { Ausschneiden_Click(); });
    actKopieren = Events->addAction(tr("Kopieren"), this, [this] { Kopieren_Click(); });
    actEinfuegen = Events->addAction(tr("Einfügen"), this, [this] { Einfügen_Click(); });
    Events->addSeparator();
    actAlleMarkieren = Events->addAction(tr("Alle markieren"), this, [this] { MarkAll(); });
    Events->addSeparator();
    // The Q in the text only shows the shortcut beside the entry.
    actQuantisieren = Events->addAction(tr("Quantisieren\tQ"), this, [this] { Quantisieren(); });
    actQuantisieren->setEnabled(grid_.snapping());

    // Timer1 steps the key handler's growing every 50 ms; Timer2 blinks the cursor by toggling
    // selVisible every 500 ms and is started in focusInEvent.
    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { keys_->growStep(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, [this] {
        scene_.selVisible = !scene_.selVisible;
        Picture1->updateCursor();
    });

    // Start-up; nothing of it while a song window closes or the program quits.
    if (closingSong) return;
    // The status bar reads busy while the lists fill, and pump() lets it paint before the work.
    statusBusy(tr("Notenobjekt initialisieren..."), 0);
    pump();
    details_->fillLists();
    DrawKeyboard();
    // One entry per MIDI note: its pitch class and octave n / 12, so note 60 reads with octave 5.
    for (int n = 0; n < 128; ++n) NoteCmb << QString::fromLatin1(pitchClassName(n).c_str()) + " " + QString::number(n / 12);
    // faktor is ticks per centimetre of canvas: at 200, tick 1000 sits 5 cm from the canvas's left
    // edge.
    faktor = 200;
    // The note font is the size whose line just fits one row's height.
    noteFontSize_ = FitFontSize(kRow);
    statusIdle();
}

void NotenObj::setPlayPosition(int64_t songTick) { playLine_->setPosition(songTick); }

// The earliest marked start, or the cursor's tick if nothing is marked, turned into a song tick:
// marks at 480 and 960 with offset 1920 give 2400.
int64_t NotenObj::playStartTick() const {
    int64_t start = -1;
    for (const EventPtr& e : markedNotes())
        if (start < 0 || e->Starttime < start) start = e->Starttime;
    if (start < 0) start = tickAt(scene_.selX);
    return std::max<int64_t>(0, start) + grid_.offset;
}

// An explicit loop range wins; otherwise the marked notes span from the earliest start to the
// latest end.
std::optional<std::pair<int64_t, int64_t>> NotenObj::loopSpan() const {
    if (auto r = loop_->range()) return r;
    int64_t from = -1, to = -1;
    for (const EventPtr& e : markedNotes()) {
        if (from < 0 || e->Starttime < from) from = e->Starttime;
        // A note of length 0 still counts one tick, so a lone such note at 100 gives [100, 101)
        // before the offset.
        to = std::max<int64_t>(to, int64_t(e->Starttime) + std::max(1, e->Length));
    }
    // No loop range and no marks: nothing to loop.
    if (from < 0) return std::nullopt;
    return std::pair{from + grid_.offset, to + grid_.offset};
}

NotenObj::~NotenObj() {
    // The global pointer is cleared so it never points at a destroyed editor.
    if (activeEditor == this) activeEditor = nullptr;
}

// ---------------------------------------------------------------- geometry

double NotenObj::pxPerCmX() const { return logicalDpiX() / 2.54; }
// The pitch zoom stretches only vertically; all x conversions use the plain dpi.
double NotenObj::pxPerCmY() const { return logicalDpiY() / 2.54 * pitchZoom_; }
QWidget* NotenObj::canvasWidget() const { return Picture1; }

double NotenObj::CalcXPos(double ticks) const { return ticks / faktor; }
// Note n's row has its top kRow * (n + 1) above the canvas bottom, so note 0 is the lowest row and
// 127 the highest.
double NotenObj::CalcYPos(double note) const { return kPicHeight - kRow * note - kRow; }

// Rounds half to even like the rest of the program.
int NotenObj::CalcNote(double y) const {
    const double v = roundEven(128.0 - y / kRow - 1.5 * kRow);
    // Points above the top row or below the bottom row give 127 or 0, so callers always get a
    // valid pitch.
    if (v >= 128) return 127;
    if (v < 0) return 0;
    return std::clamp(static_cast<int>(v), 0, 127);
}

// Canvas centimetres to ticks, rounded half to even: 2.5 cm at faktor 200 is tick 500.
int64_t NotenObj::tickAt(double x) const { return static_cast<int64_t>(roundEven(x * faktor)); }

int64_t NotenObj::snapX(double x, bool free) const {
    // Positions left of the canvas origin become tick 0 before snapping.
    const int64_t t = std::max<int64_t>(0, tickAt(x));
    return free ? t : grid_.snap(t);
}

// The cursor's pitch is read from the middle of its band, not its edges.
int NotenObj::selNote() const { return CalcNote((scene_.selY1 + scene_.selY2) / 2); }
double NotenObj::SelXPos() const { return scene_.selX; }

// Widget pixels to canvas cm; canvasLeft and canvasTop are the canvas origin's place in the
// viewport, negative once scrolled. canvasToWidget is the inverse.
QPointF NotenObj::toCanvas(const QPointF& p) const {
    return {p.x() / pxPerCmX() - scene_.canvasLeft, p.y() / pxPerCmY() - scene_.canvasTop};
}

QPointF NotenObj::canvasToWidget(double x, double y) const {
    return {(scene_.canvasLeft + x) * pxPerCmX(), (scene_.canvasTop + y) * pxPerCmY()};
}

int NotenObj::FitFontSize(double hCm) const {
    // The first point size whose line is taller than hCm, plus one; 8 if even size 199 fits.
    for (int s = 1; s < 200; ++s) {
        QFont f = font();
        f.setPointSize(s);
        if (QFontMetrics(f, Picture1).height() / pxPerCmY() > hCm) return s + 1;
    }
    return 8;
}

// Button index to length: 0..5 are auflösung / 8, / 4, / 2, once, twice and four times; with
// auflösung 192 that is 24, 48, 96, 192, 384, 768. Other indices give 0.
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

QString NotenObj::NoteLengthTip(int i) const { return "[" + QString::number(NoteLength(i)) + "] Ticks"; }

// The length of the chosen button at the song's resolution as it is now.
int NotenObj::defaultLength() const { return NoteLength(details_->lengthIndex()); }

QString NotenObj::statusText(int panel) const {
    // Panel numbers here count from 1; 0 or anything above 4 gives an empty text.
    return panel >= 1 && panel <= 4 ? panels_[panel - 1]->text() : QString();
}

int NotenObj::hScrollValue() const { return scroll->value(); }
int NotenObj::vScrollValue() const { return VScroll->value(); }

// Lets queued paints and timers run during long work while keyboard and mouse wait; the caller's
// state can still change under it, which DrawNotes checks each event.
void NotenObj::pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void NotenObj::edited() {
    // The host's change callback is optional.
    if (onChanged) onChanged();
}

void NotenObj::activate() {
    // The global active editor is the one most recently pressed or focused.
    activeEditor = this;
    showHelpText(helpText("NotenObj1"));
    emit activated();
}

// ---------------------------------------------------------------- the song

void NotenObj::setDocument(SongDocument* doc) {
    // The old document's signals are cut first so its changes no longer reach followSong.
    if (SongDocument* old = editing_.document()) disconnect(old, nullptr, this, nullptr);
    editing_.setDocument(doc);
    // The other tracks' cached notes belong to the old document.
    otherTracks_.clear();
    if (!doc) return;
    connect(doc, &SongDocument::changed, this, [this](const ChangeNotice& n) { followSong(n); });
    // The length buttons' tips show ticks at the new song's auflösung.
    auflösung = doc->song().auflösung;
    details_->updateLengthTips();
}

// Every change of the song, the editor's own included: a few changed or appended notes are redrawn one by
// one; removals, notes that came back at their old places and big changes read the track anew, keeping
// the marks of the notes that stay.
void NotenObj::followSong(const ChangeNotice& n) {
    // Song-wide fields such as auflösung changed: the lengths and their tips follow.
    if (n.songFields && document()) {
        auflösung = document()->song().auflösung;
        details_->updateLengthTips();
    }
    // Bars may have moved (a signature, a track's Startzeit): the grid, ruler and read-outs follow.
    grid_.offset = currTrack ? currTrack->Startzeit : 0;
    otherTracks_.follow(n);
    ShowSelInfo();
    Frame1->update();
    Picture1->update();
    updateLane();
    // Changes elsewhere in the song end here, after the ruler, canvas and lane are refreshed.
    if (!currTrack || !n.touches(currTrack.get())) return;
    lane_->invalidate();
    // An undetailed notice or any removal forces a full reread of the views.
    bool all = !n.detailed || !n.removed.empty();
    // Many single updates would each move an entry in the index; marking it unsorted makes it sort
    // once when next asked.
    if (!all && n.changed.size() + n.added.size() > 16) scene_.index.invalidate();  // one sort, not many moves
    if (!all && !n.changed.empty()) {
        // Few changes (a growing note, a drag) look their notes up directly, many through a map.
        std::unordered_map<const EventO*, int> where;
        // The map costs one pass over all notes, worth it only beyond 8 changes.
        if (n.changed.size() > 8)
            for (int i = 0; i < static_cast<int>(noteCol.size()); ++i) where.emplace(noteCol[i].get(), i);
        auto find = [&](const EventPtr& e) {
            if (n.changed.size() > 8) {
                auto it = where.find(e.get());
                return it == where.end() ? -1 : it->second;
            }
            // The reverse search finds recently appended notes, which sit at the end, quickly.
            auto it = std::find(noteCol.rbegin(), noteCol.rend(), e);
            // Reverse iterator to index: the last note gives rend - rbegin = size, minus one.
            return it == noteCol.rend() ? -1 : static_cast<int>(noteCol.rend() - it) - 1;
        };
        for (const EventPtr& e : n.changed) {
            const int i = find(e);
            const bool isNote = e->description == "NoteOn";
            // A changed event that has no view but is a NoteOn, or has a view but no longer is
            // one, changes the list of views: reread all.
            if (i < 0 ? isNote : !isNote) {  // became a note, or is none any more
                all = true;
                break;
            }
            if (i >= 0) RedrawNote(e, i);
        }
    }
    if (!all && !n.added.empty()) {
        // Appended to this track (typed, pasted, grown): its last events are exactly the added ones.
        const auto& evs = currTrack->eventsCol;
        const size_t k = n.added.size();
        // An append is only taken as such when the track's last k events are exactly the added
        // ones in order; inserts elsewhere reread all.
        all = k > evs.size() || !std::equal(n.added.begin(), n.added.end(), evs.end() - static_cast<ptrdiff_t>(k));
        if (!all)
            for (const EventPtr& e : n.added)
                if (e->description == "NoteOn") {
                    DrawNote(e);
                    noteCol.push_back(e);
                }
    }
    if (all) refreshAllViews();
    const EventPtr shown = details_->shown();
    // The details learn whether the note they show is still among this track's notes.
    details_->songChanged(n, shown && std::find(noteCol.begin(), noteCol.end(), shown) != noteCol.end());
    // activeNote_ is a view index plus one (0 for none), so it must not point past the notes now
    // shown.
    if (activeNote_ > static_cast<int>(noteCol.size())) activeNote_ = 0;
    Picture1->update();
    updateLane();
}

// Rebuilds every view from the track while keeping the marks of notes that are still there,
// matched by event identity.
void NotenObj::refreshAllViews() {
    std::unordered_set<const EventO*> marked;
    for (int k : markedViews()) marked.insert(noteCol[k].get());
    noteCol.clear();
    scene_.labelsUsed = 0;
    scene_.index.clear();
    scene_.index.invalidate();
    for (const EventPtr& e : currTrack->eventsCol)
        if (e && e->description == "NoteOn") {
            noteCol.push_back(e);
            // Views are reused; the vector only grows when the track has more notes than ever
            // before.
            if (scene_.labelsUsed >= static_cast<int>(scene_.views.size())) scene_.views.emplace_back();
            const int i = scene_.labelsUsed++;
            setView(i, *e);
            // Any note that is new to the track starts unmarked.
            scene_.views[i].marked = marked.count(e.get()) > 0;
        }
    Picture1->update();
    updateLane();
}

// ---------------------------------------------------------------- views

void NotenObj::setView(int i, const EventO& e) {
    NoteView& v = scene_.views[i];
    v.left = CalcXPos(e.Starttime);
    // Only the low seven bits of value1 are the pitch, so it always lands in a row 0..127.
    v.top = CalcYPos(e.value1 & 0x7F);
    v.width = e.Length / faktor;
    v.note = e.value1 & 0x7F;
    v.velocity = e.value2;
    const NoteBox b{v.left, v.width, v.note};
    // Views already in the index are updated in place; a new one is appended.
    if (i < scene_.index.size()) scene_.index.set(i, b);
    else scene_.index.add(b);
    const int64_t end = static_cast<int64_t>(e.Starttime) + std::max(0, e.Length);
    // A note ending past the known end widens the canvas, so notes drawn or grown at the end stay
    // reachable.
    if (end > trackEnd_) fitCanvasTo(end);
}

void NotenObj::DrawNotes(const TrackPtr& nTrack) {
    if (document() && auflösung != document()->song().auflösung) {
        auflösung = document()->song().auflösung;
        details_->updateLengthTips();
    }
    // Compared before currTrack is replaced, to tell a new track from a redraw of the same one.
    const bool otherTrack = nTrack != currTrack;
    grid_.offset = nTrack ? nTrack->Startzeit : 0;
    scene_.labelsUsed = 0;
    scene_.index.clear();
    scene_.index.invalidate();  // sorted once when first asked
    scene_.dragView = -1;
    currTrack = nTrack;
    noteCol.clear();
    trackEnd_ = 0;
    // Progress runs 0..80 over the events, 79..99 in DrawVGrid and 100 at the end.
    progressValue = 0;
    // While drawing is set, fitCanvasTo only records the end and DrawNote skips repaints: the
    // width is set once after the loop.
    scene_.drawing = true;
    Picture1->update();
    // Lets the canvas show its drawing state before the loop.
    pump();
    const size_t count = nTrack ? nTrack->eventsCol.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        progressValue = static_cast<int>(roundEven(double(i + 1) / double(count) * 80.0));
        // Events are processed every 100 events, so the progress can paint.
        if ((i + 1) % 100 == 0) pump();
        if (!currTrack || i >= currTrack->eventsCol.size()) break;  // replaced while events ran
        const EventPtr& e = currTrack->eventsCol[i];
        if (!e) continue;
        // The end counts every event's start; setView also counts each note's end.
        trackEnd_ = std::max<int64_t>(trackEnd_, e->Starttime);
        if (e->description == "NoteOn") {
            DrawNote(e);
            noteCol.push_back(e);
        }
    }
    scene_.drawing = false;
    // Applies the width once, now that drawing is off.
    fitCanvasTo(trackEnd_);
    DrawGrid();
    ZeichneYAchse();
    DrawVGrid();
    // A redraw drops every mark, the same track's included.
    UnmarkAll();
    clearPointerInfo();  // the tick under the pointer is another one now
    if (otherTrack) {
        activeNote_ = 0;
        details_->clear();
        trackNewlyShown_ = true;
    } else if (details_->showsGroup() ||  // the marks are gone
               (details_->shown() && std::find(noteCol.begin(), noteCol.end(), details_->shown()) == noteCol.end())) {
        // A group shown in the details or a note no longer in the track would be stale.
        details_->clear();
    }
    ClampSel();
    ShowSelInfo();
    // Scrolls to the notes if none are visible, or, for a newly shown track, always; deferred
    // until the editor is laid out.
    bringNotesIntoView();
    scroll_Change();
    progressValue = 100;
    Picture1->update();
    lane_->invalidate();
}

void NotenObj::DrawNote(const EventPtr& nEvent) {
    if (!nEvent) return;
    // A host that gave the editor a new, shorter note list (beat window) starts the views anew,
    // so that view i keeps showing note i.
    const int expected = static_cast<int>(noteCol.size()) - (!noteCol.empty() && noteCol.back() == nEvent ? 1 : 0);
    if (scene_.labelsUsed > expected) scene_.labelsUsed = expected;
    // The index must have exactly one entry per used view, so view i keeps note i.
    scene_.index.truncate(scene_.labelsUsed);
    if (scene_.labelsUsed >= static_cast<int>(scene_.views.size())) scene_.views.emplace_back();
    const int i = scene_.labelsUsed++;
    curJob = tr("Noten zeichnen: %1").arg(scene_.labelsUsed);
    setView(i, *nEvent);
    // Reused views may still carry the mark of a note shown before.
    scene_.views[i].marked = false;  // a new note starts unmarked
    if (!scene_.drawing) Picture1->update();
}

void NotenObj::RedrawNote(const EventPtr& e, int index) {
    // Out-of-range indices are ignored, so a stale index from a notice cannot touch another view.
    if (!e || index < 0 || index >= scene_.labelsUsed) return;
    setView(index, *e);
    Picture1->update();
    updateLane();
}

void NotenObj::DrawGrid() {
    // The grid only depends on faktor, so it is redone only after the zoom changed.
    if (scene_.hGridFaktor == faktor) return;
    scene_.hGridFaktor = faktor;
    curJob = tr("Raster zeichnen");
    pump();
    Picture1->update();
}

void NotenObj::DrawVGrid() {
    if (scene_.vGridFaktor == faktor) return;
    scene_.vGridFaktor = faktor;
    // The lines are painted from vGridFaktor; this only reports progress, in a few steps.
    for (int step = 0; step <= 20; ++step) {
        // With 21 steps the progress climbs from 79 to 99; step 7 gives share 0.35 and reads
        // "35%".
        const double share = step / 20.0;
        progressValue = static_cast<int>(roundEven(share * 20 + 79));
        // Fractions keep at most two decimals and show a comma as the decimal mark.
        const QString percent = QString::number(std::round(share * 10000) / 100).replace('.', ',');
        curJob = tr("Raster zeichnen %1%").arg(percent);
        pump();
    }
    Picture1->update();
}

void NotenObj::ZeichneYAchse() {
    scene_.rulerFaktor = faktor;
    Frame1->update();
}

void NotenObj::DrawKeyboard() {
    // The cursor starts at tick 0 on the lowest row (its band spans 0..kRow).
    scene_.selX = 0;
    scene_.selY1 = 0;
    scene_.selY2 = kRow;
    ShowSelInfo();
}

// Views past the end of noteCol (a shorter note list set by the host) are never counted as shown.
int NotenObj::shownCount() const { return std::min<int>(scene_.labelsUsed, static_cast<int>(noteCol.size())); }

int NotenObj::hitNote(double x, double y) const {
    // Rows count up from the canvas bottom; points outside rows 0..127 hit nothing.
    const double rowF = std::floor((kPicHeight - y) / kRow);
    if (rowF < 0 || rowF > 127) return -1;
    // The x tolerance is 3 pixels converted to cm.
    const int k = scene_.index.hit(static_cast<int>(rowF), x, 3.0 / pxPerCmX());  // short notes stay grabbable
    return k < shownCount() ? k : -1;
}

// ---------------------------------------------------------------- cursor and scrolling

void NotenObj::SetSel(double x, double y, bool setFocus) { moveSel(x, y, true, setFocus); }

void NotenObj::moveSel(double x, double y, bool scrollIntoView, bool setFocus) {
    scene_.selX = x;
    // The y is put onto the top of the row it falls in, so the cursor always covers one whole row.
    scene_.selY1 = CalcYPos(CalcNote(y));
    scene_.selY2 = scene_.selY1 + kRow;
    ShowSelInfo();
    if (scrollIntoView) ScrollToSel(setFocus);
    else if (setFocus) Picture1->setFocus();
    const double bx = scene_.selX, by = scene_.selY1;
    // The position before clamping is kept to know whether the read-out needs redoing.
    ClampSel();
    if (bx != scene_.selX || by != scene_.selY1) ShowSelInfo();
    Picture1->update();
}

void NotenObj::ClampSel() {
    NoteScene& s = scene_;
    // yLow is the lower edge of the band, whichever of selY1 and selY2 that is.
    const double yLow = std::max(s.selY1, s.selY2);
    // A little right of the canvas edge, where the cursor shows whole; on a raster tick 0 is a line.
    if (grid_.snapping() ? s.selX < 0 : s.selX <= 0) s.selX = grid_.snapping() ? 0 : 0.03;
    // Past the canvas's right edge the cursor goes just inside it.
    if (s.selX > s.canvasWidth) s.selX = s.canvasWidth - 0.03;
    // Below the canvas: placed again through SetSel, which clamps and scrolls into view.
    if (yLow >= kPicHeight + kRow) {
        SetSel(s.selX, CalcYPos(-1), true);
        return;
    }
    // Above the canvas the band is put back onto the top row.
    if (yLow <= 0) {
        s.selY1 = CalcYPos(127);
        s.selY2 = CalcYPos(126);
    }
}

// Scrolls only when the cursor is out of view, and then brings it to the middle: a click, which puts the
// cursor where the pointer is, never moves the view.
void NotenObj::ScrollToSel(bool setFocus) {
    const NoteScene& s = scene_;
    const double vpW = Picture1->width() / pxPerCmX(), vpH = Picture1->height() / pxPerCmY();
    const double x = s.canvasLeft + s.selX;
    // Out of view left of the keys or past the viewport's right edge.
    if (x < kKlavierWidth || x > vpW) {
        // The scroll value is the cm scrolled, so this value brings the cursor's canvas x to the
        // middle of the viewport.
        const int h = static_cast<int>(roundEven(s.selX + kKlavierWidth - vpW / 2));
        scroll->setValue(std::clamp(h, 0, std::max(0, scroll->maximum())));
    }
    const double top = std::min(s.selY1, s.selY2), bottom = std::max(s.selY1, s.selY2);
    // Only when the band sticks out of the viewport; the value centres its middle vertically.
    if (s.canvasTop + top < 0 || s.canvasTop + bottom > vpH) {
        const int v = static_cast<int>(roundEven(top + kRow / 2 - vpH / 2));
        VScroll->setValue(std::clamp(v, 0, std::max(0, VScroll->maximum())));
    }
    if (setFocus) Picture1->setFocus();
}

void NotenObj::ShowSelInfo() {
    // The cursor read-outs go in panels 2 and 3, the pointer's in 0 and 1.
    panels_[2]->setText(positionText(tickAt(scene_.selX)));
    panels_[3]->setText(fullName(selNote()));
}

void NotenObj::clearPointerInfo() {
    panels_[0]->clear();
    panels_[1]->clear();
}

void NotenObj::scroll_Change() {
    const double vpW = Picture1->width() / pxPerCmX();
    // At value 0 the canvas starts right of the keyboard strip; each unit of scroll is one cm
    // further.
    scene_.canvasLeft = kKlavierWidth - scroll->value();
    // At the end of the bar the canvas's right edge meets the viewport's right edge exactly, since
    // the whole-cm range may fall short.
    if (scroll->value() == scroll->maximum() && scroll->maximum() > 0) scene_.canvasLeft = -(scene_.canvasWidth - vpW);
    Picture1->update();
    Frame1->update();
    updateLane();
}

void NotenObj::VScroll_Change() {
    const double vpH = Picture1->height() / pxPerCmY();
    double& top = scene_.canvasTop;
    // The scroll value is in whole cm; the corrections below keep the canvas edge flush.
    top = -VScroll->value();
    // The canvas's bottom edge meets the viewport's; never a gap below the lowest row.
    if (top + kPicHeight - vpH < 0) top = vpH - kPicHeight;
    if (VScroll->value() == VScroll->maximum()) top = -(kPicHeight - vpH);
    // A viewport taller than the canvas pins the canvas to the top.
    if (vpH >= kPicHeight) top = 0;
    Picture1->update();
}

void NotenObj::bringNotesIntoView() {
    // Before the editor has its size (a window still being built, a tab not shown) nothing can be placed.
    if (!isVisible() || !laidOut_) {
        notesIntoViewPending_ = true;
        return;
    }
    notesIntoViewPending_ = false;
    const double vpW = Picture1->width() / pxPerCmX(), vpH = Picture1->height() / pxPerCmY();
    if (!noteCol.empty()) {
        // A freshly shown track whose notes all lie outside the viewport would look empty: bring the
        // middle of their pitch range, and the first of them, into view.
        const double top = -scene_.canvasTop, bottom = top + vpH;
        // left and right are the canvas x range visible right of the keys.
        const double left = kKlavierWidth - scene_.canvasLeft, right = left + vpW - kKlavierWidth;
        int lo = 127, hi = 0;
        int64_t first = std::numeric_limits<int64_t>::max();
        bool rowsVisible = false, timesVisible = false;
        for (const EventPtr& e : noteCol) {
            const int n = e->value1 & 0x7F;
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            first = std::min<int64_t>(first, e->Starttime);
            const double y = CalcYPos(n);
            // A row counts only when it is wholly visible; a note's time range counts if any of it
            // is in view.
            if (y >= top && y + kRow <= bottom) rowsVisible = true;
            const double x = CalcXPos(e->Starttime);
            if (x + e->Length / faktor >= left && x <= right) timesVisible = true;
        }
        // A track that is shown anew opens at its notes: their pitches in the middle, the bar of the first
        // one at the left.
        if (!rowsVisible || trackNewlyShown_) {
            // The middle of the lowest and highest pitch, centred in the viewport: pitches 48 and
            // 72 centre on note 60's row.
            const double centre = CalcYPos((lo + hi) / 2.0) + kRow / 2;
            VScroll->setValue(std::clamp(static_cast<int>(std::lround(centre - vpH / 2)), 0, VScroll->maximum()));
            VScroll_Change();
        }
        if (!timesVisible || trackNewlyShown_) {
            // The bar of the first note is found in song ticks and turned back into track ticks,
            // at 0 at the earliest.
            const int64_t barStart = std::max<int64_t>(0, bars().barAt(first + grid_.offset).start - grid_.offset);
            scroll->setValue(std::clamp(static_cast<int>(std::floor(CalcXPos(static_cast<double>(barStart)))), 0,
                                        scroll->maximum()));
            scroll_Change();
        }
    }
    // A new track also brings the cursor into view, after the scrolling above.
    if (trackNewlyShown_) placeCursorInView();
    trackNewlyShown_ = false;
}

// The cursor comes into view where it is out of it, without moving the view.
void NotenObj::placeCursorInView() {
    const double vpW = Picture1->width() / pxPerCmX(), vpH = Picture1->height() / pxPerCmY();
    NoteScene& s = scene_;
    // The visible canvas x range right of the keyboard strip and its y range.
    const double left = kKlavierWidth - s.canvasLeft, right = vpW - s.canvasLeft;
    const double top = -s.canvasTop, bottom = top + vpH;
    bool moved = false;
    if (s.selX < left || s.selX > right) {
        // Half a cm right of the visible left edge, unless the view is narrower than that.
        s.selX = std::min(left + 0.5, right);
        moved = true;
    }
    if (std::min(s.selY1, s.selY2) < top || std::max(s.selY1, s.selY2) > bottom) {
        // The cursor's row goes to the middle of the view, snapped to a row.
        s.selY1 = CalcYPos(CalcNote((top + bottom) / 2));
        s.selY2 = s.selY1 + kRow;
        moved = true;
    }
    if (!moved) return;
    ClampSel();
    ShowSelInfo();
    Picture1->update();
}

// The canvas is at least W wide and reaches kEndRoom past the track's last event at every zoom. It grows
// while notes are written past its end and takes its width anew when the track is drawn.
void NotenObj::fitCanvasTo(int64_t endTicks) {
    // The end only grows; a shorter track is measured anew by DrawNotes, which sets it to 0 first.
    trackEnd_ = std::max(trackEnd_, endTicks);
    if (scene_.drawing) return;
    // At faktor 200 a track ending at tick 19200 wants 96 cm plus kEndRoom, unless kPicWidth is
    // wider.
    const double want = std::max(kPicWidth, CalcXPos(static_cast<double>(trackEnd_)) + kEndRoom);
    // Same width: the scroll bars need no update.
    if (want == scene_.canvasWidth) return;
    scene_.canvasWidth = want;
    updateScrollRanges();
    scroll_Change();
}

void NotenObj::SetPicWidth(double newPicWidth) {
    scene_.canvasWidth = newPicWidth;
    updateScrollRanges();
    scroll_Change();
}

void NotenObj::RestoreScroll(int v) {
    // Negative values mean no stored position; others are clamped to the bar's range as it is now.
    if (v >= 0) scroll->setValue(std::min(v, scroll->maximum()));
}

void NotenObj::updateScrollRanges() {
    const double vpW = Picture1->width() / pxPerCmX(), vpH = Picture1->height() / pxPerCmY();
    // The ranges are in whole cm of canvas beyond the viewport; a canvas that fits needs no
    // horizontal bar.
    const int hMax = static_cast<int>(std::lround(scene_.canvasWidth - vpW));
    scroll->setRange(0, std::max(0, hMax));
    scroll->setEnabled(hMax > 0);
    scroll->setPageStep(std::max(1, static_cast<int>(vpW)));
    // The vertical range depends on pxPerCmY, so it changes with the pitch zoom.
    VScroll->setRange(0, std::max(0, static_cast<int>(std::lround(kPicHeight - vpH))));
    VScroll->setPageStep(std::max(1, static_cast<int>(vpH)));
}

void NotenObj::layoutChildren() {
    const double px = pxPerCmX(), py = pxPerCmY();
    const int w = width(), h = height();
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int statusH = StatusBar1->sizeHint().height();
    const int rulerH = static_cast<int>(std::lround(kRulerHeight * py));
    const int vpW = std::max(10, w - static_cast<int>(std::lround(kRightColumn * px)));
    // A shown lane is between kMinLane and half the editor's height (kMinLane even if that is
    // less); a hidden one takes no room.
    const int laneH = laneShown_ ? std::clamp(laneHeight_, kMinLane, std::max(kMinLane, h / 2)) : 0;
    // The viewport keeps 10 px at least, whatever the ruler, bar, status and lane take.
    const int vpH = std::max(10, h - rulerH - sb - statusH - laneH);
    Frame1->setGeometry(0, 0, vpW, rulerH);  // also above the keyboard strip, so "0" shows whole
    Picture1->setGeometry(0, rulerH, vpW, vpH);
    // Top to bottom: ruler, canvas, lane, horizontal bar; the vertical bar sits right of the
    // canvas.
    lane_->setGeometry(0, rulerH + vpH, vpW, laneH);
    lane_->setVisible(laneH > 0);
    scroll->setGeometry(0, rulerH + vpH + laneH, vpW, sb);
    VScroll->setGeometry(vpW, rulerH, sb, vpH);
    StatusBar1->setGeometry(0, h - statusH, vpW + sb, statusH);
    // The right column starts a small gap right of the vertical bar and stacks details, lengths,
    // raster and display boxes with 4 px between them.
    const int detailLeft = vpW + sb + static_cast<int>(std::lround(0.185 * px));
    const int detailW = std::max(40, w - detailLeft - 2);
    const int dh = NotenDetails->sizeHint().height();
    NotenDetails->setGeometry(detailLeft, 0, detailW, dh);
    const int ah = Ansicht->sizeHint().height();
    Ansicht->setGeometry(detailLeft, dh + 4, detailW, ah);
    const int rh = RasterBox->sizeHint().height();
    RasterBox->setGeometry(detailLeft, dh + ah + 8, detailW, rh);
    AnzeigeBox->setGeometry(detailLeft, dh + ah + rh + 12, detailW, AnzeigeBox->sizeHint().height());
    // From here on sizes are real, so a deferred bringNotesIntoView can run.
    laidOut_ = true;
    updateScrollRanges();
    // The vertical bar first, then the horizontal one, both from the new ranges.
    VScroll_Change();
    scroll_Change();
    if (notesIntoViewPending_ && isVisible()) bringNotesIntoView();
}

void NotenObj::resizeEvent(QResizeEvent*) { layoutChildren(); }

void NotenObj::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A track drawn while hidden is brought into view on first show, if it was laid out.
    if (notesIntoViewPending_ && laidOut_) bringNotesIntoView();
}

void NotenObj::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    activate();
    // The cursor blinks only once the editor has had focus.
    if (!Timer2->isActive()) Timer2->start();
}

bool NotenObj::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) activate();
    // Events are never consumed: the detail fields still get their focus.
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- zoom

// The zoom keeps the cursor at its tick; the scroll positions stay where they are.
void NotenObj::Vergrößern() {
    const double before = faktor;
    // A smaller faktor means fewer ticks per cm, so the notes get wider; steps of 50 stop at
    // kMinFaktor.
    faktor = std::max(kMinFaktor, faktor - 50);
    // The cursor keeps its tick: 10 cm at 200 is tick 2000, which at 150 lies at 13.33 cm.
    scene_.selX = scene_.selX * before / faktor;
    // All views are rebuilt for the new faktor.
    DrawNotes(currTrack);
}

void NotenObj::Verkleinern() {
    const double before = faktor;
    faktor = std::min(kMaxFaktor, faktor + 50);
    scene_.selX = scene_.selX * before / faktor;
    DrawNotes(currTrack);
}

void NotenObj::zoomTimeAt(double newFaktor, double viewportX) {
    newFaktor = std::clamp(newFaktor, kMinFaktor, kMaxFaktor);
    if (newFaktor == faktor) return;
    // The tick under the pointer, taken before faktor changes.
    const double atCm = viewportX / pxPerCmX();
    const double ticks = (atCm - scene_.canvasLeft) * faktor;
    const double before = faktor;
    faktor = newFaktor;
    scene_.selX = scene_.selX * before / faktor;
    DrawNotes(currTrack);
    // The scroll bar counts whole centimetres: the tick stays within half of one.
    const double left = ticks / faktor - (atCm - kKlavierWidth);
    scroll->setValue(std::clamp(static_cast<int>(std::lround(left)), 0, std::max(0, scroll->maximum())));
    scroll_Change();
}

// The viewport holds from ten octaves (120 rows) to one (12 rows); the standard height is always allowed.
double NotenObj::minPitchZoom() const {
    // Rows that fit the viewport at zoom 1.
    const double rows = Picture1->height() / (logicalDpiY() / 2.54 * kRow);
    // 60 rows at zoom 1 allow zooming out to 0.5 (120 rows); a viewport with 120 rows or more
    // keeps 1 as its lowest zoom.
    return std::min(1.0, rows / 120.0);
}

double NotenObj::maxPitchZoom() const {
    const double rows = Picture1->height() / (logicalDpiY() / 2.54 * kRow);
    // 60 rows at zoom 1 allow up to 5 (12 rows); fewer than 12 rows keep 1 as its highest.
    return std::max(1.0, rows / 12.0);
}

void NotenObj::setPitchZoom(double z, double viewportY) {
    z = std::clamp(z, minPitchZoom(), maxPitchZoom());
    if (z == pitchZoom_) return;
    // The canvas y under viewportY, taken at the old zoom.
    const double yCm = viewportY / pxPerCmY() - scene_.canvasTop;
    pitchZoom_ = z;
    // The ranges depend on the new zoom and must be set before the value, or it would be clamped
    // to the old range.
    updateScrollRanges();
    // The top that puts the same canvas y back under viewportY at the new scale.
    const double top = yCm - viewportY / pxPerCmY();
    VScroll->setValue(std::clamp(static_cast<int>(std::lround(top)), 0, std::max(0, VScroll->maximum())));
    VScroll_Change();
    Picture1->update();
}

// Each step is a factor of 1.25 about the viewport's middle.
void NotenObj::rowsHigher() { setPitchZoom(pitchZoom_ * 1.25, Picture1->height() / 2.0); }
void NotenObj::rowsLower() { setPitchZoom(pitchZoom_ / 1.25, Picture1->height() / 2.0); }

// ---------------------------------------------------------------- musical time

const BarMap& NotenObj::bars() const {
    // Without a document the editor keeps its own bar map at auflösung, or 192 if that is not
    // positive, built anew when auflösung changes.
    if (SongDocument* d = document()) return d->bars();
    const int32_t res = auflösung > 0 ? auflösung : 192;
    if (!ownBars_ || ownBars_->auflösung() != res) ownBars_ = std::make_unique<BarMap>(res);
    return *ownBars_;
}

QString NotenObj::positionText(int64_t ticks) const {
    // The bar text comes from the song tick; the number in brackets stays the track tick.
    return tr("Takt %1 (%2)").arg(QString::fromStdString(barText(bars().at(ticks + grid_.offset)))).arg(ticks);
}

void NotenObj::setRaster(const Raster& r) {
    grid_.raster = r;
    // Also kept as the setting that new editors start from.
    noteRaster = r;
    const int i = findKey(RasterCmb, QString::fromStdString(rasterName(r)));
    // Changed only when it differs, so a choice made in the box is not set again.
    if (i >= 0 && RasterCmb->currentIndex() != i) RasterCmb->setCurrentIndex(i);
    // Quantising needs a raster.
    actQuantisieren->setEnabled(!r.off());
    Picture1->update();
}

void NotenObj::Quantisieren() {
    if (!currTrack || !grid_.snapping()) return;
    const std::vector<EventPtr> marked = markedNotes();
    if (marked.empty()) return;
    // Each marked start moves to its snapped place, negative starts taken as 0; all of it is one
    // step of history.
    const auto place = [this](int32_t t) { return clampTicks(grid_.snap(std::max<int64_t>(0, t))); };
    if (editing_.alignStarts(QT_TRANSLATE_NOOP("UndoStep", "Noten quantisieren"), currTrack, marked, place)) edited();
}

NoteGrid NotenObj::stepGrid() const {
    NoteGrid g = grid_;
    // With the raster off, steps still move by sixteenths.
    if (!g.snapping()) g.raster = Raster{16, false};
    return g;
}

void NotenObj::moveMarked(int semitones, int steps) {
    const std::vector<EventPtr> marked = markedNotes();
    if (marked.empty() || !currTrack) return;
    int lo = 127, hi = 0;
    int64_t first = std::numeric_limits<int64_t>::max();
    for (const EventPtr& e : marked) {
        lo = std::min<int>(lo, e->value1);
        hi = std::max<int>(hi, e->value1);
        first = std::min<int64_t>(first, e->Starttime);
    }
    // The shift is limited so no note leaves 0..127: lowest note 5 moved down 12 goes down 5.
    const int dPitch = std::clamp(semitones, -lo, 127 - hi);
    int64_t dTime = 0;
    if (steps != 0) {
        // One step of the raster where the earliest note stands: the one after it going right, the one
        // before it going left, so that notes on the raster stay on it.
        const NoteGrid g = stepGrid();
        // Going left, the step before the earliest note, but never past tick 0: a first note at 30
        // with a step of 48 moves back 30.
        dTime = steps > 0 ? g.step(first) : -std::min(first, g.step(std::max<int64_t>(0, first - 1)));
    }
    // Nothing to change means no empty step in the history.
    if (dPitch == 0 && dTime == 0) return;
    const char* name = dTime != 0 ? QT_TRANSLATE_NOOP("UndoStep", "Noten verschieben")
                                  : QT_TRANSLATE_NOOP("UndoStep", "Noten transponieren");
    // All marked notes change in one step, named after whether they moved in time.
    if (editing_.change(name, currTrack, marked, [&](EventO& e) {
            e.value1 = static_cast<uint8_t>(e.value1 + dPitch);
            e.Starttime = clampTicks(e.Starttime + dTime);
        }))
        edited();
}

void NotenObj::buildRasterBox() {
    RasterBox = new QGroupBox(tr("Raster"), this);
    auto* l = new QGridLayout(RasterBox);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(2);
    RasterCmb = new QComboBox(RasterBox);
    // The raster names are keys of the settings and the CLI; only "Aus" reads differently in English.
    [[maybe_unused]] static const char* const kOff = QT_TRANSLATE_NOOP("NotenObj", "Aus");
    // The items carry the raster names as keys; findKey and keyAt map between them and rows.
    for (const std::string& n : rasterNames()) addKeyItem(RasterCmb, "NotenObj", n);
    RasterCmb->setCurrentIndex(findKey(RasterCmb, QString::fromStdString(rasterName(grid_.raster))));
    RasterCmb->setToolTip(tr("Woran Klicks, getippte und gezogene Noten einrasten (Umschalt: frei)"));
    connect(RasterCmb, &QComboBox::activated, this, [this](int i) {
        // A name with no raster is ignored.
        if (auto r = rasterFromName(keyAt(RasterCmb, i).toStdString())) setRaster(*r);
    });
    l->addWidget(RasterCmb, 0, 0, 1, 3);
    l->addWidget(new QLabel(tr("Zeilen"), RasterBox), 1, 0);
    RowsHigherCb = new QToolButton(RasterBox);
    RowsHigherCb->setText("+");
    RowsHigherCb->setToolTip(tr("Höhere Zeilen: weniger Oktaven im Blick (Strg+Umschalt+Mausrad)"));
    RowsLowerCb = new QToolButton(RasterBox);
    RowsLowerCb->setText("−");
    RowsLowerCb->setToolTip(tr("Niedrigere Zeilen: bis zu zehn Oktaven im Blick (Strg+Umschalt+Mausrad)"));
    connect(RowsHigherCb, &QToolButton::clicked, this, [this] { rowsHigher(); });
    connect(RowsLowerCb, &QToolButton::clicked, this, [this] { rowsLower(); });
    for (QToolButton* b : {RowsHigherCb, RowsLowerCb}) b->setFixedSize(20, 20);
    l->addWidget(RowsHigherCb, 1, 1);
    l->addWidget(RowsLowerCb, 1, 2);
    l->setColumnStretch(0, 1);
}

// ---------------------------------------------------------------- the lane and the other tracks

void NotenObj::buildAnzeigeBox() {
    AnzeigeBox = new QGroupBox(tr("Anzeige"), this);
    auto* l = new QGridLayout(AnzeigeBox);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(2);
    AndereTracksChk = new QCheckBox(tr("Andere Tracks"), AnzeigeBox);
    AndereTracksChk->setToolTip(tr("Zeigt die Noten der anderen Tracks blass hinter denen dieses Tracks"));
    connect(AndereTracksChk, &QCheckBox::toggled, this, [this](bool on) { setOtherTracksShown(on); });
    l->addWidget(AndereTracksChk, 0, 0);
    LaneChk = new QCheckBox(tr("Leiste zeigen"), AnzeigeBox);
    LaneChk->setChecked(laneShown_);
    LaneChk->setToolTip(tr("Die Leiste unter den Noten: Anschlagstärke, Controller oder PitchWheel"));
    connect(LaneChk, &QCheckBox::toggled, this, [this](bool on) { setLaneShown(on); });
    l->addWidget(LaneChk, 1, 0);
    LaneCmb->setParent(AnzeigeBox);
    l->addWidget(LaneCmb, 2, 0);
}

void NotenObj::updateLane() {
    // A hidden lane need not repaint.
    if (lane_ && lane_->isVisible()) lane_->update();
}

int NotenObj::laneHeight() const { return laneShown_ ? lane_->height() : 0; }

void NotenObj::setLaneHeight(int pixels) {
    // The same bounds as in layoutChildren, applied at once.
    laneHeight_ = std::clamp(pixels, kMinLane, std::max(kMinLane, height() / 2));
    layoutChildren();
}

void NotenObj::setLaneShown(bool on) {
    // Setting the box emits toggled, which calls this again and does the work; that call leaves
    // laneShown_ equal to on, so this one returns below.
    if (LaneChk->isChecked() != on) LaneChk->setChecked(on);  // comes back here
    if (laneShown_ == on) return;
    laneShown_ = on;
    layoutChildren();
}

void NotenObj::setOtherTracksShown(bool on) {
    // Same round trip through the check box as for the lane.
    if (AndereTracksChk->isChecked() != on) AndereTracksChk->setChecked(on);
    if (otherTracksShown_ == on) return;
    otherTracksShown_ = on;
    Picture1->update();
}

// ---------------------------------------------------------------- marks

bool NotenObj::isNoteMarked(int i) const { return i >= 0 && i < scene_.labelsUsed && scene_.views[i].marked; }

void NotenObj::setNoteMarked(int i, bool m) {
    // Unused views and unchanged marks do nothing, not even repaint.
    if (i < 0 || i >= scene_.labelsUsed || scene_.views[i].marked == m) return;
    scene_.views[i].marked = m;
    Picture1->update();
    updateLane();
}

bool NotenObj::IsMarked() const { return FirstMarked() >= 0; }

// The lowest marked view index, not the earliest marked note in time.
int NotenObj::FirstMarked() const {
    for (int i = 0; i < shownCount(); ++i)
        if (scene_.views[i].marked) return i;
    return -1;
}

std::vector<int> NotenObj::markedViews() const {
    std::vector<int> v;
    for (int i = 0; i < shownCount(); ++i)
        if (scene_.views[i].marked) v.push_back(i);
    return v;
}

// Marked notes in view order, which follows the track's order of events.
std::vector<EventPtr> NotenObj::markedNotes() const {
    std::vector<EventPtr> v;
    for (int i : markedViews()) v.push_back(noteCol[i]);
    return v;
}

void NotenObj::MarkAll() {
    for (int i = 0; i < shownCount(); ++i) scene_.views[i].marked = true;
    // The details then show the whole marked group.
    details_->showNotes(markedNotes());
    Picture1->update();
    updateLane();
}

void NotenObj::UnmarkAll() {
    // Unused views are cleared too, so a reused view never starts marked.
    for (auto& v : scene_.views) v.marked = false;
    Picture1->update();
    updateLane();
}

// ---------------------------------------------------------------- clipboard

void NotenObj::ClipBoardSet() {
    // With no notes the clipboard stays as it is.
    if (noteCol.empty()) return;
    std::vector<EventPtr> clip;
    const int first = FirstMarked();
    // Starts become relative to the first marked view: marks at 960 and 1200 store 0 and 240.
    const int32_t base = first >= 0 ? noteCol[first]->Starttime : 0;
    for (int i : markedViews()) {
        EventPtr c = copyEvent(*noteCol[i]);
        c->Starttime -= base;
        clip.push_back(c);
    }
    // The clipboard holds copies, so later edits of the track do not change it.
    eventClipboard = std::move(clip);
}

void NotenObj::ClipBoardGet() {
    if (!eventClipboard || eventClipboard->empty() || !currTrack) return;
    // Pasting adds the cursor's tick to each stored start.
    const int64_t base = static_cast<int64_t>(roundEven(scene_.selX * faktor));
    std::vector<EventPtr> copies;
    copies.reserve(eventClipboard->size());
    for (const EventPtr& ev : *eventClipboard) {
        if (!ev) continue;
        EventPtr c = copyEvent(*ev);
        c->Starttime = clampTicks(base + c->Starttime);  // a note copied before its base lands at 0 at the earliest
        copies.push_back(c);
    }
    // A failed paste leaves the cursor and the change callback alone.
    if (copies.empty() || !editing_.paste(currTrack, copies)) return;
    const EventPtr& last = copies.back();
    // The cursor moves to the end of the last pasted note, with scrolling.
    SetSel(CalcXPos(static_cast<double>(last->Starttime) + last->Length), CalcYPos(last->value1 - 1.0), true);
    edited();
}

void NotenObj::Kopieren_Click() { ClipBoardSet(); }

void NotenObj::Ausschneiden_Click() {
    ClipBoardSet();
    // The marked notes are copied before they are removed.
    DeleteMarked();
}

void NotenObj::Einfügen_Click() {
    ClipBoardGet();
    // After pasting the cursor is scrolled into view and the canvas takes focus.
    ScrollToSel(true);
}

// ---------------------------------------------------------------- editing at the cursor

EventPtr NotenObj::noteAtSel(int length, int note) const {
    auto e = std::make_shared<EventO>();
    e->description = "NoteOn";
    // A new note takes the track's channel, or 1 without a track, and velocity 100.
    e->Kanal = currTrack ? currTrack->Kanal() : 1;
    e->Length = std::max(0, length);
    // It starts at the cursor's tick, rounded half to even.
    e->Starttime = clampTicks(static_cast<int64_t>(roundEven(scene_.selX * faktor)));
    e->value2 = 100;
    // A negative note means the cursor's row.
    e->value1 = static_cast<uint8_t>(std::clamp(note >= 0 ? note : selNote(), 0, 127));
    return e;
}

void NotenObj::NewNoteAtSel(int length, int note, bool gap) {
    if (!currTrack) return;
    const EventPtr e = noteAtSel(length, note);
    // A refused insert leaves the cursor where it was.
    if (!editing_.insert(currTrack, e)) return;
    // On a raster the next note starts where this one ends; without one, 5 ticks later.
    SetSel(CalcXPos(static_cast<double>(e->Starttime) + e->Length + (gap && !grid_.snapping() ? 5 : 0)),
           CalcYPos(e->value1), true);
    edited();
}

void NotenObj::insertNote(int note, int length) {
    if (!currTrack) return;
    const EventPtr e = noteAtSel(length, note);
    if (!editing_.insert(currTrack, e)) return;
    // Unlike NewNoteAtSel, the new note is shown in the details and the 5 tick gap without a
    // raster is always left.
    SetNote(e);
    SetSel(CalcXPos(static_cast<double>(e->Starttime) + e->Length + (grid_.snapping() ? 0 : 5)), CalcYPos(e->value1),
           true);
    edited();
}

void NotenObj::DeleteMarked() {
    // The scroll position taken before the removal is set back afterwards, within the range the
    // bar has then.
    const int remembered = scroll->value();
    std::unordered_set<const EventO*> gone;
    for (int i : markedViews())
        if (noteCol[i]->description == "NoteOn") gone.insert(noteCol[i].get());
    if (!currTrack || gone.empty()) return;
    if (!editing_.remove(currTrack, gone)) return;
    RestoreScroll(remembered);
    edited();
}

void NotenObj::Löschen() { DeleteMarked(); }

// The same work as Timer1's timeout.
void NotenObj::Timer1_Timer() { keys_->growStep(); }

void NotenObj::SetNote(const EventPtr& nEvent) { details_->show(nEvent); }

void NotenObj::InitLength() { details_->initLengths(); }
