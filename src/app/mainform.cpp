/*
 * The main window: it builds the help bar, the window area and the status strip, sets up the menus
 * and registers the window openers. It keeps the song menu items in step with the SongRegistry's
 * signals and sends Edit commands either to the focused note editor or to the selected tab of a
 * song window. The constructor builds everything, then startUp loads the data files and
 * showAndOpen shows the window and opens songs. Closing runs prepareQuit. The window shares the
 * globals activeEditor, recentFiles, helpMessagesOn and quietExit with the rest of the
 * application.
 */
#include "app/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "app/appicon.h"
#include "app/appstate.h"
#include "app/recoveryform.h"
#include "app/recoverykeeper.h"
#include "app/translations.h"
#include "core/dialogs.h"
#include "core/helptexts.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "filewindow/geoeffnetedateien.h"
#include "noteeditor/notenobj.h"
#include "playback/audition.h"
#include "playback/midiportsform.h"
#include "playback/playform.h"
#include "settings/settingswindows.h"
#include "tools/toolwindows.h"
#include "playback/audioexportform.h"

namespace {
// Set by the constructor and read through mainForm(). The destructor clears it only while it still
// points at that window.
MainForm* g_main = nullptr;

// The menu items that need an open song.
const char* const kSongCommands[] = {
    "mnuSpeichern", "mnuSpeichernUnter", "mnuKanaeleImportieren", "mnuKanaeleExportieren",
    "mnuPresetErstellen", "mnuAudioExport", "mnuSchliessen", "mnuFilter", "mnuDateieigenschaften", "mnuAutoausrichten",
    "mnuEffekte", "mnuBeat", "mnuEcho", "mnuLeadIn", "mnuTrackSplitten", "mnuTracksZusammenfassen",
    "mnuTracksynchronisation", "mnuKlavier", "mnuPasswortschutz", "mnuTransponieren"};

// The suffix after the last dot is compared in lower case: "Song.MID" passes, while "song.mid.bak"
// (suffix "bak") and a name without a dot fail.
bool isMidiPath(const QString& p) {
    const QString s = QFileInfo(p).suffix().toLower();
    return s == QLatin1String("mid") || s == QLatin1String("midi");
}
}  // namespace

MainForm* mainForm() { return g_main; }

// The strips come first because the Timer1 handler and the help-bar button work on their widgets.
// Song commands start disabled and are switched by the registry signals connected below.
MainForm::MainForm() {
    g_main = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Klangora"));
    installKlangoraIcon();  // also for the windows and boxes that open from here
    setAcceptDrops(true);
    buildStrips();
    buildMenus();
    registerToolWindows();
    registerFileWindowOpeners();
    registerSettingsWindows();
    registerAudioExportWindow();
    registerMidiPortWindows();
    // Every resizeEvent restarts this 5 ms single-shot timer, so a burst of resizes lays out the
    // help bar only once, after they stop.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(5);
    SongRegistry& reg = songRegistry();
    // While any song is open, the song commands are switched on again, which also rechecks the
    // busy state and the undo texts. When the last song goes, only undo/redo are refreshed here.
    connect(&reg, &SongRegistry::currentChanged, this, [this] {
        if (!songRegistry().empty()) setSongCommandsEnabled(true);
        else updateHistoryMenu();
    });
    // Undo/redo show the current song's history, so changes in other songs are ignored.
    connect(&reg, &SongRegistry::songHistoryChanged, this, [this](SongDocument* d) {
        if (d == currentSong()) updateHistoryMenu();
    });
    // Passing true still turns the commands off while the current song is busy, because
    // setSongCommandsEnabled masks the flag with isBusy.
    connect(&reg, &SongRegistry::songBusyChanged, this, [this](SongDocument* d) {
        if (d == currentSong()) setSongCommandsEnabled(true);
    });
    // The note editor with the focus gets the Edit menu's commands and the piano's notes.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
        // Walks up from the newly focused widget to the nearest enclosing NotenObj. If none is
        // found, activeEditor keeps its last value, so focus moving into a menu or tool window
        // does not lose the editor.
        for (QWidget* w = now; w; w = w->parentWidget())
            if (auto* ed = qobject_cast<NotenObj*>(w)) {
                activeEditor = ed;
                return;
            }
    });
    // Runs once the resizes settle: it keeps the close button in the top-right corner and refits
    // the label to the new width.
    connect(Timer1, &QTimer::timeout, this, [this] {
        HelpCb->move(HelpPic->width() - HelpCb->width() - int(20 * twipsX()), int(30 * twipsY()));
        fitHelpLabel();
    });
    resize(1200, 800);
}

