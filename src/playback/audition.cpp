// Instrument, drum and note auditions, the piano and the track export window.
#include "playback/audition.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "core/dialogs.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "model/songio.h"
#include "noteeditor/notenobj.h"
#include "playback/auditionforms.h"
#include "playback/keyboardinput.h"
#include "playback/playform.h"

// Shared by the piano's checkbox, its event filter and closing, which turns it off again.
bool pianoOnTop = false;

namespace {
// Each tool window exists at most once; a QPointer becomes null once its window is deleted.
QPointer<Instruments> g_instruments;
QPointer<NotenForm> g_noten;
QPointer<KlavierForm> g_klavier;
QPointer<KanalForm> g_kanal;

// Track names and other song texts are stored as Latin-1 bytes.
QString latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
// Paths go to the song writer in the file system's 8-bit encoding.
std::string pathBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }

// Out-of-range indices give an empty name instead of failing.
QString nameAt(const std::vector<std::string>& table, int i) {
    return i >= 0 && i < int(table.size()) ? latin1(table[i]) : QString();
}

// Pitch name without the octave ("C#" for 61).
QString pitchName(int n) { return QString::fromLatin1(pitchClassName(n).c_str()); }

// Channel and values are truncated to bytes; start and length are in ticks of the song's
// resolution.
EventPtr event(const char* description, int kanal, int v1, int v2, int start, int length = 0) {
    auto e = std::make_shared<EventO>();
    e->description = description;
    e->Kanal = uint8_t(kanal);
    e->value1 = uint8_t(v1);
    e->value2 = uint8_t(v2);
    e->Starttime = start;
    e->Length = length;
    return e;
}

// Base for every audition: 192 ticks per quarter, a first track holding the time signature and
// tempo at tick 0, and an empty second track for the audition's notes.
FilePtr auditionSong() {
    auto f = std::make_shared<File>();
    f->auflösung = 192;
    auto master = std::make_shared<Track>();
    master->eventsCol.push_back(event("Takt;", 0, 3, 4, 0));
    master->eventsCol.push_back(event("Tempo;120", 0, 0, 0, 0));
    f->trackCol.push_back(master);
    f->trackCol.push_back(std::make_shared<Track>());
    return f;
}

