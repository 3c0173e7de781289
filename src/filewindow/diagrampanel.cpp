// The "Diagramm" tab.
#include "filewindow/diagrampanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/keycombo.h"
#include "core/shell.h"
#include "filewindow/diagramview.h"

// Types and properties are keys of the diagram's search; these read differently in English.
[[maybe_unused]] static const char* const kShownNames[] = {
    QT_TRANSLATE_NOOP("DiagramPanel", "Stereo-Raumverteilung"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Lautstärken (kanalbezogen)"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Notenwert"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Lautstärke"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Wert-2"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Wert 1"),
    QT_TRANSLATE_NOOP("DiagramPanel", "Wert 2")};

DiagramPanel::DiagramPanel(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);
    auto* row = new QHBoxLayout;
    Label2 = new QLabel(tr("Eventtyp"), this);
    EventTypeCmb = new QComboBox(this);
    // Items go in diagramTypeNames order, so the combo index equals the DiagramType that type()
    // casts it to.
    for (const char* name : diagramTypeNames) addKeyItem(EventTypeCmb, "DiagramPanel", name);
    Label3 = new QLabel(tr("Eigenschaft"), this);
    PropertyCmb = new QComboBox(this);
    PropertyCmb->setMinimumContentsLength(12);
    CurrShownEvents = new QLabel(tr("Angezeigte Events: %1").arg(0), this);
    CurPosLbl = new QLabel(this);
    CurPosLbl->setMinimumWidth(160);
    row->addWidget(Label2);
    row->addWidget(EventTypeCmb);
    row->addSpacing(8);
    row->addWidget(Label3);
    row->addWidget(PropertyCmb);
    row->addSpacing(16);
    row->addWidget(CurrShownEvents);
    row->addStretch(1);
    row->addWidget(CurPosLbl);
    lay->addLayout(row);
    Chart = new DiagramView(this);
    lay->addWidget(Chart, 1);

    EventTypeCmb->setCurrentIndex(0);
    {
        // The property list is filled before any signal is connected, so construction runs no
        // search; stale_ starts true, so the first showing searches.
        const QSignalBlocker block(PropertyCmb);
        for (const auto& p : diagramProperties(DiagramType::NoteOn)) addKeyItem(PropertyCmb, "DiagramPanel", p);
        PropertyCmb->setCurrentIndex(0);
    }
    connect(EventTypeCmb, &QComboBox::currentIndexChanged, this, [this] { typeChosen(); });
    connect(PropertyCmb, &QComboBox::currentIndexChanged, this, [this] { propertyChosen(); });
    connect(Chart, &DiagramView::positionText, CurPosLbl, &QLabel::setText);
    connect(Chart, &DiagramView::clicked, this, [this] { emit activated(); });
}

void DiagramPanel::setDocument(SongDocument* doc) {
    // This drops every connection from the old document to this panel, so its notices stop
    // arriving here.
    if (doc_) disconnect(doc_, nullptr, this, nullptr);
    doc_ = doc;
    if (doc_) connect(doc_, &SongDocument::changed, this, [this](const ChangeNotice& n) { onSongChanged(n); });
    // The bar map is fetched through doc_ on each call, so it follows a later setDocument; it is
    // null without a document.
    Chart->setBars([this]() -> const BarMap* { return doc_ ? &doc_->bars() : nullptr; });
}

// An index of -1 (no selection) maps to NoteOn.
DiagramType DiagramPanel::type() const { return DiagramType(std::max(0, EventTypeCmb->currentIndex())); }

std::string DiagramPanel::property() const { return currentKeyUtf8(PropertyCmb); }

void DiagramPanel::showTrack(TrackPtr t) {
    // The points follow every change of the song: the same track needs no new search.
    if (t == track_ && !stale_) return;
    // A new track is searched at once, even while the tab is hidden.
    track_ = std::move(t);
    SearchTrack();
}

void DiagramPanel::SearchTrack() {
    stale_ = false;
    // Every search is counted, including those with no document or track.
    ++builds_;
    DiagramData data;
    // Nothing is yielded while the points are collected, so the track cannot change under the search.
    if (doc_ && track_) data = buildDiagram(doc_->song(), *track_, type(), property());
    // Type, property and scale are set even when nothing was collected, so an empty chart still
    // gets its axis.
    data.type = type();
    data.property = property();
    data.scale = diagramScale(data.type, data.property);
    const size_t count = data.points.size();
    Chart->setData(std::move(data));
    CurrShownEvents->setText(tr("Angezeigte Events: %1").arg(count));
}

void DiagramPanel::setZoom(double zoom) { Chart->setZoom(zoom); }
void DiagramPanel::setPlayPosition(int64_t tick) { Chart->setPlayPosition(tick); }
void DiagramPanel::setFollowing(bool on) { Chart->follow.enabled = on; }

void DiagramPanel::typeChosen() {
    // The help bar changes only while the tab is visible.
    if (isVisible()) showHelpText(helpText(currentKey(EventTypeCmb)));
    const auto props = diagramProperties(type());
    {
        const QSignalBlocker block(PropertyCmb);
        PropertyCmb->clear();
        for (const auto& p : props) addKeyItem(PropertyCmb, "DiagramPanel", p);
        // For types without properties the list stays empty and disabled.
        PropertyCmb->setEnabled(!props.empty());
        if (!props.empty()) PropertyCmb->setCurrentIndex(0);
    }
    // Signals were blocked while the list was refilled, so this runs the single search for the
    // type change.
    propertyChosen();
}

void DiagramPanel::propertyChosen() {
    // A hidden tab only marks itself stale; showEvent runs the search.
    if (isVisible()) SearchTrack();
    else stale_ = true;
}

// An edit, undo or redo of the shown track (for "Tempo", of any track) redraws the chart; while the tab is
// hidden it waits until it is shown.
void DiagramPanel::onSongChanged(const ChangeNotice& n) {
    // The chart is repainted on every notice, even when its points need no new search.
    Chart->viewport()->update();  // the bars of the time axis may have moved
    if (!track_) return;
    const bool tempo = type() == DiagramType::Tempo;
    // A NoteOn chart of track 2 ignores an edit of track 3; a tempo chart searches again when the
    // track list or any track changes.
    if (!n.touches(track_.get()) && !(tempo && (n.trackList || !n.tracks.empty()))) return;
    if (isVisible()) SearchTrack();
    else stale_ = true;
}

void DiagramPanel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Runs the search that was put off while hidden, and the first search after construction.
    if (stale_) SearchTrack();
}
