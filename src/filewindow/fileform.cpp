// The document window of one song: toolbar, track list, track information, the three tabs.
#include "filewindow/fileform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/shell.h"
#include "core/songregistry.h"
#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/trackinfo.h"
#include "model/timing.h"
#include "filewindow/diagrampanel.h"
#include "filewindow/eventlist.h"
#include "filewindow/eventtext.h"
#include "noteeditor/notenobj.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/noteplayline.h"
#include "playback/keyboardinput.h"
#include "playback/playform.h"
#include "tools/playplan.h"

// Command keys (tab names, menu entries, toolbar captions) are kept as untranslated UTF-8
// literals; this turns them into QStrings so they can be compared with the u"..." literals in the
// dispatchers.
static QString U(const char* s) { return QString::fromUtf8(s); }
// Track headers are stored as raw bytes, so each byte is read as one Latin-1 character, using the
// string's own length rather than stopping at a terminator.
static QString latin(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Only marked for translation here under the "FileForm" context; confirmClose translates it at run
// time with tr(kCloseQuestion).
static const char* const kCloseQuestion = QT_TRANSLATE_NOOP(
    "FileForm",
    "Bei diesem Vorgang wird diese Datei geschlossen. Die Veränderungen werden nicht übernommen. "
    "Sind Sie sicher, dass Sie den Vorgang fortsetzen möchten?");
// Texts for the dialogs seam, which takes UTF-8.
static std::string S(const QString& s) { return s.toStdString(); }


// ---------------------------------------------------------------- icons

static QIcon drawnIcon(const std::function<void(QPainter&)>& paint) {
    // Every drawn icon is a 32x32 transparent pixmap with antialiasing on; the caller's lambda
    // paints on it in that 32-unit coordinate space.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pm);
}

// Magnifier with a horizontal bar; plus adds the vertical bar. The zoom buttons (indexes 5 and 6)
// use it as their fallback when the theme has no "zoom-in" or "zoom-out" icon.
static QIcon lupeIcon(bool plus) {
    return drawnIcon([plus](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(QColor(200, 225, 255));
        p.drawEllipse(QRectF(3, 3, 19, 19));
        p.setPen(QPen(QColor(90, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(29, 29));
        p.setPen(QPen(QColor(20, 20, 20), 2.5));
        p.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
        if (plus) p.drawLine(QPointF(12.5, 8), QPointF(12.5, 17));
    });
}

// Padlock picture shown by the Protected label while the song has a password.
static QIcon lockIcon() {
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 15));
        p.drawLine(QPointF(23, 11), QPointF(23, 15));
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(QColor(230, 180, 40));
        p.drawRoundedRect(QRectF(5, 14, 22, 16), 3, 3);
        p.setBrush(QColor(60, 40, 0));
        p.drawEllipse(QRectF(14, 19, 4, 4));
    });
}

// Prefers the desktop theme's icon by name; if the theme has none, the style's standard pixmap of
// this widget is used.
static QIcon themed(const char* name, QStyle::StandardPixmap fallback, const QWidget* w) {
    return QIcon::fromTheme(QString::fromLatin1(name), w->style()->standardIcon(fallback));
}

// ---------------------------------------------------------------- construction

namespace {
// Every live FileForm, in creation order: the constructor appends and the destructor erases, so
// the list never holds a deleted form.
std::vector<FileForm*>& allForms() {
    static std::vector<FileForm*> forms;
    return forms;
}
}  // namespace

// Linear search; returns the first form showing d, or nullptr when no window shows that document.
FileForm* FileForm::of(const SongDocument* d) {
    for (FileForm* w : allForms())
        if (w->document() == d) return w;
    return nullptr;
}