// A second MainForm that replaced g_main is not cleared when an older one is destroyed.
MainForm::~MainForm() {
    if (g_main == this) g_main = nullptr;
}

// Pixels per twip, at 1440 twips to the inch. When the DPI reads 0 it falls back to 96 DPI, which
// gives about 0.0667 px per twip, so 255 twips is about 17 px.
double MainForm::twipsX() const { return (logicalDpiX() > 0 ? logicalDpiX() : 96) / 1440.0; }
double MainForm::twipsY() const { return (logicalDpiY() > 0 ? logicalDpiY() : 96) / 1440.0; }

// One vertical column: the help bar on top (hidden until help is shown), the window area taking
// all the spare height, and the status strip at the bottom.
void MainForm::buildStrips() {
    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    HelpPic = new QWidget(central);
    HelpPic->setObjectName(QStringLiteral("HelpPic"));
    // Shape1, HelpLbl and HelpCb are not in a layout. Their positions and sizes come only from
    // fitHelpLabel and the Timer1 handler.
    Shape1 = new QFrame(HelpPic);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral(
        "#Shape1 { border: 1px solid #8a8a6a; border-radius: 6px; background: #ffffe1; }"));
    HelpLbl = new QLabel(HelpPic);
    HelpLbl->setWordWrap(true);
    HelpLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    HelpLbl->setFont(small);
    HelpLbl->setStyleSheet(QStringLiteral("background: transparent;"));
    HelpCb = new QPushButton(QStringLiteral("X"), HelpPic);
    HelpCb->setFont(small);
    HelpCb->setToolTip(tr("Hilfemeldungen ausschalten"));
    // Turns the flag off and unchecks the menu entry too, so the button and the menu never
    // disagree.
    connect(HelpCb, &QPushButton::clicked, this, [this] {
        helpMessagesOn = false;
        setHelpMessagesChecked(false);
        hideHelpPicture();
    });
    HelpPic->hide();
    v->addWidget(HelpPic);

    mdiArea = new QMdiArea(central);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setBackground(QColor(0x6d, 0x7b, 0x8d));
    // A window that closes hands over to the one active before it, so the song worked on stays current.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // The filter catches clicks on the empty background, where it shows the main help text (see
    // eventFilter).
    mdiArea->viewport()->installEventFilter(this);
    // A null window (no window active) and windows other than song windows leave the current song
    // as it is. Only activating a FileForm changes it.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sw) {
        if (!sw) return;
        if (auto* ff = qobject_cast<FileForm*>(sw->widget())) songRegistry().setCurrent(ff->document());
    });
    v->addWidget(mdiArea, 1);

    ProgressPic = new QWidget(central);
    ProgressPic->setObjectName(QStringLiteral("ProgressPic"));
    auto* h = new QHBoxLayout(ProgressPic);
    h->setContentsMargins(0, 1, int(30 * twipsX()), 1);
    h->setSpacing(int(10 * twipsX()));
    Status = new QLabel(tr("(keine Aufgaben)"), ProgressPic);
    Status->setAlignment(Qt::AlignCenter);
    // Fixed width, so the progress bar and note always start at the same place. 2150 twips at 96
    // DPI is lround(143.3) = 143 px.
    Status->setFixedWidth(int(std::lround(2150 * twipsX())));
    Status->setFrameShape(QFrame::StyledPanel);
    Progress = new QProgressBar(ProgressPic);
    Progress->setRange(0, 100);
    QSizePolicy sp = Progress->sizePolicy();
    sp.setRetainSizeWhenHidden(true);  // the status label stays at the left when idle
    Progress->setSizePolicy(sp);
    StatusNote = new QLabel(ProgressPic);
    StatusNote->setObjectName(QStringLiteral("StatusNote"));
    StatusNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusNote->hide();
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    // A note stays for 20 s. showStatusNote restarts the timer, so a newer note gets its full
    // time.
    noteTimer_->setInterval(20000);
    connect(noteTimer_, &QTimer::timeout, StatusNote, &QLabel::hide);
    h->addWidget(Status);
    h->addWidget(Progress, 1);
    h->addWidget(StatusNote, 1);
    // At least 255 twips (17 px at 96 DPI), or the label's own height plus 2 px if that is taller.
    ProgressPic->setFixedHeight(std::max(int(std::lround(255 * twipsY())), Status->sizeHint().height() + 2));
    v->addWidget(ProgressPic);
    setCentralWidget(central);
}

