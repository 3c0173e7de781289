/*
 * Edits the properties of one chosen open song: its resolution, the key and tempo events on track
 * 1, a track's name and text events, and the program changes of a track. Each of the four tab
 * panels lists the matching events of one track in a QListWidget and keeps a vector beside it
 * (mmCol_, tempoCol_, txtCol_, instrCol_), so list row r is the event at index r. The add, replace
 * and delete buttons turn the fields into one named edit through change(). refreshShown reloads
 * the resolution, both track boxes and only the visible panel's list, after a song choice, a tab
 * switch or a change notice for the shown song. refilling_ silences the combo and slider handlers
 * while the code itself sets their values.
 */
#include "settings/propertyform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/keycombo.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songregistry.h"
#include "playback/auditionforms.h"
#include "settings/latin1text.h"

namespace {

// text: a message marked for the window's translation.
void warn(const char* text) {
    dialogs().message(QCoreApplication::translate("PropertyForm", text).toStdString(), "", MsgIcon::Warning);
}

// A file stores a tempo as 1..0xFFFFFF microseconds per quarter note.
constexpr double kFastestTempo = 60000000.0;
// 60000000 / 16777215 is about 3.58 quarters per minute, the figure the range warning quotes.
constexpr double kSlowestTempo = 60000000.0 / 16777215.0;

// Zero-padded to eight digits, so the list lines sort and align by time; for example, 480 becomes
// "00000480".
QString timeText(int32_t t) { return QString::fromStdString(padLeft(8, '0', std::to_string(t))); }

const int kTextKinds[] = {1, 2, 4, 5, 6, 7};
// The text kinds are keys of the song's descriptions; this one reads differently in English.
[[maybe_unused]] const char* const kKindNames[] = {QT_TRANSLATE_NOOP("PropertyForm", "Instrumentenbeschreibung")};

// Text events of the "Tracks" panel: a kind before a ";" with something after it; SysEx, tempo and the events
// kept as raw bytes are not texts.
bool isListedText(const EventO& e) {
    const std::string& d = e.description;
    const size_t semi = d.find(';');
    // A description with no ";" or with nothing after it is skipped, so the split in fillTextList
    // and showSelectedText always finds a separator.
    if (semi == std::string::npos || semi + 1 == d.size()) return false;
    if (d.rfind("SysEx", 0) == 0 || d.rfind("Tempo", 0) == 0) return false;
    return !isRawEvent(e);
}

QString trackEntry(size_t index, const Track& t) {
    // Numbers are shown from 1: the track at index 0 appears as "1# " followed by its header.
    return QString::number(index + 1) + QStringLiteral("# ") + fromLatin1Bytes(t.header);
}

}  // namespace

// ---------------------------------------------------------------- checks of typed values

std::optional<double> propertyTempo(const QString& text) {
    // Spaces are trimmed and a decimal comma is accepted, so "120,5" reads as 120.5.
    const std::string s = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    const std::optional<double> v = leadingNumber(s);
    // The test !(*v > 0) also refuses NaN, which fails every comparison.
    if (!v || !(*v > 0) || !std::isfinite(*v)) {
        warn(QT_TRANSLATE_NOOP("PropertyForm", "Das von Ihnen eingegebene Tempo ist ungültig!"));
        return std::nullopt;
    }
    if (*v > kFastestTempo || *v < kSlowestTempo) {
        warn(QT_TRANSLATE_NOOP(
            "PropertyForm",
            "Das von Ihnen eingegebene Tempo ist ungültig! Eine MIDI-Datei kann nur Tempi von 3,58 bis "
            "60000000 Vierteln pro Minute speichern."));
        return std::nullopt;
    }
    return *v;
}

std::optional<int32_t> propertyTime(const QString& text) {
    const double v = readNumber(text.toStdString());
    const int64_t t = roundEven(v);
    // The value is rounded before the check, so the range applies to the stored whole tick count;
    // negative times and times past kLastFileTick are refused.
    if (t < 0 || t > kLastFileTick) {
        warn(QT_TRANSLATE_NOOP("PropertyForm", "Die Zeit muss zwischen 0 und 268435455 Ticks liegen."));
        return std::nullopt;
    }
    return int32_t(t);
}

std::optional<int32_t> propertyResolution(const QString& text) {
    const int64_t v = roundEven(readNumber(text.toStdString()));
    // Accepts 1 through 8190; for example, "96.4" is rounded to 96 and accepted, while 8191 and 0
    // are refused.
    if (v <= 0 || v >= 8191) {
        warn(QT_TRANSLATE_NOOP("PropertyForm", "Für die Auflösung sind nur Werte zwischen 1 und 8190 zulassbar."));
        return std::nullopt;
    }
    return int32_t(v);
}