// Registers itself first, so FileForm::of finds the window even while the rest is still being
// built.
FileForm::FileForm(SongDocument* doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    allForms().push_back(this);
    // The form is not deleted on close; closeEvent hides it instead unless closingSong is set.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // 12735 x 9945 twips at 96 dpi.
    resize(849, 663);
    // Status shows busy at 0% until statusIdle at the end of the constructor.
    statusBusy(tr("Fenster initialisieren"), 0);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 0, 8, 8);
    lay->setSpacing(4);

    // Toolbar and password picture.
    auto* top = new QHBoxLayout;
    // The toolbar must exist before buildToolbar, which adds every button to it.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // buildToolbar also runs addRecordButton, which creates PositionLbl; the font and width code
    // just below depends on that, so this call must stay before it.
    buildToolbar();
    top->addWidget(Toolbar1, 1);
    // Hidden until setProtected(true) is called for a song with a password.
    Protected = new QLabel(this);
    Protected->setPixmap(lockIcon().pixmap(32, 32));
    Protected->setToolTip(tr("Datei ist durch ein Passwort geschützt"));
    Protected->hide();
    top->addWidget(Protected);
    lay->addLayout(top);

    // The event filter lets F2 on the track list start renaming the track (see eventFilter).
    TrackCmb = new QComboBox(this);
    TrackCmb->setEditable(false);
    TrackCmb->installEventFilter(this);
    // Where the music is, beside the track: the toolbar may be cut short by a narrow window, and the track's
    // data row has no room left.
    QFont bold = PositionLbl->font();
    // The minimum width is measured from the widest sample text, so the label keeps its width as
    // the bar and time digits change during playback.
    bold.setBold(true);
    PositionLbl->setFont(bold);
    const QString widest = tr("Takt %1:%2 – %3").arg(888).arg(88).arg(QStringLiteral("88:88.888"));
    PositionLbl->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(widest) + 8);
    auto* trackRow = new QHBoxLayout;
    trackRow->addWidget(TrackCmb, 1);
    trackRow->addSpacing(10);
    trackRow->addWidget(PositionLbl);
    lay->addLayout(trackRow);

    // Track information.
    Frame1 = new QGroupBox(tr("Trackinformationen..."), this);
    auto* fl = new QHBoxLayout(Frame1);
    fl->setContentsMargins(8, 2, 8, 4);
    fl->addWidget(new QLabel(tr("Noten"), Frame1));
    NotenAnzahl = new QLabel(QStringLiteral("0"), Frame1);
    NotenAnzahl->setMinimumWidth(50);
    fl->addWidget(NotenAnzahl);
    fl->addWidget(new QLabel(tr("Events"), Frame1));
    Events = new QLabel(QStringLiteral("0"), Frame1);
    Events->setMinimumWidth(50);
    fl->addWidget(Events);
    DoRefresh = new QPushButton(tr("Aktualisieren"), Frame1);
    fl->addWidget(DoRefresh);
    fl->addSpacing(10);
    // Builds one labelled slider with a range of 0..127, the MIDI controller value range, starting
    // at 64, the middle.
    auto slider = [&](const char* left, const char* right) {
        fl->addWidget(new QLabel(tr(left), Frame1));
        auto* s = new QSlider(Qt::Horizontal, Frame1);
        s->setRange(0, 127);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setValue(64);
        s->setMinimumWidth(90);
        fl->addWidget(s, 1);
        fl->addWidget(new QLabel(tr(right), Frame1));
        return s;
    };
    // Pan is MIDI controller 10 and volume is controller 7; the connect loop below chooses the
    // number by comparing the slider with VolSlider.
    PanSlider = slider(QT_TR_NOOP("Links"), QT_TR_NOOP("Rechts"));
    VolSlider = slider(QT_TR_NOOP("Leise"), QT_TR_NOOP("Laut"));
    fl->addSpacing(10);
    StartzeitLbl = new QLabel(tr("Startzeit: %1").arg(0), Frame1);
    fl->addWidget(StartzeitLbl);
    lay->addWidget(Frame1);

    // Tabs.
    TabStrip1 = new QTabWidget(this);
    NotenObj1 = new NotenObj(TabStrip1);
    DiagrammPic = new DiagramPanel(TabStrip1);
    DiagrammPic->setDocument(doc_);
    EventsPic = new EventsPanel(this, TabStrip1);
    // The tabs show translated names; their German names stay the keys the commands ask for.
    for (auto [page, name] : {std::pair<QWidget*, const char*>{NotenObj1, QT_TR_NOOP("Noten")},
                              {DiagrammPic, QT_TR_NOOP("Diagramm")}, {EventsPic, QT_TR_NOOP("Events")}})
        TabStrip1->tabBar()->setTabData(TabStrip1->addTab(page, tr(name)), U(name));
    lay->addWidget(TabStrip1, 1);

    // A 10 ms timer that polls the progress of whichever job is running (see Timer2_Timer) until
    // it reaches 100%.
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    connect(TrackCmb, &QComboBox::activated, this, [this] { TrackCmb_Click(); });
    connect(DoRefresh, &QPushButton::clicked, this, [this] { DoRefresh_Click(); });
    // Adding the tabs and the setCurrentIndex(0) below emit currentChanged before loaded_ is true;
    // the guard keeps TabStrip1_Click from running on a half-built window.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] {
        if (loaded_) TabStrip1_Click();
    });
    // A press calls sliderPressed before the first value is applied, and a release applies the
    // final value before sliderReleased, so every value change falls between the two calls.
    for (QSlider* s : {VolSlider, PanSlider}) {
        const int ctrl = s == VolSlider ? 7 : 10;
        connect(s, &QSlider::valueChanged, this, [this, ctrl](int v) { applySlider(ctrl, v); });
        connect(s, &QSlider::sliderPressed, this, [this, s, ctrl] {
            sliderPressed(ctrl);
            applySlider(ctrl, s->value());
        });
        connect(s, &QSlider::sliderReleased, this, [this, s, ctrl] {
            applySlider(ctrl, s->value());
            sliderReleased();
        });
    }
    // Restores the play, stop and record buttons first, then removes the play line with tick -1.
    connect(&playForm(), &PlayForm::playbackEnded, this, [this](SongDocument* d) {
        if (d == doc_) playbackEnded();
        if (d == doc_) showPlayPosition(-1, 0, false);
    });
    connect(&playForm(), &PlayForm::playbackStarted, this, [this](SongDocument* d) {
        // Another song plays now: this one's line goes.
        if (d != doc_) showPlayPosition(-1, 0, false);
    });
    // The player reports positions for every song; only this window's song moves its line and
    // label.
    connect(&playForm(), &PlayForm::positionChanged, this,
            [this](SongDocument* d, qint64 tick, double seconds, bool countIn) {
                if (d == doc_) showPlayPosition(tick, seconds, countIn);
            });
    // Both this form and the event list listen to the same notice; the form handles track list,
    // counts and sliders, and the panel handles its own rows.
    connect(doc_, &SongDocument::changed, this, [this](const ChangeNotice& n) { onSongChanged(n); });
    connect(doc_, &SongDocument::changed, EventsPic, &EventsPanel::onSongChanged);
    // Clicking the diagram makes this song current and shows the diagram help, like choosing its
    // tab.
    connect(DiagrammPic, &DiagramPanel::activated, this, [this] {
        tabStripHelp = true;
        makeCurrent();
        showHelpText(helpText(QStringLiteral("Diagramm")));
    });
    NotenObj1->setDocument(doc_);
    connect(NotenObj1, &NotenObj::activated, this, [this] { tabStripHelp = true; });
    connect(doc_, &SongDocument::modifiedChanged, this, [this] { updateCaption(); });
    connect(doc_, &SongDocument::historyChanged, this, [this] { updateHistoryButtons(); });
    // A non-save job still polled by Timer2 is left running when busy ends; that job ends itself
    // through finishProgress once it reaches 100%.
    connect(doc_, &SongDocument::busyChanged, this, [this](bool busy) {
        // Writing the song (saving, a play file, an export) shows its progress here.
        if (busy && doc_->busyJob() == u"SaveFile") startProgress(QStringLiteral("SaveFile"));
        if (busy) setEnabled(false);
        else if (progressValSource == u"SaveFile" || !Timer2->isActive()) finishProgress();  // the write is over
        updateHistoryButtons();
    });
    // Focus that moves anywhere inside this window makes its song the current one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) makeCurrent();
    });

    File* f = song();
    // With no song, the editor uses 192 ticks per quarter, the same default TempoMap uses.
    NotenObj1->auflösung = f ? f->auflösung : 192;
    NotenObj1->InitLength();
    NotenObj1->MDIForm = this;

    diagramZoom = 1;
    if (f) {
        updateCaption();
        setProtected(!f->pass.empty());
    }
    updateHistoryButtons();
    // Runs while loaded_ is still false, so no tab click reaction happens here;
    // LadeGeneralInformation does the first fill.
    TabStrip1->setCurrentIndex(0);
    loaded_ = true;
    if (f) LadeGeneralInformation(true);
    statusIdle();
}