void MainForm::buildMenus() {
    // Every action gets an object name, which action() and kSongCommands use to find it later. The
    // enabled value is only the state at start.
    auto add = [this](QMenu* m, const QString& text, const char* name, bool enabled, auto fn) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    // Tool windows go through openWindow with tool=true: if focusOpenTool() reports an open tool
    // window, nothing new opens.
    auto tool = [this](const char* win, const char* caption) {
        // win and caption point at string literals, which outlive the lambda.
        return [this, win, caption] { openWindow(QString::fromUtf8(win), QString::fromUtf8(caption), true); };
    };
    auto other = [this](const char* win, const char* caption) {
        return [this, win, caption] { openWindow(QString::fromUtf8(win), QString::fromUtf8(caption), false); };
    };
    // Shared by the File menu and the tree's context menu.
    auto importer = [this] { openWindow(QStringLiteral("ImportForm"), QStringLiteral("Kanäle importieren"), true); };
    QMenuBar* mb = menuBar();

    QMenu* m = mb->addMenu(tr("&Datei"));
    m->setObjectName(QStringLiteral("mnuDatei"));
    add(m, tr("Neu"), "mnuNeu", true, [] { newSong(); })->setShortcut(QKeySequence::New);
    add(m, tr("Öffnen"), "mnuOeffnen", true, [] { openSongDialog(); })->setShortcut(QKeySequence::Open);
    add(m, tr("Speichern"), "mnuSpeichern", false, [] {
        if (currentSong()) saveSong(currentSong());
    })->setShortcut(QKeySequence::Save);
    add(m, tr("Speichern unter..."), "mnuSpeichernUnter", false, [] {
        if (currentSong()) saveSongAs(currentSong());
    });
    m->addSeparator();
    add(m, tr("Kanäle importieren"), "mnuKanaeleImportieren", false, importer);
    add(m, tr("Kanäle exportieren"), "mnuKanaeleExportieren", false, [] {
        if (!focusOpenTool()) showTrackExportWindow();
    });
    add(m, tr("Preset erstellen"), "mnuPresetErstellen", false,
        tool("PresetKonvertierenForm", "Preset erstellen"));
    add(m, tr("Als Audiodatei exportieren..."), "mnuAudioExport", false,
        tool("AudioExportForm", "Als Audiodatei exportieren"));
    m->addSeparator();
    add(m, tr("Schließen"), "mnuSchliessen", false, [] {
        // An open tool window takes the focus instead, and the song is not closed.
        if (focusOpenTool() || !currentSong()) return;
        closeSongAsking(currentSong());
    });
    add(m, tr("Beenden"), "mnuBeenden", true, [this] { close(); });
    m->addSeparator();
    // Four recent-file slots named File1_0 to File1_3. They stay hidden until refreshRecentMenu
    // finds an entry for them.
    for (int i = 0; i < 4; ++i) {
        File1[i] = add(m, QString(), qPrintable(QStringLiteral("File1_%1").arg(i)), true, [i] {
            // Read when the entry is triggered, not when it is built, so the slot follows later
            // changes to the list.
            const std::string& e = recentFiles[i];
            if (e.empty()) return;
            // A file deleted since gets the "nicht gefunden" warning from openSong.
            const QString path = QString::fromLocal8Bit(e.c_str());
            openSong(path, QFileInfo(path).fileName());
        });
        File1[i]->setVisible(false);
    }

    m = mb->addMenu(tr("&Bearbeiten"));
    m->setObjectName(QStringLiteral("mnuBearbeiten"));
    add(m, tr("Rückgängig"), "mnuRueckgaengig", false, [] {
        if (SongDocument* d = currentSong()) d->undo();
    })->setShortcut(QKeySequence::Undo);
    QAction* redo = add(m, tr("Wiederholen"), "mnuWiederholen", false, [] {
        if (SongDocument* d = currentSong()) d->redo();
    });
    // Both Ctrl+Y and Ctrl+Shift+Z work for redo.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m->addSeparator();
    // The codes 0 cut, 1 copy, 2 paste and any other value (select all) must match the switches in
    // editCommand.
    add(m, tr("Ausschneiden"), "mnuAusschneiden", false, [this] { editCommand(0); });
    add(m, tr("Kopieren"), "mnuKopieren", false, [this] { editCommand(1); });
    add(m, tr("Einfügen"), "mnuEinfuegen", false, [this] { editCommand(2); });
    add(m, tr("Alle markieren"), "mnuAlleMarkieren", true, [this] { editCommand(3); });
    m->addSeparator();
    add(m, tr("Filter"), "mnuFilter", false, tool("FilterForm", "Filter"));
    add(m, tr("Dateieigenschaften"), "mnuDateieigenschaften", false,
        tool("PropertyForm", "Dateieigenschaften"));
    add(m, tr("Autoausrichten"), "mnuAutoausrichten", false, tool("KorrekturForm", "Autoausrichten"));
    add(m, tr("Transponieren..."), "mnuTransponieren", false, tool("TransposeForm", "Transponieren"));
    // Cut, copy and paste depend on focus and selection, which raise no signal here, so the states
    // are worked out each time the menu opens.
    connect(m, &QMenu::aboutToShow, this, &MainForm::updateEditMenu);

    m = mb->addMenu(tr("&Einfügen"));
    m->setObjectName(QStringLiteral("mnuEinfuegenMenu"));
    add(m, tr("Effekte"), "mnuEffekte", false, tool("EffekteForm", "Effekte"));
    add(m, tr("Beat/Preset/Rhythmus"), "mnuBeat", false, tool("BeatForm", "Beat/Preset/Rhythmus"));
    add(m, tr("Echo"), "mnuEcho", false, tool("EchoForm", "Echo"));
    // "&&" shows a literal ampersand instead of marking a mnemonic.
    add(m, tr("LeadIn && FadeOut"), "mnuLeadIn", false, tool("LeadInOutForm", "LeadIn & FadeOut"));

    m = mb->addMenu(tr("&Track"));
    m->setObjectName(QStringLiteral("mnuTrack"));
    add(m, tr("Track ausschneiden"), "mnuTrackAusschneiden", false, [] { trackCut(); });
    add(m, tr("Track kopieren"), "mnuTrackKopieren", false, [] { trackCopy(); });
    add(m, tr("Track einfügen"), "mnuTrackEinfuegen", false, [] { trackPaste(); });
    m->addSeparator();
    add(m, tr("Track splitten"), "mnuTrackSplitten", false, tool("SplitForm", "Track splitten"));
    add(m, tr("Tracks zusammenfassen"), "mnuTracksZusammenfassen", false,
        tool("TracksZusammenfassenForm", "Tracks zusammenfassen"));
    add(m, tr("Tracksynchronisation"), "mnuTracksynchronisation", false,
        tool("KanalSynchronisationForm", "Tracksynchronisation"));
    connect(m, &QMenu::aboutToShow, this, &MainForm::updateTrackMenu);

    m = mb->addMenu(tr("&Ansicht"));
    m->setObjectName(QStringLiteral("mnuAnsicht"));
    // Also in kSongCommands, but updateViewMenu sets it again from activeEditor alone whenever the
    // View menu opens.
    add(m, tr("Klavier"), "mnuKlavier", false, [] { showKlavierWindow(); });
    add(m, tr("Geöffnete Dateien"), "mnuGeoeffneteDateien", true,
        other("GeöffneteDateien", "Geöffnete Dateien"));
    add(m, tr("Instrumente"), "mnuInstrumente", true, [] { showInstrumentsWindow(); });
    add(m, tr("Noten"), "mnuNoten", true, [] { showNotenWindow(); });
    m->addSeparator();
    QMenu* wl = m->addMenu(tr("Aktive Fenster"));
    wl->setObjectName(QStringLiteral("mnuAktiveFenster"));
    // The submenu's own entry carries the same name, so action() can find it as well as menu().
    wl->menuAction()->setObjectName(QStringLiteral("mnuAktiveFenster"));
    connect(wl, &QMenu::aboutToShow, this, &MainForm::fillWindowList);
    connect(m, &QMenu::aboutToShow, this, &MainForm::updateViewMenu);

    // Context menu of the opened-files tree.
    auto* k = new QMenu(QStringLiteral("Kontext"), this);
    // Not on the menu bar. It is a child of the window, so it can be found by its object name
    // through menu().
    k->setObjectName(QStringLiteral("Kontext"));
    add(k, tr("Track Ausschneiden"), "kntTrackAusschneiden", true, [] { trackCut(); });
    add(k, tr("Track Kopieren"), "kntTrackKopieren", true, [] { trackCopy(); });
    add(k, tr("Track Einfügen"), "kntTrackEinfuegen", true, [] { trackPaste(); });
    add(k, tr("Kanäle importieren"), "kntKanaeleImportieren", true, importer);

    m = mb->addMenu(tr("&Extras"));
    m->setObjectName(QStringLiteral("mnuExtras"));
    add(m, tr("Passwortschutz"), "mnuPasswortschutz", false,
        tool("PasswortschutzForm", "Passwortschutz"));
    add(m, tr("Benutzereinstellungen"), "mnuBenutzereinstellungen", true,
        other("UserPropertiesForm", "Benutzereinstellungen"));
    add(m, tr("MIDI-Anschlüsse..."), "mnuMidiAnschluesse", true, other("MidiPortsForm", "MIDI-Anschlüsse"));

    m = mb->addMenu(tr("&?"));
    m->setObjectName(QStringLiteral("mnuHilfe"));
    // The action is made checkable before it can be triggered, so the bool received is the new
    // check state.
    QAction* hm = add(m, tr("Hilfemeldungen"), "mnuHilfemeldungen", true, [this](bool on) {
        helpMessagesOn = on;
        if (!on) hideHelpPicture();
        else showHelpText(QString());
    });
    // Checkable, so the entry shows whether help messages are on. startUp sets its first state.
    hm->setCheckable(true);
    add(m, tr("About"), "mnuAbout", true, other("AboutForm", "About"));
    add(m, tr("Startdialog"), "mnuStartdialog", true, [this] {
        showWelcome = true;
        openWindow(QStringLiteral("WelcomeForm"), QStringLiteral("Startdialog"), false);
    });
    add(m, tr("Support und Bugfix-Center"), "mnuSupport", true,
        other("SupportForm", "Support und Bugfix-Center"));

    // Context menu of the event list.
    auto* b2 = new QMenu(QStringLiteral("Bearbeiten2"), this);
    b2->setObjectName(QStringLiteral("Bearbeiten2"));
    add(b2, tr("Ausschneiden"), "ctxAusschneiden", true, [this] { editCommand(0); });
    add(b2, tr("Kopieren"), "ctxKopieren", true, [this] { editCommand(1); });
    add(b2, tr("Einfügen"), "ctxEinfuegen", true, [this] { editCommand(2); });
    b2->addSeparator();
    add(b2, tr("Alle markieren"), "ctxAlleMarkieren", true, [this] { editCommand(3); });
    // The main Edit menu's states are computed first and then copied name by name, so the context
    // menu offers exactly what the Edit menu would.
    connect(b2, &QMenu::aboutToShow, this, [this, b2] {
        updateEditMenu();
        for (auto [from, to] : {std::pair{"mnuAusschneiden", "ctxAusschneiden"}, {"mnuKopieren", "ctxKopieren"},
                                {"mnuEinfuegen", "ctxEinfuegen"}, {"mnuAlleMarkieren", "ctxAlleMarkieren"}})
            action(QString::fromLatin1(to))->setEnabled(action(QString::fromLatin1(from))->isEnabled());
    });
}

