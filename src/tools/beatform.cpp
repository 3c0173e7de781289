// The beat wizard: pages, their checks and buttons, the pattern editor, the auditions and the generation.
#include "tools/beatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "noteeditor/notenobj.h"
#include "playback/auditionforms.h"
#include "playback/playform.h"
#include "playback/sequencer.h"
#include "tools/beats.h"
#include "tools/presets.h"
#include "tools/toolform.h"

namespace {

// This is the text shown in the wizard's intro label above all pages.
const char* const kIntro = QT_TRANSLATE_NOOP(
    "ToolText",
    "Mit dem Assistenten sind Sie in der Lage, einen Beat in Ihr Musikstück einzufügen. Bitte folgen Sie den "
    "unten aufgeführten Anweisungen.");
const char* const kStepName = QT_TRANSLATE_NOOP("UndoStep", "Beat erstellen");

struct PageText {
    const char* heading;
    const char* text;
};
// There is one heading and text per page. The index is the page number used by showPage and
// CheckPage: 0 file, 1 times, 2 instrument, 3 notes.
const PageText kPageTexts[BeatForm::kPages] = {
    {QT_TRANSLATE_NOOP("ToolText", "Für welche Datei soll ein Beat erstellt werden?"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Bitte wählen Sie eine der geöffneten Dateien aus. In diese Datei wird der Beat als neuer Track eingefügt. "
         "Klicken Sie anschließend auf „Weiter >“, um fortzufahren, oder auf „Abbrechen“, um den Assistenten zu "
         "beenden.")},
    {QT_TRANSLATE_NOOP("ToolText", "Interval, Start- und Endpunkt des Beats festlegen"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Geben Sie an, bei welchem Tick der erste und der letzte Beat liegen sollen. Mit „Angleichen an“ übernehmen "
         "Sie Anfang und Ende eines Tracks: Klangora sucht die erste und die letzte Note des gewählten Tracks und "
         "trägt ihre Zeiten in die beiden Felder ein. Das Interval ist der Abstand zwischen zwei Beats in Ticks. "
         "Soll der Beat ohne Pause immer wieder von vorn beginnen, wählen Sie „Beat fortlaufend wiederholen“.")},
    {QT_TRANSLATE_NOOP("ToolText", "Instrument aussuchen"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Wählen Sie das Instrument, mit dem der Beat gespielt werden soll; mit „Hörprobe“ hören Sie eine Oktave, "
         "gespielt von diesem Instrument. Statt die Noten selbst zu zeichnen, können Sie auch einen Preset wählen und "
         "ihn mit „Hörprobe“ anhören; ein Preset behält seine eigenen Kanäle. Unter „Header“ können Sie dem neuen "
         "Track einen Namen geben.")},
    {QT_TRANSLATE_NOOP("ToolText", "Noten erstellen"),
     QT_TRANSLATE_NOOP(
         "ToolText",
         "Zeichnen Sie nun die Noten des Beats in das Notenfeld (Schlagzeugnoten auf Kanal 10). Der Beat beginnt mit "
         "der frühesten Note. Klicken Sie anschließend auf „Fertig stellen“, um den Beat zu erstellen.")},
};

}  // namespace

using namespace tooltext;