// activeEditor is shared outside this form; clearing it keeps a pointer to this window's editor
// from outliving the window.
FileForm::~FileForm() {
    std::erase(allForms(), this);
    if (activeEditor == NotenObj1) activeEditor = nullptr;
}

// Button indexes carry meaning elsewhere: 3 play, 4 stop, 5/6 zoom in/out, 7 delete, 10/11
// undo/redo. The record, metronome and follow buttons are inserted right after index 4.
void FileForm::buildToolbar() {
    // The buttons and menu entries show their translated texts; the commands keep the German ones.
    struct B {
        const char* caption;
        const char* tip;
        const char* theme;
        QStyle::StandardPixmap fallback;
        std::vector<const char*> menu;
    };
    // The order of the entries matches the button indexes listed above; the count 12 is also
    // hard-coded in the loop and in buttons[i].
    const B defs[12] = {
        {QT_TR_NOOP("Neu"), QT_TR_NOOP("erstellt neue Datei oder neuen Track"), "document-new", QStyle::SP_FileIcon,
         {QT_TR_NOOP("Datei in diesem Fenster"), QT_TR_NOOP("Datei in neuem Fenster"), QT_TR_NOOP("Track")}},
        {QT_TR_NOOP("Speichern"), QT_TR_NOOP("speichert Datei"), "document-save", QStyle::SP_DialogSaveButton,
         {QT_TR_NOOP("Speichern"), QT_TR_NOOP("Speichern unter...")}},
        {QT_TR_NOOP("Öffnen"), QT_TR_NOOP("öffnet Datei"), "document-open", QStyle::SP_DialogOpenButton,
         {QT_TR_NOOP("In diesem Fenster"), QT_TR_NOOP("In neuem Fenster")}},
        {QT_TR_NOOP("Abspielen"), QT_TR_NOOP("spielt Datei ab"), "media-playback-start", QStyle::SP_MediaPlay,
         {QT_TR_NOOP("Alle Tracks"), QT_TR_NOOP("Diesen Track"), QT_TR_NOOP("Ab Cursor abspielen"),
          QT_TR_NOOP("Bereich in Schleife"), QT_TR_NOOP("Endlosschleife")}},
        {QT_TR_NOOP("Stop"), QT_TR_NOOP("beendet das Abspielen der Datei"), "media-playback-stop",
         QStyle::SP_MediaStop, {}},
        {QT_TR_NOOP("Vergrößern"), QT_TR_NOOP("vergrößert die Ansicht"), "zoom-in", QStyle::SP_CustomBase, {}},
        {QT_TR_NOOP("Verkleinern"), QT_TR_NOOP("verkleinert die Ansicht"), "zoom-out", QStyle::SP_CustomBase, {}},
        {QT_TR_NOOP("Löschen"), QT_TR_NOOP("löscht selektierte Noten"), "edit-delete", QStyle::SP_TrashIcon,
         {QT_TR_NOOP("Selektierte Noten"), QT_TR_NOOP("Track ")}},
        {QT_TR_NOOP("Schließen"), QT_TR_NOOP("schließt Datei"), "window-close", QStyle::SP_DialogCloseButton, {}},
        {QT_TR_NOOP("Trackinfo"), QT_TR_NOOP("zeigt Trackinformationen für aktuellen Track an"),
         "dialog-information",
         QStyle::SP_MessageBoxInformation, {}},
        {QT_TR_NOOP("Rückgängig"), QT_TR_NOOP("nimmt die letzte Änderung zurück"), "edit-undo",
         QStyle::SP_ArrowBack, {}},
        {QT_TR_NOOP("Wiederholen"), QT_TR_NOOP("führt die zurückgenommene Änderung wieder aus"), "edit-redo",
         QStyle::SP_ArrowForward, {}},
    };
    for (int i = 0; i < 12; ++i) {
        const B& d = defs[i];
        auto* b = new QToolButton(Toolbar1);
        // The untranslated caption is captured for toolbarCommand; only the shown text and tooltip
        // are translated.
        const QString caption = U(d.caption);
        b->setText(tr(d.caption));
        b->setToolTip(tr(d.tip));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The zoom entries have no usable standard pixmap, so they get the drawn magnifier as
        // their theme fallback.
        if (i == 5 || i == 6)
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(d.theme), lupeIcon(i == 5)));
        else
            b->setIcon(themed(d.theme, d.fallback, this));
        // Queued: a command may close this window, which must not happen inside the button's click.
        connect(b, &QToolButton::clicked, this, [this, caption] { toolbarCommand(caption); }, Qt::QueuedConnection);
        if (!d.menu.empty()) {
            auto* m = new QMenu(b);
            for (const char* entry : d.menu) {
                QAction* a = m->addAction(tr(entry));
                // The untranslated entry goes into the action data; menuCommand dispatches on that
                // data, not on the shown text.
                a->setData(U(entry));
                connect(a, &QAction::triggered, this, [this, a] { menuCommand(a->data().toString()); },
                        Qt::QueuedConnection);
                // Kept so the endless-loop entry can switch its text and data between
                // "Endlosschleife" and "(X) Endlosschleife".
                if (QString::fromUtf8(entry) == u"Endlosschleife") loopAction = a;
                if (QString::fromUtf8(entry) == u"Ab Cursor abspielen") {
                    // F5 leaves the note keys and the space bar to note entry; it works wherever the
                    // focus is in this window.
                    fromCursorAction = a;
                    a->setShortcut(QKeySequence(Qt::Key_F5));
                    // The action is also added to the form itself, because a shortcut only fires
                    // for actions attached to a visible widget; the context limits F5 to this
                    // window and its children.
                    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                    addAction(a);
                }
                // Kept so TabStrip1_Click can enable note deletion only on the Noten tab.
                if (QString::fromUtf8(entry) == u"Selektierte Noten") deleteNotesAction = a;
            }
            b->setMenu(m);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        Toolbar1->addWidget(b);
        buttons[i] = b;
        if (i == 4) addRecordButton();
    }
    // The start state: stop is disabled and play is enabled as its opposite.
    buttons[4]->setEnabled(false);
    buttons[3]->setEnabled(!buttons[4]->isEnabled());
}