// A linear search of every QAction below the window, including those owned by menus, since
// findChildren recurses. It returns the first match or nullptr.
QAction* MainForm::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

QMenu* MainForm::menu(const QString& name) const { return findChild<QMenu*>(name); }

void MainForm::setSongCommandsEnabled(bool on) {
    // A song busy with a long job can be neither saved nor closed nor changed until the job ends.
    const SongDocument* d = currentSong();
    // Example: on = true while the current song's job is running gives false, so every command in
    // kSongCommands goes grey.
    on = on && !(d && d->isBusy());
    for (const char* n : kSongCommands)
        if (QAction* a = action(QString::fromLatin1(n))) a->setEnabled(on);
    updateHistoryMenu();
}

void MainForm::updateHistoryMenu() {
    QAction* undo = action(QStringLiteral("mnuRueckgaengig"));
    QAction* redo = action(QStringLiteral("mnuWiederholen"));
    // Returns quietly if either action is not found.
    if (!undo || !redo) return;
    const SongDocument* d = currentSong();
    // False when there is no song, so both stay disabled without touching d.
    const bool idle = d && !d->isBusy();
    undo->setEnabled(idle && d->canUndo());
    redo->setEnabled(idle && d->canRedo());
    // The step name is shown even while the song is busy. Only the enabled state follows idle.
    undo->setText(d && d->canUndo() ? tr("Rückgängig: %1").arg(shownStepName(d->undoText())) : tr("Rückgängig"));
    redo->setText(d && d->canRedo() ? tr("Wiederholen: %1").arg(shownStepName(d->redoText())) : tr("Wiederholen"));
}

