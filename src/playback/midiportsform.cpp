/*
 * A dialog that lets the user pick the output port and the input port, stored in midiOutputPort
 * and midiInputPort. refresh() fills both lists from one listMidiPorts() call and uses note to say
 * which systems or chosen ports are missing. accept() reads each list's current row from its
 * UserRole data, which is "" for the first row. Only where a choice changed does it end playback
 * or recording and release the output or reopen the input. registerMidiPortWindows keeps at most
 * one such window open.
 */
#include "playback/midiportsform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/midisettings.h"
#include "core/shell.h"
#include "playback/keyboardinput.h"
#include "playback/midiport.h"
#include "playback/playform.h"

namespace {
// QT_TRANSLATE_NOOP only marks the texts; fill() translates them under the same context when the
// rows are built.
const char* const kBuiltIn = QT_TRANSLATE_NOOP("MidiPortsForm", "Eingebauter Synthesizer (FluidSynth)");
const char* const kNoInput = QT_TRANSLATE_NOOP("MidiPortsForm", "Kein Eingang");

QString U(const std::string& s) { return QString::fromStdString(s); }

// First row: the choice without a port (data ""); then the ports; a chosen port that is gone last,
// marked as such, so the user sees what was chosen.
void fill(QListWidget* list, const char* first, const std::vector<std::string>& ports, const std::string& chosen) {
    // The list is rebuilt from scratch. Example: chosen "Synth 128:0" and ports holding "Synth
    // 130:0" select the 130 row with no "gone" row, so OK then stores the new name.
    list->clear();
    auto* none = new QListWidgetItem(QCoreApplication::translate("MidiPortsForm", first), list);
    none->setData(Qt::UserRole, QString());
    list->setCurrentItem(none);
    const std::string present = findMidiPort(ports, chosen);
    for (const auto& p : ports) {
        auto* item = new QListWidgetItem(U(p), list);
        item->setData(Qt::UserRole, U(p));
        if (!present.empty() && p == present) list->setCurrentItem(item);
    }
    // The gone row carries the old name as its data, so OK without another choice keeps the stored
    // setting unchanged.
    if (!chosen.empty() && present.empty()) {
        auto* gone = new QListWidgetItem(
            QCoreApplication::translate("MidiPortsForm", "%1 (nicht vorhanden)").arg(U(chosen)), list);
        gone->setData(Qt::UserRole, U(chosen));
        gone->setForeground(Qt::gray);
        list->setCurrentItem(gone);
    }
}

std::string chosenIn(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // With no current row this returns "", the same as the first row.
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}
}  // namespace

MidiPortsForm::MidiPortsForm(QWidget* parent)
    : ToolWindow("MidiPortsForm", tr("MIDI-Anschlüsse"), {460, 420}, Kind::Companion, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Ausgang (Abspielen, Anhören, Klavier):"), this));
    outputList = new QListWidget(this);
    outputList->setObjectName(QStringLiteral("Ausgang"));
    layout->addWidget(outputList);
    layout->addWidget(new QLabel(tr("Eingang (Aufnehmen, Noteneingabe im Noteneditor):"), this));
    inputList = new QListWidget(this);
    inputList->setObjectName(QStringLiteral("Eingang"));
    layout->addWidget(inputList);
    note = new QLabel(this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    refreshButton = new QPushButton(tr("Aktualisieren"), this);
    okButton = new QPushButton(tr("OK"), this);
    cancelButton = new QPushButton(tr("Abbrechen"), this);
    okButton->setDefault(true);
    buttons->addWidget(refreshButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(refreshButton, &QPushButton::clicked, this, &MidiPortsForm::refresh);
    connect(okButton, &QPushButton::clicked, this, &MidiPortsForm::accept);
    connect(cancelButton, &QPushButton::clicked, this, &ToolWindow::closeWindow);
    // Only the output list accepts on double-click; the input list needs OK.
    connect(outputList, &QListWidget::itemDoubleClicked, this, &MidiPortsForm::accept);
    setDialogButtons(okButton, cancelButton);
    // Filled once at construction, so the lists are ready when the window first shows.
    refresh();
}

void MidiPortsForm::refresh() {
    const MidiPortList ports = listMidiPorts();
    fill(outputList, kBuiltIn, ports.outputs, midiOutputPort);
    fill(inputList, kNoInput, ports.inputs, midiInputPort);
    QStringList problems;
    if (ports.outputs.empty() && ports.inputs.empty())
        problems << tr(
            "Es wurden keine MIDI-Anschlüsse gefunden: Weder der ALSA-Sequencer noch ein JACK-Server "
            "stellt welche bereit. Klangora spielt über den eingebauten Synthesizer.");
    // Checked through findMidiPort, so an ALSA port that came back under new numbers is not
    // reported as missing.
    if (!midiOutputPort.empty() && findMidiPort(ports.outputs, midiOutputPort).empty())
        problems << U(vanishedPortMessage(midiOutputPort));
    if (!midiInputPort.empty() && findMidiPort(ports.inputs, midiInputPort).empty())
        problems << tr("Der MIDI-Eingang „%1“ ist nicht vorhanden.").arg(U(midiInputPort));
    note->setText(problems.join(QStringLiteral("\n")));
    note->setVisible(!problems.isEmpty());
}

void MidiPortsForm::accept() {
    const std::string output = chosenIn(outputList);
    const std::string input = chosenIn(inputList);
    // Recording and playback stop and the held port is released before the setting changes, so the
    // next device() call builds on the new choice.
    if (output != midiOutputPort) {
        // What plays goes on nowhere else: it ends, and the old port is let go.
        keyboardInput().stopRecording();
        stopPlayback();
        playForm().releasePort();
        midiOutputPort = output;
    }
    // An input that is unchanged but not open is opened again, so OK also retries an input that
    // failed before.
    if (input != midiInputPort || !keyboardInput().isOpen()) {
        keyboardInput().stopRecording();
        midiInputPort = input;
        keyboardInput().open(input);
    }
    closeWindow();
}

void registerMidiPortWindows() {
    // The QPointer empties itself when the window is deleted, so showSingleWindow builds a new one
    // only when none exists.
    static QPointer<MidiPortsForm> open;
    registerWindowOpener(QStringLiteral("MidiPortsForm"), [] { showSingleWindow(open); });
    // user.ini is read after the main window is built; the input follows once the program runs. A
    // keyboard that is not plugged in is said when it is needed, not at start.
    QTimer::singleShot(0, [] {
        // Runs once the event loop processes its first events, and only when an input is stored.
        if (!midiInputPort.empty()) keyboardInput().open(midiInputPort, true);
    });
}