// ---------------------------------------------------------------- song access

File* FileForm::song() const { return doc_ ? &doc_->song() : nullptr; }

// trackNr counts from 1; any number outside 1..track count, or a missing song, gives nullptr.
TrackPtr FileForm::currentTrack() const {
    File* f = song();
    if (!f || trackNr < 1 || trackNr > int(f->trackCol.size())) return nullptr;
    return f->trackCol[size_t(trackNr - 1)];
}

void FileForm::makeCurrent() {
    // Both the registry's current song and the shared activeEditor point at this window after the
    // call.
    songRegistry().setCurrent(doc_);
    activeEditor = NotenObj1;
}

void FileForm::updateCaption() {
    // The title is set only when it differs, so repeated change notices do not reset an equal
    // title.
    const QString want = doc_->caption();
    if (windowTitle() != want) setWindowTitle(want);
}

void FileForm::updateHistoryButtons() {
    // Undo and redo stay disabled while the document is busy even if steps exist; the tooltips
    // still name the next step.
    const bool idle = !doc_->isBusy();
    buttons[10]->setEnabled(idle && doc_->canUndo());
    buttons[11]->setEnabled(idle && doc_->canRedo());
    buttons[10]->setToolTip(doc_->canUndo() ? tr("Rückgängig: %1").arg(shownStepName(doc_->undoText()))
                                            : tr("nimmt die letzte Änderung zurück"));
    buttons[11]->setToolTip(doc_->canRedo() ? tr("Wiederholen: %1").arg(shownStepName(doc_->redoText()))
                                            : tr("führt die zurückgenommene Änderung wieder aus"));
}

void FileForm::undo() { doc_->undo(); }
void FileForm::redo() { doc_->redo(); }

// What the song's change means for this window: the track list, the counts and sliders of the shown track.
// The note editor and the event list follow the document themselves.
void FileForm::onSongChanged(const ChangeNotice& n) {
    // Song-wide fields carry the password flag and the resolution; the editor's note lengths are
    // rebuilt from the new resolution.
    File* f = song();
    if (!f) return;
    if (n.songFields) {
        setProtected(!f->pass.empty());
        NotenObj1->auflösung = f->auflösung;
        NotenObj1->InitLength();
    }
    // Any touched track may have a new header, so the list is checked whenever tracks or the list
    // change.
    if (n.trackList || !n.tracks.empty()) refreshTrackList();
    if (shownTrack_ && n.touches(shownTrack_.get())) {
        CollectTrackInfo();
        StartzeitLbl->setText(tr("Startzeit: %1").arg(shownTrack_->Startzeit));
    }
}

// Rebuilds the track list; the shown track stays shown wherever it moved. When it is gone, its neighbour
// is shown.
void FileForm::refreshTrackList() {
    // Signals are blocked, so setCurrentIndex below does not call TrackCmb_Click through the
    // signal; it is only called directly when the shown track is gone.
    File* f = song();
    const QSignalBlocker block(TrackCmb);
    const int count = f ? int(f->trackCol.size()) : 0;
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (f->trackCol[size_t(i)] == shownTrack_) index = i;
    // The texts are compared item by item, and the combo is rebuilt only when a number or header
    // differs, so an unchanged list keeps its state.
    bool same = TrackCmb->count() == count;
    for (int i = 0; same && i < count; ++i)
        same = TrackCmb->itemText(i) == QString::number(i + 1) + QStringLiteral("# ") + latin(f->trackCol[size_t(i)]->header);
    if (!same) {
        TrackCmb->clear();
        for (int i = 0; i < count; ++i)
            TrackCmb->addItem(QString::number(i + 1) + QStringLiteral("# ") + latin(f->trackCol[size_t(i)]->header));
    }
    // The shown track still exists: only its position is updated, and the views are not reloaded.
    if (index >= 0) {
        TrackCmb->setCurrentIndex(index);
        trackNr = index + 1;
        return;
    }
    if (count == 0) return;
    // The old number is clamped into range: with trackNr 5 and 4 tracks left, index 3 (track 4) is
    // chosen and then loaded.
    TrackCmb->setCurrentIndex(std::clamp(trackNr, 1, count) - 1);
    TrackCmb_Click();
}