void MainForm::setHelpMessagesChecked(bool on) {
    if (QAction* a = action(QStringLiteral("mnuHilfemeldungen"))) a->setChecked(on);
}

// Cut and copy follow a selection, paste follows eventClipboard, and select all follows there
// being something to select. Each is judged for the editor or the song window that editCommand
// would use.
void MainForm::updateEditMenu() {
    QAction* cut = action(QStringLiteral("mnuAusschneiden"));
    QAction* copy = action(QStringLiteral("mnuKopieren"));
    QAction* paste = action(QStringLiteral("mnuEinfuegen"));
    QAction* all = action(QStringLiteral("mnuAlleMarkieren"));
    auto set = [&](bool c, bool p, bool a) {
        copy->setEnabled(c);
        cut->setEnabled(c);
        paste->setEnabled(p);
        all->setEnabled(a);
    };
    auto byEditor = [&](NotenObj* ed) {
        // IsMarked decides cut/copy, a value in eventClipboard decides paste, and a non-empty
        // noteCol decides select all.
        if (ed) set(ed->IsMarked(), eventClipboard.has_value(), !ed->noteCol.empty());
        else set(false, false, false);
    };
    NotenObj* ed = activeEditor;
    // An editor outside a file window (the beat window's) always gets the commands.
    if (ed && !qobject_cast<FileForm*>(ed->MDIForm)) return byEditor(ed);
    // The editor's own song window, or the current song's window if no editor has had the focus.
    FileForm* host = ed ? qobject_cast<FileForm*>(ed->MDIForm) : currentFileForm();
    if (!host) return set(false, false, false);
    const QString tab = host->selectedTabName();
    // The Noten tab uses the focused editor if there is one, otherwise the window's note editor.
    // Any tab other than Noten or Events gets nothing.
    if (tab == QLatin1String("Noten")) byEditor(ed ? ed : host->noteEditor());
    else if (tab == QLatin1String("Events"))
        set(host->eventsHasSelection(), eventClipboard.has_value(), host->eventsRowCount() > 0);
    else
        set(false, false, false);
}

