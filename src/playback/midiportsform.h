#pragma once
// "Extras" → "MIDI-Anschlüsse...": where Klangora plays to (the built-in synthesiser or a MIDI port)
// and which MIDI input it records from.

#include "core/toolwindow.h"

class QLabel;
class QListWidget;
class QPushButton;

class MidiPortsForm : public ToolWindow {
    Q_OBJECT
public:
    explicit MidiPortsForm(QWidget* parent = nullptr);

    QListWidget* outputList;
    QListWidget* inputList;
    QLabel* note;  // what is missing (no MIDI system, a chosen port gone)
    QPushButton* refreshButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Lists the ports as they are now, the current choice selected.
    void refresh();
    // Keeps the selected ports (user.ini is written at the program's end) and closes.
    void accept();
};

// Registers the window's opener ("MidiPortsForm") and opens the chosen input once the program runs.
void registerMidiPortWindows();