void FileForm::setProtected(bool on) { Protected->setVisible(on); }

// ---------------------------------------------------------------- tracks

void FileForm::LadeGeneralInformation() { LadeGeneralInformation(true); }

// While setLoadSettings is false, TrackCmb_Click only selects the track and skips the counts and
// views; it is always set back to true at the end.
void FileForm::LadeGeneralInformation(bool loadSettings) {
    File* f = song();
    const QSignalBlocker block(TrackCmb);
    TrackCmb->clear();
    setLoadSettings = loadSettings;
    if (f) {
        updateCaption();
        setProtected(!f->pass.empty());
        for (size_t i = 0; i < f->trackCol.size(); ++i)
            TrackCmb->addItem(QString::number(i + 1) + QStringLiteral("# ") + latin(f->trackCol[i]->header));
    }
    if (TrackCmb->count() > 0) {
        TrackCmb->setCurrentIndex(0);
        TrackCmb_Click();
    } else {
        trackNr = 1;
        shownTrack_ = nullptr;
        EventsPic->clearList();
        NotenAnzahl->setText(QStringLiteral("0"));
        Events->setText(QStringLiteral("0"));
    }
    setLoadSettings = true;
}

void FileForm::DoRefresh_Click() { TrackCmb_Click(); }

void FileForm::TrackCmb_Click() {
    // Index -1 means an empty list; nothing is selected or loaded.
    if (TrackCmb->currentIndex() < 0) return;
    trackNr = TrackCmb->currentIndex() + 1;
    shownTrack_ = currentTrack();
    makeCurrent();
    if (!setLoadSettings) return;
    CollectTrackInfo();
    TabStrip1_Click();
    TrackPtr t = currentTrack();
    StartzeitLbl->setText(tr("Startzeit: %1").arg(t ? t->Startzeit : 0));
}