// Routes exactly as updateEditMenu decides, so a command runs on the same target its menu entry
// was enabled for.
void MainForm::editCommand(int which) {
    NotenObj* ed = activeEditor;
    auto toEditor = [which](NotenObj* e) {
        if (!e) return;
        switch (which) {
            case 0: e->Ausschneiden_Click(); break;
            case 1: e->Kopieren_Click(); break;
            case 2: e->Einfügen_Click(); break;
            default: e->MarkAll(); break;
        }
    };
    if (ed && !qobject_cast<FileForm*>(ed->MDIForm)) return toEditor(ed);
    FileForm* host = ed ? qobject_cast<FileForm*>(ed->MDIForm) : currentFileForm();
    if (!host) return;
    const QString tab = host->selectedTabName();
    if (tab == QLatin1String("Noten")) {
        toEditor(ed ? ed : host->noteEditor());
    } else if (tab == QLatin1String("Events")) {
        switch (which) {
            // eventsCopy(true) cuts and eventsCopy(false) only copies.
            case 0: host->eventsCopy(true); break;
            case 1: host->eventsCopy(false); break;
            case 2: host->eventsPaste(); break;
            default: host->eventsSelectAll(); break;
        }
    }
}

void MainForm::updateTrackMenu() {
    QAction* cut = action(QStringLiteral("mnuTrackAusschneiden"));
    QAction* copy = action(QStringLiteral("mnuTrackKopieren"));
    QAction* paste = action(QStringLiteral("mnuTrackEinfuegen"));
    // Cut and copy need a chosen track in the target song. Paste needs only the song and a filled
    // trackClipboard.
    const bool song = trackCmdSong() != nullptr, track = song && trackCmdTrack() != nullptr;
    cut->setEnabled(track);
    copy->setEnabled(track);
    paste->setEnabled(song && trackClipboard);
}

// Only a note editor that has had the focus can feed the piano.
void MainForm::updateViewMenu() { action(QStringLiteral("mnuKlavier"))->setEnabled(activeEditor != nullptr); }

