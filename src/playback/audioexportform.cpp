/*
 * Tool window that renders a chosen song to an audio file. SongChoice fills the song combo and
 * sets song_, and song_ drives the ticked track list and the suggested target. Exportieren_Click
 * checks the inputs and writes the MIDI bytes of the ticked tracks under the document's busy
 * guard. It then runs audio::renderToFile synchronously, with a progress callback that pumps
 * events. Through those events, Abbrechen and a close request reach the shared flags exporting_,
 * cancel_ and closeAfterExport_, which stop the render and close the window once it returns.
 */
#include "playback/audioexportform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "playback/audiorender.h"
#include "playback/sequencer.h"

namespace {
const char* const kJob = QT_TRANSLATE_NOOP("AudioExportForm", "Als Audiodatei exportieren");

QString latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
// Paths go to the dialogs and the render request in the file system's local encoding, via
// QFile::encodeName.
std::string pathBytes(const QString& s) { return QFile::encodeName(s).toStdString(); }

void warn(const QString& text, const std::string& details = {}) {
    dialogs().message(text.toStdString(), "Klangora", MsgIcon::Warning, MsgButtons::Ok, details);
}

// Beside the song, named after it, as a WAV file.
QString suggestedTarget(const File& f) {
    // For example, fileNameOut "demo.mid" with filePathOut "/music" gives "/music/demo.wav".
    // completeBaseName drops only the last suffix, so "a.b.mid" becomes "a.b".
    QString name = QFile::decodeName(QByteArray::fromStdString(f.fileNameOut));
    name = QFileInfo(name).completeBaseName();
    if (name.isEmpty()) name = QStringLiteral("Lied");
    QString dir = QFile::decodeName(QByteArray::fromStdString(f.filePathOut));
    // An empty or unwritable folder falls back to the home directory.
    if (dir.isEmpty() || !QFileInfo(dir).isWritable()) dir = QDir::homePath();
    return QDir(dir).filePath(name + QStringLiteral(".wav"));
}
}  // namespace

AudioExportForm::AudioExportForm(QWidget* parent)
    : ToolWindow("AudioExportForm", tr("Als Audiodatei exportieren"), {560, 400}, Kind::Tool, parent) {
    SongCmb = new QComboBox(this);
    TrackLst = new QListWidget(this);
    ZielTxt = new QLineEdit(this);
    ZielCb = new QPushButton(tr("Durchsuchen..."), this);
    NormalisierenChk = new QCheckBox(tr("Normalisieren (lautester Wert bei −1 dBFS, ohne zu übersteuern)"), this);
    NormalisierenChk->setChecked(true);
    SoundFontTxt = new QLineEdit(this);
    SoundFontCb = new QPushButton(tr("Durchsuchen..."), this);
    ExportierenCb = new QPushButton(tr("Exportieren"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);
    ExportierenCb->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Lied:"), SongCmb);
    form->addRow(tr("Hörbare Tracks:"), TrackLst);
    auto* ziel = new QHBoxLayout;
    ziel->addWidget(ZielTxt, 1);
    ziel->addWidget(ZielCb);
    form->addRow(tr("Audiodatei:"), ziel);
    form->addRow(QString(), NormalisierenChk);
    auto* sf = new QHBoxLayout;
    sf->addWidget(SoundFontTxt, 1);
    sf->addWidget(SoundFontCb);
    form->addRow(tr("SoundFont:"), sf);
    auto* formats =
        new QLabel(tr("WAV (44,1 kHz, 16 Bit, Stereo); FLAC oder Ogg über die Endung .flac bzw. .ogg."), this);
    formats->setWordWrap(true);
    form->addRow(QString(), formats);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttonRow({ExportierenCb, AbbrechenCb}));

    connect(ZielCb, &QPushButton::clicked, this, [this] {
        const std::string name = dialogs().saveFileName(
            tr(kJob).toStdString(),
            tr("WAV-Dateien (*.wav);;FLAC-Dateien (*.flac);;Ogg-Vorbis-Dateien (*.ogg)").toStdString(),
            pathBytes(ZielTxt->text()));
        // An empty name means the dialog was cancelled, and the field keeps its text.
        if (!name.empty()) ZielTxt->setText(QFile::decodeName(QByteArray::fromStdString(name)));
    });
    connect(SoundFontCb, &QPushButton::clicked, this, [this] {
        const std::string name = dialogs().openFileName(tr("SoundFont wählen").toStdString(),
                                                        tr("SoundFont-Dateien (*.sf2 *.sf3)").toStdString(),
                                                        pathBytes(SoundFontTxt->text()));
        if (!name.empty()) SoundFontTxt->setText(QFile::decodeName(QByteArray::fromStdString(name)));
    });
    connect(ExportierenCb, &QPushButton::clicked, this, [this] { Exportieren_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
    setDialogButtons(ExportierenCb, AbbrechenCb);
    // Edits to the chosen song rebuild the track list, but not during an export, when
    // processEvents in the progress callback could deliver this signal.
    connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d) {
        if (d == song_ && !exporting_) fillTracks();
    });

    SoundFontTxt->setText(resolveSoundFont());
    songs_ = new SongChoice(this, SongCmb);
    // This is set before start(), so a choice made during start() already sets song_ and its
    // tracks, and the target below is suggested only if that happened.
    songs_->chosen = [this] {
        song_ = songs_->document();
        fillTracks();
    };
    songs_->start();
    if (song_) ZielTxt->setText(suggestedTarget(song_->song()));
}