void FileForm::renameTrack() {
    TrackPtr t = currentTrack();
    // Besides a missing track, the call is also skipped when trackNr is 0.
    if (!t || trackNr == 0) return;
    auto answer = dialogs().input(S(tr("Neuen Track-Header eingeben")), S(tr("Track umbenennen")), t->header);
    // Cancelling keeps the old name.
    if (!answer) return;
    const QString typed = QString::fromUtf8(answer->c_str());
    // toLatin1 replaces characters it cannot encode, so the round trip differs only for such text:
    // "Größe" passes, while a name with "€" is refused.
    if (QString::fromLatin1(typed.toLatin1()) != typed) {
        dialogs().message(S(tr("Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.")),
                          S(tr("Track umbenennen")), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    const QByteArray bytes = typed.toLatin1();
    // The undo step gets the untranslated name.
    doc_->edit(U(QT_TRANSLATE_NOOP("UndoStep", "Track umbenennen")),
               [&](SongEdit& e) { e.setHeader(t, std::string(bytes.constData(), size_t(bytes.size()))); });
    // Called after the edit so the refresh shows the new header.
    RefreshTreeView();
}

void FileForm::newTrack() {
    File* f = song();
    if (!f) return;
    auto answer = dialogs().input(S(tr("Bitte geben Sie den Track-Header ein")), S(tr("Track Header")));
    // Cancelling adds nothing.
    if (!answer) return;
    const QString typed = QString::fromUtf8(answer->c_str());
    if (QString::fromLatin1(typed.toLatin1()) != typed) {
        dialogs().message(S(tr("Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.")),
                          S(tr("Track Header")), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    // The track starts empty except for the typed header and goes into the song as a single undo
    // step.
    auto t = std::make_shared<Track>();
    const QByteArray bytes = typed.toLatin1();
    t->header.assign(bytes.constData(), size_t(bytes.size()));
    doc_->edit(U(QT_TRANSLATE_NOOP("UndoStep", "Track hinzufügen")), [&](SongEdit& e) { e.appendTrack(t); });
    // The list shows the first track, as after loading.
    LadeGeneralInformation(true);
    RefreshTreeView();
}

void FileForm::deleteTrack() {
    File* f = song();
    if (!f || !currentTrack()) return;
    // The question is asked before the last-track check, so with one track the user confirms and
    // is then refused.
    if (dialogs().message(S(tr("Sind Sie sicher, dass Sie diesen Track löschen möchten?")), S(tr("Track löschen?")),
                          MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    if (f->trackCol.size() <= 1) {
        dialogs().message(S(tr("Sie können den letzten Track einer Datei nicht löschen.")), S(tr("Track löschen?")),
                          MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    // The track is taken before the edit; after removal currentTrack would point to a different
    // track.
    const TrackPtr gone = currentTrack();
    doc_->edit(U(QT_TRANSLATE_NOOP("UndoStep", "Track löschen")), [&](SongEdit& e) { e.removeTrack(gone); });
    LadeGeneralInformation(true);
    RefreshTreeView();
}

// ---------------------------------------------------------------- tabs

QString FileForm::selectedTabName() const {
    // Returns the untranslated tab key stored as tab data, for example "Noten", whatever the UI
    // language.
    return TabStrip1->tabBar()->tabData(TabStrip1->currentIndex()).toString();
}

void FileForm::selectTab(const QString& caption) {
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (TabStrip1->tabBar()->tabData(i).toString() == caption) {
            // Reselecting the current tab emits no currentChanged, so the tab click is run
            // directly to refresh it.
            if (TabStrip1->currentIndex() == i) TabStrip1_Click();
            else TabStrip1->setCurrentIndex(i);
            return;
        }
}

void FileForm::TabStrip1_Click() {
    // First disables zoom and note deletion and sets the delete tooltip to track deletion; each
    // tab then enables what it supports: Noten gets zoom and note deletion, Diagramm only zoom,
    // and Events neither.
    tabStripHelp = true;
    makeCurrent();
    buttons[5]->setEnabled(false);
    buttons[6]->setEnabled(false);
    deleteNotesAction->setEnabled(false);
    buttons[7]->setToolTip(tr("löscht Track"));
    const QString tab = selectedTabName();
    if (tab == u"Noten") {
        showHelpText(helpText(QStringLiteral("NotenObj1")));
        buttons[5]->setEnabled(true);
        buttons[6]->setEnabled(true);
        deleteNotesAction->setEnabled(true);
        buttons[7]->setToolTip(tr("löscht selektierte Noten"));
        NotenObj1->auflösung = song() ? song()->auflösung : 192;
        NotenObj1->DrawNotes(currentTrack());
        // An empty progressValSource makes Timer2_Timer follow the song's and the editor's own
        // progress values.
        if (NotenObj1->progressValue < 100) {
            // The editor draws in steps of its own; show them.
            progressValSource.clear();
            Timer2->start();
        }
    } else if (tab == u"Diagramm") {
        showHelpText(helpText(QStringLiteral("Diagramm")));
        buttons[5]->setEnabled(true);
        buttons[6]->setEnabled(true);
        DiagrammPic->setZoom(diagramZoom);
        DiagrammPic->showTrack(currentTrack());
    } else if (tab == u"Events") {
        showHelpText(helpText(QStringLiteral("Events")));
        // The translated job text marks the fill as this window's own job; progressPercent is set
        // to 100 afterwards, so a running Timer2 ends on its next tick.
        progressValSource = tr("Eventliste füllen");
        EventsPic->FillEventList();
        progressPercent = 100;
    }
}

// ---------------------------------------------------------------- progress

void FileForm::startProgress(const QString& job) {
    // A save clears lastError first, so an error found later belongs to this save; other named
    // jobs restart at 0%, and an empty job keeps the current percentage.
    progressValSource = job;
    // A failed save may end below 100; it always leaves its reason in lastError.
    if (File* f = song(); f && job == u"SaveFile") f->lastError.clear();
    if (job != u"SaveFile" && !job.isEmpty()) progressPercent = 0;
    Timer2->start();
}

void FileForm::finishProgress() {
    // The window is enabled again only if the document is no longer busy.
    Timer2->stop();
    setEnabled(!doc_->isBusy());
    statusIdle();
}

void FileForm::Timer2_Timer() {
    // Without a song there is nothing to poll, so progress ends at once.
    File* f = song();
    if (!f) {
        finishProgress();
        return;
    }
    // Disabling on every tick keeps the window blocked while the job runs.
    setEnabled(false);
    int percent = 100;
    QString text;
    // Sources are checked in order: a save uses the document's progress, another named job uses
    // progressPercent, and otherwise song loading fills 0..50 and the note editor 50..100.
    // Example: song value 60 gives 30%, then editor value 40 gives 50 + 20 = 70%.
    if (progressValSource == u"SaveFile") {
        // Writing reports through the document; the job is over when the song is no longer busy.
        percent = doc_->isBusy() ? doc_->progressPercent() : 100;
        text = doc_->progressText();
    } else if (!progressValSource.isEmpty()) {
        percent = progressPercent;
        text = progressValSource;
    } else if (f->progressValue != 100) {
        percent = int(std::lround(f->progressValue / 2.0));
        text = QString::fromUtf8(f->curJob.c_str());
    } else {
        percent = 50 + int(std::lround(NotenObj1->progressValue / 2.0));
        text = NotenObj1->curJob;
    }
    percent = std::clamp(percent, 0, 100);
    // Only a named job other than SaveFile passes its text to the status bar; the other sources
    // pass an empty text with the percentage.
    const bool own = !progressValSource.isEmpty() && progressValSource != u"SaveFile";
    statusBusy(own ? text : QString(), percent);
    if (percent >= 100) finishProgress();
}

// ---------------------------------------------------------------- toolbar

// Unsaved changes get the save question (Ja / Nein / Abbrechen) that every other way of closing asks.
bool FileForm::confirmClose() {
    // A busy document never closes; a modified one gets the save question, and an unmodified one
    // the plain close warning.
    if (doc_->isBusy()) return false;
    if (doc_->isModified()) return confirmDiscard(doc_);
    return dialogs().message(S(tr(kCloseQuestion)), S(tr("Achtung!")), MsgIcon::Warning, MsgButtons::YesNo) ==
           MsgResult::Yes;
}

void FileForm::toolbarCommand(const QString& caption) {
    // The help switches from tab help to the window's help before the command runs.
    tabStripHelp = false;
    showHelpText(helpText(QStringLiteral("FileForm")));
    makeCurrent();
    // Kept in a local: closeSong deletes this window, and the command must not touch any of its
    // members afterwards.
    SongDocument* doc = doc_;
    if (caption == u"Neu") {
        if (!confirmClose()) return;
        if (!closeSong(doc)) return;  // deletes this window: nothing of it is used below
        newSong();
    } else if (caption == u"Speichern") {
        // Saving needs no confirmation; only the commands that close this window ask first.
        saveSong(doc);
    } else if (caption == u"Öffnen") {
        if (!confirmClose()) return;
        if (!closeSong(doc)) return;
        openSongDialog();
    } else if (caption == u"Abspielen") {
        playSong(false);
    } else if (caption == u"Stop") {
        stopPlay();
    } else if (caption == u"Vergrößern") {
        zoom(true);
    } else if (caption == u"Verkleinern") {
        zoom(false);
    } else if (caption == u"Löschen") {
        // On the Noten tab the button deletes selected notes; on any other tab it deletes the
        // current track.
        if (selectedTabName() == u"Noten") NotenObj1->Löschen();
        else deleteTrack();
    } else if (caption == u"Schließen") {
        if (!confirmClose()) return;
        closeSong(doc);
    } else if (caption == u"Trackinfo") {
        showTrackInfo();
    } else if (caption == u"Rückgängig") {
        undo();
    } else if (caption == u"Wiederholen") {
        redo();
    }
}

void FileForm::menuCommand(const QString& text) {
    // Dispatches on the untranslated action data, not on the shown text.
    makeCurrent();
    SongDocument* doc = doc_;
    if (text == u"Datei in diesem Fenster") {
        if (!confirmClose()) return;
        if (!closeSong(doc)) return;
        newSong();
    } else if (text == u"Datei in neuem Fenster") {
        newSong();
    } else if (text == u"Track") {
        newTrack();
    } else if (text == u"Speichern") {
        saveSong(doc);
    } else if (text == u"Speichern unter...") {
        saveSongAs(doc);
    } else if (text == u"In diesem Fenster") {
        if (!confirmClose()) return;
        if (!closeSong(doc)) return;
        openSongDialog();
    } else if (text == u"In neuem Fenster") {
        openSongDialog();
    } else if (text == u"Alle Tracks") {
        playSong(false);
    } else if (text == u"Diesen Track") {
        playSong(true);
    } else if (text == u"Ab Cursor abspielen") {
        playSong(false, PlayFrom::Cursor);
    } else if (text == u"Bereich in Schleife") {
        playSong(false, PlayFrom::LoopRange);
    } else if (text == u"Endlosschleife") {
        // Text and data swap together, so the next trigger of the same action takes the "(X)"
        // branch and switches the loop off again.
        loopAction->setText(tr("(X) Endlosschleife"));
        loopAction->setData(U("(X) Endlosschleife"));
        playForm().setEndless(true);
    } else if (text == u"(X) Endlosschleife") {
        loopAction->setText(tr("Endlosschleife"));
        loopAction->setData(U("Endlosschleife"));
        playForm().setEndless(false);
    } else if (text == u"Selektierte Noten") {
        NotenObj1->Löschen();
    } else if (text == u"Track ") {
        deleteTrack();
    }
}

void FileForm::zoom(bool in) {
    if (selectedTabName() == u"Diagramm") {
        // Steps of 0.25 clamped to 0.25..10; for example 10 + 0.25 stays 10, and 0.25 - 0.25 stays
        // 0.25. The note editor keeps its own zoom steps.
        diagramZoom = std::clamp(diagramZoom + (in ? 0.25f : -0.25f), 0.25f, 10.0f);
        DiagrammPic->setZoom(diagramZoom);
    } else if (in) {
        NotenObj1->Vergrößern();
    } else {
        NotenObj1->Verkleinern();
    }
}

void FileForm::playSong(bool thisTrackOnly, PlayFrom from) {
    if (!song() || (thisTrackOnly && !currentTrack())) return;
    // The loop state is read from the action's data, which menuCommand switches.
    bool endless = loopAction->data().toString() == u"(X) Endlosschleife";
    PlayRange range;
    // With the metronome on, a range is passed even when playing the whole song, so the metronome
    // flag reaches the player.
    bool ranged = metronomeButton->isChecked();
    range.metronome = metronomeButton->isChecked();
    if (from == PlayFrom::Cursor) {
        range.from = NotenObj1->playStartTick();
        ranged = true;
    } else if (from == PlayFrom::LoopRange) {
        const auto span = NotenObj1->loopSpan();
        // Without a marked span in the editor, the user is told how to mark one and nothing plays.
        if (!span) {
            dialogs().message(S(tr("Es ist kein Bereich gewählt. Bitte ziehen Sie im Lineal über den Noten einen "
                                   "Bereich auf oder markieren Sie die Noten, die wiederholt werden sollen.")),
                              S(tr("Bereich in Schleife")), MsgIcon::Information, MsgButtons::Ok);
            return;
        }
        range.from = span->first;
        range.to = span->second;
        ranged = true;
        endless = true;  // until "Stop"
    }
    playForm().endless = endless;
    // Play stays disabled while the file is written; afterwards play is enabled only if starting
    // failed, and stop only if it started.
    buttons[3]->setEnabled(false);
    // Writes "<filePathOut><fileNameOut>.kgp" through the progress display and starts it.
    const bool started = ::playSong(doc_, thisTrackOnly ? currentTrack() : nullptr, ranged ? &range : nullptr);
    finishProgress();
    buttons[3]->setEnabled(!started);
    buttons[4]->setEnabled(started);
}

void FileForm::showPlayPosition(qint64 tick, double seconds, bool countIn) {
    // All three views get the tick, including -1, which removes their play lines.
    NotenObj1->setPlayPosition(tick);
    DiagrammPic->setPlayPosition(tick);
    EventsPic->setPlayPosition(tick);
    if (tick < 0) {
        PositionLbl->clear();
        return;
    }
    if (countIn) {
        PositionLbl->setText(tr("Vorzählen"));
        return;
    }
    // The bar map turns the tick into bar and beat for the label, next to the time in seconds.
    const BarPos at = doc_->bars().at(tick);
    PositionLbl->setText(tr("Takt %1:%2 – %3").arg(at.bar).arg(at.beat).arg(latin(secondsToText(seconds))));
}

void FileForm::setFollowing(bool on) {
    // Each view follows the play line, or stops following it, on its own.
    NotenObj1->playLine().follow.enabled = on;
    DiagrammPic->setFollowing(on);
    EventsPic->setFollowing(on);
}

void FileForm::stopPlay() {
    // A recording into this song is stopped before playback, then the buttons are reset through
    // playbackEnded.
    if (keyboardInput().recordingSong() == doc_) keyboardInput().stopRecording();
    stopPlayback();
    playbackEnded();
}

void FileForm::playbackEnded() {
    // A recording goes on after the song's end until "Stop".
    const bool recording = keyboardInput().recordingSong() == doc_;
    buttons[4]->setEnabled(recording);
    buttons[3]->setEnabled(!recording);
    recordButton->setEnabled(!recording);
}

void FileForm::addRecordButton() {
    // Created here, in the middle of buildToolbar, so these buttons sit right after stop.
    recordButton = new QToolButton(Toolbar1);
    recordButton->setText(tr("Aufnehmen"));
    recordButton->setToolTip(tr("spielt die Datei ab und nimmt vom MIDI-Eingang in einen neuen Track auf"));
    recordButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QPixmap dot(32, 32);
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(6, 6, 20, 20);
    }
    recordButton->setIcon(QIcon::fromTheme(QStringLiteral("media-record"), QIcon(dot)));
    metronomeButton = new QToolButton(Toolbar1);
    metronomeButton->setText(tr("Metronom"));
    metronomeButton->setToolTip(tr("klickt beim Abspielen jeden Schlag (den ersten des Takts betont) und zählt beim "
                                  "Aufnehmen einen Takt vor"));
    metronomeButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Checkable: playSong and record read its state when they start, not while playing.
    metronomeButton->setCheckable(true);
    metronomeButton->setIcon(drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(200, 160, 90));
        p.drawPolygon(QPolygonF({QPointF(10, 28), QPointF(22, 28), QPointF(18, 4), QPointF(14, 4)}));
        p.drawLine(QPointF(16, 24), QPointF(24, 8));
    }));
    followButton = new QToolButton(Toolbar1);
    followButton->setText(tr("Mitlaufen"));
    followButton->setToolTip(tr("die Ansichten folgen beim Abspielen der Abspiellinie Seite für Seite"));
    followButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    followButton->setCheckable(true);
    // Following is on at start; the toggled signal passes each change to all three views.
    followButton->setChecked(true);
    followButton->setIcon(drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(215, 30, 30), 3));
        p.drawLine(QPointF(12, 4), QPointF(12, 28));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(28, 16), QPointF(23, 11));
        p.drawLine(QPointF(28, 16), QPointF(23, 21));
    }));
    connect(followButton, &QToolButton::toggled, this, [this](bool on) { setFollowing(on); });
    // Created here rather than in the constructor's track row because the constructor sets its
    // font before adding it to that row.
    PositionLbl = new QLabel(this);
    connect(recordButton, &QToolButton::clicked, this, [this] { record(); }, Qt::QueuedConnection);
    connect(&keyboardInput(), &KeyboardInput::recordingChanged, this, [this](SongDocument* d, bool on) {
        if (d != doc_) return;
        recordButton->setEnabled(!on);
        // Play is enabled only when nothing records and PlayForm's ToDelFileName is empty; stop
        // when either holds.
        buttons[3]->setEnabled(!on && playForm().ToDelFileName.isEmpty());
        buttons[4]->setEnabled(on || !playForm().ToDelFileName.isEmpty());
    });
    Toolbar1->addWidget(recordButton);
    Toolbar1->addWidget(metronomeButton);
    Toolbar1->addWidget(followButton);
}