// ---------------------------------------------------------------- window

PropertyForm::PropertyForm(QWidget* parent)
    : ToolWindow("PropertyForm", tr("Dateieigenschaften"), {620, 560}, Kind::Tool, parent) {
    buildControls();

    // Fills all 128 program numbers and falls back to the bare number where instrumentNames has no
    // entry, so combo index equals program number.
    for (int i = 0; i < 128; ++i)
        InstrCmb->addItem(i < int(instrumentNames.size()) ? fromLatin1Bytes(instrumentNames[size_t(i)])
                                                          : QString::number(i));
    for (const KeyRow& k : keyTable) MMCmb->addItem(QString::fromLatin1(k.name));
    for (int kind : kTextKinds) addKeyItem(TxtTypCmb, "PropertyForm", metaTextKind(kind));
    // Preset resolutions from 48 to 768 in steps of 24, which gives 31 entries; any other value
    // can still be typed.
    for (int v = 48; v <= 768; v += 24) AuflösungCmb->addItem(QString::number(v));

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // Choosing an entry and leaving the box apply the value; the second finds it applied already.
    connect(AuflösungCmb, &QComboBox::activated, this, [this] { applyResolution(); });
    connect(AuflösungCmb->lineEdit(), &QLineEdit::editingFinished, this, [this] { applyResolution(); });
    connect(MMAdd, &QPushButton::clicked, this, [this] { MMAdd_Click(); });
    connect(MMEdit, &QPushButton::clicked, this, [this] { MMEdit_Click(); });
    connect(MMDelete, &QPushButton::clicked, this, [this] { MMDelete_Click(); });
    connect(MMLst, &QListWidget::currentRowChanged, this, [this] { showSelectedKey(); });
    connect(TempoAdd, &QPushButton::clicked, this, [this] { TempoAdd_Click(); });
    connect(Ersetzen, &QPushButton::clicked, this, [this] { TempoEdit_Click(); });
    connect(TempoDelete, &QPushButton::clicked, this, [this] { TempoDelete_Click(); });
    connect(TempoLst, &QListWidget::currentRowChanged, this, [this] { showSelectedTempo(); });
    connect(Tempo, &QLineEdit::textEdited, this, [this] { tempoTextChanged(); });
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) { sliderMoved(v); });
    connect(TxtCmb, &QComboBox::currentIndexChanged, this, [this] {
        // Skipped while fillTrackBoxes or TxtCmb_Click set the index themselves, so only a user's
        // choice commits the header and switches the track.
        if (!refilling_) TxtCmb_Click();
    });
    connect(TxtHeader, &QLineEdit::editingFinished, this, [this] { commitHeader(); });
    connect(TxtAdd, &QPushButton::clicked, this, [this] { TxtAdd_Click(); });
    connect(TxtEdit, &QPushButton::clicked, this, [this] { TxtEdit_Click(); });
    connect(TxtDelete, &QPushButton::clicked, this, [this] { TxtDelete_Click(); });
    connect(TxtLst, &QListWidget::currentRowChanged, this, [this] { showSelectedText(); });
    connect(TrackCmb, &QComboBox::currentIndexChanged, this, [this] {
        if (!refilling_) TrackCmb_Click();
    });
    connect(InstrHinzufügen, &QPushButton::clicked, this, [this] { InstrAdd_Click(); });
    connect(InstrErsetzen, &QPushButton::clicked, this, [this] { InstrEdit_Click(); });
    connect(InstrLöschen, &QPushButton::clicked, this, [this] { InstrDelete_Click(); });
    connect(InstrLst, &QListWidget::currentRowChanged, this, [this] { showSelectedInstrument(); });
    connect(HörprobeCb, &QPushButton::clicked, this, [this] { HörprobeCb_Click(); });
    // Every change is already in the song: both buttons only close; Enter stays with the fields.
    connect(OkCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Only a cancel button is registered, so Enter pressed in a field is not taken as Ok.
    setDialogButtons(nullptr, AbbrechenCb);

    connect(&songRegistry(), &SongRegistry::songChanged, this,
            [this](SongDocument* d, const ChangeNotice& n) { onSongChanged(d, n); });
    songs_ = new SongChoice(this, Combo1);
    songs_->chosen = [this] {
        if (songRegistry().empty()) closeWindow();
        else selectSong(songs_->document());
    };
    songs_->start();
}

