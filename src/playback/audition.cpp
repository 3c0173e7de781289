// Placeholders until the audition windows exist.
#include "playback/audition.h"

void showInstrumentsWindow() {}
void showNotenWindow() {}
void showKlavierWindow() {}
void showTrackExportWindow() {}
void shutdownPlayback() {}