void FileForm::record() {
    makeCurrent();
    // isRecording covers any song, so only one recording runs at a time across all windows.
    if (!song() || keyboardInput().isRecording()) return;
    // The metronome state decides whether the recording counts in.
    keyboardInput().startRecording(doc_, metronomeButton->isChecked());
    finishProgress();
}

void FileForm::showTrackInfo() {
    File* f = song();
    TrackPtr t = currentTrack();
    if (!f || !t) return;
    // Busy status covers building the text, which is then shown in a message box.
    statusBusy(tr("Trackinformationen erstellen"), 0);
    const std::string text = trackInfoText(*t, f->auflösung, *f);
    statusIdle();
    dialogs().message(text, S(tr("Trackinfo")), MsgIcon::Information, MsgButtons::Ok);
}

// ---------------------------------------------------------------- window events

void FileForm::closeEvent(QCloseEvent* e) {
    hideHelpPicture();
    // Without closingSong the close only hides the window and its MDI frame, and the event is
    // ignored, so the song stays loaded.
    if (!closingSong) {
        // Only hidden: the song stays open and the opened-files tree can show it again.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->hide();
        hide();
        e->ignore();
        return;
    }
    e->accept();
}

void FileForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing the form again also shows its MDI frame if closeEvent had hidden it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->isHidden()) sub->show();
}

