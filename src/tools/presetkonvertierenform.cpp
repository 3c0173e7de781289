// The preset conversion window.
#include "tools/presetkonvertierenform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "tools/presets.h"

namespace {

const char* const kExplanation =
    "Mit dieser Funktion können Sie eine Melodie in einen Preset umwandeln, der Ihnen anschließend im Fenster "
    "„Beat/Preset/Rhythmus“ zur Verfügung steht. Die geöffnete Datei wird durch die Konvertierung nicht "
    "verändert.";

void report(const ToolOutcome& r) { dialogs().message(r.message, r.title, MsgIcon::Warning, MsgButtons::Ok); }

// A preset keeps its notes off the first track, as the writer does with every song; the writer's notice
// about that would only puzzle here.
class QuietFirstTrackNotice {
public:
    QuietFirstTrackNotice() : saved_(std::move(modelHooks().warn)) { modelHooks().warn = [](const std::string&) {}; }
    ~QuietFirstTrackNotice() { modelHooks().warn = std::move(saved_); }
    QuietFirstTrackNotice(const QuietFirstTrackNotice&) = delete;
    QuietFirstTrackNotice& operator=(const QuietFirstTrackNotice&) = delete;

private:
    std::function<void(const std::string&)> saved_;
};

}  // namespace

PresetKonvertierenForm::PresetKonvertierenForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PresetKonvertierenForm"));
    setWindowTitle(QStringLiteral("Presetkonvertierung"));
    Label1 = new QLabel(QString::fromUtf8(kExplanation), this);
    Label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    txtRhythmusName = new QLineEdit(this);
    bttKonvertieren = new QPushButton(QStringLiteral("Konvertieren"), this);
    bttKonvertieren->setDefault(true);
    bttCancel = new QPushButton(QStringLiteral("Abbrechen"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Datei:"), Combo1);
    form->addRow(QStringLiteral("Rhythmusname:"), txtRhythmusName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bttKonvertieren);
    buttons->addWidget(bttCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addLayout(form);
    lay->addStretch(1);
    lay->addLayout(buttons);
    resize(480, 220);

    // Enter on a button presses that button; elsewhere it converts (keyPressEvent).
    bttKonvertieren->setAutoDefault(true);
    bttCancel->setAutoDefault(true);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(bttKonvertieren, &QPushButton::clicked, this, [this] { Konvertieren_Click(); });
    connect(bttCancel, &QPushButton::clicked, this, [this] {
        closeChildWindow(this);
    });
    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songsChanged, this, [this] { fillSongList(); });
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this] { fillSongList(); });

    showHelpText(helpText(objectName()));
    openToolForm = this;
    fillSongList();
}

PresetKonvertierenForm::~PresetKonvertierenForm() { unload(); }

void PresetKonvertierenForm::fillSongList() {
    SongRegistry& reg = songRegistry();
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        for (const auto& d : reg.documents()) Combo1->addItem(d->displayName());
        if (song && reg.contains(song)) {
            // Still chosen; a new name after "Speichern unter" is not proposed over what the user typed.
            Combo1->setCurrentIndex(reg.numberOf(song) - 1);
            return;
        }
        Combo1->setCurrentIndex(reg.empty() ? -1 : 0);
    }
    song = nullptr;
    txtRhythmusName->clear();
    if (!reg.empty()) Combo1_Click();
}

void PresetKonvertierenForm::Combo1_Click() {
    song = songRegistry().at(Combo1->currentIndex() + 1);
    if (!song) return;
    txtRhythmusName->setText(QFile::decodeName(QByteArray::fromStdString(proposedPresetName(song->song().fileNameOut))));
}

bool PresetKonvertierenForm::Konvertieren_Click() {
    if (working_) return false;
    // A preset's name is a file name.
    const QString typed = txtRhythmusName->text();
    const std::string name = QFile::encodeName(typed).toStdString();
    if (ToolOutcome bad = checkPresetName(name); !bad.ok()) {
        report(bad);
        return false;
    }
    SongDocument* doc = song;
    if (!doc) {
        report(ToolOutcome::refused("Fehler", "Bitte wählen Sie eine Datei aus, aus der der Preset erstellt werden "
                                              "soll."));
        return false;
    }
    if (presetExists(name) &&
        dialogs().message(kPresetOverwriteQuestion, kPresetOverwriteTitle, MsgIcon::Warning, MsgButtons::YesNo) !=
            MsgResult::Yes)
        return false;
    if (doc->isBusy()) {
        report(ToolOutcome::refused("Fehler", "Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. Bitte "
                                              "versuchen Sie es gleich noch einmal."));
        return false;
    }

    ToolOutcome r;
    working_ = true;
    setEnabled(false);
    {
        // The song is read, not changed; nothing may change or close it meanwhile.
        auto busy = doc->busy(QString::fromUtf8(kPresetConvertJob));
        const QuietFirstTrackNotice quiet;
        r = writePreset(doc->song(), name, [](const std::string& job, int percent) {
            statusBusy(QString::fromUtf8(job.c_str()), percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    setEnabled(true);
    working_ = false;
    statusIdle();
    if (!r.ok()) {
        report(r);
        return false;
    }
    // The name as the user typed it: the message is German text, not file-name bytes.
    dialogs().message(presetDoneMessage(typed.toStdString()), "Presetkonvertierung", MsgIcon::Information,
                      MsgButtons::Ok);
    return true;
}

void PresetKonvertierenForm::keyPressEvent(QKeyEvent* e) {
    // Keys no field took: Enter presses the default button, Escape cancels, as in a dialog.
    if (!dialogKey(e, true, [this] { Konvertieren_Click(); }, [this] { bttCancel->click(); }))
        QWidget::keyPressEvent(e);
}

void PresetKonvertierenForm::paintEvent(QPaintEvent* e) {
    showHelpText(helpText(objectName()));
    QWidget::paintEvent(e);
}

void PresetKonvertierenForm::closeEvent(QCloseEvent* e) {
    if (working_) {
        e->ignore();
        return;
    }
    unload();
    QWidget::closeEvent(e);
}

void PresetKonvertierenForm::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (openToolForm == this) openToolForm = nullptr;
    hideHelpPicture();
}