// Builds the four wizard pages, each with a form layout, then wires the buttons, the song and
// track choices and the preset list. The pattern editor starts on a fresh empty track, so drawing
// never touches a song until the beat is generated.
BeatForm::BeatForm(QWidget* parent)
    : ToolWindow("BeatForm", tr("Beat erstellen"), {900, 640}, Kind::Tool, parent), wizard_(this, kIntro) {
    DlgLbl = wizard_.intro;
    DlgPic = wizard_.pages;
    ZurückCb = wizard_.back;
    WeiterCb = wizard_.next;
    AbbrechenCb = wizard_.cancel;
    QFormLayout* forms[kPages] = {};
    QVBoxLayout* pageLayouts[kPages] = {};
    for (int i = 0; i < kPages; ++i) {
        pageLayouts[i] = wizard_.addPage(kPageTexts[i].heading, kPageTexts[i].text);
        forms[i] = new QFormLayout;
        pageLayouts[i]->addLayout(forms[i]);
    }

    Combo1 = new QComboBox;
    forms[0]->addRow(tr("Datei:"), Combo1);

    ErsterBeat = new QLineEdit;
    // Only digits: the first beat is a tick, never negative.
    ErsterBeat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ErsterBeat));
    LetzterBeat = new QLineEdit;
    Combo3 = new QComboBox;
    EndlessChk = new QCheckBox(tr("Beat fortlaufend wiederholen"));
    Interval = new QLineEdit;
    forms[1]->addRow(tr("Erster Beat:"), ErsterBeat);
    forms[1]->addRow(tr("Letzter Beat:"), LetzterBeat);
    forms[1]->addRow(tr("Angleichen an:"), Combo3);
    forms[1]->addRow(QString(), EndlessChk);
    forms[1]->addRow(tr("Interval:"), Interval);

    Combo2 = new QComboBox;
    for (const std::string& e : instrumentEntries()) Combo2->addItem(fromBytes(e));
    Combo2->setCurrentIndex(-1);  // no instrument chosen yet
    HörprobeCb = new QPushButton(tr("Hörprobe"));
    PresetCmb = new QComboBox;
    PresetPlayCb = new QPushButton(tr("Hörprobe"));
    StopCb = new QPushButton(tr("Stop"));
    StopCb->setEnabled(false);
    txtHeader = new QLineEdit;
    auto* instrumentRow = new QHBoxLayout;
    instrumentRow->addWidget(Combo2, 1);
    instrumentRow->addWidget(HörprobeCb);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(PresetCmb, 1);
    presetRow->addWidget(PresetPlayCb);
    presetRow->addWidget(StopCb);
    forms[2]->addRow(tr("Instrument:"), instrumentRow);
    forms[2]->addRow(tr("Preset:"), presetRow);
    forms[2]->addRow(tr("Header:"), txtHeader);

    NotenObj1 = new NotenObj;
    pageLayouts[3]->addWidget(NotenObj1, 1);
    // Stretch keeps the forms of pages 0 to 2 at the top. Page 3's note editor already takes the
    // space with stretch factor 1.
    for (int i = 0; i < 3; ++i) pageLayouts[i]->addStretch(1);

    // Enter on a button presses that button; elsewhere it goes on.
    for (QPushButton* b : {HörprobeCb, PresetPlayCb, StopCb}) b->setAutoDefault(true);
    connect(ZurückCb, &QPushButton::clicked, this, [this] { ZurückCb_Click(); });
    connect(WeiterCb, &QPushButton::clicked, this, [this] { WeiterCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { AbbrechenCb_Click(); });
    // With endless repetition on, the interval field is disabled.
    connect(EndlessChk, &QCheckBox::toggled, this, [this](bool on) { Interval->setEnabled(!on); });
    connect(PresetCmb, &QComboBox::currentIndexChanged, this, [this] { PresetCmb_Click(); });
    connect(HörprobeCb, &QPushButton::clicked, this, [this] { HörprobeCb_Click(); });
    connect(PresetPlayCb, &QPushButton::clicked, this, [this] { PresetPlayCb_Click(); });
    connect(StopCb, &QPushButton::clicked, this, [this] { StopCb_Click(); });
    // Every 10 ms, Timer1_Timer checks whether the preset audition has reached its end.
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    setDialogButtons(WeiterCb, AbbrechenCb);

    connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d, const ChangeNotice& n) {
        // Only field changes of the chosen song count, and not while FinishBeat runs. During
        // generation, processEvents could otherwise deliver the notices and reset the editor
        // mid-work.
        if (d != song || working_ || !n.songFields) return;
        NotenObj1->auflösung = d->song().auflösung;
        NotenObj1->InitLength();
    });

    // A pattern of its own, on no song: the editor changes it directly.
    NotenObj1->DrawNotes(std::make_shared<Track>());
    songs_ = new SongChoice(this, Combo1);
    songs_->chosen = [this] { Combo1_Click(); };
    alignTo_ = new TrackChoice(this, Combo3);
    alignTo_->chosen = [this] { Combo3_Click(); };
    songs_->start();
    showPage(0);
    // Each item keeps its file name as data; "(kein Preset)" is shown translated.
    for (const std::string& name : presetList()) {
        const QString file = QFile::decodeName(QByteArray::fromStdString(name));
        // The item data is the decoded file name, which presetName turns back into bytes.
        // presetChosen counts index 0 as "no preset" whatever its text.
        PresetCmb->addItem(name == kNoPreset ? T(kNoPreset) : file, file);
    }
    PresetCmb->setCurrentIndex(0);
    // Called directly so the instrument list and header match the initial selection, whether or
    // not the index signal fired while items were added.
    PresetCmb_Click();
}

BeatForm::~BeatForm() { finish(); }