void MainForm::fillWindowList() {
    QMenu* wl = menu(QStringLiteral("mnuAktiveFenster"));
    // Rebuilt from scratch each time the submenu opens, so it never shows stale windows.
    wl->clear();
    const auto list = mdiArea->subWindowList();
    int n = 0;
    for (QMdiSubWindow* sw : list) {
        // Song windows closed with their close box only hide; list them so they can come back.
        const bool hidden = !sw->isVisible();
        // Hidden tool windows are left out. Hidden song windows stay in the list so they can be
        // brought back.
        if (hidden && !qobject_cast<FileForm*>(sw->widget())) continue;
        QString title = sw->widget() ? sw->widget()->windowTitle() : sw->windowTitle();
        // Doubling the ampersands stops a title like "Rock & Roll" from taking a mnemonic.
        title.replace(QLatin1String("&"), QLatin1String("&&"));
        if (hidden) title += tr(" (ausgeblendet)");
        // The running number gives each entry a keyboard mnemonic: &1, &2 and so on.
        QAction* a = wl->addAction(QStringLiteral("&%1 %2").arg(++n).arg(title));
        a->setCheckable(true);
        a->setChecked(sw == mdiArea->activeSubWindow() && !hidden);
        // If the window is destroyed while the menu still exists, the guard turns null and the
        // entry does nothing.
        QPointer<QMdiSubWindow> guard(sw);
        connect(a, &QAction::triggered, this, [this, guard] {
            if (!guard) return;
            // Both the widget and the sub-window are shown, because a song window hidden by its
            // close box must come back whole.
            if (guard->widget()) guard->widget()->show();
            guard->show();
            mdiArea->setActiveSubWindow(guard);
        });
    }
    if (!n) wl->addAction(tr("(keine Fenster)"))->setEnabled(false);
}

void MainForm::refreshRecentMenu() {
    for (int i = 0; i < 4; ++i) {
        const QString path = QString::fromLocal8Bit(recentFiles[i].c_str());
        QString title = QFileInfo(path).fileName();
        title.replace(QLatin1String("&"), QLatin1String("&&"));
        File1[i]->setText(title);
        File1[i]->setToolTip(path);
        // An empty slot stays hidden, and its text is cleared too.
        File1[i]->setVisible(!recentFiles[i].empty());
    }
}

void MainForm::openWindow(const QString& windowName, const QString& caption, bool tool) {
    // Tool windows defer to an already open tool window. Other windows skip this check.
    if (tool && focusOpenTool()) return;
    if (runWindowOpener(windowName)) return;
    // No registered opener for the name means a message box instead of a window.
    dialogs().message(tr("Das Fenster \"%1\" ist in dieser Version noch nicht verfügbar.").arg(caption).toStdString(),
                      caption.toStdString(), MsgIcon::Information);
}

void MainForm::showStatusNote(const QString& text) {
    // Long texts would widen the window: the full text stays in the tooltip.
    StatusNote->setText(StatusNote->fontMetrics().elidedText(text, Qt::ElideRight, std::max(200, width() / 2)));
    StatusNote->setToolTip(text);
    StatusNote->show();
    // Restarts the 20 s hide timer.
    noteTimer_->start();
}

// ---- help bar ----

void MainForm::showHelpBar(const QString& text, bool resize) {
    HelpLbl->setText(text);
    HelpPic->show();
    // With resize false the geometry stays as it was until the next fitHelpLabel, for example from
    // Timer1.
    if (resize) fitHelpLabel();
}

// The layout is worked out in twips and turned into pixels. At 96 DPI with a 1200 px bar: widthTw
// = 18000 and a = 17555 twips. Text 3000 px wide is 45000 twips, which needs ceil(2.56) = 3 lines,
// so helpLabelTw_ = 840, shapeTw = 860 and the bar is lround(880 × 0.0667) = 59 px high.
void MainForm::fitHelpLabel() {
    const double tx = twipsX(), ty = twipsY();
    const int widthTw = int(std::lround(HelpPic->width() / tx));
    // At least 1, so the division below never divides by zero on a very narrow bar.
    const double a = std::max(1, widthTw - 445);
    const double w = QFontMetricsF(HelpLbl->font()).horizontalAdvance(HelpLbl->text()) / tx;
    // One line of 210 twips per needed line plus one spare line.
    const int lines = std::max(1, int(std::ceil(w / a)));
    helpLabelTw_ = lines * 210 + 210;
    const int shapeTw = helpLabelTw_ + 20;
    HelpLbl->setGeometry(int(120 * tx), int(45 * ty), int(std::lround(a * tx)), int(std::lround(helpLabelTw_ * ty)));
    Shape1->setGeometry(int(15 * tx), 0, HelpPic->width() - int(30 * tx), int(std::lround(shapeTw * ty)));
    HelpPic->setFixedHeight(int(std::lround((shapeTw + 20) * ty)));
    HelpCb->setFixedSize(int(std::lround(255 * tx)), int(std::lround(255 * ty)));
    HelpCb->move(HelpPic->width() - HelpCb->width() - int(20 * tx), int(30 * ty));
    // Raised so the button sits above the frame and the label, which are siblings created before
    // it.
    HelpCb->raise();
}

// ---- start-up and end ----