void FileForm::mousePressEvent(QMouseEvent* e) {
    // A click on the window's own area switches the help to the window's help, not the tab's.
    tabStripHelp = false;
    makeCurrent();
    showHelpText(helpText(QStringLiteral("FileForm")));
    QWidget::mousePressEvent(e);
}

void FileForm::changeEvent(QEvent* e) {
    // Only activation, not deactivation, makes this song current.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) makeCurrent();
    QWidget::changeEvent(e);
}

bool FileForm::eventFilter(QObject* o, QEvent* e) {
    // F2 on the track list renames the current track, and the key press is consumed so the combo
    // box never receives it.
    if (o == TrackCmb && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        renameTrack();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- edit menu routing

NotenObj* FileForm::noteEditor() const { return NotenObj1; }
// Edit menu routing: copy, cut, paste and select-all are forwarded to this form's clipboard and
// marking methods; selection and row count come from the event list.
void FileForm::eventsCopy(bool cut) { ClipBoardSet(cut); }
void FileForm::eventsPaste() { ClipBoardGet(); }
void FileForm::eventsSelectAll() { MarkAll(); }
bool FileForm::eventsHasSelection() const { return EventsPic->hasSelection(); }
int FileForm::eventsRowCount() const { return EventsPic->rowCount(); }