// This is the track currently in the editor, which LoadPreset can replace with a preset's pattern.
TrackPtr BeatForm::pattern() const { return NotenObj1->currTrack; }

// ---------------------------------------------------------------- songs and tracks

void BeatForm::Combo1_Click() {
    // The document may be null. The track choice is still told, and the editor keeps its
    // resolution.
    song = songs_->document();
    alignTo_->show(song);
    if (!song) return;
    const File& f = song->song();
    NotenObj1->auflösung = f.auflösung;
    NotenObj1->InitLength();
    // One 4/4 bar until the user says otherwise.
    if (Interval->text().isEmpty()) Interval->setText(QString::number(4 * f.auflösung));
}

void BeatForm::Combo3_Click() {
    const TrackPtr t = alignTo_->track();
    if (!t) return;
    // The first and last note times of the chosen track become the beat's start and end fields.
    const auto [first, last] = noteRange(*t);
    ErsterBeat->setText(QString::number(first));
    LetzterBeat->setText(QString::number(last));
}

// ---------------------------------------------------------------- pages

void BeatForm::showPage(int nr) {
    // pageNr drives CheckPage, the back button and the preset load when leaving page 2.
    pageNr = nr;
    wizard_.show(nr);
    // Only the last page makes the editor active. closing clears activeEditor again if it still
    // points here.
    if (nr == kPages - 1) {
        // The Edit menu and the piano address the pattern while it is drawn.
        activeEditor = NotenObj1;
        NotenObj1->setFocus();
    }
}

BeatParams BeatForm::params() const {
    // The instrument is the list index, which is -1 while nothing is chosen.
    BeatParams p = beatParams(bytesOf(ErsterBeat->text()), bytesOf(LetzterBeat->text()), bytesOf(Interval->text()),
                              EndlessChk->isChecked());
    p.withPreset = presetChosen();
    p.instrument = Combo2->currentIndex();
    p.header = bytesOf(txtHeader->text());
    return p;
}

// Validates only the page on screen. On refusal, the message is shown and false keeps the wizard
// there.
bool BeatForm::CheckPage() {
    ToolOutcome r;
    switch (pageNr) {
        case 0: r = checkSongPage(song != nullptr); break;
        case 1:
            r = checkTimesPage(bytesOf(ErsterBeat->text()), bytesOf(LetzterBeat->text()), bytesOf(Interval->text()),
                               EndlessChk->isChecked());
            break;
        // A preset keeps its own channels and programs: no instrument is asked for (the list is disabled).
        case 2: r = presetChosen() ? ToolOutcome::done() : checkInstrumentPage(Combo2->currentIndex()); break;
        // The default case is page 3: the drawn pattern is checked together with all the collected
        // parameters.
        default: r = checkPatternPage(*pattern(), params()); break;
    }
    if (r.ok()) return true;
    showRefusal(r);
    return false;
}

void BeatForm::WeiterCb_Click() {
    if (working_ || !CheckPage()) return;
    // The button is disabled while the step runs, so a second click cannot start it twice. Every
    // path that stays in the window enables it again.
    WeiterCb->setEnabled(false);
    if (wizard_.onLastPage()) {
        if (FinishBeat()) {
            closeWindow();
            return;
        }
        WeiterCb->setEnabled(true);
        return;
    }
    // An unreadable preset keeps the wizard on its page.
    if (pageNr == 2 && !LoadPreset()) {
        WeiterCb->setEnabled(true);
        return;
    }
    showPage(pageNr + 1);
    WeiterCb->setEnabled(true);
}

void BeatForm::ZurückCb_Click() {
    // Going back is allowed on any page but the first, and never during generation.
    if (!working_ && pageNr > 0) showPage(pageNr - 1);
}

void BeatForm::AbbrechenCb_Click() {
    if (!working_ && WizardFrame::confirmCancel(QT_TRANSLATE_NOOP("ToolText", "Beat"))) closeWindow();
}

// ---------------------------------------------------------------- presets

bool BeatForm::presetChosen() const { return PresetCmb->currentIndex() > 0; }

std::string BeatForm::presetName() const {
    return QFile::encodeName(PresetCmb->currentData().toString()).toStdString();
}

void BeatForm::PresetCmb_Click() {
    // Without a preset, the instrument list is enabled and the header cleared. With one, the
    // header takes the preset's shown name.
    const bool none = !presetChosen();
    Combo2->setEnabled(none);
    txtHeader->setText(none ? QString() : PresetCmb->currentText());
}

