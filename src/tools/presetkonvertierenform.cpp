// The preset conversion window.
#include "tools/presetkonvertierenform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "tools/presets.h"
#include "tools/toolform.h"

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; the constant stays the German source
// string.
const char* const kExplanation = QT_TRANSLATE_NOOP(
    "ToolText",
    "Mit dieser Funktion können Sie eine Melodie in einen Preset umwandeln, der Ihnen anschließend im Fenster "
    "„Beat/Preset/Rhythmus“ zur Verfügung steht. Die geöffnete Datei wird durch die Konvertierung nicht "
    "verändert.");

// A preset keeps its notes off the first track, as the writer does with every song; the writer's notice
// about that would only puzzle here.
class QuietFirstTrackNotice {
public:
    // The constructor moves the current warn hook aside and installs one that does nothing, and
    // the destructor puts the saved hook back, so warnings are muted only while the object lives.
    // Copying is deleted because a copy would restore the hook a second time.
    QuietFirstTrackNotice() : saved_(std::move(modelHooks().warn)) { modelHooks().warn = [](const std::string&) {}; }
    ~QuietFirstTrackNotice() { modelHooks().warn = std::move(saved_); }
    QuietFirstTrackNotice(const QuietFirstTrackNotice&) = delete;
    QuietFirstTrackNotice& operator=(const QuietFirstTrackNotice&) = delete;

private:
    std::function<void(const std::string&)> saved_;
};

}  // namespace

PresetKonvertierenForm::PresetKonvertierenForm(QWidget* parent)
    : ToolWindow("PresetKonvertierenForm", tr("Presetkonvertierung"), {480, 220}, Kind::Tool, parent) {
    Label1 = explanationLabel(kExplanation, this);
    Combo1 = new QComboBox(this);
    txtRhythmusName = new QLineEdit(this);
    bttKonvertieren = new QPushButton(tr("Konvertieren"), this);
    // Konvertieren is the default button; with autoDefault on both, a focused button takes Enter
    // itself.
    bttKonvertieren->setDefault(true);
    bttCancel = new QPushButton(tr("Abbrechen"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Datei:"), Combo1);
    form->addRow(tr("Rhythmusname:"), txtRhythmusName);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addLayout(form);
    lay->addStretch(1);
    lay->addLayout(buttonRow({bttKonvertieren, bttCancel}));

    // Enter on a button presses that button; elsewhere it converts.
    bttKonvertieren->setAutoDefault(true);
    bttCancel->setAutoDefault(true);
    connect(bttKonvertieren, &QPushButton::clicked, this, [this] { Konvertieren_Click(); });
    connect(bttCancel, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(bttKonvertieren, bttCancel);

    // SongChoice fills Combo1, and each choice runs Combo1_Click.
    songs_ = new SongChoice(this, Combo1);
    songs_->chosen = [this] { Combo1_Click(); };
    songs_->start();
}

// Clears the name first, so no stale name stays when no song is chosen. Otherwise it proposes the
// song's output file name without ".mid", decoded from file-name bytes.
void PresetKonvertierenForm::Combo1_Click() {
    song = songs_->document();
    txtRhythmusName->clear();
    if (!song) return;
    txtRhythmusName->setText(QFile::decodeName(QByteArray::fromStdString(proposedPresetName(song->song().fileNameOut))));
}

// working_ refuses a second start while the progress callback runs the event loop through
// processEvents.
bool PresetKonvertierenForm::Konvertieren_Click() {
    if (working_) return false;
    // A preset's name is a file name.
    const QString typed = txtRhythmusName->text();
    // encodeName gives the name's file-name bytes; those same bytes go to the check, the exists
    // test and the writer.
    const std::string name = QFile::encodeName(typed).toStdString();
    if (ToolOutcome bad = checkPresetName(name); !bad.ok()) {
        showRefusal(bad);
        return false;
    }
    SongDocument* doc = song;
    if (!doc) {
        showRefusal(ToolOutcome::refused("Fehler", KLANGORA_TR_NOOP("Tools",
                                                                    "Bitte wählen Sie eine Datei aus, aus der "
                                                                    "der Preset erstellt werden soll.")));
        return false;
    }
    // Asks only when a preset of that name exists in either preset directory; any answer but Yes
    // leaves it as it is.
    if (presetExists(name) &&
        dialogs().message(tooltext::T8(kPresetOverwriteQuestion), tooltext::T8(kPresetOverwriteTitle), MsgIcon::Warning, MsgButtons::YesNo) !=
            MsgResult::Yes)
        return false;
    if (doc->isBusy()) {
        showRefusal(ToolOutcome::refused("Fehler", "Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. Bitte "
                                              "versuchen Sie es gleich noch einmal."));
        return false;
    }

    ToolOutcome r;
    working_ = true;
    // While working_ is set, mayClose returns false, and the disabled window takes no input.
    setEnabled(false);
    {
        // The song is read, not changed; nothing may change or close it meanwhile.
        auto busy = doc->busy(tooltext::T(kPresetConvertJob));
        // Declared after busy, so it is destroyed first; both end with the block, before the
        // window is enabled again.
        const QuietFirstTrackNotice quiet;
        r = writePreset(doc->song(), name, [](const std::string& job, int percent) {
            statusBusy(QString::fromUtf8(job.c_str()), percent);
            // Keeps the status bar painting during the write; user input is held back.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    setEnabled(true);
    working_ = false;
    statusIdle();
    if (!r.ok()) {
        showRefusal(r);
        return false;
    }
    // The name as the user typed it: the message is German text, not file-name bytes.
    dialogs().message(presetDoneMessage(typed.toStdString()), "Presetkonvertierung", MsgIcon::Information,
                      MsgButtons::Ok);
    // Success is reported only after the done message is shown.
    return true;
}
