#pragma once
// Windows of playback and audition that the main window opens.
class QWidget;

void showInstrumentsWindow();  // "Instrumente"
void showNotenWindow();        // "Noten"
void showKlavierWindow();      // "Klavier"
void showTrackExportWindow();  // "Kanäle exportieren" (a tool window)
// Ends any playback and releases the device (program end).
void shutdownPlayback();

// Keep the piano in front: a click in a note editor brings it up while this is set.
extern bool pianoOnTop;