bool MainForm::startUp() {
    // A missing data file stops start-up before anything is loaded, and the caller gets false.
    const std::string missing = missingDataFileMessage();
    if (!missing.empty()) {
        dialogs().message(missing, "Klangora", MsgIcon::Critical);
        return false;
    }
    fillHelpTexts();
    loadInstrumentNames();
    loadNoteNames();
    loadDrumNames();
    loadControllerNames();
    loadHotkeysFile();
    statusIdle();
    loadRecentFilesFile();
    // Runs after loadRecentFilesFile, so the entries show the list that was just read.
    refreshRecentMenu();
    loadUserIniFile();
    // Set last, from helpMessagesOn as it stands after every loader has run.
    setHelpMessagesChecked(helpMessagesOn);
    return true;
}

void MainForm::showAndOpen(const QStringList& args) {
    // Songs a run that ended without cleaning up left behind come first, the welcome window after them.
    RecoveryKeeper* keeper = recoveryKeeper();
    // The recovery question comes before the window is shown. The songs themselves are restored
    // only after the window is up.
    std::unique_ptr<LeftoverCopies> leftover = keeper ? askRecoveryAtStart(*keeper) : nullptr;
    if (showWelcome && welcomeWindowHook) welcomeWindowHook();
    // Without a window manager (bare X servers) maximising does nothing: fill the screen ourselves.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
    showHelpText(helpText(QStringLiteral("MainForm")));
    // Reset right after use, so the leftover copies are not held for the rest of the run.
    if (leftover) recoverSongs(*leftover, *keeper);
    leftover.reset();
    // A keeper that could not start reports its error as a status note, not as a message box.
    if (keeper && !keeper->active()) showStatusNote(keeper->error());
    if (!args.isEmpty()) {
        // The arguments are joined with spaces, so a path split at its spaces becomes one path
        // again: ["My", "Song.mid"] gives "My Song.mid".
        const QString text = args.join(QLatin1Char(' '));
        QFileInfo fi(text);
        // A name that is no readable file gets openSong's message.
        if (!text.isEmpty()) openSong(fi.absoluteFilePath(), fi.fileName());
    }
}

// Returns false to keep running. That happens when a song is busy or when any confirmDiscard is
// refused. With quietExit set, there are no questions and no settings save.
bool MainForm::prepareQuit() {
    // A song that is being loaded or saved is not left half done.
    if (songRegistry().anyBusy()) return false;
    if (!quietExit) {
        // The list may change while a question is open: walk a copy.
        const auto docs = songRegistry().documents();
        for (const auto& d : docs)
            if (!confirmDiscard(d.get())) return false;
    }
    // Playback is stopped before closingSong is set and the settings are saved.
    playForm().command(QStringLiteral("close"));
    shutdownPlayback();
    closingSong = true;
    if (!quietExit) {
        const std::string error = saveSettingsFiles();
        if (!error.empty()) dialogs().message(error, "Klangora", MsgIcon::Warning);
    }
    return true;
}

void MainForm::closeEvent(QCloseEvent* e) {
    // Once quitting_ is set, a repeated close event is accepted at once without asking again.
    if (quitting_) return e->accept();
    if (!prepareQuit()) return e->ignore();
    quitting_ = true;
    e->accept();
    QApplication::quit();
}

void MainForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Restarts the debounce timer, so the help bar is laid out once the resizing stops.
    Timer1->start();
}

void MainForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The main help text shows when the main window becomes active and no inner window is active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !mdiArea->activeSubWindow())
        showHelpText(helpText(QStringLiteral("MainForm")));
}

bool MainForm::eventFilter(QObject* o, QEvent* e) {
    if (o == mdiArea->viewport() && e->type() == QEvent::MouseButtonPress) {
        // An open tool window takes the focus instead of the help text changing. The click still
        // reaches the base filter below.
        if (!focusOpenTool()) showHelpText(helpText(QStringLiteral("MainForm")));
    }
    return QMainWindow::eventFilter(o, e);
}

void MainForm::dragEnterEvent(QDragEnterEvent* e) {
    // The drag is accepted only if at least one URL is a local MIDI file. Otherwise no drop is
    // offered.
    if (!e->mimeData()->hasUrls()) return;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && isMidiPath(u.toLocalFile())) return e->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && isMidiPath(u.toLocalFile())) paths << u.toLocalFile();
    if (paths.isEmpty()) return;
    e->acceptProposedAction();
    // Open after the drop returns, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [paths] {
        for (const QString& p : paths) openSong(QFileInfo(p).absoluteFilePath(), QFileInfo(p).fileName());
    });
}