void PropertyForm::buildControls() {
    auto button = [this](const char* text) { return new QPushButton(tr(text), this); };
    auto list = [this] {
        auto* l = new QListWidget(this);
        // Extended selection lets one delete remove several lines as one edit through
        // deleteSelected.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return l;
    };
    auto* top = new QVBoxLayout(this);
    Combo1 = new QComboBox(this);
    top->addWidget(Combo1);
    auto* res = new QHBoxLayout;
    res->addWidget(new QLabel(tr("Auflösung (Ticks per Viertelnote):"), this));
    AuflösungCmb = new QComboBox(this);
    AuflösungCmb->setEditable(true);
    AuflösungCmb->setInsertPolicy(QComboBox::NoInsert);
    res->addWidget(AuflösungCmb);
    res->addStretch();
    top->addLayout(res);
    Label12 = new QLabel(tr("Achtung! Veränderung der Auflösung kann in Einzelfällen zur Unabspielbarkeit der Datei "
                            "führen!"),
                         this);
    Label12->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label12->setWordWrap(true);
    top->addWidget(Label12);

    TabStrip1 = new QTabBar(this);
    for (const char* t : {QT_TR_NOOP("Tonart"), QT_TR_NOOP("Tempo"), QT_TR_NOOP("Tracks"), QT_TR_NOOP("Instrumente")})
        TabStrip1->addTab(tr(t));
    top->addWidget(TabStrip1);
    // Panels are added in tab order (key, tempo, tracks, instruments), so the tab index is the
    // stack index that refreshShown and selectedTrackNr switch on.
    panels = new QStackedWidget(this);
    top->addWidget(panels, 1);

    auto panel = [this](const char* name) {
        auto* w = new QWidget(panels);
        w->setObjectName(QString::fromLatin1(name));
        panels->addWidget(w);
        return w;
    };
    auto buttons = [](QGridLayout* g, int row, std::initializer_list<QPushButton*> bs) {
        auto* h = new QHBoxLayout;
        for (QPushButton* b : bs) h->addWidget(b);
        h->addStretch();
        g->addLayout(h, row, 0, 1, 2);
    };

    {  // key
        auto* g = new QGridLayout(panel("MMPic"));
        MMZeit = new QLineEdit(QStringLiteral("0"), this);
        MMCmb = new QComboBox(this);
        MMDelete = button(QT_TR_NOOP("Löschen"));
        MMAdd = button(QT_TR_NOOP("Hinzufügen"));
        MMEdit = button(QT_TR_NOOP("Ersetzen"));
        MMLst = list();
        g->addWidget(new QLabel(tr("Zeit:"), this), 0, 0);
        g->addWidget(MMZeit, 0, 1);
        g->addWidget(new QLabel(tr("Major bzw. Minor"), this), 1, 0);
        g->addWidget(MMCmb, 1, 1);
        buttons(g, 2, {MMDelete, MMAdd, MMEdit});
        g->addWidget(MMLst, 3, 0, 1, 2);
    }
    {  // tempo
        auto* g = new QGridLayout(panel("TempoPic"));
        Zeit = new QLineEdit(QStringLiteral("0"), this);
        Tempo = new QLineEdit(QStringLiteral("120"), this);
        Slider1 = new QSlider(Qt::Horizontal, this);
        Slider1->setRange(1, 500);
        Slider1->setValue(120);
        TempoDelete = button(QT_TR_NOOP("Löschen"));
        TempoAdd = button(QT_TR_NOOP("Hinzufügen"));
        Ersetzen = button(QT_TR_NOOP("Ersetzen"));
        TempoLst = list();
        g->addWidget(new QLabel(tr("Zeit:"), this), 0, 0);
        g->addWidget(Zeit, 0, 1);
        g->addWidget(new QLabel(tr("Tempo:"), this), 1, 0);
        g->addWidget(Tempo, 1, 1);
        g->addWidget(Slider1, 2, 0, 1, 2);
        buttons(g, 3, {TempoDelete, TempoAdd, Ersetzen});
        g->addWidget(TempoLst, 4, 0, 1, 2);
    }
    {  // tracks
        auto* g = new QGridLayout(panel("TracksPic"));
        TxtCmb = new QComboBox(this);
        TxtHeader = new QLineEdit(this);
        TxtZeit = new QLineEdit(QStringLiteral("0"), this);
        TxtTypCmb = new QComboBox(this);
        TxtText = new QLineEdit(this);
        TxtDelete = button(QT_TR_NOOP("Löschen"));
        TxtAdd = button(QT_TR_NOOP("Hinzufügen"));
        TxtEdit = button(QT_TR_NOOP("Ersetzen"));
        TxtLst = list();
        g->addWidget(new QLabel(tr("Track:"), this), 0, 0);
        g->addWidget(TxtCmb, 0, 1);
        g->addWidget(new QLabel(tr("Header"), this), 1, 0);
        g->addWidget(TxtHeader, 1, 1);
        g->addWidget(new QLabel(tr("Zeit:"), this), 2, 0);
        g->addWidget(TxtZeit, 2, 1);
        g->addWidget(new QLabel(tr("Typ"), this), 3, 0);
        g->addWidget(TxtTypCmb, 3, 1);
        g->addWidget(new QLabel(tr("Text:"), this), 4, 0);
        g->addWidget(TxtText, 4, 1);
        buttons(g, 5, {TxtDelete, TxtAdd, TxtEdit});
        g->addWidget(TxtLst, 6, 0, 1, 2);
    }
    {  // instruments
        auto* g = new QGridLayout(panel("InstrumentePic"));
        TrackCmb = new QComboBox(this);
        InstrZeit = new QLineEdit(QStringLiteral("0"), this);
        InstrCmb = new QComboBox(this);
        HörprobeCb = button(QT_TR_NOOP("Hörprobe"));
        InstrLöschen = button(QT_TR_NOOP("Löschen"));
        InstrHinzufügen = button(QT_TR_NOOP("Hinzufügen"));
        InstrErsetzen = button(QT_TR_NOOP("Ersetzen"));
        InstrLst = list();
        g->addWidget(new QLabel(tr("Track:"), this), 0, 0);
        g->addWidget(TrackCmb, 0, 1);
        g->addWidget(new QLabel(tr("Zeit:"), this), 1, 0);
        g->addWidget(InstrZeit, 1, 1);
        g->addWidget(new QLabel(tr("Instrument:"), this), 2, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(InstrCmb, 1);
        h->addWidget(HörprobeCb);
        g->addLayout(h, 2, 1);
        buttons(g, 3, {InstrLöschen, InstrHinzufügen, InstrErsetzen});
        g->addWidget(InstrLst, 4, 0, 1, 2);
    }

    OkCb = button(QT_TR_NOOP("Ok"));
    AbbrechenCb = button(QT_TR_NOOP("Abbrechen"));
    top->addLayout(buttonRow({OkCb, AbbrechenCb}));
    // The window filters key presses on the four lists, so eventFilter can map the Delete key to
    // the matching delete button.
    for (QListWidget* l : {MMLst, TempoLst, TxtLst, InstrLst}) l->installEventFilter(this);
}

// ---------------------------------------------------------------- song and tab

int PropertyForm::selectedTrackNr() const {
    // Index 3 is the instruments panel, which has its own track box; every other panel uses
    // TxtCmb.
    const int i = panels->currentIndex() == 3 ? TrackCmb->currentIndex() : TxtCmb->currentIndex();
    // Returns a 1-based track number, or 0 when the box has no selection; track() treats 0 as no
    // track.
    return i < 0 ? 0 : i + 1;
}

TrackPtr PropertyForm::track(int nr) const {
    // Null without a song or when nr is outside 1..track count.
    if (!doc_ || nr < 1 || nr > int(doc_->song().trackCol.size())) return nullptr;
    return doc_->song().trackCol[size_t(nr - 1)];
}

void PropertyForm::selectSong(SongDocument* d) {
    // Choosing the same song again keeps the chosen tracks. A null song always passes through, so
    // the window empties.
    if (d == doc_ && d) return;
    doc_ = d;
    // The "Tracks" and "Instrumente" panels start at the track the song's file window shows.
    const TrackPtr shown = shownTrack(d);
    txtTrack_ = shown ? shown : track(1);
    instrTrack_ = txtTrack_;
    refreshShown();
}

void PropertyForm::TabStrip1_Click() {
    panels->setCurrentIndex(TabStrip1->currentIndex());
    // Lists of hidden panels are not refilled on changes, so switching tabs reloads the newly
    // shown one.
    refreshShown();
}

// The resolution, the track boxes and the shown panel's list as the song holds them now.
void PropertyForm::refreshShown() {
    showResolution();
    fillTrackBoxes();
    switch (panels->currentIndex()) {
        case 0: fillKeyList(); break;
        case 1: fillTempoList(); break;
        case 2: fillTextList(); break;
        case 3: fillInstrumentList(); break;
        default: break;
    }
}

void PropertyForm::onSongChanged(SongDocument* d, const ChangeNotice&) {
    // Change notices for other songs are ignored.
    if (d == doc_) refreshShown();
}

void PropertyForm::showResolution() {
    // A value typed for the song shown before is dropped: it never reaches another song.
    resolutionDoc_ = doc_;
    AuflösungCmb->setEditText(doc_ ? QString::number(doc_->song().auflösung) : QString());
}

void PropertyForm::applyResolution() {
    // Without a song, or when the typed text belongs to a song no longer shown, nothing is
    // applied.
    if (!doc_ || resolutionDoc_ != doc_) return;
    const QString text = AuflösungCmb->currentText();
    // Text equal to the stored value makes no edit; that is how the second of the activated and
    // editingFinished signals ends here.
    if (text == QString::number(doc_->song().auflösung)) return;
    const std::optional<int32_t> v = propertyResolution(text);
    if (!v) {
        // A refused value is replaced by the stored one instead of staying in the box.
        showResolution();
        return;
    }
    change(tr("Auflösung ändern"), [&](SongEdit& e) { e.setAuflösung(*v); });
}

bool PropertyForm::change(const QString& name, const std::function<void(SongEdit&)>& fn) {
    if (!doc_) return false;
    // Each call is one named edit of the song; a false return from edit means the song is busy,
    // and the user is told to retry.
    if (!doc_->edit(name, fn)) {
        warn(QT_TRANSLATE_NOOP("PropertyForm",
                               "Der Song ist gerade mit einer anderen Aufgabe beschäftigt. Bitte "
                               "versuchen Sie es gleich noch einmal."));
        return false;
    }
    return true;
}

void PropertyForm::fillTrackBoxes() {
    refilling_ = true;
    // Both track boxes run the same loop, each with its own chosen-track field.
    for (auto [box, chosen] : {std::pair{TxtCmb, &txtTrack_}, std::pair{TrackCmb, &instrTrack_}}) {
        box->clear();
        int at = -1;
        if (doc_) {
            const auto& tracks = doc_->song().trackCol;
            for (size_t j = 0; j < tracks.size(); ++j) {
                box->addItem(trackEntry(j, *tracks[j]));
                // The chosen track is found by pointer, not by position, so it stays chosen when
                // other tracks are added or removed. For example, the third track becomes "2# ..."
                // after the first one is deleted.
                if (tracks[j] == *chosen) at = int(j);
            }
            // A chosen track that is gone falls back to the first track; an empty song leaves
            // index -1 and a null track.
            if (at < 0 && !tracks.empty()) at = 0;
        }
        box->setCurrentIndex(at);
        *chosen = track(at + 1);
    }
    // A name being typed is not overwritten while the field has focus; commitHeader takes it over
    // when the field is left.
    if (!TxtHeader->hasFocus()) TxtHeader->setText(txtTrack_ ? fromLatin1Bytes(txtTrack_->header) : QString());
    refilling_ = false;
}

// ---------------------------------------------------------------- lists

namespace {
// Walks t and lists the events match accepts, with their line texts.
template <class Match, class Line>
void fillList(QListWidget* list, std::vector<EventPtr>& col, const TrackPtr& t, Match match, Line line) {
    // The busy status is set before the walk and cleared after it, for tracks with many events.
    statusBusy(PropertyForm::tr("Suchen"), 0);
    list->clear();
    // The list and col are cleared together and filled in the same order, which keeps row r and
    // col[r] matched.
    col.clear();
    if (t) {
        QStringList lines;
        for (const EventPtr& e : t->eventsCol)
            if (match(*e)) {
                col.push_back(e);
                lines << line(*e);
            }
        // The lines are collected first and added in one call, not one item per event.
        list->addItems(lines);
    }
    statusIdle();
}
}  // namespace

void PropertyForm::fillKeyList() {
    fillList(
        MMLst, mmCol_, track(1), [](const EventO& e) { return e.description == "Tonart;"; },
        [](const EventO& e) {
            // value1 is 1-based into keyTable; a value outside 1..30 shows no name instead of
            // reading past the table.
            const QString name = e.value1 >= 1 && e.value1 <= 30 ? QString::fromLatin1(keyTable[e.value1 - 1].name)
                                                                 : QString();
            return tr("->Zeit: ") + timeText(e.Starttime) + tr(" ->Beschreibung: ") + name;
        });
}

void PropertyForm::fillTempoList() {
    fillList(
        TempoLst, tempoCol_, track(1), [](const EventO& e) { return e.description.rfind("Tempo", 0) == 0; },
        [](const EventO& e) {
            // "Tempo;" is six characters, so substr(6) is the stored number text; for "Tempo;120"
            // the line shows "120".
            return tr("Tempo: ->Zeit: ") + timeText(e.Starttime) + tr(" ->Wert: ") +
                   fromLatin1Bytes(e.description.size() > 6 ? e.description.substr(6) : std::string());
        });
}

void PropertyForm::fillTextList() {
    fillList(TxtLst, txtCol_, txtTrack_, isListedText, [](const EventO& e) {
        const size_t semi = e.description.find(';');
        return tr("->Zeit: ") + timeText(e.Starttime) + tr(" ->Typ: ") +
               fromLatin1Bytes(e.description.substr(0, semi)) + tr(" ->Text: ") +
               fromLatin1Bytes(e.description.substr(semi + 1));
    });
}

void PropertyForm::fillInstrumentList() {
    fillList(
        InstrLst, instrCol_, instrTrack_, [](const EventO& e) { return e.description == "ProgramChange"; },
        [](const EventO& e) {
            const QString name =
                e.value1 < instrumentNames.size() ? fromLatin1Bytes(instrumentNames[e.value1]) : QString::number(e.value1);
            return tr("Instrument: ->Zeit: ") + timeText(e.Starttime) + tr(" ->Instrument: ") + name;
        });
}

void PropertyForm::showSelectedKey() {
    const int r = MMLst->currentRow();
    if (r < 0 || size_t(r) >= mmCol_.size()) return;
    MMZeit->setText(QString::number(mmCol_[size_t(r)]->Starttime));
    // value1 is 1-based, while the combo index is 0-based.
    MMCmb->setCurrentIndex(int(mmCol_[size_t(r)]->value1) - 1);
}

void PropertyForm::showSelectedTempo() {
    const int r = TempoLst->currentRow();
    if (r < 0 || size_t(r) >= tempoCol_.size()) return;
    const EventO& e = *tempoCol_[size_t(r)];
    Zeit->setText(QString::number(e.Starttime));
    Tempo->setText(fromLatin1Bytes(e.description.size() > 6 ? e.description.substr(6) : std::string()));
    // setText does not emit textEdited, so the slider is brought in line here by hand.
    tempoTextChanged();
}

void PropertyForm::showSelectedText() {
    const int r = TxtLst->currentRow();
    if (r < 0 || size_t(r) >= txtCol_.size()) return;
    const EventO& e = *txtCol_[size_t(r)];
    const size_t semi = e.description.find(';');
    // The kind text is looked up among the type box's keys; an unknown kind leaves the box as it
    // was.
    const int kind = findKey(TxtTypCmb, fromLatin1Bytes(e.description.substr(0, semi)));
    if (kind >= 0) TxtTypCmb->setCurrentIndex(kind);
    TxtText->setText(fromLatin1Bytes(e.description.substr(semi + 1)));
    TxtZeit->setText(QString::number(e.Starttime));
}

void PropertyForm::showSelectedInstrument() {
    const int r = InstrLst->currentRow();
    if (r < 0 || size_t(r) >= instrCol_.size()) return;
    InstrZeit->setText(QString::number(instrCol_[size_t(r)]->Starttime));
    InstrCmb->setCurrentIndex(instrCol_[size_t(r)]->value1);
}

void PropertyForm::deleteSelected(const QString& name, QListWidget* list, const std::vector<EventPtr>& col,
                                  const TrackPtr& t) {
    if (!t) return;
    std::unordered_set<const EventO*> gone;
    for (QListWidgetItem* item : list->selectedItems()) {
        const int r = list->row(item);
        // Rows are mapped to events through col, and rows beyond it are skipped; the set holds
        // each event once.
        if (r >= 0 && size_t(r) < col.size()) gone.insert(col[size_t(r)].get());
    }
    if (gone.empty()) return;
    // All selected lines go in one edit, so one delete makes one named step.
    change(name, [&](SongEdit& e) { e.remove(t, gone); });
}

namespace {
// value1 and kanal default to 0 for events that do not use them, such as tempo and text events.
EventPtr newEvent(std::string description, int32_t start, uint8_t value1 = 0, uint8_t kanal = 0) {
    auto e = std::make_shared<EventO>();
    e->description = std::move(description);
    e->Starttime = start;
    e->value1 = value1;
    e->Kanal = kanal;
    return e;
}
// The event behind the current line of list, or null.
EventPtr currentOf(QListWidget* list, const std::vector<EventPtr>& col) {
    const int r = list->currentRow();
    // The current row must also be selected. With extended selection a row can be current but
    // deselected, and replace then does nothing.
    if (r < 0 || size_t(r) >= col.size() || !list->item(r)->isSelected()) return nullptr;
    return col[size_t(r)];
}
}  // namespace

// ---------------------------------------------------------------- key

void PropertyForm::MMAdd_Click() {
    const TrackPtr t = track(1);
    const auto time = propertyTime(MMZeit->text());
    if (!t || !time) return;
    // New meta events go in front of the track; the writer orders them by time.
    change(tr("Tonart hinzufügen"),
           [&](SongEdit& e) { e.insert(t, 0, newEvent("Tonart;", *time, uint8_t(MMCmb->currentIndex() + 1))); });
}

void PropertyForm::MMEdit_Click() {
    const EventPtr ev = currentOf(MMLst, mmCol_);
    if (!ev) return;
    const auto time = propertyTime(MMZeit->text());
    if (!time) return;
    // A copy holds the new values; setEvent receives both the old event and its replacement.
    EventO v = *ev;
    v.Starttime = *time;
    v.value1 = uint8_t(MMCmb->currentIndex() + 1);
    change(tr("Tonart ersetzen"), [&](SongEdit& e) { e.setEvent(track(1), ev, v); });
}

void PropertyForm::MMDelete_Click() { deleteSelected(tr("Tonart löschen"), MMLst, mmCol_, track(1)); }

// ---------------------------------------------------------------- tempo

void PropertyForm::TempoAdd_Click() {
    const TrackPtr t = track(1);
    if (!t) return;
    // The tempo is checked before the time, so an invalid tempo is the first warning shown.
    const auto bpm = propertyTempo(Tempo->text());
    if (!bpm) return;
    const auto time = propertyTime(Zeit->text());
    if (!time) return;
    change(tr("Tempo hinzufügen"),
           [&](SongEdit& e) { e.insert(t, 0, newEvent("Tempo;" + tempoNumberText(*bpm), *time)); });
}

void PropertyForm::TempoEdit_Click() {
    const EventPtr ev = currentOf(TempoLst, tempoCol_);
    if (!ev) return;
    const auto bpm = propertyTempo(Tempo->text());
    if (!bpm) return;
    const auto time = propertyTime(Zeit->text());
    if (!time) return;
    EventO v = *ev;
    v.description = "Tempo;" + tempoNumberText(*bpm);
    v.Starttime = *time;
    change(tr("Tempo ersetzen"), [&](SongEdit& e) { e.setEvent(track(1), ev, v); });
}

void PropertyForm::TempoDelete_Click() { deleteSelected(tr("Tempo löschen"), TempoLst, tempoCol_, track(1)); }

void PropertyForm::tempoTextChanged() {
    // readNumber gets the same comma-to-dot replacement as propertyTempo, so "3,58" reads as 3.58.
    const double v = readNumber(Tempo->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    refilling_ = true;
    // The value is cut to a whole number and held in the slider's 1..500 range: 3.58 sets 3 and
    // 900 sets 500. refilling_ stops sliderMoved from writing that value back over a typed
    // "120.5".
    Slider1->setValue(int(std::clamp(std::trunc(v), 1.0, 500.0)));
    refilling_ = false;
}

void PropertyForm::sliderMoved(int value) {
    if (!refilling_) Tempo->setText(QString::number(value));
}

// ---------------------------------------------------------------- tracks and texts

void PropertyForm::TxtCmb_Click() {
    // A name typed for the track shown before goes to that track (which refills the boxes).
    const TrackPtr next = track(TxtCmb->currentIndex() + 1);
    commitHeader();
    txtTrack_ = next;
    if (doc_) {
        const auto& tracks = doc_->song().trackCol;
        const auto at = std::find(tracks.begin(), tracks.end(), next);
        refilling_ = true;
        // The box is pointed at the track by pointer, since a rename refill may have left it
        // elsewhere; refilling_ keeps this from re-entering TxtCmb_Click.
        TxtCmb->setCurrentIndex(at == tracks.end() ? -1 : int(at - tracks.begin()));
        refilling_ = false;
    }
    TxtHeader->setText(txtTrack_ ? fromLatin1Bytes(txtTrack_->header) : QString());
    fillTextList();
}

// The name is taken over when the box is left or Enter is pressed: one step per rename.
void PropertyForm::commitHeader() {
    if (!txtTrack_ || !doc_) return;
    const std::optional<std::string> name = latin1Bytes(TxtHeader->text());
    if (!name) {
        warn(kNotLatin1Message);
        // A refused name is replaced by the stored one, so the field never shows a name the track
        // does not hold.
        TxtHeader->setText(fromLatin1Bytes(txtTrack_->header));
        return;
    }
    if (*name == txtTrack_->header) return;
    // The track is copied so the edit uses the track the name was typed for, even if
    // fillTrackBoxes reassigns txtTrack_.
    const TrackPtr t = txtTrack_;
    change(tr("Track umbenennen"), [&](SongEdit& e) { e.setHeader(t, *name); });
}

void PropertyForm::TxtAdd_Click() {
    const TrackPtr t = txtTrack_;
    if (!t) return;
    const auto text = latin1Bytes(TxtText->text());
    // warn returns void, so this line warns and leaves the handler in one statement.
    if (!text) return warn(kNotLatin1Message);
    const auto time = propertyTime(TxtZeit->text());
    if (!time) return;
    // With no type chosen, the index -1 is raised to 0 so the first kind is used instead of
    // reading before the array.
    const std::string kind = metaTextKind(kTextKinds[std::max(0, TxtTypCmb->currentIndex())]);
    change(tr("Text hinzufügen"), [&](SongEdit& e) { e.insert(t, 0, newEvent(kind + ";" + *text, *time)); });
}

void PropertyForm::TxtEdit_Click() {
    const EventPtr ev = currentOf(TxtLst, txtCol_);
    if (!ev) return;
    const auto text = latin1Bytes(TxtText->text());
    if (!text) return warn(kNotLatin1Message);
    const auto time = propertyTime(TxtZeit->text());
    if (!time) return;
    EventO v = *ev;
    v.description = metaTextKind(kTextKinds[std::max(0, TxtTypCmb->currentIndex())]) + ";" + *text;
    v.Starttime = *time;
    change(tr("Text ersetzen"), [&](SongEdit& e) { e.setEvent(txtTrack_, ev, v); });
}

void PropertyForm::TxtDelete_Click() { deleteSelected(tr("Text löschen"), TxtLst, txtCol_, txtTrack_); }

// ---------------------------------------------------------------- instruments

void PropertyForm::TrackCmb_Click() {
    // No header is pending on this panel, so the track switches directly.
    instrTrack_ = track(TrackCmb->currentIndex() + 1);
    fillInstrumentList();
}

void PropertyForm::InstrAdd_Click() {
    const TrackPtr t = instrTrack_;
    if (!t) return;
    const auto time = propertyTime(InstrZeit->text());
    if (!time) return;
    change(tr("Instrument hinzufügen"), [&](SongEdit& e) {
        // The program change takes the track's own channel, and its program number is the combo
        // index.
        e.insert(t, 0, newEvent("ProgramChange", *time, uint8_t(std::max(0, InstrCmb->currentIndex())), t->Kanal()));
    });
}

void PropertyForm::InstrEdit_Click() {
    const EventPtr ev = currentOf(InstrLst, instrCol_);
    if (!ev) return;
    const auto time = propertyTime(InstrZeit->text());
    if (!time) return;
    EventO v = *ev;
    v.value1 = uint8_t(std::max(0, InstrCmb->currentIndex()));
    v.Starttime = *time;
    change(tr("Instrument ersetzen"), [&](SongEdit& e) { e.setEvent(instrTrack_, ev, v); });
}

void PropertyForm::InstrDelete_Click() { deleteSelected(tr("Instrument löschen"), InstrLst, instrCol_, instrTrack_); }

void PropertyForm::HörprobeCb_Click() {
    // Plays note 60 with the chosen program; nothing plays without a selection.
    if (InstrCmb->currentIndex() >= 0) playNote(60, InstrCmb->currentIndex());
}

// ---------------------------------------------------------------- window events

bool PropertyForm::eventFilter(QObject* o, QEvent* e) {
    // The Delete key in a list deletes its selected lines.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        if (o == MMLst) MMDelete_Click();
        else if (o == TempoLst) TempoDelete_Click();
        else if (o == TxtLst) TxtDelete_Click();
        else if (o == InstrLst) InstrDelete_Click();
        else return ToolWindow::eventFilter(o, e);
        // The key press is marked handled so the list does not also act on it; other objects and
        // keys go to the base filter.
        return true;
    }
    return ToolWindow::eventFilter(o, e);
}

// editingFinished may not fire when the window closes, so a name still being typed is taken over
// here.
void PropertyForm::closing() { commitHeader(); }