bool BeatForm::LoadPreset() {
    if (!presetChosen()) return true;
    // The preset is read in the chosen song's resolution, or the editor's own when no song is
    // chosen yet.
    const PatternRead read = readPreset(presetName(), song ? song->song().auflösung : NotenObj1->auflösung);
    if (!read.outcome.ok()) {
        showRefusal(read.outcome);
        return false;
    }
    NotenObj1->DrawNotes(read.pattern);
    return true;
}

void BeatForm::HörprobeCb_Click() {
    const ToolOutcome r = checkInstrumentPage(Combo2->currentIndex());
    if (!r.ok()) {
        showRefusal(r);
        return;
    }
    playHörprobe(Combo2->currentIndex(), 60);
}

void BeatForm::PresetPlayCb_Click() {
    if (!presetChosen()) return;
    const std::string name = presetName();
    // The whole file plays, as it lies in the folder, behind a master track at 120 per minute.
    const QFileInfo where(QFile::decodeName(QByteArray::fromStdString(presetPath(name))));
    File preset;
    preset.doNotCheckFirstTrack = true;
    preset.filePath = QFile::encodeName(where.absolutePath() + QLatin1Char('/')).toStdString();
    // When the file cannot be located or named, readPreset is called only to produce the refusal
    // message. If it reads fine, nothing is shown and nothing plays.
    if (where.filePath().isEmpty() || !preset.setFileName(QFile::encodeName(where.fileName()).toStdString())) {
        if (const PatternRead read = readPreset(name, preset.auflösung); !read.outcome.ok()) showRefusal(read.outcome);
        return;
    }
    WriteOptions options;
    options.leadTrack = newMasterTrack(120);
    // Never beside the presets, where it would be taken for one: the play file goes to the temporary folder.
    preset.filePathOut.clear();
    preset.fileNameOut = QFile::encodeName(QString::fromUtf8(kAuditionFileName)).toStdString();
    const QString played = writePlayFile(preset, options, QString());
    // An empty path means no play file was written, so nothing plays.
    if (played.isEmpty()) return;
    // The song window's loop entry is for songs: an audition plays once.
    playForm().endless = false;
    playMidiFile(played);
    StopCb->setEnabled(true);
    // StopCb stays enabled until Timer1_Timer sees the end or the user stops.
    Timer1.start(10);
}

void BeatForm::Timer1_Timer() {
    SequencerDevice& dev = playForm().device();
    // Playback counts as finished when the device position has reached its length.
    if (dev.position() != dev.length()) return;
    StopCb->setEnabled(false);
    Timer1.stop();
}

void BeatForm::StopCb_Click() {
    // This stops playback and ends polling, so the timer cannot later change the Stop button.
    stopPlayback();
    StopCb->setEnabled(false);
    Timer1.stop();
}

// ---------------------------------------------------------------- generation

bool BeatForm::FinishBeat() {
    SongDocument* doc = song;
    if (!doc) {
        showRefusal(checkSongPage(false));
        return false;
    }
    // This refuses before anything is set up when another task already holds the document.
    if (doc->isBusy()) {
        showRefusal(ToolOutcome::refused("Fehler", "Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. Bitte "
                                            "versuchen Sie es gleich noch einmal."));
        return false;
    }
    const BeatParams p = params();
    const TrackPtr pat = pattern();
    const QString job = T(kBeatJob);
    ToolOutcome r;
    SongChange change;
    // working_ blocks Next, Back, Cancel and the songChanged handler while processEvents runs
    // inside the generation.
    working_ = true;
    {
        // Nothing else may change, save or close the song while its beat is made.
        auto busy = doc->busy(job);
        statusBusy(job, 0);
        SongEdit edit(doc->song());
        // Progress updates the status and processes events without user input, so the window
        // repaints while clicks and keys wait.
        r = GenerateBeat(edit, *pat, p, [&job](int percent) {
            statusBusy(job, percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // The change is taken from the edit before the busy guard ends at the closing brace.
        change = edit.take();
    }
    statusIdle();
    working_ = false;
    // On refusal, the collected change is dropped and never pushed, so nothing reaches the undo
    // history.
    if (!r.ok()) {
        showRefusal(r);
        return false;
    }
    // One step: undo takes the whole beat back. The song's windows follow the document's notice.
    doc->push(QString::fromUtf8(kStepName), std::move(change));
    return true;
}

// ---------------------------------------------------------------- window

void BeatForm::closing() {
    // This stops the audition polling so the timer does not fire on a closing window.
    Timer1.stop();
    if (activeEditor == NotenObj1) activeEditor = nullptr;
}