// Converts twips (1440 per inch) to pixels at the widget's DPI: 495 twips at 96 DPI are 33 px.
int px(int twips, const QWidget* w) { return int(std::lround(twips * w->logicalDpiX() / 1440.0)); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Audition songs

FilePtr hörprobeSong(int instrument, int height) {
    auto f = auditionSong();
    Track& t = *f->trackCol[1];
    // Height 0 is the top of the slider. Height 56 gives base 60; since base is at most 116, the
    // scale's highest note, base + 11, stays within 127.
    const int base = 116 - std::clamp(height, 0, 116);
    t.eventsCol.push_back(event("ProgramChange", 1, std::clamp(instrument, 0, 127), 0, 0));
    const int steps[7] = {0, 2, 4, 5, 7, 9, 11};  // a major scale
    // Seven notes on channel 1 at ticks 60, 120, and on to 420, each 70 ticks long at velocity
    // 127.
    for (int i = 0; i < 7; ++i) t.eventsCol.push_back(event("NoteOn", 1, base + steps[i], 127, 60 * (i + 1), 70));
    return f;
}

FilePtr schlagzeugSong(int index) {
    auto f = auditionSong();
    // Index 0 to 46 becomes drum note 35 to 81 on channel 10, the same range as the drum list in
    // Instruments.
    f->trackCol[1]->eventsCol.push_back(event("NoteOn", 10, std::clamp(index, 0, 46) + 35, 127, 0, 150));
    return f;
}

FilePtr noteSong(int note, int instrument) {
    auto f = auditionSong();
    Track& t = *f->trackCol[1];
    t.eventsCol.push_back(event("ProgramChange", 1, std::clamp(instrument, 0, 127), 0, 0));
    t.eventsCol.push_back(event("NoteOn", 1, std::clamp(note, 0, 127), 100, 0, 100));
    return f;
}

void playAudition(File& song, const QString& fileName) {
    PlayForm& p = playForm();
    // The play form is stopped and closed before the audition file it may still hold is removed
    // and rewritten.
    p.command(QStringLiteral("stop"));
    p.command(QStringLiteral("close"));
    QString dir = QString::fromStdString(programDir());
    if (dir.isEmpty() || !QFileInfo(dir).isWritable()) dir = QDir::tempPath();
    const QString path = QDir(dir).filePath(fileName);
    // Old files are removed in both directories, so a failed write never plays an earlier
    // audition.
    if (QFile::exists(path)) QFile::remove(path);
    // An audition file in the temporary directory never collides with one beside the program.
    const QString other = QDir(QDir::tempPath()).filePath(fileName);
    if (other != path && QFile::exists(other)) QFile::remove(other);
    WriteOptions options;
    options.usePassword = false;
    std::string error;
    QString written = path;
    // The program directory is tried first; if writing there fails, the temporary directory is the
    // only fallback before the warning.
    if (!writeSongFile(song, pathBytes(path), options, error)) {
        // The program directory may refuse the write itself; the temporary directory will do.
        written = other;
        if (!writeSongFile(song, pathBytes(other), options, error)) {
            dialogs().message(
                QCoreApplication::translate("Instruments", "Die Hörprobe kann nicht geschrieben werden:\n%1")
                    .arg(QString::fromStdString(error))
                    .toStdString(),
                "Klangora", MsgIcon::Warning, MsgButtons::Ok);
            return;
        }
    }
    p.ToDelFileName = written;
    playMidiFile(written);
}

// ---------------------------------------------------------------------------------------------
// Instruments

Instruments::Instruments(QWidget* parent)
    : ToolWindow("Instruments", tr("Instrumente"), {420, 360}, Kind::Companion, parent) {
    InstrSetCmb = new QComboBox(this);
    InstrumentenListe = new QListWidget(this);
    InstrumentenListe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Frame1 = new QFrame(this);
    Slider1 = new QSlider(Qt::Vertical, Frame1);
    Slider1->setRange(0, 116);
    Slider1->setInvertedAppearance(true);  // 0 ("Hoch") at the top
    Slider1->setInvertedControls(true);
    Slider1->setValue(56);                 // the scale starts on middle C
    auto* fl = new QVBoxLayout(Frame1);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new QLabel(tr("Hoch"), Frame1), 0, Qt::AlignHCenter);
    fl->addWidget(Slider1, 1, Qt::AlignHCenter);
    fl->addWidget(new QLabel(tr("Tief"), Frame1), 0, Qt::AlignHCenter);
    HörprobeCb = new QPushButton(tr("Hörprobe"), this);
    HörprobeCb->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(InstrSetCmb, 0, 0, 1, 2);
    grid->addWidget(InstrumentenListe, 1, 0);
    grid->addWidget(Frame1, 1, 1);
    grid->addWidget(HörprobeCb, 2, 0, 1, 2, Qt::AlignRight);

    // Switching between instruments and drums rebuilds the list.
    connect(InstrSetCmb, &QComboBox::currentIndexChanged, this, [this](int i) { fillList(i); });
    connect(InstrumentenListe, &QListWidget::itemDoubleClicked, this, [this] { HörprobeCb_Click(); });
    connect(HörprobeCb, &QPushButton::clicked, this, [this] { HörprobeCb_Click(); });
    setDialogButtons(HörprobeCb, nullptr);
    InstrSetCmb->addItems({tr("Standard-Midi-Instrumente"), tr("Schlagzeuginstrumente")});
    InstrSetCmb->setCurrentIndex(0);
    fillList(0);
}

void Instruments::fillList(int set) {
    InstrumentenListe->clear();
    if (set == 0) {
        for (int n = 0; n <= 127; ++n)
            InstrumentenListe->addItem(QString::number(n) + QLatin1Char(':') + nameAt(instrumentNames, n));
        Frame1->show();
    } else {
        for (int n = 35; n <= 81; ++n) {
            // Note 35 gives "B 2" padded to four characters, then ":" and drumNames[0]; a row is
            // the drum index counted from 35.
            const QString text = (pitchName(n) + QLatin1Char(' ') + QString::number(n / 12)).leftJustified(4);
            InstrumentenListe->addItem(text + QLatin1Char(':') + nameAt(drumNames, n - 35));
        }
        // Drum auditions have no pitch to choose, so the height slider is hidden.
        Frame1->hide();
    }
}

void Instruments::HörprobeCb_Click() {
    const int row = InstrumentenListe->currentRow();
    // Nothing happens without a selected row.
    if (row < 0) return;
    if (InstrSetCmb->currentIndex() == 0)
        Hörprobe(row, Slider1->value());
    else
        Schlagzeughörprobe(row);
}

void Instruments::Hörprobe(int instrument, int height) { playHörprobe(instrument, height); }

void playHörprobe(int instrument, int height) {
    // Stops looping for instrument auditions; Schlagzeughörprobe leaves endless as it is.
    playForm().endless = false;
    auto song = hörprobeSong(instrument, height);
    playAudition(*song, QStringLiteral("hörprobe.mid"));
}

