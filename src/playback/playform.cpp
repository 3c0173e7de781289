// Placeholder playback; the FluidSynth device replaces this file.
#include "playback/playform.h"

#include <QFile>

PlayForm& playForm() {
    static PlayForm p;
    return p;
}
void PlayForm::command(const QString&) {}
void PlayForm::EndPlay() {
    if (!ToDelFileName.isEmpty()) QFile::remove(ToDelFileName);
    ToDelFileName.clear();
}
void playMidiFile(const QString& path) { playForm().ToDelFileName = path; }