void AudioExportForm::fillTracks() {
    // A track unticked before keeps its tick when the list is rebuilt after an edit.
    const std::vector<bool> before = audibleTracks();
    TrackLst->clear();
    if (!song_) return;
    const File& f = song_->song();
    for (size_t i = 0; i < f.trackCol.size(); ++i) {
        auto* item = new QListWidgetItem(tr("Track %1# %2").arg(i + 1).arg(latin1(f.trackCol[i]->header)), TrackLst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i < before.size() && !before[i] ? Qt::Unchecked : Qt::Checked);
    }
}

std::vector<bool> AudioExportForm::audibleTracks() const {
    std::vector<bool> out;
    // Gives one flag per row in the song's track order; this vector selects the tracks written for
    // rendering.
    for (int i = 0; i < TrackLst->count(); ++i) out.push_back(TrackLst->item(i)->checkState() == Qt::Checked);
    return out;
}

void AudioExportForm::Exportieren_Click() {
    // This guards against a second click delivered by processEvents while a render runs.
    if (exporting_) return;
    if (!song_) {
        warn(tr("Bitte öffnen Sie zuerst eine MIDI-Datei."));
        return;
    }
    QString target = ZielTxt->text().trimmed();
    if (target.isEmpty()) {
        warn(tr("Bitte geben Sie an, in welche Audiodatei das Lied geschrieben werden soll."));
        return;
    }
    // A name without a suffix gets ".wav", so "out" becomes "out.wav" and is then made absolute
    // against the current directory. Any other suffix is kept as typed.
    if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".wav");
    target = QFileInfo(target).absoluteFilePath();
    if (song_->isBusy()) return;

    audio::RenderRequest rq;
    rq.outPath = pathBytes(target);
    rq.soundFont = pathBytes(SoundFontTxt->text().trimmed());
    rq.normalize = NormalisierenChk->isChecked();
    std::string error;
    {
        // Only the writing of the MIDI bytes reads the song; the rendering works on those.
        auto busy = song_->busy(AudioExportForm::tr(kJob));
        rq.midiBytes = audio::songBytesForRendering(song_->song(), audibleTracks(), error);
    }
    // An empty byte vector means the writing failed, and `error` holds the text to show.
    if (rq.midiBytes.empty()) {
        warn(QString::fromStdString(error));
        return;
    }
    // An empty field asks resolveSoundFont for a file and shows its problem text when none is
    // found. A typed path must name an existing file.
    if (rq.soundFont.empty()) {
        QString problem;
        rq.soundFont = pathBytes(resolveSoundFont(&problem));
        if (rq.soundFont.empty()) {
            warn(problem);
            return;
        }
    } else if (!QFileInfo(SoundFontTxt->text().trimmed()).isFile()) {
        warn(QStringLiteral("Die SoundFont-Datei „%1“ wurde nicht gefunden.").arg(SoundFontTxt->text().trimmed()));
        return;
    }

    exporting_ = true;
    cancel_ = false;
    ExportierenCb->setEnabled(false);
    const QString caption = AudioExportForm::tr(kJob);
    statusBusy(caption, 0);
    // The callback captures `caption` by reference, which works only because renderToFile returns
    // before this function does. Rounding: done 0.237 shows 24 %. Returning false asks the render
    // to stop.
    rq.progress = [&](double done) {
        statusBusy(caption, int(done * 100 + 0.5));
        QCoreApplication::processEvents();  // lets "Abbrechen" through
        return !cancel_;
    };
    const audio::RenderOutcome r = audio::renderToFile(rq);
    statusIdle();
    exporting_ = false;
    ExportierenCb->setEnabled(true);
    // A cancelled render shows no warning.
    if (!r.ok && !r.cancelled) warn(QString::fromStdString(r.error), r.details);
    // closeAfterExport_ is set only by mayClose during an export, so the window closes once the
    // render has returned.
    if (closeAfterExport_) closeWindow();
}

void AudioExportForm::Abbrechen_Click() {
    if (exporting_) {
        // During an export this only asks the render to stop, and the window stays open.
        cancel_ = true;
        return;
    }
    closeWindow();
}

bool AudioExportForm::mayClose() {
    if (!exporting_) return true;
    // The render runs below this call; the window goes once it has stopped.
    cancel_ = true;
    closeAfterExport_ = true;
    // False refuses this close; the close happens after the render returns.
    return false;
}

void registerAudioExportWindow() {
    registerWindowOpener(QStringLiteral("AudioExportForm"), [] {
        if (focusOpenTool()) return;
        // The window is not opened while no song is open.
        if (songRegistry().empty()) {
            warn(AudioExportForm::tr("Bitte öffnen Sie zuerst eine MIDI-Datei."));
            return;
        }
        openToolWindow<AudioExportForm>();
    });
}