void Instruments::Schlagzeughörprobe(int index) {
    // The loop entry of the song window stays in force: a drum hit can be repeated.
    auto song = schlagzeugSong(index);
    playAudition(*song, QStringLiteral("note.mid"));
}

// ---------------------------------------------------------------------------------------------
// NotenForm

NotenForm::NotenForm(QWidget* parent) : ToolWindow("NotenForm", tr("Noten"), {300, 400}, Kind::Companion, parent) {
    List1 = new QListWidget(this);
    for (int n = 0; n <= 127; ++n)
        List1->addItem(QStringLiteral("%1: %2   %3").arg(n).arg(pitchName(n)).arg(n / 12));
    Combo1 = new QComboBox(this);
    for (int n = 0; n <= 127; ++n) Combo1->addItem(QString::number(n) + QLatin1Char(':') + nameAt(instrumentNames, n));
    Combo1->setCurrentIndex(0);
    AnhörenCb = new QPushButton(tr("Anhören"), this);
    AnhörenCb->setDefault(true);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(List1, 1);
    lay->addWidget(new QLabel(tr("Instrument"), this));
    lay->addWidget(Combo1);
    lay->addWidget(AnhörenCb, 0, Qt::AlignRight);

    connect(AnhörenCb, &QPushButton::clicked, this, [this] { AnhörenCb_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { AnhörenCb_Click(); });
    setDialogButtons(AnhörenCb, nullptr);
}

void NotenForm::AnhörenCb_Click() {
    const int row = List1->currentRow();
    // currentIndex is -1 with nothing chosen; max keeps the instrument at 0 then.
    if (row >= 0) PlayNote(row, std::max(0, Combo1->currentIndex()));
}

void NotenForm::PlayNote(int note, int instrument) { playNote(note, instrument); }

void playNote(int note, int instrument) {
    playForm().endless = false;
    auto song = noteSong(note, instrument);
    playAudition(*song, QStringLiteral("note.mid"));
}

// ---------------------------------------------------------------------------------------------
// KlavierForm

KlavierForm::KlavierForm(QWidget* parent) : ToolWindow("KlavierForm", tr("Klavier"), QSize(), Kind::Companion, parent) {
    auto* viewport = new QWidget(this);
    viewport->setFixedHeight(px(975, this));
    // About nineteen white keys in view: the scroll range leaves the last ones at the right end.
    viewport->setMinimumWidth(px(495 * 19, this));
    Picture1 = new QWidget(viewport);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    // One step per white key: 56 steps of 495 twips leave the last keys visible at the right end.
    HScroll1->setRange(0, 56);
    Check1 = new QCheckBox(tr("Immer im Vordergrund halten"), this);
    Check1->setChecked(pianoOnTop);
    LengthLbl = new QLabel(this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(viewport);
    lay->addWidget(HScroll1);
    auto* row = new QHBoxLayout;
    row->addWidget(Check1);
    row->addStretch(1);
    row->addWidget(LengthLbl);
    lay->addLayout(row);

    buildKeys();

    // Scrolling shifts the keyboard left by v white-key widths.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(-px(v * 495, this), 0); });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { pianoOnTop = on; });
    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &KlavierForm::Timer1_Timer);
    // A click into a note editor brings the piano back up while "Immer im Vordergrund halten" is on.
    qApp->installEventFilter(this);
}

bool KlavierForm::eventFilter(QObject* o, QEvent* e) {
    // Only mouse releases on a widget inside a NotenObj raise the piano, and only while it is kept
    // on top.
    if (pianoOnTop && e->type() == QEvent::MouseButtonRelease && o->isWidgetType()) {
        for (QObject* w = o; w; w = w->parent())
            if (qobject_cast<NotenObj*>(w)) {
                // Deferred to the event loop, so the raise comes after the click itself has been
                // handled.
                QTimer::singleShot(0, this, [this] {
                    raise();
                    if (QWidget* frame = parentWidget()) frame->raise();  // the MDI frame, if any
                });
                break;
            }
    }
    return ToolWindow::eventFilter(o, e);
}

KlavierForm::~KlavierForm() { finish(); }

void KlavierForm::buildKeys() {
    // Twip sizes: notes 0 to 127 hold 75 white keys, and 75 * 495 gives the 37125-twip width.
    const int whiteW = px(495, this), whiteH = px(975, this), blackW = px(255, this), blackH = px(615, this);
    Picture1->setFixedSize(px(37125, this), whiteH);
    std::vector<QPushButton*> black;
    // Each white key after note 0 starts 495 twips right of the previous one; a black key sits at
    // a + 360, across the border to the next white key. Note 1 spans 360 to 615 twips.
    int a = 0;  // left of the latest white key, twips
    for (int n = 0; n <= 127; ++n) {
        auto* key = new QPushButton(Picture1);
        key->setFocusPolicy(Qt::NoFocus);
        const bool isBlack = pitchName(n).contains(QLatin1Char('#'));
        if (isBlack) {
            key->setGeometry(px(a + 360, this), 0, blackW, blackH);
            key->setStyleSheet(QStringLiteral("QPushButton{background:black;border:1px solid #333;}"
                                              "QPushButton:pressed{background:#555;}"));
            black.push_back(key);
        } else {
            if (n > 0) a += 495;
            key->setGeometry(px(a, this), 0, whiteW, whiteH);
            key->setText(pitchName(n) + QString::number(n / 12));
            key->setStyleSheet(QStringLiteral("QPushButton{background:white;color:black;border:1px solid #777;"
                                              "text-align:bottom;padding-bottom:4px;}"
                                              "QPushButton:pressed{background:#ddd;}"));
        }
        connect(key, &QPushButton::pressed, this, [this, n] { keyDown(n); });
        connect(key, &QPushButton::released, this, [this, n] { keyUp(n); });
        Note.push_back(key);
    }
    // Black keys are raised last, so they lie above white keys created after them.
    for (auto* k : black) k->raise();
}

void KlavierForm::keyDown(int n) {
    // Error reports are held while the key is down and released again on keyUp and closing.
    playForm().holdErrorReports = true;
    playNote(n, 0);
    pianoNote = n;
    pianoLength = 0;
    // While the key is held, the length grows by growthSpeed every 50 ms, shown in LengthLbl.
    Timer1.start(50);
}

void KlavierForm::Timer1_Timer() {
    LengthLbl->setText(tr("Notenlänge: %1").arg(pianoLength));
    pianoLength += growthSpeed;
}

void KlavierForm::keyUp(int) {
    Timer1.stop();
    playForm().holdErrorReports = false;
    NotenObj* ed = activeEditor;
    // Without an editor or a current track there is nowhere to write the note, so the piano
    // closes.
    if (!ed || !ed->currTrack) {
        closeWindow();
        return;
    }
    // The note is an edit of the song the editor shows.
    ed->insertNote(pianoNote, pianoLength);
    LengthLbl->setText(QString());
}

void KlavierForm::closing() {
    // Closing also ends any hold started by a pressed key and turns "on top" off for the next
    // opening.
    Timer1.stop();
    playForm().holdErrorReports = false;
    pianoOnTop = false;
}

// ---------------------------------------------------------------------------------------------
// KanalForm

KanalForm::KanalForm(QWidget* parent)
    : ToolWindow("KanalForm", tr("Zu exportierende Tracks wählen"), {520, 320}, Kind::Tool, parent) {
    Combo1 = new QComboBox(this);
    List1 = new QListWidget(this);
    HörprobeCb = new QPushButton(tr("Anhören"), this);
    SaveU = new QPushButton(tr("Exportieren"), this);
    Abbrechen = new QPushButton(tr("Abbrechen"), this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Combo1, 0, 0);
    grid->addWidget(List1, 1, 0, 4, 1);
    grid->addWidget(HörprobeCb, 1, 1);
    grid->addWidget(SaveU, 2, 1);
    grid->addWidget(Abbrechen, 3, 1);
    grid->setRowStretch(4, 1);

    connect(HörprobeCb, &QPushButton::clicked, this, [this] { Anhören_Click(); });
    connect(SaveU, &QPushButton::clicked, this, [this] { Exportieren_Click(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(SaveU, Abbrechen);

    songs_ = new SongChoice(this, Combo1);
    // Choosing another song refills the track list from that song's tracks.
    songs_->chosen = [this] {
        song = songs_->document();
        fillList();
    };
    songs_->start();
}

KanalForm::~KanalForm() { finish(); }

// Every track of every song is active again.
void KanalForm::closing() {
    // Resets deAktiviert on the tracks of every open song, not only the one last shown.
    for (const auto& d : songRegistry().documents())
        for (auto& t : d->song().trackCol) t->deAktiviert = false;
}

// i is shown as given; fillList passes 1-based numbers.
QString KanalForm::entryText(const Track& t, int i) {
    return QCoreApplication::translate("KanalForm", "Track %1# %2 (%3 Events)")
        .arg(i)
        .arg(latin1(t.header))
        .arg(t.eventsCol.size());
}

void KanalForm::fillList() {
    List1->clear();
    if (!song) return;
    const File& f = song->song();
    for (int i = 0; i < int(f.trackCol.size()); ++i) {
        auto* item = new QListWidgetItem(entryText(*f.trackCol[i], i + 1), List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A track already marked inactive starts unticked.
        item->setCheckState(f.trackCol[i]->deAktiviert ? Qt::Unchecked : Qt::Checked);
    }
}

std::vector<bool> KanalForm::chosenTracks() {
    std::vector<bool> chosen;
    bool any = false;
    // The song may have lost or gained tracks since the list was filled: only matching entries count.
    const int n = song ? int(song->song().trackCol.size()) : 0;
    for (int i = 0; i < n; ++i) {
        // Tracks beyond the list's entries count as not chosen.
        const bool on = i < List1->count() && List1->item(i)->checkState() == Qt::Checked;
        chosen.push_back(on);
        any |= on;
    }
    // An empty vector tells the callers to stop.
    if (!any) {
        dialogs().message(tr("Bitte wählen Sie mindestens einen Track aus.").toStdString(), "Klangora",
                          MsgIcon::Warning, MsgButtons::Ok);
        return {};
    }
    return chosen;
}

bool KanalForm::writeChosen(const std::vector<bool>& chosen,
                            const std::function<bool(const File&, WriteOptions)>& write) {
    // A busy song is neither marked nor written, and the callers get false.
    if (!song || song->isBusy()) return false;
    File& f = song->song();
    // The choice stays on the tracks while the window is open, as the list shows it; the file gets exactly
    // the chosen tracks. Nothing else may save, change or close the song while it is written.
    for (size_t i = 0; i < f.trackCol.size(); ++i) f.trackCol[i]->deAktiviert = i < chosen.size() && !chosen[i];
    // The busy token lives until the function returns, so it covers the whole write.
    auto busy = song->busy(QStringLiteral("SaveFile"));
    WriteOptions options;
    options.include = chosen;
    options.progress = song->progressReporter();
    return write(f, std::move(options));
}

void KanalForm::Anhören_Click() {
    playForm().endless = false;
    const auto chosen = chosenTracks();
    if (chosen.empty()) return;
    // The help text is shown before the file is written and played.
    showHelpText(helpText(QStringLiteral("PlayErr")));
    QString path;
    writeChosen(chosen, [&](const File& f, WriteOptions options) {
        path = writePlayFile(f, std::move(options));
        return !path.isEmpty();
    });
    if (path.isEmpty()) return;
    playForm().ToDelFileName = path;
    playMidiFile(path);
}

void KanalForm::Exportieren_Click() {
    const auto chosen = chosenTracks();
    if (chosen.empty()) return;
    QString name = QString::fromStdString(dialogs().saveFileName(
        tr("Tracks exportieren").toStdString(), tr("MIDI-Dateien (*.mid)").toStdString(), std::string()));
    // The song is checked again after the file dialog, since it may be gone by then.
    if (name.isEmpty() || !song) return;
    // "lied" becomes "lied.mid"; a name with any suffix is kept as typed.
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".mid");
    const QFileInfo target(name);
    std::string error;
    writeChosen(chosen, [&](const File& f, const WriteOptions& options) {
        return writeSongFile(f, pathBytes(target.absoluteFilePath()), options, error);
    });
    // Only writeSongFile fills error; a busy song makes writeChosen return false without a
    // message.
    if (!error.empty())
        dialogs().message(tr("Die Datei „%1“ kann nicht geschrieben werden:\n%2")
                              .arg(name, QString::fromStdString(error))
                              .toStdString(),
                          "Klangora", MsgIcon::Warning, MsgButtons::Ok);
}

// ---------------------------------------------------------------------------------------------
// Entry points of the main window

void showInstrumentsWindow() { showSingleWindow(g_instruments); }
void showNotenWindow() { showSingleWindow(g_noten); }
void showKlavierWindow() {
    if (!activeEditor) return;  // the piano writes into the active note editor
    showSingleWindow(g_klavier);
}

void showTrackExportWindow() {
    // When focusOpenTool returns true, no new window is opened.
    if (focusOpenTool()) return;
    if (songRegistry().empty()) {
        dialogs().message(
            QCoreApplication::translate("KanalForm", "Bitte öffnen Sie zuerst eine MIDI-Datei.").toStdString(),
            "Klangora", MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    g_kanal = openToolWindow<KanalForm>();
}

void shutdownPlayback() {
    // The piano's timer is stopped before the play form shuts down.
    if (g_klavier) g_klavier->Timer1.stop();
    keyboardInput().close();
    playForm().shutdown();
}
